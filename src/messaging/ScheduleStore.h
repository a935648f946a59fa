#pragma once
// Reads and writes schedules with bound values. Writes refuse bad values with the Korean
// message shown; database failures are shown and leave the table as it was.
#include <QDate>
#include <QStringList>
#include <vector>

#include "common/SaveResult.h"
#include "messaging/ScheduleRecord.h"

class Connection;

class ScheduleStore {
public:
    explicit ScheduleStore(Connection& db) : m_db(db) {}

    // The rows the calendar shows between first and last (and every repeating row), ordered by
    // cyclic, sdate, stime, seq. failed (when given) tells a failure that was shown.
    std::vector<ScheduleRecord> monthRows(const QDate& first, const QDate& last, const ShareScope& scope,
                                          bool hideClosed, const CategoryFilter& filter,
                                          bool* failed = nullptr);
    // The rows of the day's query (sdate = day or repeating), closed ones too; the caller keeps
    // those due on the day (dueOnDay).
    std::vector<ScheduleRecord> dayRows(const QDate& day, const ShareScope& scope,
                                        const CategoryFilter& filter, bool* failed = nullptr);
    // The open rows due today for the user: own personal rows and those shared by the office or
    // by all offices, ordered by ocode, charge, cyclic, sdate, stime, seq.
    std::vector<ScheduleRecord> reminderRows(const QDate& today, const QString& userCode, int officeCode,
                                             bool* failed = nullptr);
    // Every distinct non-empty category, in order.
    QStringList categories();

    // Checks note (not blank), date, time and repeat kind; the message of a refusal.
    static QString validate(const ScheduleRecord& r);
    // Inserts r stamped by the scope (ocode and charge), open; the saved record has its seq.
    SaveResult<ScheduleRecord> insert(ScheduleRecord r, const ShareScope& scope);
    // Updates sdate, stime, note, gubun and cyclic of r.seq; refused when no row changed.
    SaveResult<ScheduleRecord> update(ScheduleRecord r);
    // Deletes one row; false when none was deleted.
    bool remove(qint64 seq);
    // Deletes the rows dated on the day within the scope (closed ones too, personal rows of the
    // logged-in user); answers how many; -1 after a failure that was shown.
    int removeDay(const QDate& day, const ShareScope& scope);
    // Sets the closed flag; false when no row was changed.
    bool setClosed(qint64 seq, bool closed);

private:
    SaveResult<ScheduleRecord> write(ScheduleRecord r, const QString& sql, bool inserting);
    std::vector<ScheduleRecord> read(const QString& sql, const QVariantList& params, bool* failed);
    Connection& m_db;
};

// The condition of the scope's rows, with its values appended to params.
QString shareCondition(const ShareScope& scope, QVariantList& params, bool forWrite = false);
// The rows due on the day, in their order.
std::vector<ScheduleRecord> dueOnDay(const std::vector<ScheduleRecord>& rows, const QDate& day);

// The message of a refused save.
QString scheduleNotSavedText();
// The message of a refused delete.
QString scheduleNotDeletedText();

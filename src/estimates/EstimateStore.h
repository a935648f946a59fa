#pragma once
// Every write of the estimate window to estimate_m and estimate_d: the first line with its
// head, each later line, one head column, one line column, the deletion of a line and of a
// whole estimate. Each is one transaction; failures are shown and leave the database as it was.
#include <QString>
#include <QVariant>
#include <optional>

#include "estimates/EstimateRecord.h"

class Connection;

struct EstimateWriteResult {
    bool ok = false;
    QString code;              // the estimate's code (the new one after a first line)
    int seq = -1;              // the new line's seq
    bool headDeleted = false;  // the deleted line was the last one: the estimate is gone too
    QString productCode;       // after a specification change: the line's product code
    explicit operator bool() const { return ok; }
};

class EstimateStore {
public:
    explicit EstimateStore(Connection& db) : m_db(db) {}

    // The estimate with its lines in seq order; nothing when there is no such head.
    std::optional<EstimateRecord> load(const QString& code);

    // Makes the estimate: draws the code (the estimate date's yymmdd, the next serial of that
    // date, the user code), inserts the head and the line with seq 1, in one transaction.
    EstimateWriteResult insertFirstLine(const EstimateHead& head, const EstimateLine& line,
                                        const QString& userCode);
    // A later line with seq = the highest + 1; headAmount, when given, is written to the head
    // first, in the same transaction.
    EstimateWriteResult insertLine(const QString& code, const EstimateLine& line,
                                   std::optional<double> headAmount = std::nullopt);
    // One head column; false when there is no code or the write failed.
    bool updateHead(const QString& code, EstimateHeadField field, const QVariant& value);
    // One line column as the line now holds it: quantity and price write the amounts too when
    // withAmounts; the name writes the whole product; the 규격 (pnorm) also takes the code of
    // the product with the line's name and that 규격, when there is one.
    EstimateWriteResult updateLine(const QString& code, int seq, EstimateLineField field,
                                   const EstimateLine& line, bool withAmounts = false);
    // The line; when it was the estimate's last, the head too.
    EstimateWriteResult deleteLine(const QString& code, int seq);
    // The head and every line.
    bool removeEstimate(const QString& code);
    // A new estimate dated today (state 0, code drawn inside the transaction) with the head
    // as shown and every stored line of source under the same seq. A source without a stored
    // line is refused with nothing written.
    EstimateWriteResult copy(const QString& source, const EstimateHead& shown, const QString& userCode,
                             const QString& today);

    // "yymmdd" of a date "YYYY-MM-DD"; empty for a text that is no date.
    static QString codePrefix(const QString& date);
    // The database column of a head field and of a line field.
    static QString headColumn(EstimateHeadField field);
    static QString lineColumn(EstimateLineField field);

private:
    Connection& m_db;
};

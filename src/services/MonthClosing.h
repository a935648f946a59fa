#pragma once
// The month closing: closing month C writes the base month C + 1 of cust_base and invn_base;
// the last closed month is the shared option "마감년월" ("000000" = none) and
// appState().closingMonth on this PC. A closing or reopening run, the option included, is one
// transaction: it lands whole or not at all.
#include <QString>

#include "services/BalanceAtDate.h"
#include "services/MonthBase.h"

class Connection;

inline const QString kClosingMonthOption = QStringLiteral("마감년월");

// "관리자만 사용할 수 있는 기능입니다."
QString closingAdminOnlyText();
// The refusal of work that is the administrator's whichever window asks (closings, repairs,
// imports): true, after the warning with the text above, when the user logged in is
// not the administrator.
bool refusedToNonAdministrator();

class MonthClosing {
public:
    explicit MonthClosing(Connection& db, monthbase::LotCosting costing = {});

    // The stored closing month, "000000" when none is stored.
    QString storedClosingMonth();
    // The first month that can be closed as "yyyy-mm": the month after the closing month, or the
    // month of the earliest slip, receipt, payment or adjustment; "000000" when there is none.
    QString firstOpenMonth();
    // A month "yyyymm" is closed when cust_base has rows of the month after it.
    bool isClosed(const QString& yyyymm);

    // Closes the months firstOpen .. last (both "yyyy-mm"), writing their bases in ascending
    // order, then the option. progress gets two steps a month; false from it cancels and nothing
    // is kept. Answers true when closed; a DbError leaves bases and option as they were. Only
    // the administrator closes: anyone else is refused with a notice and nothing is written.
    bool closeMonths(const QString& firstOpen, const QString& last, const ProgressFn& progress = {});
    // Reopens month (yyyymm) and every later one: deletes the bases from the month after it on
    // and stores as closing month the month before the greatest base month left ("000000" when
    // only the opening base is left). Answers the new closing month, "" when refused (only the
    // administrator reopens; the notice is shown). Throws DbError (nothing kept).
    QString reopen(const QString& yyyymm);

private:
    void writeClosingMonth(const QString& value);

    Connection& m_db;
    monthbase::LotCosting m_costing;
};

// True when the month of a document date "YYYY-MM-DD" is not after the stored closing month.
// A write calls it inside its own transaction, so that a month closed on another PC is honoured.
bool isStoredClosedMonth(Connection& db, const QString& date);

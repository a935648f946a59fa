#pragma once
// The listing of a slip: the lines of one customer on a day or in a month of the side's table,
// with the names the grid shows beside the codes, and the tax-invoice marks of the same lines.
// Lines whose product row is missing are listed too (as free-text lines), so the grid shows
// every line that the totals count.
#include <QString>
#include <vector>

#include "slips/SlipListRow.h"

class Connection;

struct SlipListFilter {
    int side = 1;  // 1 sale, 0 buy
    QString customer;
    QString month;  // "YYYY-MM"
    QString day;    // "DD", the day view
    bool dayView = false;
    QString productCode;   // empty: all products
    QString dealNo;        // empty: all statements
    bool ownOnly = false;  // only lines the user registered
    QString userCode;
    bool sortByTime = false;  // "처리시간순"
    int office = 1;           // the user's office (list prices, vehicle and site names)
    int businessType = 0;
};

inline QString slipTable(int side) { return side == 0 ? QStringLiteral("buy") : QStringLiteral("sale"); }

// The period condition on s.dealdate for a day or a month, with its bound values.
QString slipPeriodCondition(const QString& column, const QString& dateOrPrefix, bool exactDay,
                            QVariantList& params);

class SlipList {
public:
    explicit SlipList(Connection& db) : m_db(db) {}

    std::vector<SlipListLine> lines(const SlipListFilter& f);
    SlipLookups lookups(int office, bool cars, bool sites);
    // code -> taxlistno of the listed lines (no product or statement filter), ordered by code.
    std::vector<std::pair<QString, QString>> taxMarks(const SlipListFilter& f);

private:
    Connection& m_db;
};

/*
 * Finds the customers who have money or a balance to show but no sales line, and turns them into
 * rows for the statement list. receivableSheetFor picks the sheet; receivableSheetRows then
 * queries the money side, takes out the customers that customersWithLines reports and numbers the
 * rest. The helpers append SQL text and bound values together, so they must be called in the order
 * in which their question marks stand in the statement. Both queries use the same filter, and
 * nothing is kept between calls.
 */
#include "print/statements/ReceivableSheets.h"

#include <QSet>

#include "db/Connection.h"

namespace {
// Tells customerCondition whether to write against the slip alias s or the customer alias c.
enum class Alias { Slip, Customer };

// The customer condition: one customer, the login office's (or, on customers, also shared
// customers) when nothing is picked, or the picked codes.
void customerCondition(QString& sql, QVariantList& p, const StatementFilter& f, Alias a) {
    const QString code = a == Alias::Customer ? QStringLiteral("c.code") : QStringLiteral("s.ccode");
    // A single customer wins over a picked list. In both cases the office is not tested, so a
    // picked customer of another office is still found.
    if (!f.customer.isEmpty()) {
        sql += QStringLiteral(" AND ") + code + QStringLiteral(" = ?");
        p << f.customer;
    } else if (f.customers.isEmpty()) {
        sql += a == Alias::Customer ? QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)")
                                    : QStringLiteral(" AND s.ocode = ?");
        p << f.office;
    } else {
        // One mark is added for each code, so three codes give "IN (?, ?, ?)". The list cannot be
        // empty here, which matters because "IN ()" is not valid SQL.
        QStringList marks;
        for (const QString& c : f.customers) {
            marks << QStringLiteral("?");
            p << c;
        }
        sql += QStringLiteral(" AND ") + code + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    }
}

void period(QString& sql, QVariantList& p, const StatementFilter& f) {
    // BETWEEN includes both the first and the last day.
    sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ?");
    p << f.fromDate << f.toDate;
}

// Customers with sales lines of type 1 in the period.
QSet<QString> customersWithLines(Connection& db, const StatementFilter& f) {
    QString sql = QStringLiteral("SELECT s.ccode FROM sale AS s WHERE s.tcode = 1");
    QVariantList p;
    period(sql, p, f);
    customerCondition(sql, p, f, Alias::Slip);
    sql += QStringLiteral(" GROUP BY s.ccode");
    const Recordset rs = db.query(sql, p);
    QSet<QString> out;
    for (int i = 0; i < rs.rowCount(); ++i) out.insert(rs.text(i, 0));
    return out;
}
}  // namespace

ReceivableSheet receivableSheetFor(const StatementFilter& f, int customLayoutNo) {
    if (f.sample || f.transfer.active() || f.busiMode != 1) return ReceivableSheet::None;
    if (customLayoutNo == 2) return ReceivableSheet::Receivables;
    return f.issuedView ? ReceivableSheet::None : ReceivableSheet::Receipts;
}

std::vector<StatementRow> receivableSheetRows(Connection& db, const StatementFilter& f,
                                              ReceivableSheet sheet) {
    std::vector<StatementRow> out;
    // The tests of receivableSheetFor are repeated, so a direct call with an unsuitable filter
    // gives an empty list without touching the database.
    if (sheet == ReceivableSheet::None || f.sample || f.transfer.active() || f.busiMode != 1) return out;
    const bool receipts = sheet == ReceivableSheet::Receipts;
    // A table name cannot be bound as a parameter, so it is put into the text with arg().
    const QString money = statementMoneyTable(f);
    QString sql;
    QVariantList p;
    if (receipts) {
        sql = QStringLiteral(
                  "SELECT s.ccode, c.compname, MAX(s.dealdate) AS maxdate, SUM(s.amount) AS tot, c.part"
                  " FROM %1 AS s, customer AS c WHERE s.ccode = c.code")
                  .arg(money);
        period(sql, p, f);
        customerCondition(sql, p, f, Alias::Slip);
        sql += QStringLiteral(" GROUP BY s.ccode, c.compname, c.part ORDER BY c.compname, s.ccode");
    } else {
        // tot is the balance held on the customer record, not a sum over s. The join only demands
        // a money movement and supplies its latest date; grouping folds several movements back
        // into one row.
        sql = QStringLiteral(
                  "SELECT c.code, c.compname, c.curn_baln_sale AS tot, c.part, MAX(s.dealdate) AS maxdate"
                  " FROM customer AS c, %1 AS s WHERE c.code = s.ccode AND c.curn_baln_sale > 0"
                  " AND (c.part = 2 OR c.part = 1)")
                  .arg(money);
        customerCondition(sql, p, f, Alias::Customer);
        sql += QStringLiteral(
            " GROUP BY c.code, c.compname, c.curn_baln_sale, c.part ORDER BY c.compname, c.code");
    }
    const Recordset rs = db.query(sql, p);
    if (rs.rowCount() == 0) return out;
    const QSet<QString> withLines = customersWithLines(db, f);
    const QString prefix = receipts ? QStringLiteral("입금-") : QStringLiteral("미수-");
    int counter = 0;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString code = rs.text(i, 0);
        // Skipping comes before the counter moves, so the numbers have no gaps: if the second of
        // three customers has sales lines, the others become 001 and 002.
        if (withLines.contains(code)) continue;
        StatementRow r;
        r.kind = StatementRow::Kind::Balance;
        r.ccode = code;
        r.customerText = code + QLatin1Char(' ') + rs.text(i, "compname");
        // Three digits are a minimum width: 7 gives "007", and 1000 is written in full.
        r.dealNo = prefix + QStringLiteral("%1").arg(++counter, 3, 10, QLatin1Char('0'));
        r.dealDate = rs.text(i, "maxdate");
        r.productName = QStringLiteral("거래없음");
        r.total = rs.toDouble(i, "tot");
        r.slipCode = stmt::balanceRowCode();
        r.custSide = int(rs.toInt(i, "part"));
        out.push_back(std::move(r));
    }
    return out;
}

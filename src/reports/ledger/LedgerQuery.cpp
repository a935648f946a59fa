/*
 * Builds the SQL of the ledger's period sets and reads the results into plain structs. The texts
 * are put together from fragments, with the values added beside them in the order of their
 * question marks. Whatever the layout, the line query gives the same twenty columns in the same
 * order, so a single reader serves them all. Lines and money are both sorted by customer, then
 * site if asked for, then date, and the row builder depends on that order to merge them.
 */
#include "reports/ledger/LedgerQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "db/RowTexts.h"

namespace {

QString siteSelect(const LedgerFilter& f) {
    // Without the site split a constant 0 holds the column's place, so the readers' column numbers
    // stay the same and all of a customer's rows share the key (ccode, 0).
    return f.siteWise ? QStringLiteral(", s.gcode AS gcode") : QStringLiteral(", 0 AS gcode");
}
// Used in GROUP BY and in ORDER BY alike. It starts with a comma, so another term must stand
// before it.
QString siteGroupBy(const LedgerFilter& f) { return f.siteWise ? QStringLiteral(", s.gcode") : QString(); }
QString siteJoin(const LedgerFilter& f) {
    // An inner join: rows whose gcode has no constrt row drop out when siteCharge is set.
    return f.siteCharge ? QStringLiteral(" JOIN constrt AS t ON s.gcode = t.code") : QString();
}

// The period, statement, invoice, sale-type, site, customer and product conditions.
LedgerSql lineConditions(const LedgerFilter& f) {
    // Each fragment starts with " AND", so the caller must have opened a WHERE first; that is what
    // "WHERE 1 = 1" is for. Both ends of the period are included.
    LedgerSql q;
    if (f.hasPeriod()) q.add(QStringLiteral(" AND s.dealdate BETWEEN ? AND ?"), {f.dateFrom, f.dateTo});
    if (f.draftOnly && f.side == 1) q.add(QStringLiteral(" AND s.deallistno <> ''"));
    if (f.taxOnly) q.add(QStringLiteral(" AND s.taxlistno <> ''"));
    q.add(QStringLiteral(" AND s.tcode = 1"));
    q.add(ledgerSiteCondition(f)).add(ledgerCustomerCondition(f));
    // An exact product code wins; the name pattern counts only when the code is empty.
    if (!f.pcode.isEmpty())
        q.add(QStringLiteral(" AND s.pcode = ?"), {f.pcode});
    else if (!f.pnamePattern.isEmpty())
        q.add(QStringLiteral(" AND s.pname LIKE ?"), {f.pnamePattern});
    return q;
}

// A text column's bytes read in one locked call of SQLite's (a number as SQLite writes it).
QByteArrayView textOf(const RowView& r, int col) {
    const RowView::Cell c = r.cell(col);
    return c.kind == RowView::Cell::Number ? r.utf8(col) : c.utf8;
}

// The order of these sums is that of columns 13 to 18 in readLedgerLines.
const QString kSums = QStringLiteral(
    ", SUM(s.qnt) AS qnt, SUM(s.weight) AS weight, SUM(s.amount) AS amount, SUM(s.tax) AS tax,"
    " SUM(s.dc) AS dc, SUM(s.total) AS total");

}  // namespace

LedgerSql ledgerLinesSql(const LedgerFilter& f) {
    const QString table = f.slipTable();
    LedgerSql q;
    // lines whose product row is missing keep their own name and count in every layout; the
    // customers come first in code order (CROSS JOIN keeps it whatever the planner's statistics
    // say), so their lines come by date from the (ccode, dealdate) index and only the lines of
    // one customer and day are sorted by time
    const QString from = QStringLiteral(" FROM customer AS c CROSS JOIN ") + table +
                         QStringLiteral(" AS s ON s.ccode = c.code") + siteJoin(f) +
                         QStringLiteral(" LEFT JOIN product_m AS p ON s.pcode = p.code");
    if (f.layout == 0) {
        const bool listPrice = f.businessType == 3;
        // The select list must keep the column order of the other two branches, because
        // readLedgerLines reads by position.
        q.add(QStringLiteral("SELECT s.ccode, s.dealdate, s.prnbigo, s.gatype") + siteSelect(f) +
              QStringLiteral(", s.pcode, p.code2 AS pcode2, p.bcode, s.pname, s.pnorm, s.price, p.packqnt,"
                             " p.unit AS punit, s.qnt, s.weight, s.amount, s.tax, s.dc, s.total") +
              (listPrice ? QStringLiteral(", d.saleprice") : QStringLiteral(", 0 AS saleprice")) + from);
        // This join has a question mark of its own, ahead of those in the WHERE part, so the
        // office must be added before the line conditions or the values would bind to the wrong
        // places.
        if (listPrice)
            q.add(QStringLiteral(" LEFT JOIN product_d AS d ON d.pcode = s.pcode AND d.ocode = ?"),
                  {f.currentOffice});
        q.add(QStringLiteral(" WHERE 1 = 1")).add(lineConditions(f));
        // The date comes straight after customer and site because the merge with the money rows
        // needs it there. Business type 17 orders a day's lines by deallistno instead of dealtime;
        // code settles ties in both cases.
        q.add(QStringLiteral(" ORDER BY c.code") + siteGroupBy(f) +
              (f.businessType == 17 ? QStringLiteral(", s.dealdate, s.deallistno, s.code")
                                    : QStringLiteral(", s.dealdate, s.dealtime, s.code")));
    } else if (f.layout == 1) {
        q.add(QStringLiteral("SELECT s.ccode, s.dealdate, '' AS prnbigo, 0 AS gatype") + siteSelect(f) +
              QStringLiteral(", s.pcode, p.code2 AS pcode2, p.bcode, s.pname, s.pnorm, s.price, p.packqnt,"
                             " p.unit AS punit") +
              kSums + QStringLiteral(", 0 AS saleprice") + from + QStringLiteral(" WHERE 1 = 1"));
        // Lines of gatype 2 do not move the running balance in layout 0, so they are kept out of
        // the sums here and in the day and month layouts.
        q.add(lineConditions(f)).add(QStringLiteral(" AND s.gatype <> 2"));
        // The price is part of the group: one product sold on one day at 100 and at 120 gives two
        // rows.
        q.add(QStringLiteral(" GROUP BY s.ccode, s.dealdate, s.pcode, p.code2, p.bcode, s.pname, s.pnorm,"
                             " s.price, p.packqnt, p.unit") +
              siteGroupBy(f));
        q.add(QStringLiteral(" ORDER BY s.ccode") + siteGroupBy(f) +
              QStringLiteral(", s.dealdate, s.pname, s.pnorm, s.price"));
    } else {
        // For the month layout, lines of 2024-03-05 and 2024-03-20 both get the key 2024-03 and
        // become one row with that text as its date. As a shorter text it sorts before 2024-03-05,
        // so the month's sum precedes that month's receipts in the merge.
        const QString key =
            f.layout == 2 ? QStringLiteral("s.dealdate") : QStringLiteral("substr(s.dealdate, 1, 7)");
        // No product table is joined here: the product columns are constants that only fill their
        // places.
        q.add(QStringLiteral("SELECT s.ccode, ") + key +
              QStringLiteral(" AS dealdate, '' AS prnbigo, 0 AS gatype") + siteSelect(f) +
              QStringLiteral(
                  ", '' AS pcode, '' AS pcode2, '' AS bcode, '전체' AS pname, '' AS pnorm, 0 AS price,"
                  " 0 AS packqnt, '' AS punit") +
              kSums + QStringLiteral(", 0 AS saleprice") + QStringLiteral(" FROM ") + f.slipTable() +
              QStringLiteral(" AS s JOIN customer AS c ON s.ccode = c.code") + siteJoin(f) +
              QStringLiteral(" WHERE 1 = 1"));
        q.add(lineConditions(f)).add(QStringLiteral(" AND s.gatype <> 2"));
        q.add(QStringLiteral(" GROUP BY s.ccode, ") + key + siteGroupBy(f));
        q.add(QStringLiteral(" ORDER BY s.ccode") + siteGroupBy(f) + QStringLiteral(", ") + key);
    }
    return q;
}

std::vector<LedgerLine> readLedgerLines(Connection& db, const LedgerFilter& f) {
    const LedgerSql q = ledgerLinesSql(f);
    std::vector<LedgerLine> out;
    // streamed into the lines, without a record set of every cell between; the texts that
    // repeat (by customer and date) or come back (products, units) are made once
    RepeatedText ccode, dealdate;
    KnownTexts memo, pcode, pcode2, bcode, pname, pnorm, punit;
    // Columns are read by number, 0 to 19, in the order of the select lists in ledgerLinesSql. A
    // column added there in the middle shifts all the numbers after it.
    forEachRow(db, q.text, q.params, [&](const RowView& r) {
        LedgerLine l;
        l.ccode = ccode(textOf(r, 0));
        l.dealdate = dealdate(textOf(r, 1));
        l.prnbigo = memo(textOf(r, 2));
        l.gatype = int(r.toInt(3));
        l.gcode = r.toInt(4);
        l.pcode = pcode(textOf(r, 5));
        l.pcode2 = pcode2(textOf(r, 6));
        l.bcode = bcode(textOf(r, 7));
        l.pname = pname(textOf(r, 8));
        l.pnorm = pnorm(textOf(r, 9));
        l.price = r.toDouble(10);
        l.packqnt = r.toDouble(11);
        l.punit = punit(textOf(r, 12));
        l.qnt = r.toDouble(13);
        l.weight = r.toDouble(14);
        l.amount = r.toDouble(15);
        l.tax = r.toDouble(16);
        l.dc = r.toDouble(17);
        l.total = r.toDouble(18);
        l.saleprice = r.toDouble(19);
        out.push_back(std::move(l));
    });
    return out;
}

LedgerSql ledgerMoneySql(const LedgerFilter& f) {
    LedgerSql q;
    q.add(QStringLiteral("SELECT s.ccode") + siteSelect(f) +
          QStringLiteral(", s.dealdate, s.type, s.dc, s.amount, s.bigo, s.usepoint, s.submemo FROM ") +
          f.moneyTable() + QStringLiteral(" AS s JOIN customer AS c ON s.ccode = c.code") + siteJoin(f) +
          QStringLiteral(" WHERE 1 = 1"));
    if (f.hasPeriod()) q.add(QStringLiteral(" AND s.dealdate BETWEEN ? AND ?"), {f.dateFrom, f.dateTo});
    q.add(ledgerSiteCondition(f)).add(ledgerCustomerCondition(f));
    // Customer, site and date must come in the same order as in the line query, since the two sets
    // are walked side by side.
    q.add(QStringLiteral(" ORDER BY s.ccode") + (f.siteWise ? QStringLiteral(", s.gcode, s.dealdate, s.code")
                                                            : QStringLiteral(", s.dealdate, s.code")));
    return q;
}

std::vector<LedgerMoney> readLedgerMoney(Connection& db, const LedgerFilter& f) {
    std::vector<LedgerMoney> out;
    // A receipt or payment row has no product to filter by, so a product filter leaves this set
    // empty and no query is run.
    if (f.hasProduct()) return out;
    const LedgerSql q = ledgerMoneySql(f);
    forEachRow(db, q.text, q.params, [&](const RowView& r) {
        LedgerMoney m;
        m.ccode = r.text(0);
        m.gcode = r.toInt(1);
        m.dealdate = r.text(2);
        m.type = int(r.toInt(3));
        m.dc = r.toDouble(4);
        m.amount = r.toDouble(5);
        m.bigo = r.text(6);
        m.usepoint = r.toDouble(7);
        m.submemo = r.text(8);
        out.push_back(std::move(m));
    });
    return out;
}

std::vector<LedgerSite> readLedgerSites(Connection& db, const LedgerFilter& f) {
    LedgerSql q;
    q.add(QStringLiteral("SELECT ccode, code, constname FROM constrt"));
    // The narrowest choice wins: one customer, then a list of customers, then the sites of the
    // current office.
    if (!f.custCode.isEmpty()) {
        q.add(QStringLiteral(" WHERE ccode = ?"), {f.custCode});
    } else if (!f.custCodes.isEmpty()) {
        // One question mark per code: three codes give "IN (?,?,?)" with three values, so the
        // codes themselves never enter the SQL text.
        QStringList marks;
        QVariantList values;
        for (const QString& c : f.custCodes) {
            marks << QStringLiteral("?");
            values << c;
        }
        q.add(QStringLiteral(" WHERE ccode IN (") + marks.join(',') + ')', values);
    } else {
        q.add(QStringLiteral(" WHERE ocode = ?"), {f.currentOffice});
    }
    q.add(QStringLiteral(" ORDER BY ccode, code"));
    const Recordset rs = db.query(q.text, q.params);
    std::vector<LedgerSite> out;
    for (int r = 0; r < rs.rowCount(); ++r) out.push_back({rs.text(r, 0), rs.toInt(r, 1), rs.text(r, 2)});
    return out;
}

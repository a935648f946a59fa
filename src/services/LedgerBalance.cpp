/*
 * Computes the balance carried into a ledger period, per customer or, with siteWise, per customer
 * and site. ledgerCarriedBalances picks the base month, reads the base rows, reads the sums of
 * movements dated before the period and adds the two by customer code and gcode. The readers take
 * columns by position, so a changed SELECT list in a builder must be followed in its reader.
 * Fragments carry their bound values with them and expect the aliases c for the customer, s for
 * the movement and t for constrt.
 */
#include "services/LedgerBalance.h"

#include <QDate>
#include <QHash>

#include "db/Connection.h"
#include "services/MonthBase.h"

QString LedgerFilter::slipTable() const { return side == 0 ? QStringLiteral("buy") : QStringLiteral("sale"); }
QString LedgerFilter::moneyTable() const {
    return side == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
}
QString LedgerFilter::baseColumn() const {
    return side == 0 ? QStringLiteral("baln_buy") : QStringLiteral("baln_sale");
}

// Customers named by code, one or a list, bypass the office, side and hidden conditions; the
// charge condition applies in either case.
LedgerSql ledgerCustomerCondition(const LedgerFilter& f) {
    LedgerSql s;
    if (!f.custCode.isEmpty()) {
        s.add(QStringLiteral(" AND c.code = ?"), {f.custCode});
    } else if (!f.custCodes.isEmpty()) {
        QStringList marks;
        QVariantList values;
        for (const QString& code : f.custCodes) {
            marks << QStringLiteral("?");
            values << code;
        }
        s.add(QStringLiteral(" AND c.code IN (") + marks.join(',') + ')', values);
    } else {
        if (!f.anyOffice) s.add(QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)"), {f.office});
        // Without ownSideOnly part 2 passes on either side: side 1 takes the customers of parts 1
        // and 2, and with ownSideOnly those of part 1 alone.
        s.add(f.ownSideOnly ? QStringLiteral(" AND c.part = ?")
                            : QStringLiteral(" AND (c.part = 2 OR c.part = ?)"),
              {f.side});
        s.add(QStringLiteral(" AND (c.hidden = 0 OR c.code = 'guest')"));
    }
    if (!f.charge.isEmpty())
        s.add(f.siteCharge ? QStringLiteral(" AND t.charge = ?") : QStringLiteral(" AND c.charge = ?"),
              {f.charge});
    return s;
}

LedgerSql ledgerSiteCondition(const LedgerFilter& f) {
    LedgerSql s;
    // The test is whether a site is given, not its value; the condition names s, so it belongs in
    // the movement queries.
    if (f.site) s.add(QStringLiteral(" AND s.gcode = ?"), {*f.site});
    return s;
}

QString ledgerBaseMonth(Connection& db, const LedgerFilter& f) {
    if (f.siteWise || !f.hasPeriod()) return monthbase::kOpeningMonth;
    return monthbase::lastBaseMonth(db, QStringLiteral("cust_base"), f.dateFrom);
}

QString ledgerPrevFrom(const LedgerFilter& f, const QString& baseMonth) {
    // Site rows start from a base of 0, so their movements are counted from the very beginning and
    // not from a base month.
    if (f.siteWise) return QStringLiteral("0000-00-00");
    return monthbase::firstDayOfBase(baseMonth);
}

QString ledgerPrevTo(const LedgerFilter& f) {
    // Without a period the end sorts before any real date, so no real movement is carried.
    // Otherwise 2024-03-01 gives 2024-02-29.
    if (!f.hasPeriod()) return QStringLiteral("0000-00-00");
    return QDate::fromString(f.dateFrom, QStringLiteral("yyyy-MM-dd"))
        .addDays(-1)
        .toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {

const QString kCustomerColumns = QStringLiteral(
    ", c.compname, c.compalias AS compalias, c.telno1, c.fax, c.ceoname, c.addr1, c.addr2, c.bigo");

// With a product the base is a literal 0 and readLedgerPrev gives no rows either, so nothing is
// carried. Customers without a cust_base row for the month are not listed.
LedgerSql customerPart(const LedgerFilter& f, const QString& baseMonth, const LedgerSql& cond) {
    LedgerSql s;
    s.add(QStringLiteral("SELECT c.code AS code, ") +
              (f.hasProduct() ? QStringLiteral("0") : QStringLiteral("b.") + f.baseColumn()) +
              QStringLiteral(" AS basebaln, 0 AS gcode") + kCustomerColumns +
              QStringLiteral(" FROM customer AS c, cust_base AS b WHERE c.code = b.ccode AND b.yyyymm = ?"),
          {baseMonth});
    return s.add(cond);
}

// FROM and the start of WHERE of a movement table (alias s) joined to its customer. The
// customers come first (CROSS JOIN keeps that order whatever the planner's statistics say), so
// each customer's movements are one range of the table's (ccode, dealdate, ...) index and the
// sums come out grouped by customer without a sort.
QString movementFrom(const QString& table, const LedgerFilter& f) {
    // constrt is joined just for siteCharge, whose condition tests t.charge; movements whose gcode
    // has no constrt row then drop out.
    return QStringLiteral(" FROM customer AS c CROSS JOIN ") + table +
           (f.siteCharge ? QStringLiteral(" AS s CROSS JOIN constrt AS t WHERE s.ccode = c.code"
                                          " AND s.gcode = t.code")
                         : QStringLiteral(" AS s WHERE s.ccode = c.code"));
}

QString siteSelect(const LedgerFilter& f) {
    return f.siteWise ? QStringLiteral(", s.gcode AS gcode") : QStringLiteral(", 0 AS gcode");
}
QString siteGroupBy(const LedgerFilter& f) { return f.siteWise ? QStringLiteral(", s.gcode") : QString(); }

}  // namespace

LedgerSql ledgerBasesSql(const LedgerFilter& f, const QString& baseMonth) {
    const LedgerSql cond = ledgerCustomerCondition(f);
    LedgerSql q;
    if (f.siteWise) {
        q.add(QStringLiteral("SELECT c.code AS code, 0 AS basebaln, t.code AS gcode") + kCustomerColumns +
              QStringLiteral(" FROM customer AS c, constrt AS t WHERE c.code = t.ccode"));
        q.add(cond);
        // customerPart has no constrt in its FROM, so it cannot take the t.charge condition and is
        // left out with siteCharge. The values of cond are bound a second time here, once per
        // SELECT.
        if (!f.siteCharge) q.add(QStringLiteral(" UNION ALL ")).add(customerPart(f, baseMonth, cond));
    } else {
        q.add(customerPart(f, baseMonth, cond));
    }
    // These are output column names, as the order applies to the whole UNION.
    q.add(f.byName ? QStringLiteral(" ORDER BY compalias, code, gcode")
                   : QStringLiteral(" ORDER BY code, gcode"));
    return q;
}

std::vector<LedgerBase> readLedgerBases(Connection& db, const LedgerFilter& f, const QString& baseMonth) {
    std::vector<LedgerBase> out;
    if (baseMonth.isEmpty()) return out;
    const LedgerSql q = ledgerBasesSql(f, baseMonth);
    const Recordset rs = db.query(q.text, q.params);
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        LedgerBase b;
        b.code = rs.text(r, 0);
        b.basebaln = rs.toDouble(r, 1);
        b.gcode = rs.toInt(r, 2);
        b.compname = rs.text(r, 3);
        b.compalias = rs.text(r, 4);
        b.telno1 = rs.text(r, 5);
        b.fax = rs.text(r, 6);
        b.ceoname = rs.text(r, 7);
        b.addr1 = rs.text(r, 8);
        b.addr2 = rs.text(r, 9);
        b.bigo = rs.text(r, 10);
        out.push_back(std::move(b));
    }
    return out;
}

LedgerSql ledgerPrevSql(const LedgerFilter& f, const QString& baseMonth) {
    // Both SELECTs of the UNION bind their own copy of the range, then of the conditions, in the
    // order of the text.
    const QVariantList range{ledgerPrevFrom(f, baseMonth), ledgerPrevTo(f)};
    const LedgerSql cond = ledgerCustomerCondition(f);
    const LedgerSql site = ledgerSiteCondition(f);
    LedgerSql q;
    q.add(QStringLiteral("SELECT c.code AS ccode") + siteSelect(f) +
              QStringLiteral(", SUM(s.total) AS sumtot") + movementFrom(f.slipTable(), f) +
              QStringLiteral(" AND s.dealdate BETWEEN ? AND ? AND s.tcode = 1 AND s.gatype <> 2"),
          range);
    // This condition and the next narrow the slips alone; the money SELECT below is not filtered
    // by them.
    if (f.draftOnly && f.side == 1) q.add(QStringLiteral(" AND s.deallistno <> ''"));
    if (f.taxOnly) q.add(QStringLiteral(" AND s.taxlistno <> ''"));
    q.add(cond).add(site).add(QStringLiteral(" GROUP BY c.code") + siteGroupBy(f));
    q.add(QStringLiteral(" UNION ALL SELECT c.code AS ccode") + siteSelect(f) +
              QStringLiteral(
                  ", -SUM(IFNULL(s.amount, 0) + IFNULL(s.dc, 0) + IFNULL(s.usepoint, 0)) AS sumtot") +
              movementFrom(f.moneyTable(), f) + QStringLiteral(" AND s.dealdate BETWEEN ? AND ?"),
          range);
    q.add(cond).add(site).add(QStringLiteral(" GROUP BY c.code") + siteGroupBy(f));
    q.add(QStringLiteral(" ORDER BY ccode, gcode"));
    return q;
}

std::vector<LedgerPrev> readLedgerPrev(Connection& db, const LedgerFilter& f, const QString& baseMonth) {
    std::vector<LedgerPrev> out;
    if (f.hasProduct()) return out;
    const LedgerSql q = ledgerPrevSql(f, baseMonth);
    const Recordset rs = db.query(q.text, q.params);
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) out.push_back({rs.text(r, 0), rs.toInt(r, 1), rs.toDouble(r, 2)});
    return out;
}

std::vector<LedgerCarried> ledgerCarriedBalances(Connection& db, const LedgerFilter& f) {
    const QString month = ledgerBaseMonth(db, f);
    const std::vector<LedgerBase> bases = readLedgerBases(db, f, month);
    const std::vector<LedgerPrev> prev = readLedgerPrev(db, f, month);
    QHash<QPair<QString, qint64>, double> moved;
    // A key can come twice, once from slips and once, negated, from money, so the sums are added:
    // 300 and -120 give 180, and a base of 500 then carries 680. Without siteWise both queries
    // give gcode 0, so the keys still meet.
    for (const LedgerPrev& p : prev) moved[{p.ccode, p.gcode}] += p.sumtot;
    std::vector<LedgerCarried> out;
    out.reserve(bases.size());
    // The base rows decide what is listed: a key without movements adds 0, and sums without a base
    // row are left out.
    for (const LedgerBase& b : bases)
        out.push_back({b.code, b.gcode, b.basebaln + moved.value({b.code, b.gcode})});
    return out;
}

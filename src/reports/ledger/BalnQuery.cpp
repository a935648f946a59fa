/*
 * Works out what a customer, or a site of a customer, owed before the period, what moved in it and
 * what is left, and keeps the result in balnlist for display. createBalnList reads from main and
 * writes to rpt; readBalnList reads only that table, so it shows the last stored computation
 * whatever the filter is by then. The queries share the customer condition and the site choice,
 * and balnKey joins their results. readBalnMonths and readLastMoneyDates go to main directly and
 * do not touch balnlist.
 */
#include "reports/ledger/BalnQuery.h"

#include "db/Connection.h"

namespace {

// Without site mode the column is a constant 0, so the column positions and the use of balnKey
// stay the same in both modes.
QString siteColumn(const LedgerFilter& f) {
    return f.siteWise ? QStringLiteral("s.gcode") : QStringLiteral("0");
}
QString groupBy(const LedgerFilter& f, const QString& more = QString()) {
    return QStringLiteral(" GROUP BY s.ccode") + (f.siteWise ? QStringLiteral(", s.gcode") : QString()) +
           more;
}
// Ends inside the WHERE, so callers go on with AND. The join leaves out movements whose customer
// code has no customer row.
QString movements(const QString& table) {
    return QStringLiteral(" FROM ") + table + QStringLiteral(" AS s, customer AS c WHERE s.ccode = c.code");
}

struct Customer {
    QString cname, calias, tel, ceoname, compsn, addr1, addr2, bigo, dname, billday;
};
struct Site {
    QString name, overdate;
};

QString joinedTel(const QString& tel, const QString& hp) {
    const bool both = !tel.trimmed().isEmpty() && !hp.trimmed().isEmpty();
    return tel + (both ? QStringLiteral(", ") : QString()) + hp;
}

}  // namespace

// The reads from main are done before the transaction on rpt opens, so a read that throws leaves
// the former balnlist rows in place. The carried balances decide which rows are written: movements
// under a key without a carried row are not.
void createBalnList(Connection& main, Connection& rpt, const LedgerFilter& f) {
    const std::vector<LedgerCarried> carried = ledgerCarriedBalances(main, f);
    const LedgerSql cond = ledgerCustomerCondition(f);

    // the customers' details; a person in charge that is missing leaves the name empty
    QHash<QString, Customer> customers;
    {
        LedgerSql q;
        q.add(QStringLiteral("SELECT c.code, c.compname, c.compalias, c.telno1, c.hpno, c.billday, c.ceoname,"
                             " c.compsn, c.addr1, c.addr2, c.bigo, u.name FROM customer AS c"
                             " LEFT JOIN local_user AS u ON u.code = c.charge WHERE 1 = 1"))
            .add(cond);
        const Recordset rs = main.query(q.text, q.params);
        customers.reserve(rs.rowCount());
        // Filled by position: billday is column 5 of the query but the last field of Customer. All
        // the fields are QString, so a mistake in the order would still compile and put values
        // under the wrong names.
        for (int r = 0; r < rs.rowCount(); ++r)
            customers.insert(
                rs.text(r, 0),
                {rs.text(r, 1), rs.text(r, 2), joinedTel(rs.text(r, 3), rs.text(r, 4)), rs.text(r, 6),
                 rs.text(r, 7), rs.text(r, 8), rs.text(r, 9), rs.text(r, 10), rs.text(r, 11), rs.text(r, 5)});
    }
    QHash<qint64, Site> sites;
    if (f.siteWise) {
        LedgerSql q;
        q.add(QStringLiteral("SELECT t.code, t.constname, t.overdate FROM constrt AS t, customer AS c"
                             " WHERE t.ccode = c.code"))
            .add(cond);
        const Recordset rs = main.query(q.text, q.params);
        for (int r = 0; r < rs.rowCount(); ++r) sites.insert(rs.toInt(r, 0), {rs.text(r, 1), rs.text(r, 2)});
    }

    struct Period {
        double suply = 0, vat = 0, dc = 0, tot = 0, recv = 0;
    };
    QHash<QString, Period> period;
    const QVariantList range{f.dateFrom, f.dateTo};
    {
        LedgerSql q;
        q.add(QStringLiteral("SELECT s.ccode, ") + siteColumn(f) +
                  QStringLiteral(", SUM(s.amount), SUM(s.tax), SUM(s.dc), SUM(s.total)") +
                  movements(f.slipTable()) +
                  QStringLiteral(" AND s.dealdate BETWEEN ? AND ? AND s.tcode = 1 AND s.gatype <> 2"),
              range)
            .add(cond)
            .add(groupBy(f));
        const Recordset rs = main.query(q.text, q.params);
        for (int r = 0; r < rs.rowCount(); ++r) {
            Period& p = period[balnKey(rs.text(r, 0), rs.toInt(r, 1))];
            p.suply = rs.toDouble(r, 2);
            p.vat = rs.toDouble(r, 3);
            p.dc = rs.toDouble(r, 4);
            p.tot = rs.toDouble(r, 5);
        }
    }
    {
        // IFNULL is applied to each column, because one null in the sum of amount and usepoint
        // would make the row's sum null and SUM would pass over it.
        LedgerSql q;
        q.add(QStringLiteral("SELECT s.ccode, ") + siteColumn(f) +
                  QStringLiteral(", SUM(IFNULL(s.dc, 0)), SUM(IFNULL(s.amount, 0) + IFNULL(s.usepoint, 0))") +
                  movements(f.moneyTable()) + QStringLiteral(" AND s.dealdate BETWEEN ? AND ?"),
              range)
            .add(cond)
            .add(groupBy(f));
        const Recordset rs = main.query(q.text, q.params);
        for (int r = 0; r < rs.rowCount(); ++r) {
            // Adds to what the slips left under the key, or starts from zeros where there is money
            // only. The discount given with money lowers tot, as the balance is built from tot and
            // recv alone. Slips of 1100, a money discount of 100 and 600 received give tot 1000
            // and recv 600; with 500 carried in, the balance is 900.
            Period& p = period[balnKey(rs.text(r, 0), rs.toInt(r, 1))];
            p.dc += rs.toDouble(r, 2);
            p.tot -= rs.toDouble(r, 2);
            p.recv = rs.toDouble(r, 3);
        }
    }

    Transaction t(rpt);
    rpt.exec(QStringLiteral("DELETE FROM balnlist"));
    PreparedStatement ins =
        rpt.prepare(QStringLiteral("INSERT INTO balnlist (ccode, cname, calias, tel, ceoname, compsn, addr1, "
                                   "addr2, bigo, prebaln, dname,"
                                   " gcode, gname, billday, suply, vat, dc, tot, recv, baln)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const Customer none;
    for (const LedgerCarried& c : carried) {
        // contains is asked first because operator[] on this hash would insert an empty customer
        // for an unknown code.
        const Customer& cu = customers.contains(c.ccode) ? customers[c.ccode] : none;
        const Period p = period.value(balnKey(c.ccode, c.gcode));
        // In site mode a row with gcode 0 belongs to no site and is written without telephone and
        // dname. A site's row carries the site's overdate in the dname column.
        const bool siteRow = f.siteWise && c.gcode != 0;
        const bool ownRow = f.siteWise && c.gcode == 0;
        const Site site = siteRow ? sites.value(c.gcode) : Site{};
        ins.bindAll({c.ccode,
                     cu.cname,
                     cu.calias,
                     ownRow ? QString() : cu.tel,
                     cu.ceoname,
                     cu.compsn,
                     cu.addr1,
                     cu.addr2,
                     cu.bigo,
                     c.balance,
                     siteRow ? site.overdate : (ownRow ? QString() : cu.dname),
                     c.gcode,
                     site.name,
                     cu.billday,
                     p.suply,
                     p.vat,
                     p.dc,
                     p.tot,
                     p.recv,
                     c.balance + p.tot - p.recv});
        ins.exec();
    }
    t.commit();
}

std::vector<BalnRecord> readBalnList(Connection& rpt, const BalnDisplay& d) {
    QString sql = QStringLiteral(
        "SELECT ccode, cname, calias, tel, ceoname, compsn, addr1, addr2, bigo, prebaln, suply, vat, dc, tot,"
        " recv, baln, dname, gcode, gname, billday FROM balnlist");
    QStringList where;
    // A row with nothing carried, 500 sold and 500 received passes this test, but its balance of 0
    // still drops it at the next one unless withZero is set.
    if (d.hideIdle) where << QStringLiteral("(prebaln <> 0 OR tot <> 0 OR recv <> 0)");
    if (!d.withZero) where << QStringLiteral("baln <> 0");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // ccode and gcode follow the short name so that customers sharing one do not mix their sites.
    sql += d.order == 0 ? QStringLiteral(" ORDER BY ccode, gcode")
                        : QStringLiteral(" ORDER BY calias, ccode, gcode");
    const Recordset rs = rpt.query(sql);
    std::vector<BalnRecord> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        BalnRecord b;
        b.ccode = rs.text(r, 0);
        b.cname = rs.text(r, 1);
        b.calias = rs.text(r, 2);
        b.tel = rs.text(r, 3);
        b.ceoname = rs.text(r, 4);
        b.compsn = rs.text(r, 5);
        b.addr1 = rs.text(r, 6);
        b.addr2 = rs.text(r, 7);
        b.bigo = rs.text(r, 8);
        b.prebaln = rs.toDouble(r, 9);
        b.suply = rs.toDouble(r, 10);
        b.vat = rs.toDouble(r, 11);
        b.dc = rs.toDouble(r, 12);
        b.tot = rs.toDouble(r, 13);
        b.recv = rs.toDouble(r, 14);
        b.baln = rs.toDouble(r, 15);
        b.dname = rs.text(r, 16);
        b.gcode = rs.toInt(r, 17);
        b.gname = rs.text(r, 18);
        b.billday = rs.text(r, 19);
        out.push_back(std::move(b));
    }
    return out;
}

BalnMonthSet readBalnMonths(Connection& main, const LedgerFilter& f, const SplitWindow& w) {
    BalnMonthSet out;
    if (w.months <= 0) return out;
    const LedgerSql cond = ledgerCustomerCondition(f);
    const QVariantList range{w.from, w.to};
    const QString mon = QStringLiteral("substr(s.dealdate, 1, 7)");
    LedgerSql q;
    q.add(QStringLiteral("SELECT s.ccode AS ccode, ") + siteColumn(f) + QStringLiteral(" AS gcode, ") + mon +
              QStringLiteral(" AS mon, SUM(s.total) AS tot") + movements(f.slipTable()) +
              QStringLiteral(" AND s.dealdate BETWEEN ? AND ? AND s.tcode = 1 AND s.gatype <> 2"),
          range)
        .add(cond)
        .add(groupBy(f, QStringLiteral(", ") + mon));
    // UNION ALL keeps equal rows: returns of 500 and money of 500 in the same month are both -500,
    // and a plain UNION would count them once.
    q.add(QStringLiteral(" UNION ALL SELECT s.ccode, ") + siteColumn(f) + QStringLiteral(", ") + mon +
              QStringLiteral(", -SUM(IFNULL(s.amount, 0) + IFNULL(s.dc, 0) + IFNULL(s.usepoint, 0))") +
              movements(f.moneyTable()) + QStringLiteral(" AND s.dealdate BETWEEN ? AND ?"),
          range)
        .add(cond)
        .add(groupBy(f, QStringLiteral(", ") + mon));
    // months ascending; within a month the slips before the money
    q.add(QStringLiteral(" ORDER BY ccode, mon, gcode, tot DESC"));
    const Recordset rs = main.query(q.text, q.params);
    // Appending keeps the query's order, on which splitCarried depends when it lets a payment
    // settle the amounts open so far.
    for (int r = 0; r < rs.rowCount(); ++r)
        out[rs.text(r, 0)].push_back({rs.toInt(r, 1), rs.text(r, 2), rs.toDouble(r, 3)});
    return out;
}

// Looks at the whole history rather than the period. MAX finds the latest day because year-first
// date text sorts by time. A customer without such money gets no entry.
QHash<QString, QString> readLastMoneyDates(Connection& main, const LedgerFilter& f) {
    LedgerSql q;
    q.add(QStringLiteral("SELECT s.ccode, ") + siteColumn(f) + QStringLiteral(", MAX(s.dealdate)") +
          movements(f.moneyTable()) + QStringLiteral(" AND s.type <> 7"))
        .add(ledgerCustomerCondition(f))
        .add(groupBy(f));
    const Recordset rs = main.query(q.text, q.params);
    QHash<QString, QString> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) out.insert(balnKey(rs.text(r, 0), rs.toInt(r, 1)), rs.text(r, 2));
    return out;
}

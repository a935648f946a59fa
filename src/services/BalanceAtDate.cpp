/*
 * Works out customer balances as a base-month balance plus slip totals less money received or
 * paid. getCustBalanceAt does it for one customer and side with single-value queries; getCustPrev
 * does it for many customers at once, reading the base rows first, adding the movement sums to
 * them in memory and writing the result to prevbaln. Query text and bound values grow together in
 * Sql, since the placeholders are positional.
 */
#include "services/BalanceAtDate.h"

#include <QVariantList>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "services/MonthBase.h"

namespace {

const QString kModule = QStringLiteral("Module modMain_SQL");

QString baseMonthOnMain(const QString& table, const QString& date, const QString& procedure) {
    try {
        return monthbase::lastBaseMonth(mainDb(), table, date);
    } catch (const DbError& e) {
        showTrappedError(e, procedure, kModule);
        return QString();
    }
}

// SQL text with its bound values in the order of their placeholders.
struct Sql {
    QString text;
    QVariantList params;
    // Each call has to bring one value per placeholder in t, in order, as a missing one would
    // shift those that follow.
    Sql& add(const QString& t, const QVariantList& p = {}) {
        text += t;
        params += p;
        return *this;
    }
};

}  // namespace

QString getLastMonBaseCust(const QString& date) {
    return baseMonthOnMain(QStringLiteral("cust_base"), date, QStringLiteral("GetLastMonBaseCust"));
}

QString getLastMonBaseInvn(const QString& date) {
    return baseMonthOnMain(QStringLiteral("invn_base"), date, QStringLiteral("GetLastMonBaseInvn"));
}

// Base plus slips less money: a base of 1000, slips of 300 and receipts of 200 give 1100. A sum
// over no rows is NULL and converts to 0.
double getCustBalanceAt(Connection& db, const QString& custCode, int side, const QString& toDate,
                        const QString& fromDate, const QString& statementNo) {
    if (side < 0 || side > 1) return 0;
    const QString slips = side == 0 ? QStringLiteral("buy") : QStringLiteral("sale");
    const QString money = side == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
    double base = 0;
    QString from = fromDate;
    // A given fromDate leaves base at 0, so the result is then the movement since that day and not
    // a standing balance.
    if (from.isEmpty()) {
        const QString month = monthbase::lastBaseMonth(db, QStringLiteral("cust_base"), toDate);
        from = monthbase::firstDayOfBase(month);
        if (!month.isEmpty()) {
            base = db.scalar(QStringLiteral("SELECT %1 FROM cust_base WHERE yyyymm = ? AND ccode = ?")
                                 .arg(side == 0 ? QStringLiteral("baln_buy") : QStringLiteral("baln_sale")),
                             {month, custCode})
                       .toDouble();
        }
    }
    QString cond = QStringLiteral(" WHERE dealdate >= ? AND dealdate <= ? AND ccode = ?");
    QVariantList params{from, toDate, custCode};
    if (!statementNo.isEmpty()) {
        cond += QStringLiteral(" AND deallistno <= ?");
        params << statementNo;
    }
    const double s =
        db.scalar(QStringLiteral("SELECT SUM(total) FROM %1%2 AND gatype <> 2").arg(slips, cond), params)
            .toDouble();
    // IFNULL on each part keeps a row whose dc or usepoint is NULL; without it 100 plus NULL would
    // be NULL and SUM would skip the 100.
    const double m =
        db.scalar(
              QStringLiteral("SELECT SUM(IFNULL(amount, 0) + IFNULL(dc, 0) + IFNULL(usepoint, 0)) FROM %1%2")
                  .arg(money, cond),
              params)
            .toDouble();
    return base + s - m;
}

double getSumRecv(Connection& db, const QString& dateFrom, const QString& dateTo, const QString& custCode,
                  int kind, const QString& statementNo, bool withDc) {
    Sql q;
    q.add(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE ")
              .arg(withDc ? QStringLiteral("IFNULL(amount, 0) + IFNULL(dc, 0)") : QStringLiteral("amount"),
                   kind == 1 ? QStringLiteral("receive") : QStringLiteral("payment")));
    // With equal dates and a number, the statement number replaces the date, which is then not
    // tested at all. With different dates the number is ignored.
    if (dateFrom == dateTo && !statementNo.isEmpty())
        q.add(QStringLiteral("deallistno = ?"), {statementNo});
    else if (dateTo.isEmpty())
        q.add(QStringLiteral("dealdate = ?"), {dateFrom});
    else
        q.add(QStringLiteral("dealdate >= ? AND dealdate <= ?"), {dateFrom, dateTo});
    if (!custCode.isEmpty()) q.add(QStringLiteral(" AND ccode = ?"), {custCode});
    return db.scalar(q.text, q.params).toDouble();
}

double getSumRecv(const QString& dateFrom, const QString& dateTo, const QString& custCode, int kind,
                  const QString& statementNo, bool withDc) {
    try {
        return getSumRecv(mainDb(), dateFrom, dateTo, custCode, kind, statementNo, withDc);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("GetSumRecv"), kModule);
        return 0;
    }
}

namespace {

// The customer condition of every query (alias c), without the person in charge.
Sql customerCondition(const CustPrevRequest& r, int office) {
    Sql s;
    // The first choice given wins: a single customer or a code selection is taken whatever its
    // office, and only without them does the office narrow the list. Customers with custshare 1
    // pass for every office.
    if (!r.custCode.isEmpty())
        s.add(QStringLiteral(" AND c.code = ?"), {r.custCode});
    else if (!r.codeCondition.isEmpty())
        s.add(QStringLiteral(" AND c.code") + r.codeCondition);
    else if (office >= 1)
        s.add(QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)"), {office});
    if (r.bothSidesOnly) s.add(QStringLiteral(" AND c.part = 2"));
    return s;
}

struct SideSql {
    QString slips, money, column;
};
// Indexed by side, so entry 0 must stay the purchase tables and entry 1 the sales tables; the bal
// array of the rows uses the same index.
const SideSql kSides[2] = {{QStringLiteral("buy"), QStringLiteral("payment"), QStringLiteral("baln_buy")},
                           {QStringLiteral("sale"), QStringLiteral("receive"), QStringLiteral("baln_sale")}};

const QString kMoneySum = QStringLiteral("IFNULL(s.amount, 0) + IFNULL(s.dc, 0) + IFNULL(s.usepoint, 0)");

}  // namespace

bool getCustPrev(Connection& db, Connection& rpt, const CustPrevRequest& req, const ProgressFn& progress) {
    const int office = req.office == -1 ? req.currentOffice : req.office;
    // One step for emptying the table, one for the base rows and two queries per side: 1 + 1 + 2 *
    // 2 = 6 for both sides, 1 + 1 + 2 = 4 for one.
    const int steps = req.side == 2 ? 6 : 4;
    int done = 0;
    auto step = [&] {
        if (progress) progress(++done, steps);
    };
    if (progress) progress(0, steps);
    try {
        // Emptied before anything is read, so a run that fails later does not leave an earlier
        // request's balances to be taken for its own.
        rpt.exec(QStringLiteral("DELETE FROM prevbaln"));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("ClearTable"), kModule);
        return false;
    }
    step();
    try {
        // A date on the first day of its base month gives an end before the start: 2024-03-01 with
        // a March base runs from 2024-03-01 to 2024-02-29, matches nothing and leaves the base as
        // the balance.
        const QString end = monthbase::dayBefore(req.date);
        const QString month = monthbase::lastBaseMonth(db, QStringLiteral("cust_base"), req.date);
        const QString start = monthbase::firstDayOfBase(month);
        const Sql cust = customerCondition(req, office);
        const bool withCharge = !req.charge.isEmpty();
        const QString chargeCol = req.chargeOnSlip ? QStringLiteral("s.charge") : QStringLiteral("c.charge");
        const bool sideOn[2] = {req.side == 0 || req.side == 2, req.side == 1 || req.side == 2};

        // movement sums of one side: slips added, money subtracted, per customer under the conditions
        auto movement = [&](const QString& table, const QString& expr, bool slips, bool total) {
            Sql q;
            // With total, the constant code equals the one in the base query, so the sum lands on
            // that single row.
            q.add(QStringLiteral("SELECT %1, SUM(%2) FROM %3 s JOIN customer c ON c.code = s.ccode"
                                 " WHERE s.dealdate >= ? AND s.dealdate <= ?")
                      .arg(total ? QStringLiteral("'000000'") : QStringLiteral("s.ccode"), expr, table),
                  {start, end});
            if (slips) q.add(QStringLiteral(" AND s.gatype <> 2"));
            q.add(cust.text, cust.params);
            if (withCharge) q.add(QStringLiteral(" AND %1 = ?").arg(chargeCol), {req.charge});
            if (!total) q.add(QStringLiteral(" GROUP BY s.ccode"));
            return q;
        };

        Sql base;
        // The inner join lists a customer only if it has a base row for the month. Both column
        // lists keep five columns in the same order, which the loop below reads by position.
        base.add(
            QStringLiteral("SELECT %1 FROM customer c JOIN cust_base b ON b.ccode = c.code AND b.yyyymm = ?"
                           " WHERE 1 = 1")
                .arg(req.asTotal
                         ? QStringLiteral("'000000', SUM(b.baln_buy), SUM(b.baln_sale), '', ''")
                         : QStringLiteral("c.code, b.baln_buy, b.baln_sale, c.compname, c.compalias")),
            {month});
        base.add(cust.text, cust.params);
        // The base is narrowed by the customer's own charge even with chargeOnSlip; that choice
        // acts on the movement queries alone.
        if (withCharge) base.add(QStringLiteral(" AND c.charge = ?"), {req.charge});
        if (!req.asTotal) base.add(QStringLiteral(" ORDER BY c.code"));
        Recordset rows = db.query(base.text, base.params);

        // prevbaln rows in memory, keyed by customer, then written in one transaction
        struct Row {
            QString code, name, alias;
            double bal[2];
        };
        std::vector<Row> out;
        // Holds positions and not pointers, as out may move its rows while it grows.
        QHash<QString, int> index;
        for (int r = 0; r < rows.rowCount(); ++r) {
            out.push_back({rows.text(r, 0),
                           rows.text(r, 3),
                           rows.text(r, 4),
                           {rows.toDouble(r, 1), rows.toDouble(r, 2)}});
            index.insert(out.back().code, int(out.size()) - 1);
        }
        step();
        for (int side : {0, 1}) {
            if (!sideOn[side]) continue;
            const SideSql& t = kSides[side];
            for (bool slips : {true, false}) {
                const Sql q = movement(slips ? t.slips : t.money,
                                       slips ? QStringLiteral("s.total") : kMoneySum, slips, req.asTotal);
                Recordset rs = db.query(q.text, q.params);
                for (int r = 0; r < rs.rowCount(); ++r) {
                    // An aggregate without GROUP BY gives one row even when nothing matched, with
                    // a NULL sum: the asTotal case of a side without movements.
                    if (rs.isNull(r, 1)) continue;
                    auto it = index.constFind(rs.text(r, 0));
                    // A customer with movements but no base row has no row to add to.
                    if (it == index.constEnd()) continue;
                    out[it.value()].bal[side] += slips ? rs.toDouble(r, 1) : -rs.toDouble(r, 1);
                }
                step();
            }
        }
        Transaction tr(rpt);
        PreparedStatement ins = rpt.prepare(QStringLiteral(
            "INSERT INTO prevbaln (ccode, baln_buy, baln_sale, compname, compalias) VALUES (?, ?, ?, ?, ?)"));
        for (const Row& r : out) {
            ins.bindAll({r.code, r.bal[0], r.bal[1], r.name, r.alias});
            ins.exec();
        }
        tr.commit();
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("GetCustPrev"), kModule);
        return false;
    }
    return true;
}

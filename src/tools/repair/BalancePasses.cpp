// Running balances, points and the opening rows of the month bases.
#include <QHash>

#include "common/Fixed4.h"
#include "db/MainDb.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

namespace {

struct Side {
    const char* slips;
    const char* money;
    const char* opening;
    const char* running;
    const char* word;
};
const Side kSides[2] = {{"buy", "payment", "cust_base_buy", "curn_baln_buy", "미불"},
                        {"sale", "receive", "cust_base_sale", "curn_baln_sale", "미수"}};

// Movements per customer, added up in fixed point.
QHash<QString, Fixed4> sumsByCustomer(const Recordset& rs) {
    QHash<QString, Fixed4> out;
    for (int i = 0; i < rs.rowCount(); ++i) out[rs.text(i, 0)] += rs.toDouble(i, 1);
    return out;
}

// Recomputes one column of every listed customer from its opening column and the movements.
// Customers whose stored value differs are written; answers whether any differed.
struct Recount {
    QString column;
    QString repairedText;  // "[☆복구] ...: " before the name
    QString errorText;
};

bool recountCustomers(RepairSink& sink, const Recount& r, const Recordset& customers,
                      const QHash<QString, Fixed4>& sums) {
    bool differed = false;
    const QString sql =
        QStringLiteral("UPDATE customer SET %1 = ?, lastmodify = ? WHERE code = ?").arg(r.column);
    for (int i = 0; i < customers.rowCount(); ++i) {
        const QString code = customers.text(i, 0);
        Fixed4 result = Fixed4::fromDouble(customers.toDouble(i, 2));
        result += sums.value(code);
        const bool stored = !customers.isNull(i, 3);
        const double old = customers.toDouble(i, 3);
        if (!stored || result.toDouble() != old) {
            differed = true;
            if (svc::execReported(sql, {result.toDouble(), svc::nowStamp(), code}) > 0)
                sink.addLog(r.repairedText + customers.text(i, 1) + QLatin1Char(' ') +
                            repair::logNumber(old) + QStringLiteral(" -> ") + result.text());
            else
                sink.addLog(r.errorText);
        }
        sink.stepCurrent();
    }
    return differed;
}

}  // namespace

bool repair::rprCBaln(RepairSink& sink, int side) {
    sink.stepOverall();
    const Side& s = kSides[side == 0 ? 0 : 1];
    const Recordset customers = readRows(
        "rprCBaln",
        QStringLiteral("SELECT code, compname, %1, %2 FROM customer WHERE part = 2 OR part = ? ORDER BY code")
            .arg(QLatin1String(s.opening), QLatin1String(s.running)),
        {side == 0 ? 0 : 1});
    if (customers.rowCount() == 0) return true;
    sink.startCurrent(customers.rowCount());
    const Recordset moves = readRows(
        "rprCBaln", QStringLiteral("SELECT ccode, SUM(total) FROM %1 WHERE total <> 0 AND gatype <> 2"
                                   " GROUP BY ccode UNION ALL"
                                   " SELECT ccode, SUM(amount + dc + usepoint) * -1 FROM %2"
                                   " WHERE amount + dc + usepoint <> 0 GROUP BY ccode")
                        .arg(QLatin1String(s.slips), QLatin1String(s.money)));
    const Recount r{QLatin1String(s.running), QStringLiteral("[☆복구] 거래처 잔액: "),
                    QStringLiteral("[※오류] 거래처 잔액복구중 오류발생")};
    if (!recountCustomers(sink, r, customers, sumsByCustomer(moves)))
        sink.addLog(QStringLiteral("[○정상] 모든 ") + QString::fromUtf8(s.word) +
                    QStringLiteral("자료가 정상입니다."));
    return true;
}

bool repair::rprPoint(RepairSink& sink) {
    sink.stepOverall();
    const Recordset customers =
        readRows("rprPoint", QStringLiteral("SELECT code, compname, basepoint, curnpoint FROM customer"
                                            " WHERE part = 2 OR part = 1 ORDER BY code"));
    if (customers.rowCount() == 0) return true;
    sink.startCurrent(customers.rowCount());
    const Recordset moves = readRows(
        "rprPoint",
        QStringLiteral("SELECT ccode, SUM(savepoint) FROM receive WHERE savepoint <> 0 GROUP BY ccode"
                       " UNION ALL SELECT ccode, SUM(usepoint) * -1 FROM receive WHERE usepoint <> 0"
                       " GROUP BY ccode"));
    const Recount r{QStringLiteral("curnpoint"), QStringLiteral("[☆복구] 포인트복구: "),
                    QStringLiteral("[※오류] 포인트 복구중 오류발생")};
    if (!recountCustomers(sink, r, customers, sumsByCustomer(moves)))
        sink.addLog(QStringLiteral("[○정상] 모든 포인트 자료가 정상입니다."));
    return true;
}

bool repair::rprBBaln(RepairSink& sink) {
    sink.stepOverall();
    Recordset rs;
    try {
        // Customers without an opening row (whether or not they have rows of other months) and
        // those whose opening row differs from the customer row.
        rs = mainDb().query(
            QStringLiteral("SELECT c.code, IFNULL(c.cust_base_buy, 0), IFNULL(c.cust_base_sale, 0),"
                           " b.ccode IS NOT NULL FROM customer AS c LEFT JOIN cust_base AS b"
                           " ON b.ccode = c.code AND b.yyyymm = '000000'"
                           " WHERE b.ccode IS NULL OR IFNULL(b.baln_buy, 0) <> IFNULL(c.cust_base_buy, 0)"
                           " OR IFNULL(b.baln_sale, 0) <> IFNULL(c.cust_base_sale, 0) ORDER BY c.code"));
    } catch (const DbError& e) {
        showPassError(e, "rprBBaln");
        return false;
    }
    if (rs.rowCount() == 0) {
        sink.addLog(QStringLiteral("[○정상] 모든 거래처의 기초잔액이 정상입니다."));
        return true;
    }
    sink.startCurrent(rs.rowCount());
    QString previous;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString code = rs.text(i, 0);
        if (code == previous) {  // a second opening row of one customer: the update set both
            sink.stepCurrent();
            continue;
        }
        previous = code;
        const double buy = rs.toDouble(i, 1), sale = rs.toDouble(i, 2);
        bool changed;
        if (rs.toInt(i, 3) != 0)
            changed = svc::execReported(QStringLiteral("UPDATE cust_base SET baln_buy = ?, baln_sale = ?"
                                                       " WHERE ccode = ? AND yyyymm = '000000'"),
                                        {buy, sale, code}) > 0;
        else
            changed = insertCustBase(code, buy, sale, QStringLiteral("000000"));
        sink.addLog(changed ? QStringLiteral("[☆복구] 기초잔액복구: ") + code
                            : QStringLiteral("[※오류] 기초잔액 복구중 오류발생"));
        sink.stepCurrent();
    }
    return true;
}

/*
 * Records the making of a set as a head row with component lines and takes the components out of
 * stock. The two entry points pass over products whose bmanage is not 2 and end in makeList, which
 * either adds to the making with the same date, office, storehouse, set and kind or writes a new
 * one. autoMakingSetProd gets its transaction from saveMakeList, while applySetMaking opens none
 * and lets errors pass to its caller.
 */
#include "services/SetMaking.h"

#include <cmath>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"

namespace {
// Writes the component rows of a new making, moves their stock, and answers the cost of one set.
double addMakeComponents(Connection& db, const QString& setCode, double qty, qint64 headCode, int storehouse,
                         int office) {
    // The inner joins leave out a component that has no product_d row for this office: it gets no
    // line, no stock move and no share in the cost.
    Recordset parts =
        db.query(QStringLiteral("SELECT b.pscode, b.qnt, pd.buyprice FROM prodset AS b"
                                " INNER JOIN product_m AS p ON b.pscode = p.code"
                                " INNER JOIN product_d AS pd ON p.code = pd.pcode AND pd.ocode = ?"
                                " WHERE b.pcode = ? ORDER BY p.name, p.norm, b.pscode"),
                 {office, setCode});
    double cost = 0;
    for (int i = 0; i < parts.rowCount(); ++i) {
        const QString part = parts.text(i, 0);
        const double unit = parts.toDouble(i, 1), price = parts.toDouble(i, 2);
        // unit is the parts in one set: 3 sets at 2 parts write 6 and move the stock by -6, and a
        // reversal of -3 puts 6 back.
        const double x = qty * unit;
        svc::write(QStringLiteral(
                       "INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES (?, ?, ?, ?, ?)"),
                   {headCode, part, unit, x, price});
        svc::applyStock(part, -x, storehouse, office);
        // The cost is for one set, so qty stays out: 2 parts at 500 and 1 at 300 give 1300.
        cost += unit * price;
    }
    return cost;
}

void makeList(Connection& db, const QString& dealDate, const QString& setCode, double qty, int storehouse,
              int kind, const QString& memo, int office) {
    // Must come before the lookup, because the office is part of the key and is stored in a new
    // head.
    if (office == -1) office = appState().loginOffice;
    // MAX over no rows is NULL, which reads as 0, so 0 means there is no making to add to.
    const qint64 head =
        db.scalar(QStringLiteral("SELECT MAX(code) FROM makelist_m WHERE dealdate = ? AND ocode = ?"
                                 " AND scode = ? AND pcode = ? AND maketype = ?"),
                  {dealDate, office, storehouse, setCode, kind})
            .toLongLong();
    if (head != 0) {
        svc::write(QStringLiteral("UPDATE makelist_m SET qnt = qnt + ? WHERE code = ?"), {qty, head});
        Recordset parts =
            db.query(QStringLiteral("SELECT pcode, unitqnt FROM makelist_d WHERE code = ?"), {head});
        // Uses the unit quantities stored with the making, not the present prodset, so a reversal
        // returns the parts that were taken even if the set was changed in between.
        for (int i = 0; i < parts.rowCount(); ++i) {
            const double x = qty * parts.toDouble(i, 1);
            svc::write(QStringLiteral("UPDATE makelist_d SET qnt = qnt + ? WHERE code = ? AND pcode = ?"),
                       {x, head, parts.text(i, 0)});
            svc::applyStock(parts.text(i, 0), -x, storehouse, office);
        }
        const double left =
            db.scalar(QStringLiteral("SELECT qnt FROM makelist_m WHERE code = ?"), {head}).toDouble();
        // Sums of doubles can leave a tiny rest, so anything under 1e-9 counts as zero. A sale of
        // 5 and its reversal of -5 leave neither head nor lines.
        if (std::fabs(left) < 1e-9) {
            svc::write(QStringLiteral("DELETE FROM makelist_d WHERE code = ?"), {head});
            svc::write(QStringLiteral("DELETE FROM makelist_m WHERE code = ?"), {head});
        }
        return;
    }
    svc::write(QStringLiteral(
                   "INSERT INTO makelist_m (ocode, scode, ccode, dealdate, pcode, qnt, pcucost, pccost,"
                   " badqnt, recyle, price, bigo, maketype) VALUES (?, ?, '', ?, ?, ?, 0, 0, 0, 0, 0, ?, ?)"),
               {office, storehouse, dealDate, setCode, qty, memo, kind});
    // Read before the component inserts, which would replace the last id.
    const qint64 code = db.lastInsertId();
    const double cost = addMakeComponents(db, setCode, qty, code, storehouse, office);
    // The lines need the head's code and the cost comes from the lines, so the head starts with
    // price 0 and gets it here.
    svc::write(QStringLiteral("UPDATE makelist_m SET price = ? WHERE code = ?"), {cost, code});
}
}  // namespace

bool saveMakeList(const QString& dealDate, const QString& setCode, double qty, int storehouse, int makeKind,
                  const QString& memo, int office) {
    return svc::inTransaction(
        [&](Connection& db) { makeList(db, dealDate, setCode, qty, storehouse, makeKind, memo, office); });
}

void svc::applySetMaking(const QString& dealDate, const QString& prodCode, double qty, int storehouse,
                         int office) {
    if (qty == 0 || prodCode == QLatin1String("000000")) return;
    Connection& db = mainDb();
    if (db.scalar(QStringLiteral("SELECT bmanage FROM product_m WHERE code = ?"), {prodCode}).toInt() != 2)
        return;
    makeList(db, dealDate, prodCode, qty, storehouse, 3, QString(), office);
}

bool autoMakingSetProd(const QString& dealDate, const QString& prodCode, double qty, int storehouse,
                       const QString&, int office) {
    if (qty == 0 || prodCode == QLatin1String("000000")) return true;
    // This lookup runs before saveMakeList opens its transaction, so its failure must be shown
    // here.
    try {
        if (mainDb()
                .scalar(QStringLiteral("SELECT bmanage FROM product_m WHERE code = ?"), {prodCode})
                .toInt() != 2)
            return true;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    return saveMakeList(dealDate, prodCode, qty, storehouse, 3, QString(), office);
}

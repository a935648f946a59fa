// Missing per-office product rows and per-storehouse stock rows.
#include <QHash>
#include <QPair>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

namespace {

using Pair = QPair<qint64, qint64>;  // office, storehouse

// The condition is a whole WHERE clause with its leading space, or empty. A pair without rows gets
// no entry at all, so a caller has to compare the number of entries as well as the counts.
QHash<Pair, qint64> countsByPair(const QString& table, const QString& condition) {
    const Recordset rs = mainDb().query(QStringLiteral("SELECT ocode, scode, COUNT(*) FROM %1%2"
                                                       " GROUP BY ocode, scode ORDER BY ocode, scode")
                                            .arg(table, condition));
    QHash<Pair, qint64> out;
    for (int i = 0; i < rs.rowCount(); ++i) out.insert({rs.toInt(i, 0), rs.toInt(i, 1)}, rs.toInt(i, 2));
    return out;
}

}  // namespace

// Finds the products whose number of product_d rows differs from the number of offices, then adds
// a row for each office that lacks one. With three offices and rows for 1 and 3, the count is 2,
// the product is listed and office 2 gets its row.
bool repair::rprPDOffceShare(RepairSink& sink) {
    sink.stepOverall();
    try {
        Connection& db = mainDb();
        const Recordset offices = db.query(QStringLiteral("SELECT code FROM office ORDER BY code"));
        const int o = offices.rowCount();
        // The left join keeps products without any product_d row, and COUNT(d.pcode) gives 0 for
        // them where COUNT(*) would give 1.
        const Recordset products = db.query(
            QStringLiteral(
                "SELECT m.code FROM product_m AS m LEFT JOIN product_d AS d ON d.pcode = m.code"
                " WHERE m.code <> '000000' GROUP BY m.code HAVING COUNT(d.pcode) <> ? ORDER BY m.code"),
            {o});
        if (products.rowCount() == 0) {
            sink.addLog(QStringLiteral("[○정상] 모든 사업장의 상품정보가 정상입니다."));
            return true;
        }
        sink.startCurrent(products.rowCount() * o);
        const QString insert = QStringLiteral(
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt) VALUES (?, ?, ?, ?, ?)");
        int repaired = 0;
        for (int p = 0; p < products.rowCount(); ++p) {
            const QString code = products.text(p, 0);
            const Recordset rows = db.query(
                QStringLiteral("SELECT ocode, buyprice, saleprice, safeqnt FROM product_d WHERE pcode = ?"),
                {code});
            // There is no row to take prices from here, so the login office alone gets one, with
            // zero prices and a zero safeqnt.
            if (rows.rowCount() == 0) {
                if (svc::execReported(insert, {code, appState().loginOffice, 0, 0, 0}) > 0) ++repaired;
                sink.stepCurrent();
                continue;
            }
            for (int i = 0; i < o; ++i) {
                const qint64 office = offices.toInt(i, 0);
                bool found = false;
                for (int r = 0; r < rows.rowCount() && !found; ++r) found = rows.toInt(r, 0) == office;
                // The new row takes both prices and safeqnt from the first row read for the
                // product, whichever office that belongs to.
                if (!found && svc::execReported(insert, {code, office, rows.value(0, 1), rows.value(0, 2),
                                                         rows.value(0, 3)}) > 0)
                    ++repaired;
                sink.stepCurrent();
            }
        }
        if (repaired > 0)
            sink.addLog(
                QStringLiteral("[☆복구] %1건의 사업장 상품공유 복구가 완료되었습니다.").arg(repaired));
        return true;
    } catch (const DbError& e) {
        // The false stops the whole run, unlike a failure in rprPDHouseShare. Rows inserted before
        // it are still committed by the caller.
        showPassError(e, "rprPDOffceShare");
        return false;
    }
}

// Wants one opening row and one current row for every product in every pairing of office and
// storehouse. It compares counts first, and only looks for the missing products in pairs that fall
// short.
bool repair::rprPDHouseShare(RepairSink& sink) {
    sink.stepOverall();
    try {
        Connection& db = mainDb();
        const qint64 p =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> '000000'")).toLongLong();
        if (p == 0) return true;
        const Recordset pairs = db.query(QStringLiteral(
            "SELECT o.code, s.code FROM office AS o, storehouse AS s ORDER BY o.code, s.code"));
        // Only opening rows count: the lots of closed months are no opening rows.
        const QString opening = QStringLiteral(" WHERE yyyymm = '000000'");
        const QHash<Pair, qint64> base = countsByPair(QStringLiteral("invn_base"), opening);
        const QHash<Pair, qint64> real = countsByPair(QStringLiteral("invn_real"), QString());
        // With 2 offices, 3 storehouses and 500 products, both tables must show 6 pairs of 500
        // rows each. The size test is needed because a pair without rows is absent from the hash
        // and the loops below would not notice it.
        bool complete = base.size() == pairs.rowCount() && real.size() == pairs.rowCount();
        for (qint64 n : base) complete = complete && n == p;
        for (qint64 n : real) complete = complete && n == p;
        if (complete) {
            sink.addLog(QStringLiteral("[○정상] 모든 창고의 상품정보가 정상입니다."));
            return true;
        }
        // Two tables, each pair, each product: 6 pairs and 500 products make 6000 steps.
        sink.startCurrent(int(pairs.rowCount() * 2 * p));
        QHash<QPair<QString, qint64>, double> prices;
        const Recordset pd = db.query(QStringLiteral("SELECT pcode, ocode, buyprice FROM product_d"));
        // QHash::insert replaces an earlier value, so going backwards leaves the first row read as
        // the one that counts when a product and office occur twice.
        for (int i = pd.rowCount() - 1; i >= 0; --i)
            prices.insert({pd.text(i, 0), pd.toInt(i, 1)}, pd.toDouble(i, 2));
        int repaired = 0;
        for (int side = 0; side < 2; ++side) {
            const QHash<Pair, qint64>& counts = side == 0 ? base : real;
            const QString missing =
                side == 0 ? QStringLiteral(
                                "SELECT m.code FROM product_m AS m WHERE m.code <> '000000' AND NOT EXISTS"
                                " (SELECT 1 FROM invn_base AS b WHERE b.pcode = m.code AND b.ocode = ?"
                                " AND b.scode = ? AND b.yyyymm = '000000') ORDER BY m.code")
                          : QStringLiteral(
                                "SELECT m.code FROM product_m AS m WHERE m.code <> '000000' AND NOT EXISTS"
                                " (SELECT 1 FROM invn_real AS r WHERE r.pcode = m.code AND r.ocode = ?"
                                " AND r.scode = ?) ORDER BY m.code");
            for (int i = 0; i < pairs.rowCount(); ++i) {
                const int office = int(pairs.toInt(i, 0)), house = int(pairs.toInt(i, 1));
                // A pair absent from the counts reads as 0 and so goes on to the search. A full
                // pair moves the bar by all its products at once.
                if (counts.value({office, house}) >= p) {
                    sink.stepCurrent(int(p));
                    continue;
                }
                const Recordset prods = db.query(missing, {office, house});
                for (int k = 0; k < prods.rowCount(); ++k) {
                    const QString code = prods.text(k, 0);
                    // The price is that of the product in this office, or 0 when product_d has no
                    // such row. kRunOrder puts rprPDOffceShare before this pass, so rows added
                    // there in the same run are already found.
                    const bool added =
                        side == 0
                            ? insertInvnBase(code, office, house, QStringLiteral("000000"),
                                             QStringLiteral("0000-00-00"), prices.value({code, office}), 0)
                            : insertInvnReal(code, office, house, 0);
                    if (added) ++repaired;
                    sink.stepCurrent();
                }
                // Makes up the steps of the products that were present: with 3 of 500 missing, the
                // loop made 3 steps and this adds 497, so each pair moves the bar by 500.
                sink.stepCurrent(int(p - prods.rowCount()));
            }
        }
        if (repaired > 0)
            sink.addLog(QStringLiteral("[☆복구] %1건의 창고 상품공유 복구가 완료되었습니다.").arg(repaired));
    } catch (const DbError& e) {
        showPassError(e, "rprPDHouseShare");
    }
    // Also reached after a trapped failure, so the remaining items of the run still get their
    // turn.
    return true;
}

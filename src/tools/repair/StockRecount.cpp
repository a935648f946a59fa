// The current stock recount.
#include "tools/repair/StockRecount.h"

#include "db/MainDb.h"
#include "services/ServiceSql.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

QString repair::stockTotalsSql() {
    const QString n = QStringLiteral(" AND qnt <> 0 AND pcode <> '000000' GROUP BY pcode, ocode, scode");
    return QStringLiteral(
               "SELECT pcode, ocode, scode, SUM(qnt) AS sumqnt FROM invn_base WHERE yyyymm = '000000'") +
           n + QStringLiteral(" UNION ALL SELECT pcode, ocode, scode, SUM(qnt) FROM buy WHERE gatype <> 1") +
           n +
           QStringLiteral(
               " UNION ALL SELECT pcode, ocode_i AS ocode, scode_i AS scode, SUM(qnt) FROM invn_move"
               " WHERE qnt <> 0 AND pcode <> '000000' GROUP BY pcode, ocode_i, scode_i") +
           QStringLiteral(
               " UNION ALL SELECT pcode, ocode_o AS ocode, scode_o AS scode, SUM(qnt) * -1 FROM invn_move"
               " WHERE qnt <> 0 AND pcode <> '000000' GROUP BY pcode, ocode_o, scode_o") +
           QStringLiteral(" UNION ALL SELECT pcode, ocode, scode, SUM(qnt) FROM invn_edit WHERE qnt > 0") +
           n +
           QStringLiteral(
               " UNION ALL SELECT pcode, ocode, scode, SUM(qnt) FROM makelist_m WHERE maketype <> 1") +
           n +
           QStringLiteral(
               " UNION ALL SELECT pcode, ocode, scode, SUM(qnt) * -1 FROM sale WHERE gatype <> 1") +
           n +
           QStringLiteral(" UNION ALL SELECT pcode, ocode, scode, SUM(qnt) FROM invn_edit WHERE qnt < 0") +
           n +
           QStringLiteral(
               " UNION ALL SELECT d.pcode, m.ocode, m.scode, SUM(d.qnt) * -1 FROM makelist_m AS m,"
               " makelist_d AS d WHERE m.code = d.code AND m.maketype <> 2 AND d.qnt <> 0"
               " AND d.pcode <> '000000' GROUP BY d.pcode, m.ocode, m.scode") +
           QStringLiteral(" ORDER BY 1, 2, 3");
}

QHash<QString, Fixed4> repair::readStockTotals() {
    const Recordset rs = mainDb().query(stockTotalsSql());
    QHash<QString, Fixed4> out;
    out.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i)
        out[stockKey(rs.text(i, 0), rs.toInt(i, 1), rs.toInt(i, 2))] += rs.toDouble(i, 3);
    return out;
}

bool repair::rprCVorn(RepairSink& sink) {
    sink.stepOverall();
    Recordset rows;
    QHash<QString, Fixed4> totals;
    try {
        rows =
            mainDb().query(QStringLiteral("SELECT code, pcode, ocode, scode, qnt FROM invn_real"
                                          " ORDER BY pcode, ocode, scode, code"));
        if (rows.rowCount() == 0) return true;
        totals = readStockTotals();
    } catch (const DbError& e) {
        showPassError(e, "rprCVorn");
        return true;
    }
    const int n = rows.rowCount();
    sink.startCurrent(n);
    bool differed = false;
    for (int i = 0; i < n; ++i) {
        const QString product = rows.text(i, 1);
        const qint64 office = rows.toInt(i, 2), house = rows.toInt(i, 3);
        const Fixed4 total = totals.value(stockKey(product, office, house));
        const double old = rows.toDouble(i, 4);
        if (rows.isNull(i, 4) || total.toDouble() != old) {
            differed = true;
            // By the row's own number: two rows of one key are each set once.
            if (svc::execReported(
                    QStringLiteral("UPDATE invn_real SET qnt = ?, lastmodify = ? WHERE code = ?"),
                    {total.toDouble(), svc::nowStamp(), rows.value(i, 0)}) > 0)
                sink.addLog(
                    QStringLiteral("[☆복구] 재고량 복구: 상품코드=%1, 사업장코드=%2,창고코드=%3  %4 -> %5")
                        .arg(product)
                        .arg(office)
                        .arg(house)
                        .arg(logNumber(old), total.text()));
            else
                sink.addLog(QStringLiteral("[※오류] 재고량 복구중 오류발생"));
        }
        sink.stepCurrent();
        sink.setCaption(QStringLiteral("자료복구 - %1/%2").arg(i + 2).arg(n));
    }
    sink.setCaption(QStringLiteral("자료복구"));
    if (!differed) sink.addLog(QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다."));
    return true;
}

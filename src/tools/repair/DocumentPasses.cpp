// Tax invoice heads without lines, note dates and duplicate stock rows.
#include "db/MainDb.h"
#include "services/ServiceSql.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

bool repair::rprTax(RepairSink& sink) {
    sink.stepOverall();
    const Recordset heads = readRows(
        "rprTax",
        QStringLiteral("SELECT m.code, m.part FROM taxlist_m AS m LEFT JOIN taxlist_d AS d ON m.code = d.code"
                       " GROUP BY m.code, m.part HAVING COUNT(d.code) = 0"));
    if (!heads.isOpen()) return true;
    if (heads.rowCount() == 0) {
        sink.addLog(QStringLiteral("[○정상] 모든 계산서가 정상입니다."));
        return true;
    }
    sink.startCurrent(heads.rowCount());
    int repaired = 0;
    for (int i = 0; i < heads.rowCount(); ++i) {
        const QString code = heads.text(i, 0);
        const QString slips = heads.toInt(i, 1) == 0 ? QStringLiteral("buy") : QStringLiteral("sale");
        // The freeing of the lines and the delete of the head land together or not at all.
        bool deleted = false;
        try {
            Transaction t(mainDb());
            svc::write(QStringLiteral("UPDATE %1 SET taxlistno = '' WHERE taxlistno = ?").arg(slips), {code});
            deleted = svc::write(QStringLiteral("DELETE FROM taxlist_m WHERE code = ?"), {code}) > 0;
            if (deleted) t.commit();
        } catch (const svc::ReportedDbError&) {
            deleted = false;
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
            deleted = false;
        }
        if (deleted)
            ++repaired;
        else
            sink.addLog(QStringLiteral("[※오류] 계산서복구 중 오류가 발생했습니다.(CODE:%1)").arg(code));
        sink.stepCurrent();
    }
    if (repaired > 0)
        sink.addLog(QStringLiteral("[☆복구] %1건의 계산서 오류 복구가 완료되었습니다.").arg(repaired));
    return true;
}

bool repair::rprBillNote(RepairSink& sink) {
    sink.stepOverall();
    const Recordset notes =
        readRows("rprBillNote", QStringLiteral("SELECT code, part, type, dealdate FROM billnote"));
    if (notes.rowCount() > 0) sink.startCurrent(notes.rowCount());
    int repaired = 0;
    bool differed = false;
    for (int i = 0; i < notes.rowCount(); ++i) {
        const QString code = notes.text(i, 0);
        const QString table = notes.toInt(i, 1) == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
        const qint64 kind = notes.toInt(i, 2);
        QString sql = QStringLiteral("SELECT dealdate FROM %1 WHERE subcode = ?").arg(table);
        QVariantList params{code};
        if (kind >= 1 && kind <= 3) {
            sql += QStringLiteral(" AND type = ?");
            params << kind + 1;
        }
        const Recordset found = readRows("rprBillNote", sql + QStringLiteral(" LIMIT 1"), params);
        const QString date = found.rowCount() > 0 ? found.text(0, 0) : QString();
        // A note without a stored date keeps it.
        if (!date.isEmpty() && !notes.isNull(i, 3) && date != notes.text(i, 3)) {
            differed = true;
            const int n = svc::execReported(QStringLiteral("UPDATE billnote SET dealdate = ? WHERE code = ?"),
                                            {date, code});
            if (n > 0)
                ++repaired;
            else
                sink.addLog(QStringLiteral("[※오류] 어음 거래일 복구중 오류발생(CODE:%1)").arg(code));
        }
        sink.stepCurrent();
    }
    if (repaired > 0)
        sink.addLog(QStringLiteral("[☆복구] %1건의 어음거래일 오류 복구가 완료되었습니다.").arg(repaired));
    else if (!differed)
        sink.addLog(QStringLiteral("[○정상] 모든 어음의 거래일자가 정상입니다."));
    return true;
}

bool repair::rprDupProduct(RepairSink& sink) {
    sink.stepOverall();
    int deleted = 0;
    bool found = false;
    for (const char* table : {"invn_base", "invn_real"}) {
        const QString t = QString::fromLatin1(table);
        const QString opening =
            t == QLatin1String("invn_base") ? QStringLiteral(" AND yyyymm = '000000'") : QString();
        const Recordset keys =
            readRows("rprDupProduct", QStringLiteral("SELECT ocode, scode, pcode, COUNT(*) FROM %1"
                                                     " WHERE 1 = 1%2 GROUP BY ocode, scode, pcode"
                                                     " HAVING COUNT(*) > 1")
                                          .arg(t, opening));
        if (keys.rowCount() > 0) sink.startCurrent(keys.rowCount());
        for (int k = 0; k < keys.rowCount(); ++k) {
            found = true;
            const Recordset rows = readRows(
                "rprDupProduct",
                QStringLiteral(
                    "SELECT code FROM %1 WHERE ocode = ? AND scode = ? AND pcode = ?%2 ORDER BY code")
                    .arg(t, opening),
                {keys.value(k, 0), keys.value(k, 1), keys.value(k, 2)});
            for (int r = 1; r < rows.rowCount(); ++r)
                if (svc::execReported(QStringLiteral("DELETE FROM %1 WHERE code = ?").arg(t),
                                      {rows.value(r, 0)}) > 0)
                    ++deleted;
            sink.stepCurrent();
        }
    }
    if (deleted > 0)
        sink.addLog(QStringLiteral("[☆복구] %1건의 중복된 재고자료 삭제가 완료되었습니다.").arg(deleted));
    else if (found)
        sink.addLog(QStringLiteral("[※오류] 중복된 재고자료 삭제중 오류발생"));
    else
        sink.addLog(QStringLiteral("[○정상] 중복된 재고자료가 없이 정상입니다."));
    return true;
}

#include "tools/clearing/ClearPartRun.h"

#include <QFileInfo>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LongWork.h"
#include "services/MonthClosing.h"
#include "tools/clearing/ClearAll.h"
#include "tools/clearing/ClearPartChecks.h"

namespace clearpart {

namespace {

struct Deletion {
    const char* table;
    const char* column;
    bool byCustomer;
    const char* word;
    // the indexes a large table's delete reads, by date and by customer and date: the plan is then
    // the same whatever statistics the closings left (sampled ones made it scan every customer)
    const char* byDate = nullptr;
    const char* byCustomerDate = nullptr;
};

QList<Deletion> deletionsOf(int target) {
    switch (target) {
        case Orders:
            return {{"ordbook_m", "orddate", true, "주문"}};
        case Estimates:
            return {{"estimate_m", "estidate", true, "견적서"}};
        case Slips:
            return {{"receive", "dealdate", true, "입금"},
                    {"payment", "dealdate", true, "출금"},
                    {"buy", "dealdate", true, "매입",
                     "ix_buy_dealdate_gatype_ocode_scode_pcode_qnt_price_total_tax_code",
                     "ix_buy_ccode_dealdate_gatype_tcode_total"},
                    {"sale", "dealdate", true, "매출", "ix_sale_dealdate_qnt_gatype_pcode_ocode_scode",
                     "ix_sale_ccode_dealdate_gatype_tcode_total"},
                    {"invn_edit", "dealdate", false, "재고조정"},
                    {"invn_move", "dealdate", false, "재고이동"},
                    {"makelist_m", "dealdate", false, "생산"}};
        case CashBook:
            return {{"cashbook", "sdate", false, "경비"}};
        default:
            return {};
    }
}

void log(const RunSink& sink, const QString& text) {
    if (sink.log) sink.log(text);
}

QString whereOf(const Deletion& d, bool oneCustomer) {
    QString where = QStringLiteral(" WHERE %1 < ?").arg(QLatin1String(d.column));
    if (oneCustomer) where += QStringLiteral(" AND ccode = ?");
    return where;
}

// The delete of a target's table before the cut-off (?1), of one customer (?2) when asked.
QString deleteStatement(const Deletion& d, bool oneCustomer) {
    QString sql = QStringLiteral("DELETE FROM ") + QLatin1String(d.table);
    const char* index = oneCustomer ? d.byCustomerDate : d.byDate;
    if (index) sql += QStringLiteral(" INDEXED BY ") + QLatin1String(index);
    return sql + whereOf(d, oneCustomer);
}

}  // namespace

QStringList deleteStatements(int target, bool oneCustomer) {
    QStringList out;
    for (const Deletion& d : deletionsOf(target)) out << deleteStatement(d, oneCustomer && d.byCustomer);
    return out;
}

void deleteOldRows(Connection& db, int target, const RunRequest& req, const RunSink& sink) {
    for (const Deletion& d : deletionsOf(target)) {
        const QString table = QLatin1String(d.table);
        if (sink.checkpoint) sink.checkpoint(QStringLiteral("delete ") + table);
        const bool oneCustomer = d.byCustomer && !req.custCode.isEmpty();
        const QString where = whereOf(d, oneCustomer);
        QVariantList params{req.cutOff};
        if (oneCustomer) params << req.custCode;
        // the lines of orders and estimates have no cascade from their heads
        if (table == QLatin1String("ordbook_m"))
            db.exec(QStringLiteral("DELETE FROM ordbook_d WHERE ordno IN (SELECT ordno FROM ordbook_m") +
                        where + QLatin1Char(')'),
                    params);
        if (table == QLatin1String("estimate_m"))
            db.exec(QStringLiteral("DELETE FROM estimate_d WHERE mcode IN (SELECT code FROM estimate_m") +
                        where + QLatin1Char(')'),
                    params);
        const int n = db.exec(deleteStatement(d, oneCustomer), params);
        log(sink, QStringLiteral("[자료삭제]: %1건의 [%2]자료가 삭제되었습니다.")
                      .arg(n)
                      .arg(QString::fromUtf8(d.word)));
    }
}

// A page cache of 512 MB while the run lasts: each deleted line leaves eleven indexes, whose pages
// outgrow the connection's usual 32 MB on large books and would be read and spilled again and again.
constexpr qint64 kClearingCacheKib = 524288;

RunResult runClearing(Connection& db, Connection& rpt, const RunRequest& req, const RunSink& sink) {
    RunResult res;
    if (!appState().isAdmin()) {
        msgInfo(clearingAdminOnlyText());
        return res;
    }
    res.check =
        checkRequest(db, {req.userCode, req.password, req.cutOff, req.selected, req.custCode, req.today},
                     req.connectedPcs);
    if (res.check.outcome != Outcome::Passed) return res;
    const LongWork longWork(db, kClearingCacheKib);
    // the lock the checks set goes on every way out of the run
    struct Unlock {
        Connection& db;
        ~Unlock() {
            if (!systemLock(db, LockNone)) msgWarn(QStringLiteral("시스템 차단해제 실패!"));
        }
    } unlock{db};
    if (sink.started) sink.started();
    std::unique_ptr<ArchiveFile> archive;
    bool archiveTried = false;
    QList<int> selected;
    for (int t : targetsInOrder())
        if (req.selected.contains(t)) selected << t;
    int done = 0;
    if (sink.progress) sink.progress(1, 0, int(selected.size()));
    for (int target : selected) {
        const bool archived = target == Slips || target == CashBook;
        if (archived && !archive) {
            // one archive per run, made before any deletion; a failed one is not tried again
            if (!archiveTried) archive = makeArchive(db, req, sink);
            archiveTried = true;
        }
        bool committed = false;
        if (archived && !archive) {
            res.failed << target;
        } else {
            try {
                Transaction tr(db);
                if (target == Slips) {
                    transferRecvPay(db, req, sink);
                    transferBaln(db, rpt, req, sink);
                    transferPoint(db, req, sink);
                    const StockCarry stock = readStockBefore(db, rpt, req, sink);
                    deleteOldRows(db, target, req, sink);
                    writeStockOpenings(db, stock, req, sink);
                } else if (target == CashBook) {
                    transferCashBook(db, req, sink);
                    deleteOldRows(db, target, req, sink);
                } else {
                    deleteOldRows(db, target, req, sink);
                }
                if (archived) archive->record(db);
                if (sink.checkpoint) sink.checkpoint(QStringLiteral("commit ") + QString::number(target));
                tr.commit();
                committed = true;
                res.done << target;
            } catch (const DbError& e) {
                res.failed << target;
                log(sink, QStringLiteral("[※오류] [%1] 처리중 오류가 발생하여 자료를 그대로 두었습니다.")
                              .arg(targetCaption(target)));
                msgWarn(QStringLiteral(
                            "[%1] 자료정리 중 오류가 발생했습니다. 이 대상의 자료는 바뀌지 않았습니다.\r\n")
                            .arg(targetCaption(target)) +
                        e.message());
            }
        }
        if (committed && archived && !archive->kept()) {
            if (sink.checkpoint) sink.checkpoint(QStringLiteral("name archive"));
            // the books name it: one not renamed now is named by the next clearing
            if (!archive->keep())
                log(sink, QStringLiteral("[※오류] 전표백업 파일의 이름을 바꿀 수 없습니다: ") +
                              QFileInfo(archive->part()).fileName());
        }
        if (sink.progress) sink.progress(1, ++done, int(selected.size()));
    }
    // an archive from which nothing was cleared goes
    if (archive && archive->kept() && QFileInfo::exists(archive->path())) res.archivePath = archive->path();
    return res;
}

}  // namespace clearpart

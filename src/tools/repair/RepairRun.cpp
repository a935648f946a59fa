/*
 * Runs the repair passes by item number, for administrators only. runPasses walks kRunOrder, not
 * the selection, because a QSet has no order, and hands each selected item to runItem, which wraps
 * runPass in a write transaction of its own. What earlier items committed therefore stays when a
 * later one stops the run. runSet takes the same route for the set makings but stands outside the
 * item list.
 */
#include "tools/repair/RepairRun.h"

#include "common/AppState.h"
#include "db/MainDb.h"
#include "services/MonthClosing.h"
#include "services/Options.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

// A caption's position is its Item number, so the two lists must change together.
QStringList repair::itemCaptions() {
    return {QStringLiteral("매입매출 상계처리 복구"),
            QStringLiteral("최종잔액 복구"),
            QStringLiteral("기초잔액 복구"),
            QStringLiteral("사업장간 상품공유 복구"),
            QStringLiteral("창고간 상품공유 복구"),
            QStringLiteral("현재고 복구"),
            QStringLiteral("계산서 복구"),
            QStringLiteral("포인트 복구"),
            QStringLiteral("어음 거래일 복구"),
            QStringLiteral("상품 재고정보 중복생성 복구"),
            QStringLiteral("소수점 연산오류 복구"),
            QStringLiteral("매입매출 합계금액 복구")};
}

// OffSet, CBaln and Tax selected give 3 + 1 = 4, since rprCBaln is called twice.
int repair::overallMaximum(const QSet<int>& selected) {
    return int(selected.size()) + (selected.contains(CBaln) ? 1 : 0);
}

namespace {

// One pass reads and writes under one write lock, so that no save of another PC falls between
// its reading of a total and its writing of it, and its writes are one commit.
template <class F>
bool inPassTransaction(const char* pass, F&& work) {
    try {
        Transaction t(mainDb());
        const bool goOn = work();
        // The commit comes before the answer is looked at: a pass that trapped its own failure and
        // answers false still keeps the rows it mended. Only a DbError that escapes the pass skips
        // the commit.
        t.commit();
        return goOn;
    } catch (const DbError& e) {
        repair::showPassError(e, pass);
        return false;
    }
}

bool runPass(RepairSink& sink, int item) {
    using namespace repair;
    switch (item) {
        case OffSet:
            return rprOffSet(sink);
        case CBaln:
            return rprCBaln(sink, 0) && rprCBaln(sink, 1);
        case BBaln:
            return rprBBaln(sink);
        case PDOffceShare:
            return rprPDOffceShare(sink);
        case PDHouseShare:
            return rprPDHouseShare(sink);
        case CVorn:
            return rprCVorn(sink);
        case Tax:
            return rprTax(sink);
        case Point:
            return rprPoint(sink);
        case BillNote:
            return rprBillNote(sink);
        case DupProduct:
            return rprDupProduct(sink);
        case FloatError:
            return rprFloatError(sink);
        case ErrTotal:
            return rprErrTotal(sink);
        default:
            return true;
    }
}

}  // namespace

bool repair::runItem(RepairSink& sink, int item) {
    if (refusedToNonAdministrator()) return false;
    return inPassTransaction("runItem", [&] { return runPass(sink, item); });
}

bool repair::runSet(RepairSink& sink) {
    if (refusedToNonAdministrator()) return false;
    return inPassTransaction("rprSet", [&] { return rprSet(sink); });
}

bool repair::runPasses(RepairSink& sink, const QSet<int>& selected) {
    if (refusedToNonAdministrator()) return false;
    for (int item : kRunOrder)
        if (selected.contains(item) && !runItem(sink, item)) return false;
    return true;
}

QDate repair::lastRepairAllDate() {
    // Text that is no date in this format gives a null date, so reading and storing must keep the
    // same format.
    return QDate::fromString(readNow(appState().options.lastRepairAllDate), QStringLiteral("yyyy-MM-dd"));
}

bool repair::storeLastRepairAllDate(const QDate& day) {
    return storeOption(appState().options.lastRepairAllDate, day.toString(QStringLiteral("yyyy-MM-dd")));
}

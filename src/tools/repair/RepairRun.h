#pragma once
// The run of the check-and-repair window: its twelve items, their fixed order and the record of
// a full run, which the clearing of old slips asks for.
#include <QDate>
#include <QSet>
#include <QStringList>
#include <array>

#include "tools/repair/RepairSink.h"

namespace repair {

// The items of the list, in the list's order.
enum Item {
    OffSet = 0,    // "매입매출 상계처리 복구"
    CBaln,         // "최종잔액 복구", both sides
    BBaln,         // "기초잔액 복구"
    PDOffceShare,  // "사업장간 상품공유 복구"
    PDHouseShare,  // "창고간 상품공유 복구"
    CVorn,         // "현재고 복구"
    Tax,           // "계산서 복구"
    Point,         // "포인트 복구"
    BillNote,      // "어음 거래일 복구"
    DupProduct,    // "상품 재고정보 중복생성 복구"
    FloatError,    // "소수점 연산오류 복구"
    ErrTotal,      // "매입매출 합계금액 복구"
};
inline constexpr int kItemCount = 12;
QStringList itemCaptions();
// The order a run takes the items in.
inline constexpr std::array<int, kItemCount> kRunOrder = {FloatError,   OffSet,       CBaln,      BBaln,
                                                          PDOffceShare, PDHouseShare, CVorn,      Tax,
                                                          Point,        BillNote,     DupProduct, ErrTotal};
// The overall bar's maximum: one per item, two for the balances (both sides).
int overallMaximum(const QSet<int>& selected);
// The runs are the administrator's (refused otherwise, as the month closing refuses), and each
// item's pass reads and writes inside one write transaction.
// Runs the selected items' passes in the fixed order; false as soon as one answers false.
bool runPasses(RepairSink& sink, const QSet<int>& selected);
// Runs one item's pass (the balances for both sides).
bool runItem(RepairSink& sink, int item);
// Runs the set makings' pass.
bool runSet(RepairSink& sink);

// The date of the last full run as stored now (null when none is stored).
QDate lastRepairAllDate();
// Stores the day as the last full run; true when written.
bool storeLastRepairAllDate(const QDate& day);

}  // namespace repair

/*
 * Fills one SlipSettings from two sources: the keys of slipset, read through slipSettingText and
 * slipSettingValue, and the option rows, read by name through getOption. The result is a snapshot,
 * so a setting changed later shows only after another readSlipSettings. skipAllCustomerSums stands
 * apart because it can also be asked alone, without reading the rest.
 */
#include "slips/SlipSettings.h"

#include "common/Val.h"
#include "services/Options.h"
#include "slips/SlipSettingKeys.h"

namespace {
double option(const char* name, const char* def) {
    return val(getOption(QString::fromUtf8(name), QString::fromUtf8(def)));
}
// The fraction is cut off, not rounded: an option stored as 2.9 gives 2.
int optionInt(const char* name, const char* def) { return int(option(name, def)); }
int number(const SlipSettingKey& k) { return int(slipSettingValue(k)); }
}  // namespace

bool skipAllCustomerSums() { return slipSettingOn(slipset::skipAllCustomerSums); }

SlipSettings readSlipSettings(int businessType) {
    SlipSettings s;
    s.sameProductOnce = slipSettingOn(slipset::sameProductOnce);
    s.qtyLimit = option("전표수량한도", "999999");
    s.chargeByProd = optionInt("상품별영업담당자적용", "0");
    s.memoLength = optionInt("전표비고길이", "100");
    s.dayMonthView = number(slipset::dayMonthView);
    s.autoMoveCol = number(slipset::autoMoveCol);
    s.firstProdMsg = number(slipset::firstProdMsg);
    s.viewOnlyMine = optionInt("자기전표만보기", "0");
    s.showStock = slipSettingOn(slipset::showStock);
    // For other business types these options are not read at all, and the struct's own defaults of
    // 115, 700 and 15 stay.
    if (businessType == 1) {
        s.frameMin = option("액자최소", "115");
        s.frameMax = option("액자최대", "700");
        s.frameAdd = option("액자가산", "15");
    }
    // Kept as text, but passed through the flag first, so it holds exactly "1" or "0" whatever was
    // stored.
    s.autoToday = slipFlagText(slipSettingOn(slipset::autoToday));
    s.noLock = number(slipset::noLock);
    s.useSpecDC = optionInt("특별DC사용", "0");
    s.typeBatchDC = optionInt("일괄DC적용방식", "0");
    s.inputTypePri = optionInt("전표단가입력방식", "0");
    s.inputTypePriSub = optionInt("단가퍼센트적용방식", "0");
    s.allowEditSale = optionInt("기능제한_전표수정", "0");
    s.allowTStop = optionInt("기능제한_거래중지", "0");
    s.editLog = optionInt("전표수정로그기록", "0");
    s.houseAfterCust = number(slipset::houseAfterCust);
    s.barcodeFirst = slipSettingOn(slipset::barcodeFirst);
    s.monthCheck = slipSettingOn(slipset::monthCheck);
    s.splitPrice = slipSettingOn(slipset::splitPrice);
    s.sortIndex = number(slipset::sortIndex);
    s.cursorStops = slipSettingText(slipset::cursorStops);
    s.blockMode = slipSettingOn(slipset::blockMode);
    s.productCodeBits = number(slipset::productCodeBits);
    s.hideSum = number(slipset::hideSum);
    s.imeIndex = number(slipset::imeIndex);
    s.skipAllCustomerSums = skipAllCustomerSums();
    return s;
}

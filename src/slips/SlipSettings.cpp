#include "slips/SlipSettings.h"

#include "common/Settings.h"
#include "common/Val.h"
#include "services/Options.h"

namespace {
QString config(const char* key, const char* def) {
    return getSetting(QStringLiteral("Config"), QString::fromUtf8(key), QString::fromUtf8(def));
}
double configNum(const char* key, const char* def) { return val(config(key, def)); }
double option(const char* name, const char* def) {
    return val(getOption(QString::fromUtf8(name), QString::fromUtf8(def)));
}
int optionInt(const char* name, const char* def) { return int(option(name, def)); }
int inRange(double v, int last) {
    const int i = int(v);
    return i >= 0 && i <= last ? i : 0;
}
}  // namespace

bool skipAllCustomerSums() { return configNum("전체거래처집계생략", "1") == 1; }

SlipSettings readSlipSettings(int businessType) {
    SlipSettings s;
    s.sameProductOnce = configNum("동일상품한건처리", "0") == 1;
    s.qtyLimit = option("전표수량한도", "999999");
    s.chargeByProd = optionInt("상품별영업담당자적용", "0");
    s.memoLength = optionInt("전표비고길이", "100");
    s.dayMonthView = configNum("전표일월설정", "1") == 0 ? 0 : 1;
    s.autoMoveCol = int(configNum("전표_수량NextPos", "0"));
    s.firstProdMsg = int(configNum("첫거래상품알림", "1"));
    s.viewOnlyMine = optionInt("자기전표만보기", "0");
    s.showStock = configNum("전표에재고량보기", "1") != 0;
    if (businessType == 1) {
        s.frameMin = option("액자최소", "115");
        s.frameMax = option("액자최대", "700");
        s.frameAdd = option("액자가산", "15");
    }
    s.autoToday = QString::number(int(configNum("전표오늘일자자동입력", "0")));
    s.noLock = int(configNum("전표수정묻지않기", "0"));
    s.useSpecDC = optionInt("특별DC사용", "0");
    s.typeBatchDC = optionInt("일괄DC적용방식", "0");
    s.inputTypePri = optionInt("전표단가입력방식", "0");
    s.inputTypePriSub = optionInt("단가퍼센트적용방식", "0");
    s.allowEditSale = optionInt("기능제한_전표수정", "0");
    s.allowTStop = optionInt("기능제한_거래중지", "0");
    s.editLog = optionInt("전표수정로그기록", "0");
    s.houseAfterCust = int(configNum("기본창고변경", "0"));
    s.barcodeFirst = configNum("바코드우선검색사용", "1") != 0;
    s.monthCheck = configNum("이달자료등록확인", "0") == 1;
    s.splitPrice = configNum("단가자동계산", "0") == 1;
    s.sortIndex =
        inRange(val(getSetting(QStringLiteral("Config_Form"), slipkey::sortIndex(), QStringLiteral("0"))), 1);
    s.cursorStops = config("전표커서탭설정", "pname;qnt;price");
    s.blockMode = configNum("전표블럭설정모드", "0") == 1;
    s.productCodeBits = int(configNum("전표_표시상품코드", "0"));
    s.hideSum = inRange(configNum("전표_HideSum", "0"), 3);
    s.imeIndex =
        inRange(val(getSetting(QStringLiteral("Config_Form"), slipkey::imeIndex(), QStringLiteral("0"))), 2);
    s.skipAllCustomerSums = skipAllCustomerSums();
    return s;
}

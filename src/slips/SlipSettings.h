#pragma once
// The settings the slip window reads when it loads: this PC's registry settings (SlipSettingKeys.h)
// and the shared option rows (a missing row is made with its default).
#include <QString>

struct SlipSettings {
    bool sameProductOnce = false;                          // "동일상품한건처리"
    double qtyLimit = 999999;                              // "전표수량한도"
    int chargeByProd = 0;                                  // "상품별영업담당자적용"
    int memoLength = 100;                                  // "전표비고길이"
    int dayMonthView = 1;                                  // "전표일월설정": 0 day, 1 month
    int autoMoveCol = 0;                                   // "전표_수량NextPos"
    int firstProdMsg = 1;                                  // "첫거래상품알림"
    int viewOnlyMine = 0;                                  // "자기전표만보기"
    bool showStock = true;                                 // "전표에재고량보기"
    double frameMin = 115, frameMax = 700, frameAdd = 15;  // business type 1
    QString autoToday = QStringLiteral("0");               // "전표오늘일자자동입력"
    int noLock = 0;                                        // "전표수정묻지않기"
    int useSpecDC = 0, typeBatchDC = 0, inputTypePri = 0, inputTypePriSub = 0;
    int allowEditSale = 0, allowTStop = 0, editLog = 0;
    int houseAfterCust = 0;    // "기본창고변경"
    bool barcodeFirst = true;  // "바코드우선검색사용"
    bool monthCheck = false;   // "이달자료등록확인"
    bool splitPrice = false;   // "단가자동계산"
    int sortIndex = 0;         // "전표_정렬기준"
    QString cursorStops = QStringLiteral("pname;qnt;price");
    bool blockMode = false;           // "전표블럭설정모드"
    int productCodeBits = 0;          // "전표_표시상품코드"
    int hideSum = 0;                  // "전표_HideSum"
    int imeIndex = 0;                 // "전표상품IME모드"
    bool skipAllCustomerSums = true;  // "전체거래처집계생략"
};

// Reads them for the business type (the frame bounds only for type 1).
SlipSettings readSlipSettings(int businessType);
// "전체거래처집계생략", read again at each totals refresh.
bool skipAllCustomerSums();

// Keys of the slip window's own (the settings it reads at load are in SlipSettingKeys.h).
namespace slipkey {
inline QString tipSkip() { return QStringLiteral("전표V칼럼설명"); }
// the product entry box's place, in twips
inline QString productBoxLeft() { return QStringLiteral("상품입력_거래추가_위치_LEFT"); }
inline QString productBoxTop() { return QStringLiteral("상품입력_거래추가_위치_TOP"); }
}  // namespace slipkey

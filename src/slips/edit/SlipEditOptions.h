#pragma once
// The settings the edit checks of the slip grid read, gathered by the window when it loads.
#include <QDate>
#include <QString>

struct SlipEditOptions {
    int side = 1;  // 1 sales, 0 purchases
    QString closingMonth = QStringLiteral("000000");
    QString userCode = QStringLiteral("00");
    int office = 1;
    QString todayMonth = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    double qtyLimit = 999999;  // "전표수량한도"; 0 or less: off
    int noLock = 0;            // "전표수정묻지않기"
    bool monthCheck = false;   // "이달자료등록확인"
    int allowEditSale = 0;     // "기능제한_전표수정"
    int allowTStop = 0;        // "기능제한_거래중지"
    int fixedHouse = 0;        // the user's fixed storehouse; 0 when not fixed
    bool specMsgSkip = false;  // "규격수정MSGSKIP"
    bool stockShortageCheck = false;
    bool useBoxes = false;
    int boxDirectInput = 0;
    int businessType = 0;
    bool splitPrice = false;  // "단가자동계산"
    int inputTypePri = 0, inputTypePriSub = 0;
    int slipDcInputMode = 0;
    int useSpecialPrice = 1;
    int basePriceUpdate = 0;  // of the side
    int priceDecimals = 0, amountDecimals = 0, qtyDecimals = 0;
    int setGoodsMode = 0;
    bool disposalAuto = false;      // "폐기창고자동등록"
    int disposalHouse = 1;          // "폐기창고코드"
    bool multiPricePicker = false;  // "다중상여금선택창"
};

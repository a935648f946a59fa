#pragma once
// What the slip window hands to the line store: the values of one grid row, the window's
// settings for the save, and the changeable values of a stored line.
#include <QString>
#include <QStringList>
#include <optional>

#include "slips/store/SlipLine.h"

// The values of a stored line a cell change can touch (named after the grid's column titles).
enum class SlipField {
    Kind,         // 구분
    Day,          // 일자
    Person,       // 담당자
    Site,         // 현 장 명
    Car,          // 운행차량
    Fare,         // 운임
    Product,      // 상  품  명
    FrameWidth,   // 가로
    FrameHeight,  // 세로
    Spec,         // 규  격
    Quantity,     // 수량 (a change of boxes or pieces arrives as one of the quantity)
    Weight,       // 중량
    Price,        // 단  가
    Amount,       // 공급가액
    Tax,          // 부가세
    Discount,     // 할인
    FreightPay,   // 선/착불
    Delivery,     // 택배/직배송
    Message,      // 메세지
    RecvName,     // 수화인명
    RecvNick,     // 수화인약칭
    RecvZip,      // 수화인우편번호
    RecvAddr1,    // 수화인주소일반
    RecvAddr2,    // 수화인주소상세
    RecvTel,      // 수화인전화번호
    RecvHp,       // 수화인HP
};

// One grid row. The store reads it and gives it back with the values it computed.
struct SlipRow {
    QString code;                                           // 전표번호; empty on the entry row
    int kind = 0;                                           // 구분 (LineKind)
    QString dealDate;                                       // "YYYY-MM-DD": the slip month and the row's day
    QString chargeCode;                                     // 담당코드
    QString chargeName;                                     // 담당자
    qint64 siteCode = 0;                                    // 현장코드
    qint64 carCode = 0;                                     // 차량코드
    double fare = 0;                                        // 운임
    QString productCode;                                    // 상품코드
    QString productName;                                    // 상  품  명
    double frameWidth = 0, frameHeight = 0, perimeter = 0;  // 가로, 세로, 둘레
    bool perimeterOutside = false;                          // 둘레 shown blue
    QString spec;                                           // 규  격
    double packQty = 0;                                     // 입수
    double boxes = 0;                                       // 박스
    double pieces = 0;                                      // 낱개
    double quantity = 0;                                    // 수량
    bool quantityBlank = false;                             // 수량 cell empty (entry row)
    QString unit;                                           // 단위
    double weight = 0;                                      // 중량
    double price = 0;                                       // 단  가
    double amount = 0;                                      // 공급가액
    double tax = 0;                                         // 부가세
    double dc = 0;                                          // 할인
    double total = 0;                                       // 합계액 = amount + tax - dc
    QString time;                                           // Time "HH:MM"
    QString regUser;                                        // 처리자 코드
    QString memo;                                           // 비고
    int storehouse = 1;                                     // 창고코드
    QString freightPay;                                     // 선/착불 caption
    QString delivery;                                       // 택배/직배송 caption
    QString message, deName, deNick, deZip, deAddr1, deAddr2, deTel, deHp;

    // Product name, with its size (규격) in parentheses when there is one.
    QString productTitle() const;
};

// The window's side, customer and settings for one save.
struct SlipContext {
    int side = 1;  // BusiMode: 1 sales, 0 purchases
    QString customerCode;
    QString customerText;     // the customer box's text
    double discountRate = 0;  // the customer's discount in percent
    int priceLevel = 0;
    int vatBoxIndex = 0;  // the VAT kind box (2 = VAT separate)
    int storehouse = 1;   // the warehouse box (a new line)
    QString userCode = QStringLiteral("00");
    int office = 1;  // CurrentOfficeCode
    int businessType = 0;
    bool useProvisionalSales = false;
    int useBoxes = 0, boxDirectInput = 0;
    int useMultiIncentive = 0;
    int useSpecialPriceMemo = 0;
    int editLog = 0;                            // 전표수정로그기록
    int inputTypePri = 0, inputTypePriSub = 0;  // 전표단가입력방식, 단가퍼센트적용방식
    int typeBatchDC = 0;                        // 일괄DC적용방식
    int chargeByProd = 0;                       // 상품별영업담당자적용
    int firstProdMsg = 1;                       // 첫거래상품알림
    int lastDealQty = 0;                        // 전거래수량표시
    int allowEditSale = 0;                      // 기능제한_전표수정
    double frameMin = 115, frameMax = 700, frameAdd = 15;
    // New line: the caller's stock check found a shortage and zeroed the quantity.
    bool shortage = false;
    // Change: the row is the last stored line (just above the entry row).
    bool lastStoredRow = false;
    // The price chosen in the multiple-price picker; it stands for the office's price.
    std::optional<double> pickedPrice;
};

// What a save answers. The messages were shown (after the commit) in this order.
struct SlipSaveResult {
    bool ok = false;
    SlipRow row;                     // the row to show: computed values, or the stored line after a failure
    std::optional<SlipLine> stored;  // the line as stored afterwards (none after a delete)
    QString refusal;                 // why nothing was stored (shown); empty when the user declined
    QStringList messages;            // notices shown after the commit
    explicit operator bool() const { return ok; }
};

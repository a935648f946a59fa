#pragma once
// Typed access to the option values and feature switches that the settings loaders put into
// appState().values. The keys are the names of the shared globals; a missing key gives the
// option's default.
#include <QString>

#include "common/AppState.h"

namespace sv {

// Keys of appState().values read by the business services.
inline const QString UseSpecialPrice = QStringLiteral("UseSpecialPrice");  // "특별단가사용", 1
inline const QString SpecialPriceMethod =
    QStringLiteral("SpecialPriceMethod");  // "특별단가적용방식"+office, 0
inline const QString VatRoundingSetting = QStringLiteral("VatRoundingSetting");  // "부가세소수처리", 0
inline const QString PriceDecimals = QStringLiteral("PriceDecimals");            // "단가소수점수", 0
inline const QString StockValuationMethod = QStringLiteral("StockValuationMethod");  // "재고금액계산법", 0
inline const QString StockValuationSubMethod =
    QStringLiteral("StockValuationSubMethod");                               // "재고금액계산법sub"
inline const QString ShareOfficeStock = QStringLiteral("ShareOfficeStock");  // "사업장재고공유", 0
inline const QString OrderQtyInStock0 = QStringLiteral("OrderQtyInStock0");  // "주문수량재고반영_0", 0
inline const QString OrderQtyInStock1 = QStringLiteral("OrderQtyInStock1");  // "주문수량재고반영_1", 0
inline const QString SafetyStockAlert = QStringLiteral("SafetyStockAlert");  // "적정재고부족알림", 3
inline const QString StockShortageCheck = QStringLiteral("StockShortageCheck");  // "재고부족시처리" = 1
inline const QString SetGoodsMode = QStringLiteral("SetGoodsMode");  // "세트상품처리방식", 0
inline const QString UseSetGoods = QStringLiteral("UseSetGoods");    // feature switch, off
inline const QString KeepUserLog = QStringLiteral("KeepUserLog");    // feature switch, off
inline const QString OfficeCount = QStringLiteral("OfficeCount");    // rows of office, 1
// Written by the special-price look-up: memo of the special price it chose.
inline const QString LastSpecialPriceMemo = QStringLiteral("LastSpecialPriceMemo");

inline int intValue(const QString& key, int def) { return appState().value(key, def).toInt(); }
inline bool flagValue(const QString& key) { return appState().value(key, false).toBool(); }
inline void set(const QString& key, const QVariant& v) { appState().values.insert(key, v); }

inline int currentOfficeCode() { return appState().loginOffice; }
inline int useSpecialPrice() { return intValue(UseSpecialPrice, 1); }
inline int specialPriceMethod() { return intValue(SpecialPriceMethod, 0); }
inline int vatRoundingSetting() { return intValue(VatRoundingSetting, 0); }
inline int priceDecimals() { return intValue(PriceDecimals, 0); }
inline int amountDecimals() { return 0; }
inline int stockValuationMethod() { return intValue(StockValuationMethod, 0); }
inline int stockValuationSubMethod() { return intValue(StockValuationSubMethod, 0); }
inline int shareOfficeStock() { return intValue(ShareOfficeStock, 0); }
inline int orderQtyInStock(int side) { return intValue(side == 0 ? OrderQtyInStock0 : OrderQtyInStock1, 0); }
inline int safetyStockAlert() { return intValue(SafetyStockAlert, 3); }
inline bool stockShortageCheck() { return flagValue(StockShortageCheck); }
inline int setGoodsMode() { return intValue(SetGoodsMode, 0); }
inline bool useSetGoods() { return flagValue(UseSetGoods); }
inline bool keepUserLog() { return flagValue(KeepUserLog); }
inline int officeCount() { return intValue(OfficeCount, 1); }

}  // namespace sv

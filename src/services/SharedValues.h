/*
 * Gives the services short inline reads of the program options and the login office; nothing is
 * kept here, and each option read goes through appState() again, so a changed option counts from
 * the next call.
 */
#pragma once
// The program options the business services read, by name.
#include "common/AppState.h"

namespace sv {

inline const ProgramOptions& options() { return appState().options; }

inline int currentOfficeCode() { return appState().loginOffice; }
inline int useSpecialPrice() { return options().useSpecialPrice(); }
inline int specialPriceMethod() { return options().specialPriceMethod(); }
inline int vatRoundingSetting() { return options().vatRoundingSetting(); }
inline int priceDecimals() { return options().priceDecimals(); }
// Fixed, unlike priceDecimals: no option changes it.
inline int amountDecimals() { return 0; }
inline int stockValuationMethod() { return options().stockValuationMethod(); }
inline int stockValuationSubMethod() { return options().stockValuationSubMethod(); }
inline int shareOfficeStock() { return options().shareOfficeStock(); }
// Side 0 reads the first option and any other value the second, so a wrong side is not refused.
inline int orderQtyInStock(int side) {
    return side == 0 ? options().orderQtyInStock0() : options().orderQtyInStock1();
}
inline int safetyStockAlert() { return options().safetyStockAlert(); }
inline bool stockShortageCheck() { return options().stockShortageCheck(); }
inline int setGoodsMode() { return options().setGoodsMode(); }
inline bool useSetGoods() { return options().useSetGoods(); }
inline bool keepUserLog() { return options().keepUserLog(); }
inline int officeCount() { return options().officeCount(); }

}  // namespace sv

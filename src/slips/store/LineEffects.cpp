/*
 * Turns slip lines into changes of the customer balance and the stock. applyLine and changeKind
 * work out which of the two a line's kind touches and with what sign, then pass signed amounts to
 * addBalance and moveStock, which ignore zero. Taking a line back is therefore the same call with
 * the sign reversed.
 */
#include "slips/store/LineEffects.h"

#include "common/AppState.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"
#include "services/SetMaking.h"
#include "slips/store/SlipLine.h"

namespace slipfx {

bool setMakingOn(int side) {
    return side == 1 && appState().options.useSetGoods() && appState().options.setGoodsMode() == 1;
}

void addBalance(Connection& db, int side, const QString& custCode, double amount) {
    if (amount == 0) return;
    svc::write(db,
               side == 0 ? QStringLiteral("UPDATE customer SET curn_baln_buy = IFNULL(curn_baln_buy, 0) + ?, "
                                          "lastmodify = ? WHERE code = ?")
                         : QStringLiteral("UPDATE customer SET curn_baln_sale = IFNULL(curn_baln_sale, 0) + "
                                          "?, lastmodify = ? WHERE code = ?"),
               {amount, svc::nowStamp(), custCode});
}

void moveStock(int side, const QString& prodCode, double qty, int storehouse, int office,
               const QString& dealDate) {
    if (qty == 0) return;
    // Stock and set making take opposite signs on the sales side: selling 3 lowers the stock by 3
    // and passes +3 to the set making; taking that sale back passes +3 and -3.
    svc::applyStock(prodCode, side == 0 ? qty : -qty, storehouse, office);
    if (setMakingOn(side)) svc::applySetMaking(dealDate, prodCode, qty, storehouse, office);
}

void applyLine(Connection& db, int side, const SlipLine& line, int sign) {
    if (line.gatype != 2) addBalance(db, side, line.ccode, sign * line.total);
    if (line.gatype != 1) moveStock(side, line.pcode, sign * line.qnt, line.scode, line.ocode, line.dealdate);
}

void changeKind(Connection& db, int side, const SlipLine& line, int oldKind, int newKind) {
    if (oldKind == newKind) return;
    // A kind moves money unless it is 2, stock unless it is 1: the change moves the difference.
    const auto money = [](int k) { return k != 2 ? 1 : 0; };
    const auto stock = [](int k) { return k != 1 ? 1 : 0; };
    // From kind 0 to 2 the money factor is 0 - 1 = -1, so the total is taken back, and the stock
    // factor is 0. From 1 to 2 the total is taken back and the stock is moved for the first time.
    addBalance(db, side, line.ccode, (money(newKind) - money(oldKind)) * line.total);
    moveStock(side, line.pcode, (stock(newKind) - stock(oldKind)) * line.qnt, line.scode, line.ocode,
              line.dealdate);
}

}  // namespace slipfx

/*
 * Finds the price of a line and the values that hang on it: discount, person in charge and last
 * quantity. A special price is looked up first and the normal price is the fallback; the special
 * flag tells the caller which one it got, so that it can hold back the customer discount. Some
 * paths ask the user a question, so linePrice with askPercent belongs before a write transaction.
 */
#include "slips/store/LinePricing.h"

#include "common/AppState.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "services/Lookups.h"
#include "services/Prices.h"

namespace linepricing {

namespace {
// With inputTypePriSub 1 the user is asked whatever the value, and Yes means percent. Otherwise a
// value below 100 is a percentage without asking, and from 100 up the question is reversed: Yes
// keeps the amount.
bool takeAsPercent(const SlipContext& ctx, double special) {
    const QString title = QStringLiteral("단가 입력방법 선택");
    if (ctx.inputTypePriSub == 1)
        return msgAsk(QStringLiteral("입력한 값을 %로 처리할까요?\r\n\r\n[   예   ] : %로 계산\r\n[아니오] : "
                                     "입력값 그대로 금액으로 처리"),
                      title, true) == MsgYes;
    if (special < 100) return true;
    return msgAsk(QStringLiteral("입력한 값을 %로 계산하지 않고 금액으로 처리할까요?\r\n\r\n[   예   ] : "
                                 "입력값 그대로 금액으로 처리\r\n[아니오] : %로 계산"),
                  title, true) != MsgYes;
}
}  // namespace

double linePrice(const SlipContext& ctx, SlipRow& row, bool askPercent, bool& special) {
    double price = 0;
    if (appState().options.useSpecialPrice() == 1)
        price = getSpecialPrice(ctx.customerCode, row.productCode, row.dealDate, ctx.side, row.productTitle(),
                                false);
    if (price == 0) {
        special = false;
        if (ctx.pickedPrice) return *ctx.pickedPrice;
        return getProdUnitPrice(row.productCode, ctx.side, ctx.customerCode, ctx.priceLevel, ctx.office);
    }
    special = true;
    // The marker -1 is turned into 0 only after the test for 0 above, so a special price of zero
    // still counts as special and does not fall back to the unit price.
    if (price == -1) price = 0;
    if (ctx.useSpecialPriceMemo == 1) row.memo = lastSpecialPriceMemo();
    if (askPercent && ctx.inputTypePri == 1 && takeAsPercent(ctx, price)) {
        double sale = 0, base = 0;
        const double of = getProdPrices(row.productCode, ctx.side == 0 ? 0 : 1, sale, base, ctx.office);
        // A special value of 80 on a product price of 12500 gives 10000.
        price = roundHalfUp(of * price / 100, 0);
    }
    return price;
}

double discountBase(const SlipContext& ctx, const QString& prodCode, double amount) {
    if (ctx.vatBoxIndex != 2) return amount;
    if (mainDb().scalar(QStringLiteral("SELECT taxmode FROM product_m WHERE code = ?"), {prodCode}).toInt() !=
        1)
        return amount;
    // With VAT box index 2 and tax mode 1, an amount of 10000 becomes a base of 11000.
    return amount + roundVat(amount / 10, appState().options.vatRoundingSetting());
}

double customerDiscount(const SlipContext& ctx, double base) {
    if (ctx.discountRate == 0) return 0;
    // The base is rounded to the amount decimals before the rate is applied: 5 percent of 12345 is
    // 617.25, which gives 617.
    return roundHalfUp(ctx.discountRate / 100 * roundHalfUp(base, appState().options.amountDecimals()), 0);
}

void applyProductCharge(const SlipContext& ctx, SlipRow& row) {
    if (ctx.chargeByProd != 1) return;
    QString name;
    const QString code = getProdCharge(row.productCode, ctx.office, name);
    if (!code.isEmpty() && code != row.chargeCode) {
        row.chargeCode = code;
        row.chargeName = name;
    }
}

double lastDealQty(const QString& custCode, const QString& prodCode) {
    // Product 000000 and a line without a customer have no last quantity to look up.
    if (prodCode == QLatin1String("000000") || custCode.isEmpty()) return 0;
    return mainDb()
        .scalar(QStringLiteral("SELECT qnt FROM sale WHERE qnt > 0 AND ccode = ? AND pcode = ? AND tcode = 1"
                               " ORDER BY dealdate DESC, code DESC LIMIT 1"),
                {custCode, prodCode})
        .toDouble();
}

}  // namespace linepricing

// The new line: completing the entry row and inserting it with its code and effects.
#include <QTime>
#include <cmath>

#include "common/AppState.h"
#include "common/CodeLists.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "services/Prices.h"
#include "services/ServiceSql.h"
#include "services/Vat.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineEffects.h"
#include "slips/store/LinePricing.h"
#include "slips/store/LineWeight.h"
#include "slips/store/SlipLineStore.h"

namespace {
// Whole boxes and loose pieces of a quantity, each operand rounded to a whole number first.
void splitBoxes(double qty, double pack, double& boxes, double& pieces) {
    // 27 pieces in packs of 10 give 2 boxes and 7 pieces; -27 gives -2 and -7, so both parts keep
    // the sign of the quantity.
    const double q = roundHalfEven(qty), p = roundHalfEven(pack);
    // A pack size above 0 can still round to 0, for example 0.4, so the caller's test does not
    // replace this guard against dividing by zero.
    if (p == 0) {
        boxes = 0;
        pieces = q;
        return;
    }
    boxes = std::trunc(q / p);
    pieces = std::fmod(q, p);
}

// The quantity of the entry row by the quantity rules; boxes and pieces beside it.
double entryQuantity(const SlipContext& ctx, SlipRow& row, double& boxes, double& pieces) {
    boxes = pieces = 0;
    // These cases settle on 0 before the default quantities below can fill anything in.
    if ((row.quantityBlank && ctx.editLog == 1 && ctx.side == 1) || ctx.shortage) return 0;
    double qty = row.quantityBlank ? 0 : row.quantity;
    // A blank quantity arrives here as 0, so on the sales side the customer's last quantity is
    // tried before the full pack or the single piece.
    if (qty <= 1 && ctx.side == 1 && ctx.lastDealQty == 1)
        qty = linepricing::lastDealQty(ctx.customerCode, row.productCode);
    if (ctx.useBoxes == 1 && row.packQty > 0) {
        // Only a blank entry gets a full pack, or 1 in the branch without boxes; a typed 0 stays
        // 0.
        if (qty == 0 && row.quantityBlank) qty = row.packQty;
        splitBoxes(qty, row.packQty, boxes, pieces);
        // The row shows the split only with direct box input. The caller receives boxes and pieces
        // through the references in either case and stores those.
        if (ctx.boxDirectInput == 1) {
            row.boxes = boxes;
            row.pieces = pieces;
        }
    } else if (qty == 0 && row.quantityBlank) {
        qty = 1;
    }
    return qty;
}
}  // namespace

// Hands the work to saveNewLine and turns a DbError from its early reads into a refusal that is
// both shown and returned, together with the row as it was typed.
SlipSaveResult SlipLineStore::saveNew(const SlipContext& ctx, const SlipRow& in) {
    try {
        return saveNewLine(ctx, in);
    } catch (const DbError& e) {
        // a read of its values before its transaction (the transaction catches its own): nothing
        // was written
        SlipSaveResult result;
        result.row = in;
        result.refusal = slipSaveFailedText() + QStringLiteral("\r\n\r\n") + shownText(e);
        msgInfo(result.refusal);
        return result;
    }
}

// Completes a copy of the entry row step by step, then inserts it and applies its effects in one
// transaction. The steps build on each other: quantity, weight, price, discount, VAT split, total.
// result.row keeps the typed row until the commit has succeeded, so a refused entry comes back
// unchanged.
SlipSaveResult SlipLineStore::saveNewLine(const SlipContext& ctx, const SlipRow& in) {
    SlipSaveResult result;
    result.row = in;
    if (!entryChecks(ctx, in, result)) return result;
    SlipRow row = in;
    cutTexts(row);
    // Without provisional sales the kind is forced to 0, which moves both money and stock.
    row.kind = ctx.useProvisionalSales ? in.kind : 0;
    row.storehouse = ctx.storehouse;
    double boxes = 0, pieces = 0;
    const double qty = entryQuantity(ctx, row, boxes, pieces);
    row.quantity = qty;
    row.quantityBlank = false;
    row.weight = ctx.businessType == 7 ? calcWeight(row.spec, qty) : 0;

    bool special = false;
    // This may open the percent question, so it has to stay ahead of the transaction; otherwise
    // the lock would be held while the user thinks.
    double price = linepricing::linePrice(ctx, row, true, special);
    // Business type 3 sells at three quarters of the price found, special prices included: 1000
    // becomes 750.
    if (ctx.businessType == 3 && ctx.side == 1)
        price = roundHalfUp(price * 0.75, appState().options.priceDecimals());
    // Business type 7 charges by weight, so the weight takes the place of the quantity in the
    // discount and the VAT split.
    const double measure = ctx.businessType == 7 ? row.weight : qty;
    double dc = 0;
    // A special price excludes the customer's discount. Otherwise a rate of 10 on 3 pieces at 1000
    // either lowers the price to 900 and leaves dc at 0 (typeBatchDC 1), or keeps the price and
    // gives a dc of 300 when no VAT is added to the base.
    if (ctx.discountRate != 0 && !special) {
        if (ctx.typeBatchDC == 1)
            price -= roundHalfUp(ctx.discountRate / 100 * price, 0);
        else
            dc = linepricing::customerDiscount(
                ctx, linepricing::discountBase(ctx, row.productCode, price * measure));
    }
    double supply = 0, vat = 0;
    // The split must follow the discount step, because typeBatchDC 1 has changed the price; a
    // separate dc is taken off the total afterwards and leaves supply and tax as they are.
    splitVAT(ctx.customerCode, row.productCode, measure, price, supply, vat);
    row.price = price;
    row.amount = supply;
    row.tax = vat;
    row.dc = dc;
    row.total = supply + vat - dc;
    const double bonus = ctx.side == 1 && ctx.useMultiIncentive == 1
                             ? getBonusPrice(ctx.side, ctx.customerCode, row.productCode, row.price)
                             : 0;
    linepricing::applyProductCharge(ctx, row);
    // One clock reading serves both forms, so the stored 1405 and the shown 14:05 cannot differ by
    // a minute.
    const QTime now = QTime::currentTime();
    const QString time = now.toString(QStringLiteral("HHmm"));
    row.time = now.toString(QStringLiteral("HH:mm"));
    row.regUser = ctx.userCode;

    // The row carries the box split only with direct box input, so the number checks get a copy
    // holding the boxes and pieces that will really be inserted.
    SlipRow counted = row;
    counted.quantity = qty;
    counted.boxes = boxes;
    counted.pieces = pieces;
    if (!numberChecks(counted, result)) return result;
    const QString table = slipTable(ctx.side);
    commit(ctx, result, slipSaveFailedText(), [&](QStringList& notices) {
        refuseClosedMonth(row.dealDate);
        // The code is drawn inside the transaction that inserts the line, so that another user
        // cannot take the same serial in between.
        const QString code = makeLineCode(m_db, table, row.dealDate, ctx.userCode);
        if (code.isEmpty()) throw Refusal{lineCodeFullText()};
        // Columns and values are matched by position alone: a name added here needs its value at
        // the same place in vals, and the same holds for the optional groups below.
        QStringList cols{QStringLiteral("code"),     QStringLiteral("ocode"),      QStringLiteral("ccode"),
                         QStringLiteral("scode"),    QStringLiteral("pcode"),      QStringLiteral("pname"),
                         QStringLiteral("pnorm"),    QStringLiteral("qnt"),        QStringLiteral("weight"),
                         QStringLiteral("price"),    QStringLiteral("amount"),     QStringLiteral("tax"),
                         QStringLiteral("dc"),       QStringLiteral("total"),      QStringLiteral("dealdate"),
                         QStringLiteral("charge"),   QStringLiteral("regucode"),   QStringLiteral("boxqnt"),
                         QStringLiteral("piceqnt"),  QStringLiteral("delcarcode"), QStringLiteral("cartage"),
                         QStringLiteral("tcode"),    QStringLiteral("gcode"),      QStringLiteral("gatype"),
                         QStringLiteral("dealtime"), QStringLiteral("prnbigo")};
        QVariantList vals{code,
                          ctx.office,
                          ctx.customerCode,
                          row.storehouse,
                          row.productCode,
                          row.productName,
                          row.spec,
                          qty,
                          row.weight,
                          row.price,
                          row.amount,
                          row.tax,
                          row.dc,
                          row.total,
                          row.dealDate,
                          row.chargeCode,
                          ctx.userCode,
                          boxes,
                          pieces,
                          row.carCode,
                          row.fare,
                          1,
                          row.siteCode,
                          row.kind,
                          time,
                          row.memo};
        // These columns are written for the sales side only. The bonus and the delivery fields
        // depend on settings, so the length of the statement varies.
        if (ctx.side == 1) {
            cols << QStringLiteral("cost");
            vals << 0.0;
            if (ctx.useMultiIncentive == 1) {
                cols << QStringLiteral("bonus_amount");
                vals << bonus;
            }
            if (ctx.businessType == 17) {
                cols << QStringLiteral("receipttype") << QStringLiteral("message")
                     << QStringLiteral("delivertype") << QStringLiteral("dename") << QStringLiteral("denick")
                     << QStringLiteral("dezip") << QStringLiteral("deaddr1") << QStringLiteral("deaddr2")
                     << QStringLiteral("detel") << QStringLiteral("dehp");
                vals << freightPayKindCode(row.freightPay) << row.message << deliveryKindCode(row.delivery)
                     << row.deName << row.deNick << row.deZip << row.deAddr1 << row.deAddr2 << row.deTel
                     << row.deHp;
            }
        }
        cols << QStringLiteral("input_type");
        vals << 1;
        // The marks are counted from the column list, so three columns give "?, ?, ?".
        const QString marks = QStringLiteral("?, ").repeated(int(cols.size()) - 1) + QStringLiteral("?");
        if (svc::write(m_db,
                       QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                           cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks +
                           QLatin1Char(')'),
                       vals) == 0)
            return false;
        row.code = code;
        // The line is read back so that balance and stock follow what the table now holds, and a
        // later delete, which starts from the stored line, takes back the same values.
        const std::optional<SlipLine> stored = loadSlipLine(m_db, ctx.side, code);
        if (!stored) return false;
        slipfx::applyLine(m_db, ctx.side, *stored, 1);
        result.stored = stored;
        // Kind 2 moves no money, so the credit notice is given 0 for it.
        notices << creditNotice(ctx, stored->gatype != 2 ? stored->total : 0) << firstDealNotice(ctx, row);
        return true;
    });
    // The stored line is set before the commit has finished, so it is dropped again when the save
    // did not go through.
    if (result.ok)
        result.row = row;
    else
        result.stored.reset();
    return result;
}

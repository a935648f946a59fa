// The changed value of a stored line: an UPDATE by difference of the columns the change
// concerns, the edit log before it, then the effects of the differences.
#include "common/AppState.h"
#include "common/CodeLists.h"
#include "common/Rounding.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "services/Lookups.h"
#include "services/Prices.h"
#include "services/ServiceSql.h"
#include "services/SetMaking.h"
#include "services/Vat.h"
#include "slips/store/EditLog.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineEffects.h"
#include "slips/store/LinePricing.h"
#include "slips/store/LineWeight.h"
#include "slips/store/SlipLineStore.h"

namespace {
// The SET list of the UPDATE: absolute values and differences added to the stored ones.
struct Assignments {
    // Each part holds one placeholder and values are bound by position, so the two lists must grow
    // together.
    QStringList parts;
    QVariantList values;
    void set(const char* col, const QVariant& v) {
        parts << QLatin1String(col) + QStringLiteral(" = ?");
        values << v;
    }
    // Adds to whatever is stored when the UPDATE runs, so a change made elsewhere in the meantime
    // is kept: a cell edited from 10 to 12 turns a stored 15 into 17.
    void add(const char* col, double d) {
        parts << QLatin1String(col) + QStringLiteral(" = ") + QLatin1String(col) + QStringLiteral(" + ?");
        values << d;
    }
};

// What the field's case found out. The money differences make up the total's difference, the
// recompute flags start the shared steps after the switch, and kindChanged and dateChanged are
// read inside the transaction.
struct Change {
    double qtyDiff = 0, supplyDiff = 0, taxDiff = 0, dcDiff = 0;
    bool recompute = false, recomputeWeight = false, productChanged = false, kindChanged = false,
         dateChanged = false;
};

// The line as the grid shows it after the change (the edit log's second row).
SlipLine afterChange(const SlipContext& ctx, const SlipRow& row) {
    // Built from the row because the log is written before the UPDATE. The code is still the old
    // one, even when the date changes, and gatype stays unset because the log does not store it.
    SlipLine l;
    l.code = row.code;
    l.ocode = ctx.office;
    l.scode = row.storehouse;
    l.ccode = ctx.customerCode;
    l.pcode = row.productCode;
    l.qnt = row.quantity;
    l.price = row.price;
    l.amount = row.amount;
    l.tax = row.tax;
    l.dc = row.dc;
    l.total = row.total;
    l.dealdate = row.dealDate;
    return l;
}
}  // namespace

SlipSaveResult SlipLineStore::saveChange(const SlipContext& ctx, const SlipRow& in, SlipField field,
                                         const QString& oldText, const QString& newText) {
    // Works in two phases: first the row and the SET list are prepared from the grid's values,
    // then the commit callback reads the line again, updates it and books the effects. The
    // differences count from oldText and the row's amounts, so these must be the values the grid
    // showed before the edit.
    SlipSaveResult result;
    result.row = in;
    if (!entryChecks(ctx, in, result)) return result;
    std::optional<SlipLine> before;
    try {
        // Only tests that the line can be read; a database error and a missing line end in the
        // same refusal. The effects use the line read again inside the commit.
        before = loadSlipLine(m_db, ctx.side, in.code);
    } catch (const DbError&) {
    }
    if (!before) {
        msgInfo(slipSaveFailedText());
        result.refusal = slipSaveFailedText();
        return result;
    }
    // Works on a copy, so the untouched input can be given back when a check refuses.
    SlipRow row = in;
    cutTexts(row);
    Assignments a;
    Change c;
    // An edit from 10 to 12 gives 2. Only the cases of numeric fields use it.
    const double d = val(newText) - val(oldText);
    // Business type 7 derives the weight from spec and quantity, and takes the weight instead of
    // the quantity as the measure of the amount.
    const bool bt7 = ctx.businessType == 7;
    QStringList notices;

    switch (field) {
        case SlipField::Kind:
            a.set("gatype", row.kind);
            c.kindChanged = true;
            break;
        case SlipField::Day:
            a.set("dealdate", row.dealDate);
            c.dateChanged = true;  // the code follows under the lock
            break;
        case SlipField::Person:
            a.set("charge", row.chargeCode);
            break;
        case SlipField::Site:
            a.set("gcode", row.siteCode);
            break;
        case SlipField::Car:
            a.set("delcarcode", row.carCode);
            a.set("cartage", row.fare);
            break;
        case SlipField::Fare:
            a.set("cartage", row.fare);
            break;
        case SlipField::Product: {
            c.recompute = c.productChanged = true;
            c.recomputeWeight = bt7;
            const double oldPrice = row.price, oldDc = row.dc;
            bool special = false;
            // The call also reports whether a special price applies; such a price gets no customer
            // discount below.
            double price = linepricing::linePrice(ctx, row, false, special);
            double dc = 0;
            if (ctx.discountRate != 0 && !special) {
                // The discount rate is a percentage. With typeBatchDC 1 it lowers the unit price
                // itself, so 10 turns 1050 into 945; otherwise the price stays and the discount
                // goes to dc.
                if (ctx.typeBatchDC == 1)
                    price -= roundHalfUp(ctx.discountRate / 100 * price, 0);
                else
                    dc = linepricing::customerDiscount(
                        ctx, linepricing::discountBase(ctx, row.productCode, price * row.quantity));
            }
            if (ctx.businessType == 1) row.frameWidth = row.frameHeight = 0;
            a.set("pcode", row.productCode);
            a.set("pname", row.productName);
            a.set("pnorm", row.spec);
            a.set("boxqnt", row.boxes);
            a.set("piceqnt", row.pieces);
            if (price != oldPrice) {
                row.price = price;
                a.add("price", price - oldPrice);
            }
            if (dc != oldDc) {
                row.dc = dc;
                c.dcDiff = dc - oldDc;
                a.add("dc", c.dcDiff);
            }
            // Must run before charge is assigned, so that the code it leaves in the row is the one
            // stored.
            linepricing::applyProductCharge(ctx, row);
            a.set("charge", row.chargeCode);
            if (ctx.side == 1 && ctx.businessType == 17) {
                a.set("receipttype", freightPayKindCode(row.freightPay));
                a.set("message", row.message);
                a.set("delivertype", deliveryKindCode(row.delivery));
                a.set("dename", row.deName);
                a.set("denick", row.deNick);
                a.set("dezip", row.deZip);
                a.set("deaddr1", row.deAddr1);
                a.set("deaddr2", row.deAddr2);
                a.set("detel", row.deTel);
                a.set("dehp", row.deHp);
            }
            break;
        }
        case SlipField::FrameWidth:
        case SlipField::FrameHeight:
            // Both sides are needed for a size. 30 and 40 give the spec 30x40, and the perimeter
            // then replaces any typed price by perimeter times the product's price.
            if (row.frameWidth * row.frameHeight > 0) {
                row.spec =
                    svc::plainNumber(row.frameWidth) + QLatin1Char('x') + svc::plainNumber(row.frameHeight);
                a.set("pnorm", row.spec);
                row.perimeter = framePerimeter(row.frameWidth, row.frameHeight);
                row.perimeterOutside = frameOutsideBounds(row.perimeter, ctx.frameMin, ctx.frameMax);
                c.recompute = true;
                double sale = 0, base = 0;
                double price = row.perimeter * getProdPrices(row.productCode, 1, sale, base, ctx.office);
                // A perimeter outside the bounds raises the price by frameAdd percent: 2000 with
                // 10 becomes 2200.
                if (row.perimeterOutside) price = roundHalfUp((ctx.frameAdd / 100 + 1) * price, 0);
                row.price = price;
                a.set("price", price);
            } else {
                // With a side missing only the spec is cleared; price and amounts stay as they
                // are.
                row.spec.clear();
                a.set("pnorm", QString());
            }
            break;
        case SlipField::Spec:
            row.spec = newText;
            // The first cut ran before the new text was put into the row, so it is cut again.
            cutTexts(row);
            a.set("pnorm", row.spec);
            if (bt7) {
                c.recompute = c.recomputeWeight = true;
            } else {
                // Name and spec together pick the product here. A blank spec, or the code 000000
                // for no match, keeps the present product.
                const QString code =
                    newText.trimmed().isEmpty() ? row.productCode : getPCodeByName(row.productName, newText);
                if (code != QLatin1String("000000") && code != row.productCode) {
                    a.set("pcode", code);
                    row.productCode = code;
                    const QString unit =
                        m_db.scalar(QStringLiteral("SELECT unit FROM product_m WHERE code = ?"), {code})
                            .toString();
                    if (unit != row.unit) {
                        // Only collected here; it joins the output messages once the update and
                        // its effects have gone through.
                        notices << QStringLiteral("수정된 상품은 단위가 다르니 확인바랍니다.\r\n") +
                                       row.unit + QStringLiteral(" → ") + unit;
                        row.unit = unit;
                    }
                    c.productChanged = true;
                    linepricing::applyProductCharge(ctx, row);
                    a.set("charge", row.chargeCode);
                }
            }
            break;
        case SlipField::Quantity:
            a.add("qnt", d);
            a.set("boxqnt", row.boxes);
            a.set("piceqnt", row.pieces);
            c.qtyDiff = d;
            c.recompute = true;
            c.recomputeWeight = bt7;
            break;
        case SlipField::Weight:
            a.add("weight", d);
            c.recompute = true;
            break;
        case SlipField::Price:
            a.add("price", d);
            c.recompute = true;
            break;
        case SlipField::Amount:
            // Without a price the typed amount is split into supply and tax. If splitVAT turns
            // 1100 into 1000 and 100, an empty line gains 1000 in amount and 100 in tax.
            if (row.price == 0) {
                const double gross = row.amount;
                double s = 0, v = 0;
                splitVAT(ctx.customerCode, row.productCode, 1, gross, s, v);
                c.supplyDiff = s - val(oldText);
                c.taxDiff = v - row.tax;
                a.add("amount", c.supplyDiff);
                a.add("tax", c.taxDiff);
                if (row.packQty > 1 && row.quantity > 0) {
                    // The unit price comes from the typed gross amount, not from the supply part;
                    // the test above keeps the quantity from being zero.
                    row.price = roundUpNine(gross / row.quantity, appState().options.amountDecimals());
                    a.set("price", row.price);
                }
                row.amount = s;
                row.tax = v;
            } else {
                // Recompute stays off, or the typed amount would be replaced at once by price
                // times measure. Tax and price stay as they were.
                c.supplyDiff = d;
                a.add("amount", d);
            }
            break;
        case SlipField::Tax:
            a.add("tax", d);
            c.taxDiff = d;
            break;
        case SlipField::Discount:
            a.add("dc", d);
            c.dcDiff = d;
            break;
        case SlipField::FreightPay:
            a.set("receipttype", freightPayKindCode(newText));
            break;
        case SlipField::Delivery:
            a.set("delivertype", deliveryKindCode(newText));
            break;
        case SlipField::Message:
            a.set("message", newText);
            break;
        case SlipField::RecvName:
            a.set("dename", newText);
            break;
        case SlipField::RecvNick:
            a.set("denick", newText);
            break;
        case SlipField::RecvZip:
            a.set("dezip", newText);
            // The first address line is stored along with the postcode, as the row holds it.
            a.set("deaddr1", row.deAddr1);
            break;
        case SlipField::RecvAddr1:
            a.set("deaddr1", newText);
            break;
        case SlipField::RecvAddr2:
            a.set("deaddr2", newText);
            break;
        case SlipField::RecvTel:
            a.set("detel", newText);
            break;
        case SlipField::RecvHp:
            a.set("dehp", newText);
            break;
    }

    // Common assignments.
    if (ctx.useSpecialPriceMemo == 1) a.set("prnbigo", row.memo);
    // Must come before the amount, which uses row.weight as its measure for business type 7. The
    // column gets the difference, so 12 becoming 15 adds 3.
    if (c.recomputeWeight) {
        const double w = calcWeight(row.spec, row.quantity);
        const double wd = w - row.weight;
        a.add("weight", wd);
        row.weight = w;
    }
    if (c.recompute) {
        const double measure = bt7 ? row.weight : row.quantity;
        double s = 0, v = 0;
        splitVAT(ctx.customerCode, row.productCode, measure, row.price, s, v);
        // row.amount and row.tax still hold the values from before the edit. No case that asks for
        // recompute may set an amount or tax difference of its own, as it would be overwritten
        // here and the column assigned twice.
        c.supplyDiff = s - row.amount;
        c.taxDiff = v - row.tax;
        a.add("amount", c.supplyDiff);
        a.add("tax", c.taxDiff);
        const double oldAmount = row.amount;
        row.amount = s;
        row.tax = v;
        // The discount follows a new quantity or price only if the line already had one or had no
        // amount yet. A line with an amount and no discount keeps none.
        if ((field == SlipField::Quantity || field == SlipField::Price) && ctx.typeBatchDC == 0 &&
            (row.dc != 0 || oldAmount == 0)) {
            const double dc = linepricing::customerDiscount(
                ctx, linepricing::discountBase(ctx, row.productCode, row.price * measure));
            if (dc != row.dc) {
                c.dcDiff += dc - row.dc;
                a.add("dc", dc - row.dc);
                row.dc = dc;
            }
        }
    }
    // If the amount rises by 200, the tax by 20 and the discount by 5, the total rises by 215.
    const double totalDiff = c.supplyDiff + c.taxDiff - c.dcDiff;
    if (totalDiff != 0) a.add("total", totalDiff);
    row.total = row.amount + row.tax - row.dc;
    // Needs the final price, so it comes after the cases that change it.
    if (ctx.side == 1 && ctx.useMultiIncentive == 1)
        a.set("bonus_amount", getBonusPrice(ctx.side, ctx.customerCode, row.productCode, row.price));
    a.set("regucode", ctx.userCode);
    row.regUser = ctx.userCode;

    // Tests the prepared row before any transaction opens; the stored result is tested again after
    // the UPDATE.
    if (!numberChecks(row, result)) {
        result.row = in;
        return result;
    }
    // Entering the first quantity on the last stored row counts as filling in a new line, so it is
    // not logged as an edit.
    const bool log = ctx.editLog == 1 && ctx.side == 1 &&
                     !(field == SlipField::Quantity && val(oldText) == 0 && ctx.lastStoredRow);
    const QString table = slipTable(ctx.side);
    const QString code = in.code;
    const bool ok = commit(ctx, result, slipSaveFailedText(), [&](QStringList& out) {
        // Read again because the line may have changed since the first read; every effect below is
        // a difference between this state and the one after the UPDATE.
        const std::optional<SlipLine> old = loadSlipLine(m_db, ctx.side, code);
        if (!old) return false;
        refuseClosedMonth(old->dealdate);
        if (row.dealDate != old->dealdate) refuseClosedMonth(row.dealDate);
        QString newCode = code;
        // A copy, so the prepared list stays as built while the new code and the key are added.
        Assignments all = a;
        if (c.dateChanged) {
            newCode = makeLineCode(m_db, table, row.dealDate, ctx.userCode);
            if (newCode.isEmpty()) throw Refusal{lineCodeFullText()};
            all.set("code", newCode);
        }
        if (log) {
            SlipLine after = afterChange(ctx, row);
            editlog::write(m_db, *old, 0, &after, ctx.userCode);
        }
        // The WHERE placeholder is the last one, so the old code must be appended after all
        // assignments.
        all.values << code;
        if (svc::write(m_db,
                       QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                           all.parts.join(QStringLiteral(", ")) + QStringLiteral(" WHERE code = ?"),
                       all.values) == 0)
            return false;
        // A date change has renamed the line, so it is found under newCode.
        const std::optional<SlipLine> now = loadSlipLine(m_db, ctx.side, newCode);
        if (!now) return false;
        // the stored values after the differences are added
        if (const QString why = numberRefusal(rowFromLine(*now, row)); !why.isEmpty()) throw Refusal{why};
        // Effects from the stored line: its kind, office, storehouse, product and date.
        double balance = 0;
        if (c.kindChanged) {
            slipfx::changeKind(m_db, ctx.side, *now, old->gatype, now->gatype);
            // Kind 2 carries no balance. A total of 1100 going from kind 0 to 2 gives -1100, the
            // way back gives 1100, and 0 to 1 gives 0. In this branch the figure only feeds the
            // credit notice.
            const auto money = [](int k) { return k != 2 ? 1 : 0; };
            balance = (money(now->gatype) - money(old->gatype)) * now->total;
        } else {
            // With the kind unchanged only differences are booked: kind 2 leaves the balance alone
            // and kind 1 leaves the stock alone.
            balance = now->gatype != 2 ? now->total - old->total : 0;
            slipfx::addBalance(m_db, ctx.side, now->ccode, balance);
            if (now->gatype != 1)
                slipfx::moveStock(ctx.side, now->pcode, now->qnt - old->qnt, now->scode, now->ocode,
                                  now->dealdate);
        }
        // The quantity difference is already booked on the new product above, so only the old
        // quantity changes product: with 10 stored, the old product gets -10 and the new one +10.
        if (now->gatype != 1 && old->pcode != now->pcode) {
            slipfx::moveStock(ctx.side, old->pcode, -old->qnt, old->scode, old->ocode, old->dealdate);
            slipfx::moveStock(ctx.side, now->pcode, old->qnt, now->scode, now->ocode, now->dealdate);
        }
        // The stock stays where it is and only the dated set making moves. A changed product is
        // left out because the two movements above already carry their own dates.
        if (now->gatype != 1 && old->dealdate != now->dealdate && old->pcode == now->pcode &&
            slipfx::setMakingOn(ctx.side)) {
            svc::applySetMaking(old->dealdate, now->pcode, -now->qnt, now->scode, now->ocode);
            svc::applySetMaking(now->dealdate, now->pcode, now->qnt, now->scode, now->ocode);
        }
        row.code = newCode;
        result.stored = now;
        out << notices << creditNotice(ctx, balance);
        if (old->pcode != now->pcode) out << firstDealNotice(ctx, row);
        return true;
    });
    if (ok) {
        result.row = row;
    } else {
        // The grid row shows what is stored, so the next difference starts from stored values.
        try {
            // Looks up the original code, since a new one counts only after a successful save. If
            // this read fails too, the row stays as it was passed in.
            result.stored = loadSlipLine(m_db, ctx.side, code);
        } catch (const DbError&) {
        }
        if (result.stored) result.row = rowFromLine(*result.stored, in);
    }
    return result;
}

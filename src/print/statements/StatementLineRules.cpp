// The line rules shared by the page loop and the layouts: program options of a run, VAT by the
// VAT-included and discount settings, the quantity text, the consumer price, the balance inputs.
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "print/statements/StatementBalances.h"
#include "print/statements/StatementLoop.h"

// Gathers the options once into a plain struct, so that the line rules read them from the print
// state and not from the program's global state.
StatementLoopOptions StatementLoopOptions::fromProgram() {
    const ProgramOptions& o = appState().options;
    StatementLoopOptions r;
    r.businessType = o.businessType();
    r.customLayoutNo = o.customLayoutNo();
    r.useBoxes = o.useBoxes();
    r.qtyDecimals = o.qtyDecimals();
    r.weightDecimals = o.weightDecimals();
    r.useSellingPrice = o.useSellingPrice();
    r.constructionSites = o.useConstructionSites();
    r.usePoints = o.usePoints();
    r.priceDecimals = o.priceDecimals();
    r.amountDecimals = o.amountDecimals();
    r.provisionalSales = o.useProvisionalSales();
    return r;
}

// Reads amount and tax and overwrites them in place; total and dc stay as they are.
void adjustLineVat(const StatementRunSettings& set, double& amount, double& tax, double dc, double total) {
    double base = total;
    if (set.vatIncluded == 0) {
        // Without VAT included, only a discount under a method other than 1 changes the split.
        if (dc == 0 || set.dcMethod == 1) return;
        if (tax == 0) {
            amount = total;
            tax = 0;
        } else {
            // Tax is the remainder, so both parts add up to the total exactly: 9900 gives 9000 and
            // 900.
            amount = roundHalfUp(total / 1.1, 0);
            tax = total - amount;
        }
        return;
    }
    if ((dc != 0 && set.dcMethod != 1) || tax == 0) {
        // Under method 1 the discount is added back before the split: total 10000 and dc 1000 give
        // a base of 11000, so amount 10000 and tax 1000. Lines that already have tax and no
        // discount keep their figures.
        if (set.dcMethod == 1) base = total + dc;
        amount = roundHalfUp(base / 1.1, 0);
        tax = base - amount;
    }
}

QString statementQtyText(const StatementPrintState& s, double qty, double weight, double box, double piece) {
    const int qd = s.opt.qtyDecimals;
    if (s.opt.useBoxes == 1 && s.set.boxPiece == 1) {
        // Box 3, piece 2 and quantity 32 read as 3/2(32). For a return the box count carries the
        // sign, so the pieces are shown without theirs. With no full box the quantity stands
        // alone.
        if (box != 0)
            return QString::number(box, 'g', 15) + QLatin1Char('/') +
                   QString::number(std::abs(piece), 'g', 15) + QLatin1Char('(') + formatAmount(qty, qd) +
                   QLatin1Char(')');
        return formatAmount(qty, qd);
    }
    if (s.opt.businessType == 7)
        return formatAmount(qty, qd, true, true) + QLatin1Char('/') +
               formatAmount(weight, s.opt.weightDecimals, true, true);
    return formatAmount(qty, qd);
}

// Takes sumTotal and sumRecv as they stand at the call, so it belongs after the lines have been
// added up.
BalanceInputs statementBalanceInputs(const StatementPrintState& s) {
    BalanceInputs in;
    in.printBalance = s.printBalance;
    in.finalBalance = s.set.finalBalance;
    in.prevBalanceMethod = s.set.prevBalanceMethod;
    in.autoOffset = s.set.autoOffset;
    in.layout = s.layout;
    in.periodFrom = s.periodFrom;
    in.periodTo = s.periodTo;
    in.dateTo = s.dateTo;
    in.today = s.today;
    in.moneyTable = s.moneyTable;
    in.sumTotal = s.sumTotal;
    in.sumRecv = s.sumRecv;
    return in;
}

// The rate is a markup in percent: price 1000 at rate 30 gives 1300. Fractions are rounded away
// before roundTo50 sees the price.
double statementSellPrice(double price, double rate) {
    return roundTo50(roundHalfUp((rate + 100) / 100 * price, 0));
}

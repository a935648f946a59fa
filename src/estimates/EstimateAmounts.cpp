/*
 * Works out amount and VAT of one line from quantity, price and the VAT rules, and separately
 * turns a picker's answer into a list of products by splitting it first into records and then into
 * fields.
 */
#include "estimates/EstimateAmounts.h"

#include <QStringList>

#include "common/Rounding.h"

std::optional<LineAmount> calcLineAmount(double quantity, double price, double oldQuantity, double oldPrice,
                                         const LineAmountRules& rules) {
    if (quantity == oldQuantity && price == oldPrice) return std::nullopt;
    LineAmount a;
    if (rules.vatHide) {
        a.amount = roundHalfUp(quantity * price, rules.amountDecimals);
        return a;
    }
    // The total is rounded to a whole number first, whatever amountDecimals says.
    const double total = roundHalfUp(quantity * price, 0);
    switch (rules.vatKind) {
        case EstimateVatKind::Included:
            a.amount = roundHalfUp(total / 1.1, rules.amountDecimals);
            // VAT is the remainder, so both parts add up to the total: with no decimals, 1000
            // gives 909 and 91.
            a.vat = total - a.amount;
            break;
        case EstimateVatKind::Exempt:
            a.amount = total;
            break;
        case EstimateVatKind::Added:
            a.amount = total;
            a.vat = roundVat(total * 0.1, rules.vatRounding);
            break;
    }
    return a;
}

namespace {
const QString kSeparator = QStringLiteral("|") + QChar(0) + QChar(0) + QStringLiteral("|");

QString field(const QStringList& f, int i) { return i < f.size() ? f[i] : QString(); }
QString withoutBars(QString s) { return s.remove(QLatin1Char('|')); }
// Reads 1,200 as 1200; text that is no number counts as 0.
double number(const QString& s) {
    bool ok = false;
    const double v = s.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? v : 0;
}
}  // namespace

std::vector<ChosenProduct> parseProductChoice(const QString& code, const QString& answer) {
    std::vector<ChosenProduct> out;
    if (code.isEmpty()) return out;
    const QStringList records = answer.split(kSeparator);
    const QStringList first = records.value(0).split(QChar(0));
    ChosenProduct p;
    p.code = code;
    p.name = field(first, 0);
    p.spec = field(first, 1);
    // The first record lacks the code, so unit and quantity sit at 4 and 5 here, against 5 and 6
    // in the records below. A shorter one leaves hasUnit false.
    if (first.size() > 4) {
        p.hasUnit = true;
        p.unit = withoutBars(field(first, 4));
        p.quantity = number(withoutBars(field(first, 5)));
    }
    out.push_back(p);
    for (int i = 1; i < records.size(); ++i) {
        const QStringList f = records[i].split(QChar(0));
        ChosenProduct n;
        n.code = field(f, 0);
        if (n.code.isEmpty()) continue;
        n.name = field(f, 1);
        n.spec = field(f, 2);
        n.hasUnit = true;
        n.unit = withoutBars(field(f, 5));
        n.quantity = number(withoutBars(field(f, 6)));
        out.push_back(n);
    }
    return out;
}

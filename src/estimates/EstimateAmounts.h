#pragma once
// Supply amount and VAT of one estimate line, and the reading of a product picker's answer.
#include <QString>
#include <optional>
#include <vector>

#include "estimates/EstimateRecord.h"

struct LineAmount {
    double amount = 0;
    double vat = 0;
};

struct LineAmountRules {
    EstimateVatKind vatKind = EstimateVatKind::Included;
    bool vatHide = false;  // "부가세 사용안함": no VAT on any line
    int amountDecimals = 0;
    int vatRounding = 0;  // 0 cut, 1 half up, 2 up from nine tenths
};

// Nothing when quantity and price equal the old ones; else the line's supply amount and VAT.
std::optional<LineAmount> calcLineAmount(double quantity, double price, double oldQuantity, double oldPrice,
                                         const LineAmountRules& rules);

// One product of a picker's answer.
struct ChosenProduct {
    QString code;
    QString name;
    QString spec;
    QString unit;
    bool hasUnit = false;  // the answer carried a unit
    double quantity = 0;   // the quantity typed in the picker, 0 when none
};

// The products of a product picker's answer in order: the first from code and the fields after
// it (name, specification, barcode, price, unit, quantity, ...), then each further record
// after a "|" U+0000 U+0000 "|" separator (code, name, specification, barcode, price, unit,
// quantity, second code). Empty when code is empty (nothing chosen).
std::vector<ChosenProduct> parseProductChoice(const QString& code, const QString& answer);

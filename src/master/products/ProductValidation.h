#pragma once
// Checks of single product fields as the user leaves them. They guide the user; the save
// repeats what matters for the stored data.
#include <QString>

// Leaving the code of a new product typed by hand: a code shorter than 6 characters may be
// completed (asked, default No); an existing code is refused. False when the focus must stay.
bool checkTypedCode(QString& code);
// When another product has this name and size, lists the sizes of the name.
// editCode: the product being edited, empty for a new one. True when the list was shown.
bool showSameNameProducts(const QString& name, const QString& norm, const QString& editCode);
// Warns when another product has this management code.
void warnRepeatedCode2(const QString& code2, const QString& editCode);
// The purchase price as a whole percentage of the sales price (both not 0).
double buyRateOf(double buyPrice, double salePrice);
// The purchase price from the rate and the sales price, as a whole number.
double buyPriceFromRate(double rate, double salePrice);

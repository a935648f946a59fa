#pragma once
// Choosing a price from the price history window, for the special-price rules.
#include <QString>

// Opens the price history window (by its registered name) modally for the customer, product
// and side; the price of the chosen line, 0 when the window is not part of the program, lists
// nothing, or was closed without a choice.
double pickFromPriceHistory(const QString& custCode, const QString& prodCode, int side);
// Lets the special-price rules choose through pickFromPriceHistory.
void installPriceHistoryPick();

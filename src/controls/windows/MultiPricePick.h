#pragma once
// Choosing one of a product's multiple prices from another window (a slip line, for one).
#include <QString>
#include <optional>

class QWidget;

// Opens the multiple-price picker modally over owner for the product, office and side (1 sales,
// 0 purchases), the cursor on price number priceNo. The unit price of the chosen price; nothing
// when the picker was closed without a choice (Esc, "닫기"), when the side has no multiple prices,
// or when the picker is not part of the program.
std::optional<double> pickMultiPrice(const QString& prodCode, int office, int side, int priceNo = 1,
                                     QWidget* owner = nullptr);

#pragma once
// A quantity shown as whole boxes and loose pieces of a product's pack size: both rounded to
// whole numbers (halves to the even neighbour), the boxes the quotient toward zero and the pieces
// the remainder with the quantity's sign. Nothing when the rounded pack is 0 (the cells stay empty).
#include <QtGlobal>
#include <optional>

struct BoxPieces {
    qint64 boxes = 0;
    qint64 pieces = 0;
    bool operator==(const BoxPieces&) const = default;
};

std::optional<BoxPieces> boxesAndPieces(double qty, double packQty);
// The whole boxes alone.
std::optional<qint64> wholeBoxes(double qty, double packQty);

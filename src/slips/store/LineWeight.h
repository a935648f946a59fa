#pragma once
// Computations of two trades: the weight of a steel line (thickness x width x length) and the
// picture-frame perimeter with its surcharge bounds.
#include <QString>

// Weight of a steel line of size "TxWxL" ("*" counts as "x") and quantity q; 0 for
// q 0, an empty size or one with fewer than two "x".
double calcWeight(const QString& spec, double qty);
// (width + height) x 2.
double framePerimeter(double width, double height);
// True when the perimeter is not above min or not below max: shown blue, priced with the surcharge.
bool frameOutsideBounds(double perimeter, double min, double max);

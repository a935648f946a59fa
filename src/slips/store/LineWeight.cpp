/*
 * Computes steel weights from a size text and picture-frame perimeters with their bounds check,
 * all without stored state.
 */
#include "slips/store/LineWeight.h"

#include <cmath>

#include "common/Val.h"

double calcWeight(const QString& spec, double qty) {
    if (qty == 0) return 0;
    QString s = spec.toLower().trimmed();
    if (s.isEmpty()) return 0;
    s.replace(QLatin1Char('*'), QLatin1Char('x'));
    const qsizetype p1 = s.indexOf(QLatin1Char('x'));
    if (p1 < 0) return 0;
    const qsizetype p2 = s.indexOf(QLatin1Char('x'), p1 + 1);
    if (p2 < 0) return 0;
    // For 10x100x200 the unit weight is 78.536 * 100 * 200 / 1000000 = 1.57072, rounded to 1.57.
    const double t = val(s.left(p1)), w = val(s.mid(p1 + 1, p2 - p1 - 1)), l = val(s.mid(p2 + 1));
    double unit = (t * 7.85 + 0.036) * w * l / 1000000.0;
    if (unit >= 100)
        unit = std::floor(unit + 0.5);
    else if (unit >= 10)
        unit = std::floor(unit * 10 + 0.5) / 10;
    else
        unit = std::floor(unit * 100 + 0.5) / 100;
    if (qty == 1) return unit;
    // Other quantities multiply the rounded unit weight and round to a whole number, halves away
    // from zero: 3 pieces of 1.57 give 5, and -3 give -5.
    const double x = unit * qty;
    return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

double framePerimeter(double width, double height) { return (width + height) * 2; }

bool frameOutsideBounds(double perimeter, double min, double max) {
    return perimeter <= min || perimeter >= max;
}

#include "common/BoxPieces.h"

#include <cmath>

#include "common/Rounding.h"

std::optional<BoxPieces> boxesAndPieces(double qty, double packQty) {
    if (!std::isfinite(qty) || !std::isfinite(packQty)) return std::nullopt;
    const double pack = roundHalfEven(packQty);
    if (pack == 0 || std::fabs(pack) > 9e15) return std::nullopt;
    const double q = roundHalfEven(qty);
    if (std::fabs(q) > 9e15) return std::nullopt;
    const auto whole = qint64(q), per = qint64(pack);
    return BoxPieces{whole / per, whole % per};
}

std::optional<qint64> wholeBoxes(double qty, double packQty) {
    const auto bp = boxesAndPieces(qty, packQty);
    if (!bp) return std::nullopt;
    return bp->boxes;
}

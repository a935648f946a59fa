/*
 * Computes incentive and multiple prices from plain numbers, with no state and no database;
 * incentiveValue is the shared rule on which levelFigures and multiPriceUnitPrice build.
 */
#include "master/products/IncentiveCalc.h"

#include "common/Arithmetic.h"
#include "common/Rounding.h"

double incentiveValue(int method, double input, double basis, int priceDecimals) {
    switch (method) {
        case 0:
            return input;
        case 1:
            return input + basis;
        case 2:
            // With input 12.5, basis 1004 and no decimals, 125.5 becomes 126. The other methods
            // return their figure unrounded.
            return roundHalfUp(input / 100.0 * basis, priceDecimals);
        default:
            return 0;
    }
}

// Method 1 with input 50 on basis 200 gives value 250 and rate 125.
LevelFigures levelFigures(int method, double input, double basis, int priceDecimals) {
    LevelFigures f;
    f.value = incentiveValue(method, input, basis, priceDecimals);
    if (method == 2)
        f.rate = input;
    else
        f.rate = basis != 0 ? f.value / basis * 100.0 : 0;
    return f;
}

std::optional<double> rebasedDirectInput(int method, double input, double oldBasis, double newBasis,
                                         int priceDecimals) {
    if (method != 0 || oldBasis == 0) return std::nullopt;
    // Input 80 on an old basis of 100 is a rate of 80 percent; a new basis of 150 gives 120.
    return roundHalfUp(input / oldBasis * newBasis, priceDecimals);
}

double specTimesBasePrice(const QString& spec, double basePrice) {
    const auto factor = evalArithmetic(spec);
    if (!factor) return 0;
    return roundHalfUp(*factor * basePrice, 0);
}

double multiPriceUnitPrice(int rule, double value, double basePrice, int priceDecimals, int wonRounding,
                           int wonRoundingDigits) {
    const double price = incentiveValue(rule, value, basePrice, priceDecimals);
    // Won rounding works on the already rounded percent price, so two roundings can follow each
    // other.
    return wonRounding == 0 ? price : roundWon(price, wonRounding, wonRoundingDigits);
}

QString ruleSign(int rule) {
    switch (rule) {
        case 0:
            return QStringLiteral("=");
        case 1:
            return QStringLiteral("+");
        case 2:
            return QStringLiteral("%");
        default:
            return QString();
    }
}

#pragma once
// The price rules of the incentive levels and of the multiple prices, without any window.
//   method 0 "직접"  the input value itself
//   method 1 "단가+" basis price + input value
//   method 2 "단가%" input value percent of the basis price, rounded half up to the price decimals
#include <QString>
#include <optional>

enum class IncentiveMethod { Direct = 0, PlusBasis = 1, PercentOfBasis = 2 };

struct LevelFigures {
    double value = 0;  // the calculated value
    double rate = 0;   // the calculated value in percent of the basis price
};

// The calculated value of an input under a method (0 for an unknown method).
double incentiveValue(int method, double input, double basis, int priceDecimals);
// Value and rate of a level: method 2 keeps the input as its rate; otherwise value / basis * 100,
// 0 when the basis is 0.
LevelFigures levelFigures(int method, double input, double basis, int priceDecimals);
// The new input of a direct level when its product's basis price changes, so that its rate stays:
// the rate is taken at full precision from the stored input and the old basis. No value (the level
// keeps its input) for the other methods, which follow the basis by themselves, and for an old
// basis of 0, which gives no rate to keep.
std::optional<double> rebasedDirectInput(int method, double input, double oldBasis, double newBasis,
                                         int priceDecimals);

// The sales price of a product whose size is a number expression ("2*3") times its base
// price, rounded to whole won; 0 when the size is not an expression.
double specTimesBasePrice(const QString& spec, double basePrice);

// The unit price of a multiple price: the rule as above against the base price, then the won-unit
// rule (WonRounding 0 none, 1 half up, 2 RoundUpNine, 3 cut) to WonRoundingDigits digits.
double multiPriceUnitPrice(int rule, double value, double basePrice, int priceDecimals, int wonRounding,
                           int wonRoundingDigits);
// The sign shown for a rule: "=", "+", "%"; "" for an unknown rule.
QString ruleSign(int rule);

#include "common/Rounding.h"

#include <charconv>
#include <cmath>

namespace {
// Writes x with 15 significant digits and reads it back: drops the floating-point noise
// that makes 1.005 * 100 a hair below 100.5.
double clean15(double x) {
    if (!std::isfinite(x)) return x;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    double back = x;
    std::from_chars(buf, res.ptr, back);
    return back;
}

double roundWithBias(double value, double digits, double bias) {
    const double b = value >= 0 ? bias : -bias;
    if (digits == 0) return std::trunc(clean15(value + b));
    // Negative digits divide by the positive power so that 1200 stays exact.
    if (digits > 0) {
        const double scale = std::pow(10.0, digits);
        return std::trunc(clean15(value * scale + b)) / scale;
    }
    const double inv = std::pow(10.0, -digits);
    return std::trunc(clean15(value / inv + b)) * inv;
}
}  // namespace

double roundHalfUp(double value, double digits) { return roundWithBias(value, digits, 0.5); }

double roundUpNine(double value, double digits) { return roundWithBias(value, digits, 0.9); }

double truncate(double value, double digits) { return roundWithBias(value, digits, 0.0); }

double roundTo50(double value) {
    const double magnitude = std::fabs(std::trunc(value));
    const double t = std::fmod(magnitude, 100.0);
    double r = magnitude - t;
    if (t >= 30 && t <= 70)
        r += 50;
    else if (t > 70)
        r += 100;
    return value < 0 ? -r : r;
}

double roundAmount(double value, RoundingRule rule, double digits) {
    switch (rule) {
        case RoundingRule::Truncate:
            return truncate(value, digits);
        case RoundingRule::HalfUp:
            return roundHalfUp(value, digits);
        case RoundingRule::UpNine:
            return roundUpNine(value, digits);
    }
    return value;
}

double roundVat(double value, int vatRounding) {
    switch (vatRounding) {
        case 1:
            return roundHalfUp(value, 0);
        case 2:
            return roundUpNine(value, 0);
        default:
            return truncate(value, 0);
    }
}

double roundWon(double value, int wonRounding, double digits) {
    switch (wonRounding) {
        case 1:
            return roundHalfUp(value, digits);
        case 2:
            return roundUpNine(value, digits);
        case 3:
            return truncate(value, digits);
        default:
            return value;
    }
}

double roundHalfEven(double value) {
    const double x = clean15(value);
    const double r = std::round(x);
    return std::fabs(x - std::trunc(x)) == 0.5 ? 2.0 * std::round(x / 2.0) : r;
}

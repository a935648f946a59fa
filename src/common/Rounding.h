#pragma once
// The rounding rules of amounts, prices, quantities and VAT. Every rounding in the
// program goes through these. digits may be negative (-1 tens, -2 hundreds).

// Half away from zero: 2.5 -> 3, -2.5 -> -3, 1.005 (2 digits) -> 1.01.
double roundHalfUp(double value, double digits = 0);
// Away from zero once the remainder reaches one tenth of the last kept digit: 1.1 -> 2, 1.09 -> 1.
double roundUpNine(double value, double digits = 0);
// Toward zero: 2.675 (2 digits) -> 2.67, -1.7 -> -1.
double truncate(double value, double digits = 0);
// A whole value with its last two digits made 00 or 50 (below 30 down, 30..70 to 50, above 70 up).
double roundTo50(double value);

enum class RoundingRule { Truncate, HalfUp, UpNine };
// One rule by name.
double roundAmount(double value, RoundingRule rule, double digits = 0);
// The VAT fraction rule (VatRounding / VatRoundingSetting): 0 cuts, 1 half up, 2 RoundUpNine; whole won.
double roundVat(double value, int vatRounding);
// The won-unit rule (WonRounding): 1 half up, 2 RoundUpNine, 3 cut, each to digits
// (WonRoundingDigits); any other rule leaves the value as it is.
double roundWon(double value, int wonRounding, double digits);
// To the nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double roundHalfEven(double value);

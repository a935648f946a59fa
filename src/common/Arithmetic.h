#pragma once
// A small arithmetic evaluator: numbers, + - * /, unary signs and parentheses, blanks between.
// Anything else (letters, units, an empty text, division by zero, unbalanced parentheses)
// gives no value.
#include <QString>
#include <optional>

std::optional<double> evalArithmetic(const QString& expr);
// The same with 0 for no value.
double arithmeticValue(const QString& expr);

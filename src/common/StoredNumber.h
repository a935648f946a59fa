#pragma once
// The numbers a store writes: finite and within the grid's cap of ±999,999,999,999. A store
// refuses a record holding any other number before it writes.
#include <QString>
#include <cmath>
#include <initializer_list>
#include <utility>

inline constexpr double kLargestStoredNumber = 999999999999.0;

inline bool isStorableNumber(double v) { return std::isfinite(v) && std::abs(v) <= kLargestStoredNumber; }

using NamedNumber = std::pair<const char*, double>;  // the field's caption (UTF-8) and its value
// The refusal of the first value that is not storable; empty when all are.
QString unstorableNumberRefusal(std::initializer_list<NamedNumber> values);
// "[name]에 저장할 수 없는 숫자가 입력되었습니다." CR LF "(-999,999,999,999 ~ 999,999,999,999 사이의
// 숫자만 저장됩니다.)"
QString unstorableNumberText(const QString& name);

#pragma once
// Date texts of the date boxes and the period arithmetic of the period presets.
#include <QDate>
#include <QString>
#include <optional>

#include "common/Dates.h"

// What a blank date box shows and reads.
inline QString blankDateMask() { return QStringLiteral("____-__-__"); }
// "YYYY-MM-DD".
QString dateText(const QDate& d);
// A box text is a valid date when all eight digits are typed and name a real day.
bool isValidDateText(const QString& boxText);
// The message shown for a box text that is not a date.
QString dateCheckMessage();
inline QString dateCheckTitle() { return QStringLiteral("날짜입력 확인"); }

struct Period {
    QDate from;
    QDate to;
    bool operator==(const Period&) const = default;
};
// The 27 presets, index 0 "그제" to 26 "최근1년", computed from today alone.
Period presetPeriod(int index, const QDate& today);
// The 12 shift buttons (even back, odd forward: day, week, month, year, quarter, half-year).
// A year shift of 29 February gives 28 February in a common year.
Period shiftPeriod(int index, const QDate& start, const QDate& end);
// The preset buttons shown bold for today: the current quarter (16..19) and half-year (20, 21).
int quarterPreset(const QDate& today);
int halfYearPreset(const QDate& today);

/*
 * Pure date arithmetic without stored state: one part formats and checks date texts, the other
 * turns a button index into a period. Both ends of a period are inclusive, and weeks run from
 * Sunday to Saturday. Month-based results are built from the first day of a month, so differing
 * month lengths cannot spill over. An index above the known range gives today alone for a preset
 * and the unchanged period for a shift.
 */
#include "controls/DateRules.h"

#include <QRegularExpression>

QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

bool isValidDateText(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = re.match(t);
    // The pattern refuses prompt characters and missing digits; QDate then refuses days that do
    // not exist, such as 2023-02-29.
    return m.hasMatch() &&
           QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

QString dateCheckMessage() {
    return QStringLiteral("날짜의 입력형식이 잘못 되었거나,          \r\n존재하지 않는 날짜입니다.");
}

namespace {
QDate firstOfMonth(const QDate& d, int monthsAhead) {
    // Going to day 1 first means addMonths never has to shorten the day.
    return QDate(d.year(), d.month(), 1).addMonths(monthsAhead);
}
QDate lastOfMonth(const QDate& d, int monthsAhead) {
    const QDate f = firstOfMonth(d, monthsAhead);
    return QDate(f.year(), f.month(), f.daysInMonth());
}
}  // namespace

Period presetPeriod(int index, const QDate& t) {
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0 and Saturday 6.
    const int w = t.dayOfWeek() % 7;  // days since the last Sunday
    const int y = t.year();
    auto sameDay = [](const QDate& d) { return Period{d, d}; };
    switch (index) {
        case 0:
            return sameDay(t.addDays(-2));
        case 1:
            return sameDay(t.addDays(-1));
        case 2:
            return sameDay(t);
        case 3:
            return sameDay(t.addDays(1));
        case 4:
            return {t.addDays(-14 - w), t.addDays(-8 - w)};
        case 5:
            return {t.addDays(-7 - w), t.addDays(-1 - w)};
        case 6:
            // For Wednesday 2024-05-15, w is 3, which gives 05-12 to 05-18; the case above gives
            // 05-05 to 05-11.
            return {t.addDays(-w), t.addDays(6 - w)};
        case 7:
            return {t.addDays(7 - w), t.addDays(13 - w)};
        case 8:
            // Year ends are crossed correctly: from 2024-01-15 this is 2023-11-01 to 2023-11-30.
            return {firstOfMonth(t, -2), lastOfMonth(t, -2)};
        case 9:
            return {firstOfMonth(t, -1), lastOfMonth(t, -1)};
        case 10:
            return {firstOfMonth(t, 0), lastOfMonth(t, 0)};
        case 11:
            return {firstOfMonth(t, 1), lastOfMonth(t, 1)};
        case 12:
            return {QDate(y - 2, 1, 1), QDate(y - 2, 12, 31)};
        case 13:
            return {QDate(y - 1, 1, 1), QDate(y - 1, 12, 31)};
        case 14:
            return {QDate(y, 1, 1), QDate(y, 12, 31)};
        case 15:
            return {QDate(y + 1, 1, 1), QDate(y + 1, 12, 31)};
        case 16:
            return {QDate(y, 1, 1), QDate(y, 3, 31)};
        case 17:
            return {QDate(y, 4, 1), QDate(y, 6, 30)};
        case 18:
            return {QDate(y, 7, 1), QDate(y, 9, 30)};
        case 19:
            return {QDate(y, 10, 1), QDate(y, 12, 31)};
        case 20:
            return {QDate(y, 1, 1), QDate(y, 6, 30)};
        case 21:
            return {QDate(y, 7, 1), QDate(y, 12, 31)};
        case 22:
            // Both ends count, so this covers 31 days; the cases below likewise cover one day more
            // than they subtract.
            return {t.addDays(-30), t};
        case 23:
            return {t.addDays(-60), t};
        case 24:
            return {t.addDays(-90), t};
        case 25:
            return {t.addDays(-180), t};
        case 26:
            return {t.addDays(-365), t};
        default:
            return {t, t};
    }
}

Period shiftPeriod(int index, const QDate& s, const QDate& e) {
    // The parity gives the direction and index / 2 the unit: index 5 is one month forward.
    const int dir = (index % 2 == 0) ? -1 : 1;
    switch (index / 2) {
        case 0:
            return {s.addDays(dir), e.addDays(dir)};
        case 1:
            return {s.addDays(7 * dir), e.addDays(7 * dir)};
        case 2:
            // Month-based shifts widen to whole months: 2024-01-15 to 2024-01-20 moved forward
            // becomes 2024-02-01 to 2024-02-29.
            return {firstOfMonth(s, dir), lastOfMonth(e, dir)};
        case 3:
            return {s.addYears(dir), e.addYears(dir)};  // 29 February gives 28 February
        case 4:
            return {firstOfMonth(s, 3 * dir), lastOfMonth(e, 3 * dir)};
        case 5:
            return {firstOfMonth(s, 6 * dir), lastOfMonth(e, 6 * dir)};
        default:
            return {s, e};
    }
}

// August gives (8 - 1) / 3 = 2, hence 18, the July to September preset.
int quarterPreset(const QDate& today) { return 15 + (today.month() - 1) / 3 + 1; }
int halfYearPreset(const QDate& today) { return today.month() <= 6 ? 20 : 21; }

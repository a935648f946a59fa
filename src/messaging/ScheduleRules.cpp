#include "messaging/ScheduleRules.h"

#include "common/KoreanText.h"

namespace {

const char* const kCycleNames[] = {"없음", "매월", "매년", "매주"};

QDate parseDate(const QString& sdate) {
    return QDate::fromString(sdate.left(10), QStringLiteral("yyyy-MM-dd"));
}

int dayOf(const QString& sdate) {
    bool ok = false;
    const int d = sdate.mid(8, 2).toInt(&ok);
    return ok ? d : 0;
}

int monthOf(const QString& sdate) {
    bool ok = false;
    const int m = sdate.mid(5, 2).toInt(&ok);
    return ok ? m : 0;
}

}  // namespace

QString cycleName(int kind) {
    if (kind < 0 || kind > 3) return QString();
    return QString::fromUtf8(kCycleNames[kind]);
}

int cycleCode(const QString& name) {
    for (int k = 0; k < 4; ++k)
        if (name == QString::fromUtf8(kCycleNames[k])) return k;
    return 0;
}

std::optional<QDate> scheduleDayInMonth(const QString& sdate, int cyclic, int year, int month, DueRule rule) {
    const QDate firstOfMonth(year, month, 1);
    if (!firstOfMonth.isValid()) return std::nullopt;
    switch (cyclic) {
        case int(RepeatKind::None): {
            const QDate d = parseDate(sdate);
            if (d.isValid() && d.year() == year && d.month() == month) return d;
            return std::nullopt;
        }
        case int(RepeatKind::Monthly): {
            const int day = dayOf(sdate);
            if (day < 1 || day > 31) return std::nullopt;
            if (day <= firstOfMonth.daysInMonth()) return QDate(year, month, day);
            if (rule == DueRule::Calendar && day >= 29) return QDate(year, month, firstOfMonth.daysInMonth());
            return std::nullopt;
        }
        case int(RepeatKind::Yearly): {
            if (monthOf(sdate) != month) return std::nullopt;
            const QDate d(year, month, dayOf(sdate));
            if (d.isValid()) return d;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

bool scheduleDueOn(const QString& sdate, int cyclic, const QDate& date, DueRule rule) {
    if (!date.isValid()) return false;
    const auto day = scheduleDayInMonth(sdate, cyclic, date.year(), date.month(), rule);
    return day && *day == date;
}

QDate MonthGrid::cellDate(int n) const { return QDate(year, month, 1).addDays(n - (firstWeekday - 1)); }

int MonthGrid::cellOf(const QDate& date) const {
    if (!date.isValid()) return -1;
    const qint64 n = first().daysTo(date);
    return n >= 0 && n < Cells ? int(n) : -1;
}

bool MonthGrid::isGrey(int n) const {
    const int d = n - (firstWeekday - 1) + 1;
    return d < 1 || d > days;
}

int MonthGrid::cellAt(int row, int col) {
    if (row < 1 || row > 12 || col < 1 || col > 7) return -1;
    return (row - 1) / 2 * 7 + (col - 1);
}

MonthGrid monthGrid(int year, int month) {
    MonthGrid g;
    g.year = year;
    g.month = month;
    const QDate first(year, month, 1);
    g.firstWeekday = first.dayOfWeek() % 7 + 1;  // Qt: Monday 1 .. Sunday 7
    g.days = first.daysInMonth();
    g.trailing = 43 - g.firstWeekday - g.days;
    return g;
}

QString scheduleEntryLine(const QString& stime, const QString& note) {
    QString text = stime.isEmpty() ? note : stime + QLatin1Char(' ') + note;
    // cut at a carriage return after the first character; a text without one at a line feed
    const QChar brk = text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    const qsizetype at = text.indexOf(brk, 1);
    const bool cut = at > 0;
    if (cut) text.truncate(at);
    if (cut || lenB(text) > 19) return QLatin1Char('+') + fitToByteWidth(text, 19);
    return QLatin1Char('-') + text;
}

QString padTimePart(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("00");
    return text.size() < 2 ? text.rightJustified(2, QLatin1Char('0')) : text;
}

bool validTimeParts(const QString& hour, const QString& minute) {
    bool okH = false, okM = false;
    const int h = hour.toInt(&okH);
    const int m = minute.toInt(&okM);
    return okH && okM && h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

QString stepTimePart(const QString& text, int max, bool up) {
    const int v = text.toInt();
    int next;
    if (up)
        next = v >= max ? 0 : v + 1;
    else
        next = v > 0 ? v - 1 : max;
    return QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
}

/*
 * Builds slip dates by parsing the month as its first day and leaving the calendar arithmetic to
 * QDate.
 */
#include "slips/SlipDates.h"

#include <QDate>
#include <algorithm>

QString slipDayDate(const QString& month, const QString& day) {
    const QDate first = QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // A month that does not parse gives the joined text back as it is, with the day unchecked.
    if (!first.isValid()) return month + QLatin1Char('-') + day;
    const int d = std::clamp(day.toInt(), 1, first.daysInMonth());
    return first.addDays(d - 1).toString(QStringLiteral("yyyy-MM-dd"));
}

QString addSlipMonths(const QString& month, int step) {
    const QDate first = QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!first.isValid()) return month;
    return first.addMonths(step).toString(QStringLiteral("yyyy-MM"));
}

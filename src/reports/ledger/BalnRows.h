#pragma once
// The pure parts of the receivables and payables list: the split window of the last N months
// before the period, the split of a carried balance over those months (money paying the oldest
// open amounts first, negative amounts carried forward) and the delay days.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct SplitWindow {
    int months = 0;    // N, 0 to 12
    QString from, to;  // "yyyy-MM-dd"; both the period start when N is 0
};

// The window of N calendar months ending the day before the period start: it starts on the
// first of the month N months back (N - 1 when the period starts inside a month).
SplitWindow setSplitMonths(const QString& periodStart, int months);
// The month numbers of the window's months, for the headings "<m>월분 미수".
QStringList splitHeadings(const SplitWindow& w);

// One month's sum of a customer (and site): slips positive, money negative.
struct BalnMonth {
    qint64 gcode = 0;
    QString month;  // "yyyy-MM"
    double tot = 0;
};
// The month set of the last computation by customer code, each customer's months in the order
// they are applied (month ascending, the slips before the money).
using BalnMonthSet = QHash<QString, std::vector<BalnMonth>>;

// A(0) the part older than the window, A(1)..A(12) the unpaid part of each window month; they
// add up to prebaln. With site set only that site's months are applied.
std::array<double, 13> splitCarried(double prebaln, const std::vector<BalnMonth>& months,
                                    const SplitWindow& w, std::optional<qint64> site = std::nullopt);

// Calendar days from the last money date to today; none without a date or without a positive
// balance.
std::optional<qint64> delayDays(double balance, const QString& lastMoneyDate, const QDate& today);

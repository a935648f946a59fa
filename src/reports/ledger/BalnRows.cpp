/*
 * Splits a carried balance by age over the months before the period and counts the days since the
 * last money. setSplitMonths fixes the window, splitHeadings names its months, and splitCarried
 * fills one slot per month plus slot 0 for what is older.
 */
#include "reports/ledger/BalnRows.h"

namespace {
const QString kDay = QStringLiteral("yyyy-MM-dd");

// Counts months straight across years: December 2023 is 24287 and January 2024 is 24288.
int monthIndex(const QDate& d) { return d.year() * 12 + d.month() - 1; }
}  // namespace

SplitWindow setSplitMonths(const QString& periodStart, int months) {
    SplitWindow w;
    w.months = qBound(0, months, 12);
    const QDate start = QDate::fromString(periodStart, kDay);
    if (w.months == 0 || !start.isValid()) {
        w.months = start.isValid() ? w.months : 0;
        w.from = w.to = periodStart;
        return w;
    }
    w.to = start.addDays(-1).toString(kDay);
    // A start inside a month makes that month's earlier days the last slot: three months before
    // 2024-03-15 run from 2024-01-01 to 2024-03-14, before 2024-03-01 from 2023-12-01 to
    // 2024-02-29.
    const int back = start.day() == 1 ? w.months : w.months - 1;
    w.from = QDate(start.year(), start.month(), 1).addMonths(-back).toString(kDay);
    return w;
}

QStringList splitHeadings(const SplitWindow& w) {
    QStringList out;
    const QDate from = QDate::fromString(w.from, kDay);
    for (int i = 0; i < w.months && from.isValid(); ++i) out << QString::number(from.addMonths(i).month());
    return out;
}

std::array<double, 13> splitCarried(double prebaln, const std::vector<BalnMonth>& months,
                                    const SplitWindow& w, std::optional<qint64> site) {
    std::array<double, 13> a{};
    a[0] = prebaln;
    const QDate from = QDate::fromString(w.from, kDay);
    if (w.months <= 0 || !from.isValid()) return a;
    for (const BalnMonth& m : months) {
        if (site && m.gcode != *site) continue;
        const QDate first = QDate::fromString(m.month + QStringLiteral("-01"), kDay);
        if (!first.isValid()) continue;
        const int k = monthIndex(first) - monthIndex(from) + 1;
        if (k < 1 || k > w.months) continue;
        const double t = m.tot;
        // Slot 0 gives up what the month's slot takes, so the slots keep adding up to prebaln:
        // 1000 carried, with 700 sold in month 1 and 500 paid in month 2, ends as 300, 700 and 0.
        a[0] -= t;
        if (t >= 0) {
            a[k] += t;
            continue;
        }
        double r = -t;
        for (int i = 0; i <= k && r > 0; ++i) {
            if (a[i] >= r) {
                a[i] -= r;
                r = 0;
            } else if (a[i] > 0) {
                r -= a[i];
                a[i] = 0;
            }
        }
        if (r > 0) a[k] -= r;
    }
    // negative amounts pay the later open amounts
    for (int i = 0; i <= 12; ++i) {
        if (a[i] >= 0) continue;
        double r = -a[i];
        for (int j = i + 1; j <= 12 && r > 0; ++j) {
            if (a[j] >= r) {
                a[j] -= r;
                r = 0;
            } else if (a[j] > 0) {
                r -= a[j];
                a[j] = 0;
            } else if (a[j] < 0) {
                // Two credits are merged into the later slot, which the outer loop reaches
                // afterwards and sets against the months behind it.
                a[j] -= r;
                r = 0;
            }
        }
        a[i] = -r;
    }
    return a;
}

std::optional<qint64> delayDays(double balance, const QString& lastMoneyDate, const QDate& today) {
    if (balance <= 0) return std::nullopt;
    // left(10) drops a time behind the day; an empty date is invalid and gives no count.
    const QDate last = QDate::fromString(lastMoneyDate.left(10), kDay);
    if (!last.isValid()) return std::nullopt;
    return last.daysTo(today);
}

/*
 * Spreads summed records over calendar months: a month becomes a running number, and its distance
 * from the period's first month is the column index. The headers and the cells both use monthDiff,
 * so a column and its caption stay in step as long as the caller passes the same start.
 */
#include "reports/sales/MonthPivot.h"

#include <QDate>
#include <QHash>

namespace {
// "2023-11" gives 24286 and "2024-02" gives 24289, so differences hold across a year's end. Text
// that is too short gives 0.
int monthIndex(const QString& yyyymm) {
    if (yyyymm.size() < 7) return 0;
    return yyyymm.left(4).toInt() * 12 + yyyymm.mid(5, 2).toInt() - 1;
}
}  // namespace

int monthDiff(const QString& fromMonth, const QString& toMonth) {
    return monthIndex(toMonth) - monthIndex(fromMonth);
}

QStringList monthHeaders(const QString& from, const QString& to) {
    QStringList out;
    const QDate a = QDate::fromString(from, QStringLiteral("yyyy-MM-dd"));
    const QDate b = QDate::fromString(to, QStringLiteral("yyyy-MM-dd"));
    if (!a.isValid() || !b.isValid()) return out;
    const int n = monthDiff(from.left(7), to.left(7));
    const QDate first(a.year(), a.month(), 1);
    for (int k = 0; k <= n; ++k) out << first.addMonths(k).toString(QStringLiteral("yyyy-MM"));
    return out;
}

std::vector<PivotRow> pivotRows(const std::vector<GroupedLine>& lines, int mode, const QString& from,
                                int monthCount) {
    std::vector<PivotRow> out;
    QHash<QString, int> rowOf;
    const QString first = from.left(7);
    for (const GroupedLine& l : lines) {
        // The zero characters keep "ab" + "c" apart from "a" + "bc".
        const QString key = mode == 3 ? l.key[0] + QChar(0) + l.key[1] + QChar(0) + l.key[2] : l.key[0];
        auto it = rowOf.find(key);
        if (it == rowOf.end()) {
            PivotRow r;
            if (l.key[0].isEmpty()) {
                r.name = mode == 0   ? QStringLiteral("합계")
                         : mode == 1 ? QStringLiteral("미지정")
                                     : QString();
            } else {
                r.code = l.key[0];
                r.name = l.key[1];
            }
            r.norm = l.key[2];
            r.months.resize(size_t(std::max(monthCount, 0)));
            // The index is taken before the push, so it is the new row's own.
            it = rowOf.insert(key, int(out.size()));
            out.push_back(std::move(r));
        }
        const int m = monthDiff(first, l.key[3]);
        // A month outside the columns is skipped, though its row stays.
        if (m < 0 || m >= monthCount) continue;
        std::optional<double>& cell = out[size_t(*it)].months[size_t(m)];
        cell = cell.value_or(0) + l.total;
    }
    return out;
}

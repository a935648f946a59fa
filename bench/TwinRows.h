#pragma once
// A twin's rows against the rows a window's grid shows, before either is timed: a twin that
// builds other rows would time other work. A cell whose twin text is a number compares as the
// grid's number (its text without "(", ")" and ",", to the shown whole), any other as text.
#include <benchmark/benchmark.h>

#include <QString>
#include <array>
#include <cmath>
#include <vector>

#include "BenchSpread.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadGrid.h"

namespace twinrows {

// Rows 1..maxRows of the grid and columns first..N-1 of the rows; "" when they are the same,
// else how many rows differ and the first difference.
template <size_t N>
QString differences(const SpreadGrid& g, const std::vector<std::array<QString, N>>& rows, int first = 1) {
    if (size_t(g.maxRows()) != rows.size())
        return QStringLiteral("%1 rows in the window, %2 in the twin").arg(g.maxRows()).arg(rows.size());
    int differing = 0;
    QString firstDiff;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        bool same = true;
        for (int c = first; c < int(N) && same; ++c) {
            const QString& twin = rows[i][size_t(c)];
            const QString shown = g.getText(c, row);
            bool numeric = false;
            const double v = twin.toDouble(&numeric);
            same = numeric ? std::abs(getSpreadCellValue(g, c, row) - v) < 0.51 : shown == twin;
            if (!same && firstDiff.isEmpty())
                firstDiff = QStringLiteral("row %1 column %2: window \"%3\", twin \"%4\"")
                                .arg(row)
                                .arg(c)
                                .arg(shown, twin);
        }
        if (!same) ++differing;
    }
    return differing ? QStringLiteral("%1 of %2 rows differ, first %3")
                           .arg(differing)
                           .arg(rows.size())
                           .arg(firstDiff)
                     : QString();
}

// Fails the benchmark (and the program) when the twin's rows are not the window's.
template <size_t N>
bool failWhenDifferent(benchmark::State& state, const SpreadGrid& g,
                       const std::vector<std::array<QString, N>>& rows, int first = 1) {
    const QString d = differences(g, rows, first);
    if (d.isEmpty()) return false;
    const std::string why = "the twin's rows are not the window's: " + d.toStdString();
    state.SkipWithError(why.c_str());
    benchspread::anyEmpty() = true;
    return true;
}

}  // namespace twinrows

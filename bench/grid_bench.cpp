// SpreadGrid with 100,000 rows x 20 columns: load through the per-cell API with
// drawing off, sort by one column with a total row, and the same load into a
// QTableWidget for comparison.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QTableWidget>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadTotals.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;

// glibc's count of the bytes in allocated blocks. mallinfo2 returns size_t fields, so the figure
// does not wrap at 2 GB as the int fields of mallinfo would.
size_t heapInUse() { return mallinfo2().uordblks; }

// Columns 1..10 texts, 11..20 numbers, as a report fills them.
QString cellText(int c, int r) {
    // 7919 and 100003 share no factor, so the 100,000 texts within one column are all different,
    // in no sorted order. Row 1, column 1 ends in 7950. The largest product, 100000 * 7919, still
    // fits an int.
    if (c <= 10) return QStringLiteral("상품") + QString::number((r * 7919 + c * 31) % 100003);
    // The u suffix makes the product unsigned, so it wraps at 32 bits. Row 1, column 11 shifts
    // 2654435761 right by 4 to 165902235 and keeps 902235. The shift repeats every seven columns,
    // so columns 18 to 20 hold the same numbers as 11 to 13.
    return QString::number(((r * 2654435761u) >> (c % 7)) % 1000000);
}

void loadGrid(SpreadGrid& g) {
    g.setRedraw(false);
    g.setMaxRows(kRows);
    // Rows and columns count from 1 here, and the row count is set before the first text goes in.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) g.setText(c, r, cellText(c, r));
    g.setRedraw(true);
}

std::unique_ptr<SpreadGrid> makeGrid() {
    auto g = std::make_unique<SpreadGrid>();
    g->resize(1000, 700);
    g->show();
    g->setMaxCols(kCols);
    commonSpreadDesign(*g, true, true, true, true, true);
    // Columns 11 and up are the ones cellText fills with numbers; the two ranges have to change
    // together.
    for (int c = 11; c <= kCols; ++c) setNumberCell(*g, c, 0, true);
    return g;
}

void BM_SpreadGridLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Read before the grid is made, so heap_MB covers the empty grid and its design as well as
        // the cells.
        size_t before = heapInUse();
        auto g = makeGrid();
        state.ResumeTiming();
        loadGrid(*g);
        state.PauseTiming();
        if (g->maxRows() != kRows) state.SkipWithError("wrong row count");
        // Taken while the grid is still alive. Each iteration overwrites the counter, so the
        // reported value is that of the last one.
        state.counters["heap_MB"] = double(heapInUse() - before) / (1024.0 * 1024.0);
        // Freed with the clock stopped, so that destroying two million cells is not counted as
        // loading.
        g.reset();
        state.ResumeTiming();
    }
}

// The cost of making the texts alone, part of both loads below.
void BM_TextsOnly(benchmark::State& state) {
    for (auto _ : state) {
        qsizetype n = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) n += cellText(c, r).size();
        // Using n after the loops also keeps the compiler from dropping the text building as dead
        // code.
        if (n == 0) state.SkipWithError("no texts");
    }
}

void BM_SpreadGridSortWithTotals(benchmark::State& state) {
    auto g = makeGrid();
    loadGrid(*g);
    addTotalRow(*g, 1, true, QStringLiteral("[합 계]"), totalRowColor());
    // Runs after addTotalRow, so the total row exists when the sums of the number columns are set.
    for (int c = 11; c <= kCols; ++c) setTotalSumFormula(*g, c);
    bool asc = true;
    for (auto _ : state) {
        g->sortByCol(int(state.range(0)), asc);
        g->recalc();
        // The direction flips on every run, so no sort is handed rows already in the order it asks
        // for.
        asc = !asc;
    }
    // The total row was added last, so its label must still be in the last row after all the
    // sorting.
    if (g->getText(1, g->maxRows()) != QStringLiteral("[합 계]")) state.SkipWithError("total row moved");
}

void loadTable(QTableWidget& t) {
    t.setUpdatesEnabled(false);
    t.setRowCount(kRows);
    // QTableWidget counts from 0 and cellText from 1, hence the + 1 on both: item (0, 0) gets the
    // text of column 1, row 1. The table takes ownership of each item. Row and column counts must
    // be set before this loop, because setItem ignores a cell outside them; the column count is
    // left to the caller.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) t.setItem(r, c, new QTableWidgetItem(cellText(c + 1, r + 1)));
    t.setUpdatesEnabled(true);
}

void BM_QTableWidgetLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        size_t before = heapInUse();
        auto t = std::make_unique<QTableWidget>();
        t->resize(1000, 700);
        t->show();
        t->setColumnCount(kCols);
        state.ResumeTiming();
        loadTable(*t);
        state.PauseTiming();
        // item() returns null for a cell that was never set, so this also proves that the last
        // cell was filled.
        if (t->rowCount() != kRows || !t->item(kRows - 1, kCols - 1)) state.SkipWithError("wrong row count");
        state.counters["heap_MB"] = double(heapInUse() - before) / (1024.0 * 1024.0);
        t.reset();
        state.ResumeTiming();
    }
}

void BM_QTableWidgetSort(benchmark::State& state) {
    QTableWidget t;
    t.setColumnCount(kCols);
    loadTable(t);
    bool asc = true;
    for (auto _ : state) {
        // The argument is the 1-based column that the SpreadGrid sort also takes. The items hold
        // strings, so column 11 is ordered as text here: "100000" comes before "99".
        t.sortItems(int(state.range(0)) - 1, asc ? Qt::AscendingOrder : Qt::DescendingOrder);
        asc = !asc;
    }
    if (t.rowCount() != kRows) state.SkipWithError("wrong row count");
}

}  // namespace

BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(benchspread::spread);
BENCHMARK(BM_SpreadGridLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(benchspread::spread);
// The argument is the column to sort: 1 holds texts, 11 numbers. Four iterations give two
// ascending and two descending sorts.
BENCHMARK(BM_SpreadGridSortWithTotals)
    ->Arg(1)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Apply(benchspread::spread);
BENCHMARK(BM_QTableWidgetLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(benchspread::spread);
BENCHMARK(BM_QTableWidgetSort)
    ->Arg(1)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }

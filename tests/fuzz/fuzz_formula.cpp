// Grid formulas: whatever parses writes a text that reads back and writes the same; evaluation
// and row shifts stay defined, and no evaluation reads more cells than the grid holds.
#include "FuzzSupport.h"
#include "grid/SpreadFormula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int at = data[0] - 64;
    const int count = int(int8_t(data[1])) * 1000003;
    QString error;
    auto f = SpreadFormula::parse(fuzz::text(data + 2, size - 2), &error);
    if (!f) {
        if (error.isEmpty()) __builtin_trap();
        return 0;
    }
    const QString written = f->text();
    auto back = SpreadFormula::parse(written);
    if (!back || back->text() != written) __builtin_trap();
    // Ranges read only the grid's cells, at most once over: a slow formula is a broken bound.
    const SpreadFormula::Extent grid{64, 1000};
    qint64 reads = 0;
    (void)f->eval(
        3, 7, [&](int c, int r) { return ++reads, c * 0.5 - r; }, grid);
    if (reads > qint64(grid.cols) * grid.rows + qint64(size)) __builtin_trap();
    f->shiftRows(at, count);
    if (!SpreadFormula::parse(f->text())) __builtin_trap();
    return 0;
}

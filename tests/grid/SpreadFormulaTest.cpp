// The grid's R1C1 formulas: what the parser reads, what text() writes back, and its limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "grid/SpreadFormula.h"

namespace {

// Cell (col, row) holds col * 100 + row.
double cellValue(int col, int row) { return col * 100.0 + row; }

// A grid of 30 columns and 1,000 rows.
constexpr SpreadFormula::Extent kGrid{30, 1000};

// Column 5, row 10 is the default place, so a bare RC reads 510. When the parse fails, the NaN
// returned equals no expected value, so the caller's comparison fails too and no null formula is
// called.
double evalAt(const QString& text, int col = 5, int row = 10) {
    auto f = SpreadFormula::parse(text);
    EXPECT_NE(f, nullptr) << text.toStdString();
    return f ? f->eval(col, row, cellValue, kGrid) : std::numeric_limits<double>::quiet_NaN();
}

// A sign belongs to an index only inside brackets. In R2C3-R[1]C the minus subtracts: column 3,
// row 2 gives 302, row 11 of column 5 gives 511, and the result is -209. In 1e2+RC the plus comes
// after a finished exponent and adds as well.
TEST(SpreadFormula, SignsAfterROrCAreOperatorsNotIndexes) {
    struct Case {
        const char* text;
        double value;  // at column 5, row 10
    } cases[] = {
        {"RC+4", 510 + 4},
        {"RC-4", 510 - 4},
        {"R[-1]C+1", 509 + 1},
        {"R2C3-R[1]C", 302 - 511},
        {"RC[-2]*2", 310 * 2},
        {"R1C1+-1", 101 - 1},
        {"SUM(R1C2:R3C2)", 201 + 202 + 203},
        {"1e2+RC", 100 + 510},
    };
    // Exact comparison works because the operands and results are small whole numbers, which a
    // double holds without rounding.
    for (const Case& c : cases) EXPECT_EQ(evalAt(QString::fromLatin1(c.text)), c.value) << c.text;
}

// text() need not repeat what was typed, since it adds its own parentheses. The rule kept is that
// its output parses, gives the same value and is written the same way the second time.
TEST(SpreadFormula, TextReadsBackToTheSameFormula) {
    // The samples cover what a writer can easily lose: the sign of an exponent, a doubled minus,
    // the grouping of a subtraction under a minus, left-to-right division and multiplication, and
    // digits of long or inexact constants.
    const char* texts[] = {
        "RC+0.4",
        "1e+20",
        "1e-20",
        "-(RC-R[-1]C[2])",
        "--RC",
        "R1C1/(RC+0.5)*3",
        "SUM(R1C1:R1C[1],RC[-1])",
        "123456789012345*R2C2",
        "0.1+0.2",
    };
    for (const char* t : texts) {
        auto f = SpreadFormula::parse(QString::fromLatin1(t));
        ASSERT_NE(f, nullptr) << t;
        const QString written = f->text();
        auto back = SpreadFormula::parse(written);
        ASSERT_NE(back, nullptr) << t << " -> " << written.toStdString();
        EXPECT_EQ(back->text(), written) << t;
        // Equality is exact, so a constant written with too few digits would fail here. For the
        // SUM sample both sides read row 1 from column 1 to 6, which is 2106, plus 410 from the
        // cell on the left, giving 2516.
        EXPECT_EQ(back->eval(5, 10, cellValue, kGrid), f->eval(5, 10, cellValue, kGrid))
            << t << " -> " << written.toStdString();
    }
}

TEST(SpreadFormula, DeepOrHugeFormulasAreRefusedWithAReason) {
    struct Case {
        const char* what;
        QString text;
    };
    // The first two cases nest visibly, while the chains of + and * carry no brackets at all and
    // must be refused as well. 2147483648 is one more than a 32-bit int holds, and a 1 with 400
    // zeros is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"parentheses",
         QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'))},
        {"minus signs", QString(100000, QLatin1Char('-')) + QLatin1Char('1')},
        {"terms", QStringLiteral("1") + QStringLiteral("+1").repeated(100000)},
        {"products", QStringLiteral("RC") + QStringLiteral("*RC").repeated(100000)},
        {"row beyond an int", QStringLiteral("R2147483648C1")},
        {"huge row", QStringLiteral("R99999999999999999999C1")},
        {"huge offset", QStringLiteral("R[-99999999999]C")},
        {"number beyond a double", QStringLiteral("1") + QString(400, QLatin1Char('0'))},
        {"exponent beyond a double", QStringLiteral("1e400")},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by the case before cannot satisfy the
        // check.
        QString error;
        EXPECT_EQ(SpreadFormula::parse(c.text, &error), nullptr) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // The depth limit must leave room for ordinary nesting: 150 levels still parse, where 100,000
    // do not.
    QString error;
    EXPECT_NE(SpreadFormula::parse(
                  QString(150, QLatin1Char('(')) + QLatin1Char('1') + QString(150, QLatin1Char(')')), &error),
              nullptr);
    // A successful parse leaves no message. This has to be checked before the same string is
    // handed to the failing parse below.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(SpreadFormula::parse(QStringLiteral("RC+"), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST(SpreadFormula, ShiftingRowsNeverLeavesTheRowsParseReads) {
    // This row fits in an int and is still refused, so the parser's highest row lies below the int
    // limit.
    EXPECT_EQ(SpreadFormula::parse(QStringLiteral("R2147483647C1")), nullptr);
    auto f = SpreadFormula::parse(QStringLiteral("R10000000C1+SUM(R5C1:R10000000C1)"));
    ASSERT_NE(f, nullptr);
    // 10,000,000 plus the largest int would overflow. The rows are held at 10,000,000 instead, and
    // the range, whose ends now meet, is written as a single cell.
    f->shiftRows(1, std::numeric_limits<int>::max());
    EXPECT_EQ(f->text(), QStringLiteral("(R10000000C1+SUM(R10000000C1))"));
    ASSERT_NE(SpreadFormula::parse(f->text()), nullptr);
    // The reference and the range's start stop at row 2, the first one deleted, while the range's
    // end goes to row 1, the last one kept. The end then stands before the start, and text()
    // writes it so.
    f->shiftRows(2, std::numeric_limits<int>::min() + 2);  // every row from 2 on deleted
    EXPECT_EQ(f->text(), QStringLiteral("(R2C1+SUM(R2C1:R1C1))"));

    auto g = SpreadFormula::parse(QStringLiteral("R3C1+SUM(R1C1:R4C1)"));
    ASSERT_NE(g, nullptr);
    // Only rows from 2 on move: 3 becomes 5 and 4 becomes 6, while row 1 stays. Shifting by -2
    // afterwards brings back the first text.
    g->shiftRows(2, 2);
    EXPECT_EQ(g->text(), QStringLiteral("(R5C1+SUM(R1C1:R6C1))"));
    g->shiftRows(2, -2);
    EXPECT_EQ(g->text(), QStringLiteral("(R3C1+SUM(R1C1:R4C1))"));
}

}  // namespace

namespace {

// Sum of cellValue over columns c1..c2 and rows r1..r2, leaving out (skipCol, skipRow).
double sumOf(int c1, int c2, int r1, int r2, int skipCol = 0, int skipRow = 0) {
    // Cells count from 1, so the default skip of (0, 0) leaves nothing out. Callers pass (5, 10)
    // when the range covers the cell being evaluated, because a SUM does not add its own cell.
    double sum = 0;
    for (int c = c1; c <= c2; ++c)
        for (int r = r1; r <= r2; ++r)
            if (c != skipCol || r != skipRow) sum += cellValue(c, r);
    return sum;
}

}  // namespace

TEST(SpreadFormula, RangesReadOnlyTheCellsOfTheGrid) {
    struct Case {
        const char* what;
        const char* text;
        double value;  // at column 5, row 10 of the 30 x 1,000 grid
    } cases[] = {
        {"the fuzzer's range far past the grid", "RC+4/SUM(R4C1:R999909C0991,RC[-2])",
         510 + 4 / (sumOf(1, 30, 4, 1000, 5, 10) + 310)},
        {"rows past the last row", "SUM(R990C2:R9999999C2)", sumOf(2, 2, 990, 1000)},
        {"a whole column", "SUM(R1C3:R10000000C3)", sumOf(3, 3, 1, 1000)},
        {"the whole grid and beyond", "SUM(R1C1:R10000000C10000000)", sumOf(1, 30, 1, 1000, 5, 10)},
        {"columns past the last column", "SUM(R1C29:R2C99999)", sumOf(29, 30, 1, 2)},
        {"a range wholly outside the grid", "SUM(R2000C1:R3000C2)+1", 1},
        {"relative rows before the first row", "SUM(R[-100]C:R[-8]C)", sumOf(5, 5, 1, 2)},
    };
    // In the last case R[-100] to R[-8] seen from row 10 means rows -90 to 2. Only rows 1 and 2
    // exist, so the sum is 501 + 502 = 1003.
    for (const Case& c : cases) {
        auto f = SpreadFormula::parse(QString::fromLatin1(c.text));
        ASSERT_NE(f, nullptr) << c.what;
        qint64 reads = 0;
        const double v = f->eval(
            5, 10, [&](int col, int row) { return ++reads, cellValue(col, row); }, kGrid);
        EXPECT_DOUBLE_EQ(v, c.value) << c.what;
        // The values alone would not show wasted reads. R1C1:R10000000C10000000 names 10^14 cells,
        // yet reads must stay within 30 * 1,000 + 1, so ranges have to be cut to the grid before
        // the loop runs.
        EXPECT_LE(reads, qint64(kGrid.cols) * kGrid.rows + 1) << c.what;
    }
}

TEST(SpreadFormula, AFormulaReadingMoreThanTheGridIsRefused) {
    // Each range is the whole grid: two of them would read every cell twice.
    const QString whole = QStringLiteral("R1C1:R1000C30");
    auto once = SpreadFormula::parse(QStringLiteral("SUM(%1)").arg(whole));
    auto twice = SpreadFormula::parse(QStringLiteral("SUM(%1,%1)").arg(whole));
    // The limit counts over the whole formula, not for each SUM: 30,000 cells in the first and one
    // in the second make 30,001, one more than the grid holds.
    auto apart = SpreadFormula::parse(QStringLiteral("SUM(%1)+SUM(R1C1:R1C1)").arg(whole));
    ASSERT_TRUE(once && twice && apart);
    qint64 reads = 0;
    auto counted = [&](int col, int row) { return ++reads, cellValue(col, row); };
    EXPECT_DOUBLE_EQ(once->eval(5, 10, counted, kGrid), sumOf(1, 30, 1, 1000, 5, 10));
    for (const auto& f : {twice, apart}) {
        // The lambda shares one counter across all the evaluations, so it starts again for each
        // formula.
        reads = 0;
        EXPECT_TRUE(std::isnan(f->eval(5, 10, counted, kGrid))) << f->text().toStdString();
        EXPECT_LE(reads, qint64(kGrid.cols) * kGrid.rows);
    }
    // An empty grid has no cells to sum.
    EXPECT_DOUBLE_EQ(once->eval(1, 1, counted, SpreadFormula::Extent{}), 0);
}

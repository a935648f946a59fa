// Group subtotal rows over filled report grids.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadTotals.h"

namespace {

// Groups by column 1 and sums column 2. The caption goes into the key column too, so a subtotal
// row is recognised in the tests by the text of its column 1. totalRow has to agree with the grid:
// it is true where withTotal has already added the total row.
SubTotalSpec spec(bool totalRow) {
    SubTotalSpec s;
    s.keyCol = 1;
    s.sumCols = {2};
    s.lastIndex = 0;
    s.captionCol = 1;
    s.firstRow = 1;
    s.totalRow = totalRow;
    s.caption = "[소 계]";
    return s;
}

// Called after the rows are filled and before insertSubTotal, which then works on a grid whose
// last row is the total. The total covers column 2, the same column spec sums.
void withTotal(GridWindow& w) {
    addTotalRow(w.g(), 1, true, "[합 계]", totalRowColor());
    setTotalSumFormula(w.g(), 2);
}

}  // namespace

// With several groups both kinds of sum appear: A gives 1 + 2 = 3, B gives 5 + 6 = 11, and the
// total is 14, not the 28 it would be with the subtotal rows counted in. With a single key and a
// total row no subtotal is expected, as both rows would show the same 3.
TEST(SpreadTotals, SubtotalCases) {
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        bool total;
        // With 0 a group of one row gets no subtotal row; with 1 it gets one that repeats its
        // value, as the "A", "1" case shows.
        int oneLine;
        QStringList col1, col2;
    } cases[] = {
        {"one key with a total row",
         {{"A", "1"}, {"A", "2"}},
         true,
         0,
         {"A", "A", "[합 계]"},
         {"1", "2", "3"}},
        {"one key without a total row",
         {{"A", "1"}, {"A", "2"}},
         false,
         0,
         {"A", "A", "[소 계]"},
         {"1", "2", "3"}},
        {"two groups and a total row",
         {{"A", "1"}, {"A", "2"}, {"B", "5"}, {"B", "6"}},
         true,
         0,
         {"A", "A", "[소 계]", "B", "B", "[소 계]", "[합 계]"},
         {"1", "2", "3", "5", "6", "11", "14"}},
        {"one-row group without ShowOneLineSubtotal",
         {{"A", "1"}, {"B", "5"}, {"B", "6"}},
         false,
         0,
         {"A", "B", "B", "[소 계]"},
         {"1", "5", "6", "11"}},
        {"one-row group with ShowOneLineSubtotal",
         {{"A", "1"}, {"B", "5"}, {"B", "6"}},
         false,
         1,
         {"A", "[소 계]", "B", "B", "[소 계]"},
         {"1", "1", "5", "6", "11"}},
        {"carried-forward group",
         {{"[전기이월]", "100"}, {"[전기이월]", "1"}, {"C", "2"}, {"C", "3"}},
         false,
         0,
         {"[전기이월]", "[전기이월]", "C", "C", "[소 계]"},
         {"100", "1", "2", "3", "5"}},
        {"one data row and a total row", {{"A", "7"}}, true, 0, {"A", "[합 계]"}, {"7", "7"}},
        {"one row, no total row", {{"A", "7"}}, false, 0, {"A"}, {"7"}},
    };
    for (const Case& c : cases) {
        TestFolder tf;
        // Set in every case, also where it is 0, so that no case depends on the option the case
        // before it used.
        appState().options.showOneLineSubtotal.set(c.oneLine);
        GridWindow w(3);
        w.fill(c.rows);
        setNumberCell(w.g(), 2, 0, true);
        if (c.total) withTotal(w);
        insertSubTotal(w.g(), spec(c.total));
        EXPECT_EQ(w.column(1), c.col1) << c.name;
        EXPECT_EQ(w.column(2), c.col2) << c.name;
        // Compares tag and caption in both directions: a captioned row without the tag fails, and
        // so does a tagged data row or a tagged total row. This works because the caption is in
        // column 1 here.
        for (int r = 1; r <= w.g().maxRows(); ++r)
            EXPECT_EQ(isSubTotalRow(w.g(), r), w.g().getText(1, r) == "[소 계]") << c.name << " row " << r;
    }
}

TEST(SpreadTotals, SubtotalRowsAreLockedColouredAndNotSummedTwice) {
    TestFolder tf;
    GridWindow w(3);
    w.fill({{"A", "1"}, {"A", "2"}, {"B", "5"}, {"B", "6"}});
    setNumberCell(w.g(), 2, 0, true);
    withTotal(w);
    SubTotalSpec s = spec(true);
    // The caption moves out of the key column so that repeatKey can put the group's key there. Row
    // 3 then reads "A", "3", "[소 계]".
    s.captionCol = 3;
    s.repeatKey = true;
    insertSubTotal(w.g(), s);
    EXPECT_EQ(w.column(1), (QStringList{"A", "A", "A", "B", "B", "B", "[합 계]"}));
    EXPECT_EQ(w.column(2), (QStringList{"1", "2", "3", "5", "6", "11", "14"}));
    EXPECT_EQ(w.g().getText(3, 3), "[소 계]");
    // Row 3 is the subtotal of A, below its two data rows. Row 7 is the total: four data rows and
    // two subtotals stand above it.
    EXPECT_TRUE(w.g().isLocked(2, 3));
    EXPECT_EQ(w.g().backColor(2, 3), subTotalRowColor());
    EXPECT_TRUE(w.g().formula(2, 7).isEmpty());  // the total row keeps its values only
    // a second run: the tagged rows join their groups but add nothing
    insertSubTotal(w.g(), s);
    // The second run finds A's rows 1, 2 and the tagged 3 and adds a new subtotal of 3, not 6; for
    // B it is 11 again, not 22. The total stays at 14.
    EXPECT_EQ(w.column(2), (QStringList{"1", "2", "3", "3", "5", "6", "11", "11", "14"}));
}

TEST(SpreadTotals, InsertSubTotalRowsTagsExistingRows) {
    GridWindow w(2);
    w.fill({{"a"}, {"b"}, {"c"}});
    // Starts at row 2 and takes in the rows down to the last one. The rows are already there, so
    // the row count stays at 3 and the texts stay as they were.
    insertSubTotalRows(w.g(), 2, true, true, true, 1);
    EXPECT_EQ(w.g().maxRows(), 3);
    EXPECT_FALSE(isSubTotalRow(w.g(), 1));
    EXPECT_TRUE(isSubTotalRow(w.g(), 2));
    EXPECT_TRUE(isSubTotalRow(w.g(), 3));
    EXPECT_TRUE(w.g().fontBold(1, 3));
    for (int c : {1, 2}) {  // every column of the rows in the subtotal colour, the row above not
        EXPECT_EQ(w.g().backColor(c, 2), subTotalRowColor()) << c;
        EXPECT_EQ(w.g().backColor(c, 3), subTotalRowColor()) << c;
        EXPECT_NE(w.g().backColor(c, 1), subTotalRowColor()) << c;
    }
    EXPECT_EQ(w.column(1), (QStringList{"a", "b", "c"}));
}

TEST(SpreadTotals, MarkedSubTotalRowsOverEveryColumnOrSomeReadAlike) {
    // row 1 marked over every column, row 2 over its first two, row 3 not
    GridWindow w(4);
    w.fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The last argument is the number of columns marked, counted from the first: 4 is the full
    // width of this grid, 2 leaves columns 3 and 4 of row 2 unmarked.
    markSubTotalRow(w.g(), 1, 4);
    markSubTotalRow(w.g(), 2, 2);
    // Reads all twelve cells and works out for each whether it should be marked. col3Back matters
    // for one cell alone, column 3 of row 1, since row 2 is not marked that far.
    auto check = [&](const char* when, const QColor& col3Back) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c) {
                const bool marked = r == 1 || (r == 2 && c <= 2);
                // Unmarked cells are compared with row 3 of the same column, so the test does not
                // depend on what the grid's default colour is.
                const QColor back = marked ? (c == 3 ? col3Back : subTotalRowColor()) : w.g().backColor(c, 3);
                EXPECT_EQ(w.g().backColor(c, r), back) << when << " " << c << " " << r;
                EXPECT_EQ(w.g().fontBold(c, r), marked) << when << " " << c << " " << r;
                EXPECT_EQ(w.g().isLocked(c, r), marked) << when << " " << c << " " << r;
            }
        EXPECT_TRUE(isSubTotalRow(w.g(), 1)) << when;
        EXPECT_TRUE(isSubTotalRow(w.g(), 2)) << when;
        EXPECT_FALSE(isSubTotalRow(w.g(), 3)) << when;
    };
    check("marked", subTotalRowColor());
    // settings made later win over the marks of both kinds alike
    w.g().setBackColor(1, 1, Qt::red);
    w.g().setBackColor(1, 2, Qt::red);
    EXPECT_EQ(w.g().backColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(w.g().backColor(1, 2), QColor(Qt::red));
    // Puts the subtotal colour back by hand, so that the closing check can expect it in column 1
    // again.
    w.g().setBackColor(1, 1, subTotalRowColor());
    w.g().setBackColor(1, 2, subTotalRowColor());
    // Row -1 stands for the whole column: the blue shows in the marked row 1 as well as in the
    // unmarked row 3.
    w.g().setBackColor(3, -1, Qt::blue);
    EXPECT_EQ(w.g().backColor(3, 1), QColor(Qt::blue));
    EXPECT_EQ(w.g().backColor(3, 3), QColor(Qt::blue));
    // Setting an invalid colour must not bring the mark's colour back in column 3. The check after
    // it expects row 1 to look there like the unmarked row 3, while bold and lock are still those
    // of the mark.
    w.g().setBackColor(3, -1, QColor());
    check("after later settings", w.g().backColor(3, 3));
}

TEST(SpreadTotals, ColumnSumAndTotalStrip) {
    GridWindow main(3);
    main.fill({{"x", "1"}, {"y", "2"}});
    main.g().setColHidden(3, true);
    main.g().setColWidth(2, 12);
    // The strip begins with one column; setupTotalSheet has to bring it to the three of the main
    // grid and take over hidden columns and widths, which are therefore set before the call.
    GridWindow strip(1, 1, "FrmStrip");
    setupTotalSheet(strip.g(), main.g(), 1);
    EXPECT_EQ(strip.g().maxCols(), 3);
    EXPECT_TRUE(strip.g().colHidden(3));
    EXPECT_FALSE(strip.g().colHidden(2));
    EXPECT_DOUBLE_EQ(strip.g().colWidth(2), 12);
    EXPECT_EQ(strip.g().getText(1, 1), "[합 계]");
    EXPECT_EQ(strip.g().backColor(2, 1), totalRowColor());
    setColumnSumFormula(main.g(), 2, 3);
    // The formula names row before column, while the grid's own calls take the column first. It
    // stands in row 1 of column 3 and adds rows 1 and 2 of column 2, 1 + 2 = 3; row 2 of column 3
    // stays empty.
    EXPECT_EQ(main.g().formula(3, 1), "SUM(R1C2:R2C2)");
    EXPECT_EQ(main.g().getText(3, 1), "3");
    EXPECT_EQ(main.g().getText(3, 2), "");
}

TEST(SpreadTotals, ValueNoticeFollowsEachChangeOfTheWatchedSum) {
    GridWindow w(3);
    w.fill({{"x", "1"}, {"y", "2"}});
    std::vector<double> seen;
    QObject::connect(&w.g(), &SpreadGrid::valueNotice, [&](int col, int row) {
        EXPECT_EQ(col, 3);
        EXPECT_EQ(row, 1);
        // Read inside the handler, so the test also requires that the cell already holds its new
        // value when the notice arrives.
        seen.push_back(w.g().getNumber(3, 1));
    });
    // The watch is set before the formula, so the first result, 3, is itself a change that gives a
    // notice.
    w.g().setValueNotice(3, 1);
    setColumnSumFormula(w.g(), 2, 3);
    EXPECT_EQ(seen, std::vector<double>{3});
    w.g().setText(2, 2, "5");  // a summed cell changes: the sum follows
    EXPECT_EQ(seen, (std::vector<double>{3, 6}));
    w.g().setText(1, 2, "z");  // a cell outside the sum: no notice
    w.g().setText(2, 2, "5");  // the same value: no notice
    EXPECT_EQ(seen.size(), 2u);
    w.g().setRedraw(false);  // while drawing is off the notice comes with the new value
    w.g().setText(2, 1, "10");
    w.g().setRedraw(true);
    ASSERT_FALSE(seen.empty());
    // Looks at the last value alone, 10 + 5 = 15, and leaves open how many notices come while
    // drawing is off.
    EXPECT_EQ(seen.back(), 15);
    // Column 0, row 0 ends the watch: the sum changes once more below, yet no notice may come.
    w.g().setValueNotice(0, 0);
    const size_t before = seen.size();
    w.g().setText(2, 1, "20");
    EXPECT_EQ(seen.size(), before);
}

TEST(SpreadTotals, TwoWatchedSumsEachReportTheirOwnChange) {
    GridWindow w(5);
    w.fill({{"x", "1", "10"}, {"y", "2", "20"}});
    std::vector<std::pair<int, double>> seen;
    QObject::connect(&w.g(), &SpreadGrid::valueNotice,
                     [&](int col, int row) { seen.emplace_back(col, w.g().getNumber(col, row)); });
    // setValueNotice replaces whatever was watched, addValueNotice adds a cell to it. The order
    // matters: the other way round the first cell added would be dropped.
    w.g().setValueNotice(4, 1);
    w.g().addValueNotice(5, 1);
    setColumnSumFormula(w.g(), 2, 4);
    setColumnSumFormula(w.g(), 3, 5);
    // Drops the notices that entering the two formulas gave, so that what follows holds the later
    // changes alone.
    seen.clear();
    // Column 5 becomes 10 + 25 = 35. Column 4 does not depend on this cell and must stay silent.
    w.g().setText(3, 2, "25");  // only the second sum changes
    EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{5, 35}}));
    w.g().setText(2, 1, "4");
    EXPECT_EQ(seen.back(), (std::pair<int, double>{4, 6}));
    w.g().setValueNotice(4, 1);  // one cell again: the second is no longer watched
    seen.clear();
    w.g().setText(3, 2, "30");
    EXPECT_TRUE(seen.empty());
}

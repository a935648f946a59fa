// The grid through its public API and through keys and clicks.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "GridFixture.h"
#include "common/Colors.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadTotals.h"
#include "support/GridMouse.h"

// getText() gives the formatted text and getValue() the plain number, already rounded to the
// cell's decimals when it came in as text: 1234.567 is kept as 1234.57. Commas in the input are
// accepted.
TEST(SpreadGrid, NumberCellsKeepBoundsAndDecimals) {
    GridWindow w(3, 3);
    setNumberCell(w.g(), 1, 2, true);
    struct Case {
        QString typed, shown, value;
    } cases[] = {
        {"1234.567", "1,234.57", "1234.57"},
        {"-999999999999", "-999,999,999,999.00", "-999999999999"},
        {"999999999999", "999,999,999,999.00", "999999999999"},
        {"1,500", "1,500.00", "1500"},
        {"0", "0.00", "0"},
    };
    for (const Case& c : cases) {
        w.g().setText(1, 1, c.typed);
        EXPECT_EQ(w.g().getText(1, 1), c.shown) << c.typed.toStdString();
        EXPECT_EQ(w.g().getValue(1, 1), c.value) << c.typed.toStdString();
    }
    w.g().setText(1, 2, "5");
    // One past either bound, or no number at all, leaves the earlier 5 in place; the cell is
    // neither emptied nor cut to the bound.
    for (const char* refused : {"1000000000000", "-1000000000000", "abc"}) {
        w.g().setText(1, 2, refused);
        EXPECT_EQ(w.g().getText(1, 2), "5.00") << refused;
    }
    setPercentCell(w.g(), 2, 0, false);
    // Text given to a percent cell counts in percent, so 25 is shown as 25% and getNumber()
    // returns the fraction 0.25.
    w.g().setText(2, 1, "25");
    EXPECT_EQ(w.g().getText(2, 1), "25%");
    EXPECT_DOUBLE_EQ(w.g().getNumber(2, 1), 0.25);
    setIntegerColumn(w.g(), 3, false);
    w.g().setText(3, 1, "12345");
    EXPECT_EQ(w.g().getText(3, 1), "12345");
}

TEST(SpreadGrid, TypingReplacesTheCellAndReportsEditBeginAndEnd) {
    // (kept past the window: closing it ends the edit open on the next cell)
    std::vector<std::tuple<int, int, int, bool>> edits;
    std::vector<std::pair<int, int>> changes;
    GridWindow w(3, 2);
    commonSpreadDesign(w.g(), false, false, true, false, true);
    setNumberCell(w.g(), 2, 1, true);
    w.g().setText(2, 1, "7");
    // The slots are connected after the cell got its 7, so the lists hold only what typing causes.
    QObject::connect(w.grid, &SpreadGrid::editMode,
                     [&](int c, int r, int m, bool ch) { edits.emplace_back(c, r, m, ch); });
    QObject::connect(w.grid, &SpreadGrid::changed, [&](int c, int r) { changes.emplace_back(c, r); });
    w.g().setActiveCell(2, 1);
    w.type("42.5");
    // The first key replaces the old content. Had it been added to the 7, the text would not be
    // 42.5.
    EXPECT_EQ(w.g().getText(2, 1), "42.5");
    // At least two, since the cell the cursor moves on to may open an edit of its own. The first
    // report has mode 1 and no change, the second mode 0 with the change flag set.
    ASSERT_GE(edits.size(), 2u);
    EXPECT_EQ(edits[0], std::make_tuple(2, 1, 1, false));
    EXPECT_EQ(edits[1], std::make_tuple(2, 1, 0, true));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(2, 1));
    // Enter moved the cursor one cell on
    EXPECT_EQ(w.g().activeCol(), 3);
}

TEST(SpreadGrid, LockedCellsRefuseTyping) {
    GridWindow w(2, 2);
    lockSpreadColumn(w.g(), 1, true, true);
    // The lock stops typing, not the program: setText() still writes into the locked column.
    w.g().setText(1, 1, "keep");
    w.g().setActiveCell(1, 1);
    w.type("x");
    EXPECT_EQ(w.g().getText(1, 1), "keep");
    EXPECT_EQ(w.g().backColor(1, 2), lockedBackColor());
    // The last argument switches the lock itself. Unlocking a column also gives its cells back
    // their white background, unlike the row below.
    lockSpreadColumn(w.g(), 1, true, false);
    EXPECT_EQ(w.g().backColor(1, 2), QColor(255, 255, 255));
    lockSpreadRow(w.g(), 2, true, true);
    lockSpreadRow(w.g(), 2, true, false);
    EXPECT_FALSE(w.g().isLocked(2, 2));
    EXPECT_EQ(w.g().backColor(2, 2), lockedBackColor());  // unlocking a row keeps its colour
}

TEST(SpreadGrid, LeaveCellCanCancelAndRedirectTheMove) {
    GridWindow w(4, 3);
    w.g().setActiveCell(1, 1);
    // The handler moves the cursor itself while the first move is still being decided, so
    // cancelling must drop only the move to column 2 and keep the new place. A signal raised by
    // the inner move would carry column 4, so the handler cannot call itself without end.
    QObject::connect(w.grid, &SpreadGrid::leaveCell, [&](int, int, int nc, int nr, bool& cancel) {
        if (nc == 2) {
            cancel = true;
            w.g().setActiveCell(4, nr);
        }
    });
    w.key(Qt::Key_Right);
    EXPECT_EQ(w.g().activeCol(), 4);
    EXPECT_EQ(w.g().activeRow(), 1);
    // Moving down from column 4 does not meet the condition, so the cursor moves as usual and the
    // earlier cancel has left nothing behind.
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.g().activeRow(), 2);
}

TEST(SpreadGrid, RowFormulasFollowEdits) {
    GridWindow w(33, 2);
    commonSpreadDesign(w.g(), false, false, false, false, false);
    for (int c : {30, 31, 32, 33}) setNumberCell(w.g(), c, 0, true);
    // Row -1 sets the formula for the whole column, and each row reads its own cells through RC30
    // to RC32. Row 1 gives 1000 + 100 - 50 = 1050, while row 2 has no input and shows 0.
    w.g().setFormula(33, -1, "RC30+RC31-RC32");
    w.g().setText(30, 1, "1000");
    w.g().setText(31, 1, "100");
    w.g().setText(32, 1, "50");
    EXPECT_EQ(w.g().getText(33, 1), "1,050");
    w.g().setActiveCell(31, 1);
    // Typing must recalculate just as setText() does: 1000 + 300 - 50 = 1250.
    w.type("300");
    EXPECT_EQ(w.g().getText(33, 1), "1,250");
    EXPECT_EQ(w.g().getText(33, 2), "0");

    // All formulas stand in column 3, row 1. -RC1+R1C2 is -5 + 7 = 2, so the minus binds to the
    // first cell only, and RC[-1]*3 reads column 2, giving 6.
    struct Case {
        const char* formula;
        const char* a;
        const char* b;
        const char* shown;
    } cases[] = {
        {"(RC1+RC2)*2", "30", "20", "100"}, {"RC2/RC1", "4", "1", "0.25"},
        {"RC2/RC1", "0", "1", ""},  // division by zero shows nothing
        {"-RC1+R1C2", "5", "7", "2"},       {"RC[-1]*3", "9", "2", "6"},
    };
    GridWindow v(3, 1);
    v.g().setCellType(3, -1, SpreadCellType::number(2, false));
    for (const Case& c : cases) {
        // One grid serves all cases, so formulas on the column and on the first cell are cleared
        // before the next one is set.
        v.g().setFormula(3, -1, QString());
        v.g().setFormula(1, 1, QString());
        v.g().setFormula(3, 1, c.formula);
        v.g().setText(1, 1, c.a);
        v.g().setText(2, 1, c.b);
        QString expect = QString::fromUtf8(c.shown);
        if (!expect.isEmpty()) expect = QString::number(expect.toDouble(), 'f', 2);
        EXPECT_EQ(v.g().getText(3, 1), expect) << c.formula;
    }
    // removing the formula keeps the value shown
    v.g().setFormula(3, 1, "RC1+RC2");
    // Column 2 still holds the 2 of the last case, so the formula gives 3.00. Once it is removed,
    // the 100 written to column 1 must not make it 102.
    v.g().setText(1, 1, "1");
    v.g().setFormula(3, 1, QString());
    v.g().setText(1, 1, "100");
    EXPECT_EQ(v.g().getText(3, 1), "3.00");
}

TEST(SpreadGrid, TotalRowStaysLastWithItsFormatsAndSumsAfterAUserSort) {
    GridWindow w(3);
    commonSpreadDesign(w.g(), true, true, true, true, true);
    w.fill({{"다", "30"}, {"가", "10"}, {"나", "20"}});
    setNumberCell(w.g(), 2, 0, true);
    addTotalRow(w.g(), 1, true, "[합 계]", totalRowColor());
    setTotalSumFormula(w.g(), 2);
    // The formula sums from row 1 to the row just above the total: 30 + 10 + 20 = 60.
    EXPECT_EQ(w.g().formula(2, 4), "SUM(R1C2:R3C2)");
    EXPECT_EQ(w.g().getText(2, 4), "60");

    // A click on the header sorts the data rows only. The label, colours, locks and bold font must
    // still be on row 4 afterwards.
    clickHeader(w.g(), 1);
    EXPECT_EQ(w.column(1), (QStringList{"가", "나", "다", "[합 계]"}));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(w.g().backColor(c, 4), totalRowColor());
        EXPECT_TRUE(w.g().isLocked(c, 4));
        EXPECT_TRUE(w.g().fontBold(c, 4));
    }
    // a second click sorts the other way, the total row still last
    clickHeader(w.g(), 1);
    EXPECT_EQ(w.column(1), (QStringList{"다", "나", "가", "[합 계]"}));
    // After the second sort row 1 is the one that held 30, so the total becomes 60 - 30 + 35 = 65.
    w.g().setText(2, 1, "35");
    EXPECT_EQ(w.g().getText(2, 4), "65");
    // deleteSpreadRow() takes the row by reference, hence the variable. Row 2 holds 20, so the
    // total falls to 45, and its range must shrink to R1C2:R2C2 as the total row moves up to 3.
    int row = 2;
    deleteSpreadRow(w.g(), row, true, true);
    EXPECT_EQ(w.g().maxRows(), 3);
    EXPECT_EQ(w.g().getText(1, 3), "[합 계]");
    EXPECT_EQ(w.g().formula(2, 3), "SUM(R1C2:R2C2)");
    EXPECT_EQ(w.g().getText(2, 3), "45");
}

TEST(SpreadGrid, EntryRowStaysTheEntryRowAfterASort) {
    GridWindow w(3);
    commonSpreadDesign(w.g(), false, true, true, false, false);
    w.fill({{"b", "2"}, {"a", "1"}, {"", ""}});
    w.g().setPinLastRow(true);
    w.g().setLock(2, 3, true);
    w.g().setText(3, 3, "entry");
    // Both directions are tried, since a blank row could end up last in one of them through the
    // order alone. Its lock and its text in the other columns must stay with it.
    w.g().sortByCol(1, false);
    EXPECT_EQ(w.column(1), (QStringList{"b", "a", ""}));
    w.g().sortByCol(1, true);
    EXPECT_EQ(w.column(1), (QStringList{"a", "b", ""}));
    EXPECT_EQ(w.g().getText(3, 3), "entry");
    EXPECT_TRUE(w.g().isLocked(2, 3));
}

TEST(SpreadGrid, CutAndRestoreTotalRowKeepTheRowAfterReordering) {
    GridWindow w(2);
    w.fill({{"b", "2"}, {"a", "1"}});
    addTotalRow(w.g(), 1, true, "[합 계]", totalRowColor());
    setTotalSumFormula(w.g(), 2);
    // While cut, the total row is gone from the row count, so the sort sees two data rows only.
    // Restoring puts it below them again with its formula (2 + 1 = 3), lock and colour.
    cutTotalRow(w.g());
    EXPECT_EQ(w.g().maxRows(), 2);
    w.g().sortByCol(1, true);
    restoreTotalRow(w.g());
    EXPECT_EQ(w.column(1), (QStringList{"a", "b", "[합 계]"}));
    EXPECT_EQ(w.g().getText(2, 3), "3");
    EXPECT_TRUE(w.g().isLocked(1, 3));
    EXPECT_EQ(w.g().backColor(2, 3), totalRowColor());
}

TEST(SpreadGrid, PresetsSetWhatTheyPromise) {
    TestFolder tf;
    {
        GridWindow w(4, 3);
        commonSpreadDesign(w.g(), true, true, true, true, true);
        EXPECT_EQ(w.g().maxRows(), 0);
        EXPECT_EQ(w.g().getText(0, 0), "No");
        // The header gets its width when the layout runs, so pending events are handled before it
        // is measured.
        QApplication::processEvents();
        EXPECT_GE(w.g().verticalHeader()->width(), w.g().fontMetrics().horizontalAdvance("No"));
        EXPECT_EQ(w.g().operationMode(), SpreadOperation::SingleSelect);
        EXPECT_EQ(w.g().selectBlockOptions(), int(BlockNone));
        EXPECT_TRUE(w.g().userColAction());
        EXPECT_EQ(w.g().selBackColor(), QColor(254, 254, 186));
        // These rows are made after the preset ran, and still come locked and striped: the
        // settings must hold for rows added later, not only for those present at the time.
        w.g().setMaxRows(2);
        EXPECT_TRUE(w.g().isLocked(3, 2));
        EXPECT_EQ(w.g().backColor(1, 1), QColor(255, 255, 255));
        EXPECT_EQ(w.g().backColor(1, 2), QColor(243, 249, 251));
    }
    {
        GridWindow w(4, 3);
        w.g().setSelectBlockOptions(BlockRows);
        // Read before the preset runs, to show that the header colour stays untouched while the
        // colour scheme is off.
        QColor before = w.g().shadowColor();
        commonSpreadDesign(w.g(), false, false, false, false, false);
        EXPECT_EQ(w.g().maxRows(), 3);
        EXPECT_EQ(w.g().getText(0, 0), "");
        EXPECT_FALSE(w.g().isLocked(1, 1));
        EXPECT_EQ(w.g().selectBlockOptions(), int(BlockRows));
        EXPECT_TRUE(w.g().editModePermanent());
        EXPECT_EQ(w.g().shadowColor(), before);  // UseColorScheme off
    }
    appState().options.useColorScheme.set(true);
    // With the scheme on, a head colour of 0 is not taken as black: the header gets the preset's
    // own colour.
    appState().options.spreadHeadColor.set(0);
    {
        GridWindow w(4, 3);
        listSpreadDesign(w.g(), 2, true, true);
        EXPECT_EQ(w.g().shadowColor(), QColor(185, 220, 185));
        EXPECT_EQ(w.g().shadowText(), QColor(3, 55, 6));
        EXPECT_EQ(w.g().selBackColor(), QColor(0, 80, 250));
        EXPECT_EQ(w.g().getText(0, 0), "No");
        w.g().setMaxRows(2);
        // The column named in the call, 2, is the one left open for editing; the others are
        // locked.
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(w.g().isLocked(c, 1), c != 2) << c;
    }
    // Three different components, so red and blue swapped on the way through the stored number
    // would show up as 30, 20, 10.
    appState().options.spreadHeadColor.set(bgrFromColor(QColor(10, 20, 30)));
    GridWindow w(2, 1);
    commonSpreadDesign(w.g(), true, false, false, false, false);
    EXPECT_EQ(w.g().shadowColor(), QColor(10, 20, 30));
}

TEST(SpreadGrid, DeleteSpreadRowTakesTheActiveRowAndShrinks) {
    GridWindow w(2);
    RecordingPresenter rp;
    w.fill({{"a"}, {"b"}, {"c"}, {""}, {""}});
    w.g().setActiveCell(1, 2);
    // -2 asks for the active row, and the row really deleted is written back, here 2.
    int row = -2;
    deleteSpreadRow(w.g(), row, true, true);
    EXPECT_EQ(row, 2);
    // Besides the deleted row, the two blank rows at the end go too, so five rows become two.
    EXPECT_EQ(w.column(1), (QStringList{"a", "c"}));
    ASSERT_EQ(rp.entries.size(), 1u);
    EXPECT_EQ(rp.entries[0].kind, "float");
    EXPECT_EQ(rp.entries[0].text, "자료를 삭제하였습니다.");
    row = 1;
    // With both flags off the row count stays at 2: the row below moves up and a blank one is left
    // at the end.
    deleteSpreadRow(w.g(), row, false, false);
    EXPECT_EQ(w.column(1), (QStringList{"c", ""}));
}

TEST(SpreadGrid, SearchesRowsAndColumnsAndMergeRuns) {
    GridWindow w(3);
    w.fill({{"A", "x", "apple"}, {"A", "y", "pear"}, {"B", "y", "Apple pie"}, {"B", "y", ""}});
    // Both searches begin after the given start and -1 means to the end. From 0 the word is found
    // in column 3; from 3 nothing is left to look at, and -1 is returned.
    EXPECT_EQ(w.g().searchRow(1, 0, -1, "apple", true), 3);
    EXPECT_EQ(w.g().searchRow(1, 3, -1, "apple", true), -1);
    // Without the exact flag, part of the text is enough and case does not matter, so "Apple pie"
    // in row 3 matches. With it, the same search finds nothing.
    EXPECT_EQ(w.g().searchCol(3, 1, -1, "apple", false), 3);
    EXPECT_EQ(w.g().searchCol(3, 1, -1, "apple", true), -1);
    w.g().setColMerge(2, SpreadMerge::Restricted);
    int first = 0, last = 0;
    // Column 2 holds "y" in rows 2 to 4, but a restricted merge may not cross a change in the
    // column to its left, where A turns to B between rows 2 and 3.
    getMergeRowRange(w.g(), 3, 2, first, last);
    EXPECT_EQ(first, 3);  // row 2 has "y" but its left neighbour differs
    EXPECT_EQ(last, 4);
    getMergeRowRange(w.g(), 1, 1, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
}

TEST(SpreadGrid, InsertAndMoveRowsKeepRowData) {
    GridWindow w(2);
    w.fill({{"1"}, {"2"}, {"3"}});
    w.g().setCellTag(0, 2, "subtot");
    // insertRows() keeps the number of rows and pushes the last one out. The extra blank row is
    // there to be lost in place of the "3".
    w.g().setMaxRows(4);
    w.g().insertRows(2, 1);
    EXPECT_EQ(w.column(1), (QStringList{"1", "", "2", "3"}));
    // The tag set on row 2 moves down to 3 with its row.
    EXPECT_EQ(w.g().cellTag(0, 3), "subtot");
    // The target is the row to land in front of, counted before the move, so 5 in a grid of four
    // rows means the end.
    w.g().moveRows(1, 1, 5);
    EXPECT_EQ(w.column(1), (QStringList{"", "2", "3", "1"}));
    w.g().setRowHiddenFlag(2, true);
    w.g().sortByCol(1, true);
    EXPECT_EQ(w.column(1), (QStringList{"1", "2", "3", ""}));
    // isRowHidden() is Qt's own and counts from 0, so 1 means the grid's row 2, the one holding
    // "2".
    EXPECT_TRUE(w.g().isRowHidden(1));  // the hidden row went with its data
}

TEST(SpreadGrid, HeaderRowsSpansAndCheckBoxes) {
    GridWindow w(3, 2);
    w.g().setColHeaderRows(2);
    w.g().setHeaderText(1, 0, "금액");
    w.g().addHeaderSpan(1, 0, 2, 1);
    // Row 0 is the header for setText() and getText() as well, so this replaces the header text
    // set above.
    w.g().setText(1, 0, "top");
    EXPECT_EQ(w.g().headerText(1, 0), "top");
    EXPECT_EQ(w.g().getText(1, 0), "top");
    EXPECT_GT(w.g().horizontalHeader()->height(), 30);
    w.g().setCellType(3, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    std::vector<int> clicks;
    QObject::connect(w.grid, &SpreadGrid::buttonClicked, [&](int, int, int d) { clicks.push_back(d); });
    w.g().setActiveCell(3, 1);
    w.key(Qt::Key_Space);
    // A checked box holds "1" and an unchecked one an empty text, not "0", while the signal
    // reports 1 and 0.
    EXPECT_EQ(w.g().getText(3, 1), "1");
    // The model counts rows before columns and both from 0, so (0, 2) is the check box in column
    // 3, row 1.
    QRect r = w.g().visualRect(w.g().model()->index(0, 2));
    QTest::mouseClick(w.g().viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.g().getText(3, 1), "");
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
}

TEST(SpreadGrid, RowCellsAtOnceAsCellByCell) {
    // row 1 filled cell by cell, row 2 at once from the same values: every cell alike
    GridWindow w(6, 2);
    setNumberCell(w.g(), 2, 2, true);
    setNumberCell(w.g(), 3, 0, true);
    setNumberCell(w.g(), 5, 0, true);
    setNumberCell(w.g(), 6, 2, true);
    w.g().setFormula(6, -1, "RC2+RC3");
    for (int r : {1, 2}) w.g().setText(4, r, QStringLiteral("kept"));
    const QVariant cells[] = {QVariant(), QStringLiteral("이름"), 1234.567,           QStringLiteral("1,500"),
                              QVariant(), QStringLiteral("abc"),  QStringLiteral("9")};
    // The array is indexed by column number, so entry 0 is never used. An invalid entry means
    // leave the cell alone and is skipped here, as setRowCells() must do by itself.
    for (int c = 1; c <= 6; ++c) {
        const QVariant& v = cells[c];
        if (!v.isValid()) continue;
        // A double goes through setValue() and a text through setText(), because the two differ:
        // the number keeps its digits beyond the cell's decimals, while a text is rounded.
        if (v.typeId() == QMetaType::Double)
            w.g().setValue(c, 1, v.toDouble());
        else
            w.g().setText(c, 1, v.toString());
    }
    // a cell past the last column asked for is left alone
    w.g().setRowCells(2, cells, 5);
    // Column 6 is compared too: the call stopped at 5, so the "9" in the array must not replace
    // its formula's result.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(w.g().getText(c, 2), w.g().getText(c, 1)) << c;
        EXPECT_EQ(w.g().getValue(c, 2), w.g().getValue(c, 1)) << c;
    }
    EXPECT_EQ(w.g().getText(1, 2), QStringLiteral("이름"));
    // The cell shows two decimals but keeps 1234.567. The formula works from that value, 1234.567
    // + 1500 = 2734.567, and rounds only what it shows.
    EXPECT_EQ(w.g().getValue(2, 2), QStringLiteral("1234.567"));
    EXPECT_EQ(w.g().getText(4, 2), QStringLiteral("kept"));  // invalid: as it was
    EXPECT_EQ(w.g().getText(5, 2), QString());               // a number column refuses "abc"
    // the row's formula reads the new values
    EXPECT_EQ(w.g().getText(6, 2), QStringLiteral("2,734.57"));
    // a row outside the grid, and columns beyond it, change nothing
    w.g().setRowCells(3, cells, 6);
    // Eight values for six columns: those that fit are written and the rest dropped, without the
    // grid growing.
    const QVariant wide[] = {QVariant(), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
    w.g().setRowCells(1, wide, 8);
    EXPECT_EQ(w.g().maxRows(), 2);
    EXPECT_EQ(w.g().getValue(5, 1), QStringLiteral("5"));
}

TEST(SpreadGrid, RowCellsAtOnceTakeEachCellsOwnTypeAndFormula) {
    // the types set on a row and on one cell, a length limit and a cell's own formula: the row
    // written at once ends as the same row written cell by cell
    GridWindow w(5, 4);
    // The type is set for the whole column and cuts texts to three characters.
    w.g().setCellType(1, -1, SpreadCellType::edit(3));
    setNumberCell(w.g(), 4, 0, true);
    // Rows 2 and 4 get the same mix: a number type across the row, and one cell in it with a type
    // of its own, which must win. Rows 1 and 3 have only the column types.
    for (int r : {2, 4}) {
        w.g().setCellType(-1, r, SpreadCellType::number(1, true));  // the whole row numbers
        w.g().setCellType(2, r, SpreadCellType::edit());            // but this one cell
    }
    for (int r = 1; r <= 4; ++r) w.g().setFormula(5, r, QStringLiteral("RC3*2"));
    const QVariant cells[] = {QVariant(),
                              QStringLiteral("가나다라마"),
                              QStringLiteral("1,234"),
                              QStringLiteral("1,234.56"),
                              QStringLiteral(" "),
                              9.0};
    // Rows 1 and 2 are the model, written cell by cell. Rows 3 and 4 get the same values at once,
    // so each is compared with the row two above it.
    for (int r : {1, 2}) {
        for (int c = 1; c <= 5; ++c)
            if (cells[c].typeId() == QMetaType::Double)
                w.g().setValue(c, r, cells[c].toDouble());
            else
                w.g().setText(c, r, cells[c].toString());
    }
    w.g().setRowCells(3, cells, 5);
    w.g().setRowCells(4, cells, 5);
    for (int c = 1; c <= 5; ++c) {
        for (int r : {3, 4}) {
            EXPECT_EQ(w.g().getText(c, r), w.g().getText(c, r - 2)) << c << " " << r;
            EXPECT_EQ(w.g().getValue(c, r), w.g().getValue(c, r - 2)) << c << " " << r;
        }
    }
    EXPECT_EQ(w.g().getText(1, 3), QStringLiteral("가나다"));    // cut to its length
    EXPECT_EQ(w.g().getText(2, 3), QStringLiteral("1,234"));     // a text cell
    EXPECT_EQ(w.g().getText(2, 4), QStringLiteral("1,234"));     // its own type in a number row
    EXPECT_EQ(w.g().getValue(3, 4), QStringLiteral("1234.6"));   // rounded by the row's type
    EXPECT_EQ(w.g().getText(4, 3), QString());                   // a blank number is no value
    // The 9.0 given for column 5 does not stay, because the cell's formula decides. In row 3 the
    // text 1,234.56 is read as a number and doubled.
    EXPECT_EQ(w.g().getValue(5, 3), QStringLiteral("2469.12"));  // the cell's formula worked out
    // The row's number type has already rounded column 3 to 1234.6, and the formula doubles that
    // value, not the 1,234.56 passed in.
    EXPECT_EQ(w.g().getValue(5, 4), QStringLiteral("2469.2"));
}

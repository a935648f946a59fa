// The grouped tabs through the window: captions, the tab switch, option handlers, sorts.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "../stock/ScreenGrab.h"
#include "GroupedFixture.h"
#include "SalesWindowFixture.h"
#include "common/LayoutFile.h"
#include "support/GridMouse.h"

// Drives the sales window by clicks, tab switches and header drags over a small seeded book, and
// checks what reaches the grids, captions, stored settings and layout file. The fixture adds the
// grouped books to those of its base, and the tests make their own window, so an app option a test
// needs is set before open(). Tabs count from 0, while a sheet's data rows and columns count from
// 1, with row 0 as the header. Switching to an empty tab queries it, so toTab() often fills a grid
// by itself, and query() asks again for the tab shown. Resetting w and opening again shows what
// was stored.
struct GroupedWindowTest : SalesWindowTest {
    void SetUp() override {
        SalesWindowTest::SetUp();
        seedGroupedBooks();
    }
    SpreadGrid& sheet(int tab) { return *w->grid(tab); }
    void toTab(int tab) { w->SSTab1->setCurrentIndex(tab); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Counts the total rows over the whole grid instead of looking only at the last one, so a
    // second total, or one that a sort moved into the middle, is noticed.
    int totalRows(SpreadGrid& s, int col) {
        int n = 0;
        for (int r = 1; r <= s.maxRows(); ++r) n += s.getText(col, r) == QStringLiteral("[합 계]");
        return n;
    }
};

TEST_F(GroupedWindowTest, CaptionsFollowTheTabOnBothSides) {
    open();
    // Tab 7 is among these although it is hidden, as its caption is set all the same. Tab 6 has a
    // caption without the ending and is checked by itself.
    for (int i : {0, 2, 3, 4, 5, 7})
        EXPECT_TRUE(w->SSTab1->tabText(i).endsWith(QStringLiteral(" 매출"))) << i;
    EXPECT_EQ(w->SSTab1->tabText(6), QStringLiteral("소분류/거래처별"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("일자별 매출 현황"));
    EXPECT_TRUE(w->SSTab1->isTabVisible(2) && w->SSTab1->isTabVisible(6));
    EXPECT_FALSE(w->SSTab1->isTabVisible(7));
    toTab(5);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("소분류별 매출현황"));
    toTab(6);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("소분류/거래처별 매출현황"));
    toTab(0);
    // Going back to tab 0 gives the title without the inner space, unlike the title the window
    // opened with, so the two strings for the same tab differ on purpose here.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("일자별 매출현황"));
    w.reset();
    // The argument 0 opens the purchase side, whose captions end in 매입 and whose query button has
    // its own colour.
    open(0);
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("업체별 매입"));
    EXPECT_TRUE(w->btnQuery->styleSheet().contains(QStringLiteral("rgb(251, 233, 199)")));
}

TEST_F(GroupedWindowTest, ASwitchQueriesOnlyAnEmptyTab) {
    open();
    toTab(2);
    SpreadGrid& s = sheet(2);
    ASSERT_EQ(s.maxRows(), 6);
    EXPECT_EQ(s.getText(2, 6), QStringLiteral("[합 계]"));
    // a filled tab keeps its rows from the older filters
    w->hmDate->setText1(QStringLiteral("2025-12-01"));
    // The period now starts in December, but tab 2 has rows, so leaving it and coming back must
    // not query again.
    toTab(0);
    toTab(2);
    EXPECT_EQ(s.maxRows(), 6);
    // a tab whose query found nothing queries again, with its notice
    w->hmDate->setText1(QStringLiteral("2024-01-01"));
    w->hmDate->setText2(QStringLiteral("2024-01-31"));
    // Taken after both dates are set, so that only the notices of the queries below are counted.
    const int before = floats();
    toTab(3);
    EXPECT_EQ(sheet(3).maxRows(), 0);
    EXPECT_EQ(floats(), before + 1);
    // Tab 2 still has its rows and passes without a query or a notice. The second notice can
    // therefore only come from tab 3, which was left empty.
    toTab(2);
    toTab(3);
    EXPECT_EQ(floats(), before + 2);
}

// A failing read on any tab: one box naming that tab's step, its grid empty, and the focus where
// the tab was chosen or the query asked.
TEST_F(GroupedWindowTest, EveryTabsFailingReadNamesItsStepAndLeavesTheFocus) {
    open();
    // Fills tab 0 while the table still exists. The empty grid expected of it at the end then
    // means that a failed read cleared real rows.
    query();
    ASSERT_GT(sheet(0).maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE sale RENAME TO sale_gone"));
    // The step's name counts sheets from 1: tab 3 must report Refresh_4Sheet. A failed ASSERT in
    // here leaves only the lambda, so the loop below goes on to the next tab.
    auto toldOnce = [this](int tab) {
        ASSERT_EQ(rec.entries.size(), 1u) << tab;
        EXPECT_TRUE(rec.lastText().contains(
            QStringLiteral(" in procedure Refresh_%1Sheet of Form FrmRPT_sales").arg(tab + 1)))
            << rec.lastText().toStdString();
        EXPECT_EQ(sheet(tab).maxRows(), 0) << tab;
    };
    // Starts at 1 because tab 0 is already the current one, and setting the same index again gives
    // no tab switch and so no query.
    for (int tab = 1; tab < FrmRPT_sales::kTabs; ++tab) {
        if (!w->SSTab1->isTabVisible(tab)) continue;
        w->SSTab1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->SSTab1);
        // Emptied for each tab, so that the single entry expected is the box of this tab's read.
        rec.clear();
        toTab(tab);
        toldOnce(tab);
        EXPECT_EQ(QApplication::focusWidget(), w->SSTab1) << tab;
    }
    // Tab 0 still has the rows read before the rename, so it is the query() below, not this
    // switch, that brings on its failing read.
    toTab(0);
    w->hmDate->setFocus();
    QWidget* asked = QApplication::focusWidget();
    // The date control may pass the focus to a field inside it, so the widget that really has it
    // is remembered and compared later.
    ASSERT_TRUE(asked && (asked == w->hmDate || w->hmDate->isAncestorOf(asked)));
    rec.clear();
    query();
    toldOnce(0);
    EXPECT_EQ(QApplication::focusWidget(), asked);
    exec(QStringLiteral("ALTER TABLE sale_gone RENAME TO sale"));
}

TEST_F(GroupedWindowTest, OptionsStoreAndQueryOnlyWhileVisible) {
    // Built by hand without open(), so the option is clicked while the window is not on the
    // screen: nothing may be stored and no query may run.
    w = std::make_unique<FrmRPT_sales>();
    w->InitForm(1);
    click(w->chkHideSaleStop);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("담당별매출_거래중지숨김")),
              QString());
    EXPECT_EQ(sheet(3).maxRows(), 0);
    w.reset();
    open();
    toTab(2);
    choose(w->cmb3SUMType, 1);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("업체별매출집계방법")),
              QStringLiteral("1"));
    SpreadGrid& s = sheet(2);
    // Mode 1 lists products, so the product column 4 is shown and the day column 7, which mode 2
    // fills, stays hidden.
    EXPECT_FALSE(s.colHidden(4));
    EXPECT_TRUE(s.colHidden(7));
    EXPECT_EQ(s.getText(4, 1), QStringLiteral("볼펜"));
    toTab(3);
    click(w->chkHideSaleStop);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("담당별매출_거래중지숨김")),
              QStringLiteral("1"));
    EXPECT_EQ(sheet(3).getText(3, 1), QStringLiteral("전체"));
    // the sort options' labels of the class and group tabs
    const struct {
        QRadioButton* option;
        const char* label;
    } sorts[] = {{w->opt6Sort[0], "정렬:"}, {w->opt7Sort[0], "소분류 정렬:"}, {w->opt8Sort[0], "정렬:"}};
    for (const auto& s : sorts) {
        // Only labels directly in the option's own parent count, and the whole list is compared,
        // so a missing label fails as well as a second one.
        QStringList labels;
        for (QLabel* l : s.option->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            labels << l->text();
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(s.label)}) << s.label;
    }
}

// The rows are written into the grid as the lines are read: every mode gives its data rows, the
// subtotal after each run that has one and the one total row, with the sums of the lines.
TEST_F(GroupedWindowTest, PerCustomerRowsSubtotalsAndTotalInTheGrid) {
    // The shape has one entry for each grid row: the text of column col for a data row, S for a
    // subtotal, T for the last row. A subtotalRow of 0 means that no subtotal is checked. In mode
    // 0 without provisional sales even K1's two rows get no subtotal. In "per product", 볼펜 and 연필
    // are one customer's rows with their subtotal of 1700 in row 3, while the single 새우깡 and 사이다
    // rows near the end get none because oneLine is 0.
    struct Case {
        const char* name;
        int mode;
        bool provisional;
        int oneLine;
        int col;
        QStringList shape;
        int subtotalRow;
        double subtotalSupply;
    } cases[] = {
        {"no subtotal", 0, false, 0, 1, {"K4", "K1", "K1", "K2", "K3", "T"}, 0, 0},
        {"one-row groups too",
         0,
         true,
         1,
         1,
         {"K4", "S", "K1", "K1", "S", "K2", "S", "K3", "S", "T"},
         2,
         1700},
        {"per product",
         1,
         false,
         0,
         4,
         {"볼펜", "연필", "S", "사이다", "콜라", "새우깡", "S", "새우깡", "사이다", "T"},
         3,
         1700},
        {"per day",
         2,
         false,
         0,
         7,
         {"2026-03-10", "2026-03-11", "S", "2026-03-02", "2026-03-03", "S", "2026-03-02", "2026-03-03", "T"},
         3,
         1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appState().options.useProvisionalSales.set(c.provisional);
        appState().options.showOneLineSubtotal.set(c.oneLine);
        open();
        toTab(2);
        choose(w->cmb3SUMType, c.mode);
        SpreadGrid& s = sheet(2);
        QStringList shape;
        // The last row is written as T whatever its text is, so the count of total rows after this
        // is what proves that it really is the total.
        for (int r = 1; r <= s.maxRows(); ++r)
            shape << (r == s.maxRows()                               ? QStringLiteral("T")
                      : s.getText(2, r) == QStringLiteral("[소 계]") ? QStringLiteral("S")
                                                                     : s.getText(c.col, r));
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(totalRows(s, 2), 1);
        const int last = s.maxRows();
        // The four sums are the same in every case: another grouping may neither lose a line nor
        // add the subtotals in again. 45920 is also what the monthly pivot shows for March.
        EXPECT_DOUBLE_EQ(s.getNumber(8, last), 43);
        EXPECT_DOUBLE_EQ(s.getNumber(9, last), 42200);
        EXPECT_DOUBLE_EQ(s.getNumber(11, last), 600);
        EXPECT_DOUBLE_EQ(s.getNumber(12, last), 45920);
        if (c.subtotalRow > 0) EXPECT_DOUBLE_EQ(s.getNumber(9, c.subtotalRow), c.subtotalSupply);
        w.reset();
    }
}

TEST_F(GroupedWindowTest, EveryGroupedTabsGridShowsItsRowsCellForCell) {
    // the rows are written into the grid as they are made, their cells moved: each data and
    // subtotal row of the grid as the tab's row model has it, the cells a subtotal copies from
    // its group's last row too
    appState().options.useProvisionalSales.set(true);
    open();
    for (int tab :
         {sales::ByCustomer, sales::ByPerson, sales::ByClass, sales::ByClassCustomer, sales::ByGroup}) {
        SCOPED_TRACE(tab);
        toTab(tab);
        query();
        SpreadGrid& s = sheet(tab);
        // The expected rows are built from the same database, filter and options as the window has
        // at this moment, so the filter must not change between query() and here.
        const std::vector<SheetRow> want = groupedRows(
            readGroupedLines(mainDb(), QStringLiteral("sale"), w->currentFilter(), w->groupedOptions(tab)),
            w->sheetRowOptions(tab));
        ASSERT_GE(want.size(), 3u);
        ASSERT_EQ(s.maxRows(), int(want.size()));
        int subtotals = 0;
        // Stops before the last row, the total, which is not compared here. Model row i stands in
        // grid row i + 1, and cells start at 1 as the grid's columns do.
        for (size_t i = 0; i + 1 < want.size(); ++i) {
            const int row = int(i) + 1;
            subtotals += want[i].kind == SheetRowKind::Subtotal;
            for (size_t c = 1; c < want[i].cell.size(); ++c) {
                const RowCell& x = want[i].cell[c];
                // a provisional sale's numbers are shown in parentheses (tested apart)
                if (isNumberCell(x) && want[i].lineKind == 2) continue;
                if (isNumberCell(x))
                    EXPECT_DOUBLE_EQ(s.getNumber(int(c), row), x.number()) << row << "," << c;
                else
                    EXPECT_EQ(s.getText(int(c), row), cellText(x)) << row << "," << c;
            }
        }
        // Without a subtotal in the data the comparison would pass and say nothing about the
        // copied cells.
        EXPECT_GT(subtotals, 0);
    }
}

TEST_F(GroupedWindowTest, SubClassTabsShareTheClassOrder) {
    open();
    toTab(5);
    // The order is chosen on tab 5 and stored under one key. The window opened later shows it on
    // the option of the other sub-class tab, opt7Sort, so both tabs read that key.
    click(w->opt6Sort[1]);
    EXPECT_EQ(getSetting(QStringLiteral("정렬기준"), QStringLiteral("대분류")), QStringLiteral("1"));
    EXPECT_EQ(sheet(5).getText(2, 1), QStringLiteral("가문구"));
    click(w->chkSum);
    EXPECT_TRUE(sheet(5).colHidden(9));
    EXPECT_EQ(sheet(5).getText(6, 1), QStringLiteral("전체"));
    w.reset();
    open();
    EXPECT_TRUE(w->opt7Sort[1]->isChecked());
    EXPECT_TRUE(w->chkSum->isChecked());
    // the summary columns at load too
    EXPECT_TRUE(sheet(5).colHidden(9));
}

TEST_F(GroupedWindowTest, AHeaderSortKeepsOneTotalRowWithTheSameGrandTotal) {
    appState().options.useProvisionalSales.set(true);
    open();
    toTab(6);
    SpreadGrid& s = sheet(6);
    const int rows = s.maxRows();
    // The grand total is read before the sort, from the last row. Sorting by this same column must
    // leave the total row at the end and not place it among the rows by its value.
    const double total = s.getNumber(15, rows);
    clickHeader(s, 15);
    EXPECT_EQ(s.maxRows(), rows);
    EXPECT_EQ(totalRows(s, 1), 1);
    EXPECT_EQ(s.getText(1, rows), QStringLiteral("[합 계]"));
    EXPECT_DOUBLE_EQ(s.getNumber(15, rows), total);
}

TEST_F(GroupedWindowTest, MonthlyPivotColumnsRowSumsAndMeasures) {
    open();
    // Widened before the first switch to tab 4, so that its query already covers four months:
    // columns 5 to 8 are December to March, after four fixed columns.
    w->hmDate->setText1(QStringLiteral("2025-12-01"));
    toTab(4);
    choose(w->cmb5SumType, 2);
    SpreadGrid& s = sheet(4);
    ASSERT_EQ(s.maxCols(), 8);
    EXPECT_EQ(s.getText(5, 0), QStringLiteral("2025-12"));
    EXPECT_EQ(s.getText(8, 0), QStringLiteral("2026-03"));
    EXPECT_EQ(s.getText(2, 0), QStringLiteral("거래처"));
    ASSERT_EQ(s.maxRows(), 5);
    EXPECT_EQ(s.getText(2, 2), QStringLiteral("가나"));
    EXPECT_DOUBLE_EQ(s.getNumber(4, 2), 29500);
    // January has no sale of this customer, so its cell is empty and not 0.
    EXPECT_EQ(s.getText(6, 2), QString());
    EXPECT_EQ(s.getText(2, 5), QStringLiteral("[합 계]"));
    EXPECT_DOUBLE_EQ(s.getNumber(8, 5), 45920);
    // Column 4 sums each row over the months: 50120 is the 45920 of March and 4200 from the
    // earlier ones.
    EXPECT_DOUBLE_EQ(s.getNumber(4, 5), 50120);
    click(w->optAmtType[1]);
    EXPECT_DOUBLE_EQ(s.getNumber(8, 2), 27);
    // the whole period: one row, no total row
    choose(w->cmb5SumType, 0);
    ASSERT_EQ(s.maxRows(), 1);
    EXPECT_EQ(s.getText(2, 1), QStringLiteral("합계"));
}

TEST_F(GroupedWindowTest, SalesScreenshotOfTheGroupedTabs) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    appState().options.useProvisionalSales.set(true);
    open();
    w->hmDate->setText1(QStringLiteral("2025-12-01"));
    const char* const names[] = {"by-customer", "by-person", "monthly", "by-class", "by-class-customer"};
    for (int t = 2; t <= 6; ++t) {
        toTab(t);
        // The names start with tab 2, so tab 4 takes names[2], "monthly".
        ASSERT_TRUE(grabWindowPng(
            w.get(), QDir(dir).filePath(QStringLiteral("analysis-%1.png").arg(QLatin1String(names[t - 2])))));
    }
}

TEST_F(GroupedWindowTest, WidthsAreSavedAtOnceBoundsOnlyWhenMoved) {
    const QString file = layoutFilePath(QStringLiteral("FrmRPT_sales"));
    open();
    toTab(2);
    dragColumnBorder(sheet(2), 2, 260);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));  // before the window closes
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("[sp3List_ColsWidth]")));
    f.close();
    // Closed where it opened: the layout file can be read but has no left value, although a width
    // was saved in it.
    w->close();
    const auto unmoved = readFormPosition(file);
    ASSERT_TRUE(unmoved);
    EXPECT_FALSE(unmoved->left);
    w.reset();
    open();
    QWidget* outer = w->window();
    // The top-level window is moved, since the form itself may sit inside another widget and its
    // own position would then not be the one on the screen.
    outer->move(outer->pos() + QPoint(30, 20));
    w->close();
    const auto moved = readFormPosition(file);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->left);
}

// The shipped-products stock report on the fixture's books: the period's sales lines per product
// and storehouse beside the current stock of the chosen offices.
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <memory>

#include "StockWindowFixture.h"
#include "controls/ucFindBox.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"
#include "reports/stock/FrmRPT_todayInvn.h"

namespace {

// Drives the real report window against the database that the base fixture fills. SetUp adds March
// sales chosen to hit the edge cases, open() shows the window over all offices and storehouses for
// that month, query() presses F5, and rows() turns the grid into short texts that the tests
// compare whole. The window lives in w, so a test may drop and rebuild it. Because the option for
// boxes and the print preview are shared beyond one window, the tests that change them rely on
// TearDown or on their own clean-up to put them back.
struct TodayInvnTest : StockWindowTest {
    using Col = FrmRPT_todayInvn::Col;
    std::unique_ptr<FrmRPT_todayInvn> w;

    void SetUp() override {
        StockWindowTest::SetUp();
        // office 2 ships ciders from storehouse 1 too; a cola line moving money only; a
        // crisps sale and its return netting to 0; the delivery fee is no stock
        slip("sale", QStringLiteral("2026-03-10"), QStringLiteral("P00001"), 2, 200, 2, 1);
        slip("sale", QStringLiteral("2026-03-11"), QStringLiteral("P00002"), 5, 90, 1, 2);
        slip("sale", QStringLiteral("2026-03-11"), QStringLiteral("P00002"), 7, 90, 1, 1);
        // The quantity 7 is used for this one line, so it serves as the key that turns just this
        // sale into the money-only one.
        exec(QStringLiteral("UPDATE sale SET gatype = 1 WHERE qnt = 7"));
        // A money-only line moves no goods, so the 7 pieces go back on the stock of office 1,
        // storehouse 1.
        exec(QStringLiteral(
            "UPDATE invn_real SET qnt = qnt + 7 WHERE ocode = 1 AND scode = 1 AND pcode = 'P00002'"));
        slip("sale", QStringLiteral("2026-03-12"), QStringLiteral("P00003"), 1, 300, 2, 1);
        // The return cancels the sale in quantity, yet the product stays listed with 0 shipped:
        // netting to zero is not the same as having no sales lines.
        slip("sale", QStringLiteral("2026-03-12"), QStringLiteral("P00003"), -1, 300, 2, 1);
        // The fee gets a stock row as well as a sale in the period, so its absence from the
        // expected rows cannot be put down to missing data.
        exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00004', 0)"));
        slip("sale", QStringLiteral("2026-03-12"), QStringLiteral("P00004"), 1, 3000, 1, 1);
    }
    void TearDown() override {
        // The window goes first, while the option and the fixture it was opened on are still in
        // place.
        w.reset();
        appState().options.useBoxes.set(0);
        StockWindowTest::TearDown();
    }
    // Choosing a storehouse already runs a query, so the grid may hold rows when this returns;
    // tests still call query() to check what F5 gives.
    void open() {
        w = std::make_unique<FrmRPT_todayInvn>();
        ASSERT_TRUE(showActive(w.get()));
        setPeriod(w->hmDate, "2026-03-01", "2026-03-31");
        choose(w->hcmbBPlace, 0);
        choose(w->hcmbSHouse, 0);
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    static int c(Col col) { return int(col); }
    // "code/storehouse:shipped/stock" of every row, the total row last.
    QStringList rows() {
        QStringList out;
        // Grid rows count from 1. The total row has neither code nor storehouse, so it reads
        // "/:11/54".
        for (int r = 1; r <= g().maxRows(); ++r)
            out << g().getText(c(Col::Code), r) + '/' + g().getText(c(Col::SCode), r) + ':' +
                       QString::number(g().getNumber(c(Col::Out), r)) + '/' +
                       QString::number(g().getNumber(c(Col::Cur), r));
        return out;
    }
};

TEST_F(TodayInvnTest, OpensOnTodayWithTheUsersOfficeAndStorehouseAndQueriesNothing) {
    // Built by hand because open() would overwrite the period and the choices whose starting
    // values are checked here.
    w = std::make_unique<FrmRPT_todayInvn>();
    ASSERT_TRUE(showActive(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("당일 출고분 재고"));
    EXPECT_EQ(w->hmDate->Text1(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(w->hcmbBPlace->Text2(), QStringLiteral("1"));
    EXPECT_EQ(w->hcmbSHouse->Text2(), QStringLiteral("1"));
    EXPECT_EQ(w->cmbPCls->ListIndex(), 0);
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_TRUE(g().colHidden(c(Col::Boxes)));
}

TEST_F(TodayInvnTest, OverAllOfficesTheStockIsTheSumOfTheirStockRows) {
    open();
    query();
    // ciders: 4 + 2 shipped, stock 36 in office 1 and -2 in office 2; the money-only cola line
    // does not count; the crisps net to 0 shipped; the delivery fee is never listed
    EXPECT_EQ(rows(), (QStringList{"P00003/1:0/5", "P00001/1:6/34", "P00002/2:5/15", "/:11/54"}));
    const int last = g().maxRows();
    EXPECT_EQ(g().getText(c(Col::ClsName), last), QStringLiteral("[합 계]"));
    EXPECT_TRUE(g().fontBold(c(Col::ClsName), last));
    EXPECT_EQ(g().backColor(c(Col::Out), last), totalRowColor());
    // Row 1 is P00003; its norm cell holds a single blank, not an empty text.
    EXPECT_EQ(g().getText(c(Col::Norm), 1), QStringLiteral(" "));
}

TEST_F(TodayInvnTest, FiltersNarrowTheRows) {
    struct Case {
        const char* what;
        std::function<void(FrmRPT_todayInvn&)> set;
        QStringList expected;
    };
    // Only the shipped quantity follows the period: from 03-07 on the ciders drop from 6 to 2
    // while their stock stays 34. With office 1 alone the crisps vanish, since both of their lines
    // belong to office 2, and the total becomes 4 + 5 = 9 shipped and 36 + 15 = 51 in stock.
    const std::vector<Case> cases{
        {"one office",
         [](FrmRPT_todayInvn& f) { choose(f.hcmbBPlace, 1); },
         {"P00001/1:4/36", "P00002/2:5/15", "/:9/51"}},
        {"a later period",
         [](FrmRPT_todayInvn& f) { setPeriod(f.hmDate, "2026-03-07", "2026-03-31"); },
         {"P00003/1:0/5", "P00001/1:2/34", "P00002/2:5/15", "/:7/54"}},
        {"a period turned round",
         [](FrmRPT_todayInvn& f) { setPeriod(f.hmDate, "2026-03-31", "2026-03-01"); },
         {}},
        {"a typed name matched whole",
         [](FrmRPT_todayInvn& f) { f.fbProd->setText(QStringLiteral("콜라")); },
         {"P00002/2:5/15", "/:5/15"}},
        {"a chosen product, the class not applied",
         [](FrmRPT_todayInvn& f) {
             // P00003 belongs to class 01010200, so it would be filtered out here if the class
             // still counted once a product is chosen.
             f.cmbPCls->setListIndex(f.cmbPCls->FindCODE(QStringLiteral("01010100"), false));
             f.fbProd->FindName(QStringLiteral("P00003"));
         },
         {"P00003/1:0/5", "/:0/5"}},
        {"a part of a name", [](FrmRPT_todayInvn& f) { f.fbProd->setText(QStringLiteral("콜")); }, {}},
        {"a location in capitals",
         [](FrmRPT_todayInvn& f) { f.cmbLoadPlace->setCurrentText(QStringLiteral("A-01")); },
         {"P00001/1:6/34", "/:6/34"}},
    };
    for (const Case& k : cases) {
        open();
        k.set(*w);
        // Cleared after the filter is set, since setting one can query by itself; the message
        // looked for below must come from the F5 that follows.
        rec.entries.clear();
        query();
        EXPECT_EQ(rows(), k.expected) << k.what;
        if (k.expected.isEmpty()) EXPECT_TRUE(rec.texts().contains(noResultText())) << k.what;
        // Closes this window before open() builds the next one. The assignment in open() alone
        // would construct the new window while the old one still existed.
        w.reset();
    }
}

TEST_F(TodayInvnTest, ALocationIsComparedWithoutCase) {
    exec(QStringLiteral("UPDATE product_d SET loadplace = 'b-02' WHERE pcode = 'P00002' AND ocode = 1"));
    open();
    // findText compares with case by default, so this finds the lower-case spelling that the
    // window read when it opened.
    const int i = w->cmbLoadPlace->findText(QStringLiteral("b-02"));
    ASSERT_GT(i, 0);
    w->cmbLoadPlace->setCurrentIndex(i);
    // Changed only after the choice is made: the window still holds 'b-02' while the table now
    // says 'B-02', so the row is found only if the query ignores case.
    exec(QStringLiteral("UPDATE product_d SET loadplace = 'B-02' WHERE pcode = 'P00002' AND ocode = 1"));
    query();
    EXPECT_EQ(rows(), (QStringList{"P00002/2:5/15", "/:5/15"}));
}

TEST_F(TodayInvnTest, ANewClassOrStorehouseQueriesAtOnceANewOfficeEmpties) {
    open();
    // No F5 follows here or after the class choice below; the rows must come from the choice
    // itself.
    choose(w->hcmbSHouse, 2);
    EXPECT_EQ(rows(), (QStringList{"P00002/2:5/15", "/:5/15"}));
    // Back to all storehouses, so that the class is the only filter left for the next check.
    choose(w->hcmbSHouse, 0);
    w->cmbPCls->setListIndex(w->cmbPCls->FindCODE(QStringLiteral("01010200"), false));
    EXPECT_EQ(rows(), (QStringList{"P00003/1:0/5", "/:0/5"}));
    // A new office does not query: the old rows are cleared and the grid waits for F5.
    choose(w->hcmbBPlace, 1);
    EXPECT_EQ(g().maxRows(), 0);
}

TEST_F(TodayInvnTest, BoxesAndPiecesOfTheStock) {
    // Set before open() so that the window is built with boxes in use; TearDown sets it back to 0.
    appState().options.useBoxes.set(1);
    open();
    EXPECT_FALSE(g().colHidden(c(Col::Boxes)));
    query();
    const int r = rowOf(g(), c(Col::Code), QStringLiteral("P00001"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(g().getNumber(c(Col::Boxes), r), 2);  // 34 in packs of 12
    // 2 packs of 12 make 24, and 34 - 24 leaves 10 loose pieces.
    EXPECT_EQ(g().getNumber(c(Col::Pieces), r), 10);
    // no pack size: both cells empty
    const int cola = rowOf(g(), c(Col::Code), QStringLiteral("P00002"));
    EXPECT_TRUE(g().getText(c(Col::Boxes), cola).isEmpty());
}

TEST_F(TodayInvnTest, AFailedQueryLeavesAnEmptyGridAndAUsableWindow) {
    open();
    // Fills the grid first, so that the 0 rows after the failure prove the old result was cleared
    // and not merely that nothing was loaded.
    query();
    ASSERT_GT(g().maxRows(), 0);
    // Without its table the query fails in the database itself, and the window has to report that.
    exec(QStringLiteral("ALTER TABLE sale RENAME TO sale_gone"));
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_FALSE(rec.entries.empty());
    exec(QStringLiteral("ALTER TABLE sale_gone RENAME TO sale"));
    query();
    // Three products and the total row, as before the failure.
    EXPECT_EQ(g().maxRows(), 4);
}

TEST_F(TodayInvnTest, PrintsThePeriodAsMonthAndDay) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    open();
    query();
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmRPT_todayInvn"),
                                          [&] { QTest::keyClick(w.get(), Qt::Key_F7); });
    // The window, the shared preview and the print state are released before the first check of
    // the PDF, because a failing ASSERT leaves the test at once and would skip them.
    w.reset();
    releaseFpPreviewInstance();
    resetPrintRun();
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    const PdfWord* head = pdfWordWith(t, QStringLiteral("출고일"));
    ASSERT_NE(head, nullptr);
    // Both sides go through pdfSolid, so the header is compared in one form, however the PDF
    // splits its line into words.
    EXPECT_TRUE(
        pdfSolid(pdfLineOf(t, *head))
            .contains(pdfSolid(QStringLiteral("( 출고일: 03-01 ~ 03-31, [전체 사업장], [전체창고] )"))))
        << pdfLineOf(t, *head).toStdString();
    EXPECT_NE(pdfWordWith(t, QStringLiteral("당일")), nullptr);
    EXPECT_NE(pdfWordWith(t, QStringLiteral("사이다")), nullptr);
}

}  // namespace

// The safety-stock list on the fixture's books: the three list kinds, the target and order
// quantity, corrections in the grid, the purchase order from the hidden grid and its print.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <memory>

#include "StockWindowFixture.h"
#include "controls/DateControls.h"
#include "controls/ucFindBox.h"
#include "grid/GridPrintQueue.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadPrint.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "support/GridMouse.h"
#include "support/GridTyping.h"

namespace {

// Each test starts with an order list whose figures follow from a few known stocks and limits, so
// that the expected order quantities can be worked out by hand.
struct SafeInvnTest : StockWindowTest {
    using Col = FrmRPT_safeInvn::Col;
    std::unique_ptr<FrmRPT_safeInvn> w;

    void SetUp() override {
        StockWindowTest::SetUp();
        // stock: ciders 36 (office 1, storehouse 1), colas 20 (office 1, storehouse 2), crisps 5
        // (office 2); ciders kept at 50 in office 1 only, colas between 10 and 30 in both offices
        safety("P00001", 1, 50, 0);
        safety("P00002", 1, 10, 30);
        safety("P00002", 2, 10, 0);
        // An opener that does nothing keeps the export from starting another program.
        setExcelExportOpener([](const QString&) {});
    }
    void TearDown() override {
        w.reset();
        // The option belongs to the state shared by the whole program and would carry over to the
        // next test if it stayed on.
        appState().options.hideBuyPrice.set(false);
        setExcelExportOpener(nullptr);
        StockWindowTest::TearDown();
    }
    // Sets the limits of one product in one office; a maximum of 0 means that there is none. It
    // only updates, so the product must already have its row for that office.
    static void safety(const char* pcode, int office, double min, double max) {
        exec(QStringLiteral("UPDATE product_d SET safeqnt = ?, safeqntmax = ? WHERE pcode = ? AND ocode = ?"),
             {min, max, QLatin1String(pcode), office});
    }
    void open(int kind) {
        w = std::make_unique<FrmRPT_safeInvn>();
        ASSERT_TRUE(showActive(w.get()));
        choose(w->hcmbBPlace, 0);
        // Setting a combo box to the entry it already shows sends no signal and so starts no
        // query. In that case F5 has to ask for the list.
        if (w->cboMode->currentIndex() == kind)
            QTest::keyClick(w.get(), Qt::Key_F5);
        else
            w->cboMode->setCurrentIndex(kind);  // stores the kind and queries
    }
    SpreadGrid& g() { return *w->spList; }
    static int c(Col col) { return int(col); }
    // "name:target/stock/order" of every data row.
    QStringList rows() {
        QStringList out;
        for (int r = 1; r < g().maxRows(); ++r)
            out << g().getText(c(Col::Name), r) + ':' + g().getText(c(Col::Target), r) + '/' +
                       g().getText(c(Col::Stock), r) + '/' + g().getText(c(Col::Order), r);
        return out;
    }
    // The order sheet has no total row, so unlike rows() this reads up to and including the last
    // row.
    QStringList orderLines() {
        QStringList out;
        const SpreadGrid& p = *w->spOrd;
        for (int r = 1; r <= p.maxRows(); ++r)
            out << p.getText(c(Col::Name), r) + ':' + p.getText(c(Col::Order), r);
        return out;
    }
};

// The order is what the stock lacks to the target: 50 - 36 = 14 ciders and 30 - 20 = 10 colas. The
// first kind lists all products, the second those with a safety quantity, the third those below
// their minimum.
TEST_F(SafeInvnTest, TheListKindsAndTheRefillRule) {
    open(0);
    // a product without safety quantity is listed with no order; a maximum is the target
    EXPECT_EQ(rows(), (QStringList{"사이다:50/36/14", "새우깡:0/5/", "콜라:30/20/10"}));
    w->cboMode->setCurrentIndex(1);
    EXPECT_EQ(rows(), (QStringList{"사이다:50/36/14", "콜라:30/20/10"}));
    w->cboMode->setCurrentIndex(2);
    // colas are above their minimum of 10 although below the target
    EXPECT_EQ(rows(), (QStringList{"사이다:50/36/14"}));
    const int last = g().maxRows();
    EXPECT_EQ(g().getText(c(Col::Code), last), QStringLiteral("[합 계]"));
    EXPECT_EQ(g().getNumber(c(Col::Order), last), 14);
    // Only the ciders are left in this kind: 14 pieces at 100 make 1,400.
    EXPECT_EQ(g().getNumber(c(Col::Amount), last), 1400);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("적정보유미달현황_구분")),
              QStringLiteral("2"));
}

// A new window is built for each stored value, because the kind is read at construction. 3 and -1
// lie outside the entries 0 to 2 and both give 2. No list is queried at that point.
TEST_F(SafeInvnTest, TheStoredKindOpensTheWindowAndOutOfRangeFallsBackToShortages) {
    for (const auto& [stored, index] :
         std::vector<std::pair<QString, int>>{{"1", 1}, {"0", 0}, {"3", 2}, {"-1", 2}}) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("적정보유미달현황_구분"), stored);
        FrmRPT_safeInvn f;
        EXPECT_EQ(f.cboMode->currentIndex(), index) << stored.toStdString();
        EXPECT_EQ(f.spList->maxRows(), 0);
    }
}

TEST_F(SafeInvnTest, OneStorehouseComparesEachStockRowWithItsOfficesMinimum) {
    // colas: 20 in storehouse 2 but 0 in storehouse 1, below the minimum of 10 in both offices
    open(2);
    // The choice of a storehouse alone brings up the new list; no F5 is sent. With 0 colas in
    // storehouse 1 the order is the full target of 30.
    choose(w->hcmbSHouse, 1);
    EXPECT_EQ(rows(), (QStringList{"사이다:50/36/14", "콜라:30/0/30"}));
}

// An edit carries on to the row's amount and the total: 20 x 120 = 2,400 for the ciders, with 10
// colas at 50 a total of 2,900 for 30 pieces.
TEST_F(SafeInvnTest, EditedOrderQuantityAndPriceCarryRowAmountAndTotal) {
    open(1);
    ASSERT_EQ(g().maxRows(), 3);
    typeCell(g(), c(Col::Order), 1, QStringLiteral("20"));
    typeCell(g(), c(Col::Price), 1, QStringLiteral("120"));
    EXPECT_EQ(g().getNumber(c(Col::Amount), 1), 2400);
    EXPECT_EQ(g().getNumber(c(Col::Order), 3), 30);
    EXPECT_EQ(g().getNumber(c(Col::Amount), 3), 2400 + 10 * 50);
    // the other columns and the total row take no input
    typeCell(g(), c(Col::Stock), 1, QStringLiteral("99"));
    EXPECT_EQ(g().getNumber(c(Col::Stock), 1), 36);
    EXPECT_TRUE(g().isLocked(c(Col::Order), 3));
}

// The order sheet is filled from the visible grid with its corrections. Lines with an order of 0
// are left out, and the rest keep the order shown on the screen.
TEST_F(SafeInvnTest, ThePurchaseOrderTakesTheOrderLinesAfterASortAndAfterAnExport) {
    open(0);
    // the crisps get an order typed into their empty cell, the colas are set to 0
    typeCell(g(), c(Col::Order), 2, QStringLiteral("3"));
    typeCell(g(), c(Col::Order), 3, QStringLiteral("0"));
    // The first click sorts upwards and the second downwards, so the typed quantities have to move
    // along with their rows.
    clickHeader(g(), c(Col::Name));
    clickHeader(g(), c(Col::Name));  // descending
    ASSERT_EQ(g().getText(c(Col::Name), 1), QStringLiteral("콜라"));
    w->fillOrderSheet();
    EXPECT_EQ(orderLines(), (QStringList{"새우깡:3", "사이다:14"}));
    EXPECT_TRUE(w->spOrd->isHidden());
    EXPECT_TRUE(w->spOrd->getText(c(Col::Price), 1).isEmpty());

    QTest::keyClick(w.get(), Qt::Key_F8);
    ASSERT_EQ(QDir(excelExportFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).size(), 1);
    // the export leaves the two columns open for input
    const int cider = rowOf(g(), c(Col::Name), QStringLiteral("사이다"));
    typeCell(g(), c(Col::Order), cider, QStringLiteral("40"));
    EXPECT_EQ(g().getNumber(c(Col::Order), cider), 40);
    // Filling the sheet a second time replaces its lines: two remain, and the ciders now have 40.
    w->fillOrderSheet();
    EXPECT_EQ(orderLines(), (QStringList{"새우깡:3", "사이다:40"}));
}

// The order is really printed through a queue and the text of the resulting PDF is read back. The
// print state is reset before and after, so that this run and the next do not affect each other.
TEST_F(SafeInvnTest, ThePurchaseOrderPrintsNamesAndQuantitiesWithoutPrices) {
    CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    resetPrintRun();
    fpPreviewInstance().SetAppName(appState().regAppName);
    open(1);
    w->hcDate->setText(QStringLiteral("2026-03-20"));
    const QString pdf = printThroughQueue(queue, QStringLiteral("FrmRPT_safeInvn"),
                                          [&] { QTest::keyClick(w.get(), Qt::Key_F6); });
    ASSERT_FALSE(pdf.isEmpty());
    const PdfText t = readPdfText(pdf);
    EXPECT_NE(pdfWordWith(t, QStringLiteral("발주서")), nullptr);
    const PdfWord* head = pdfWordWith(t, QStringLiteral("발주일자"));
    ASSERT_NE(head, nullptr);
    // Both sides go through pdfSolid, so they are compared in the same form however the PDF splits
    // the line into words.
    EXPECT_TRUE(pdfSolid(pdfLineOf(t, *head)).contains(pdfSolid(QStringLiteral("( 발주일자: 2026-03-20 )"))))
        << pdfLineOf(t, *head).toStdString();
    for (const char* word : {"사이다", "콜라", "14", "10"})
        EXPECT_NE(pdfWordWith(t, QString::fromUtf8(word)), nullptr) << word;
    // no unit price (100, 50) nor amount (1,400)
    for (const char* word : {"단가", "금액", "1400"})
        EXPECT_EQ(pdfWordWith(t, QString::fromUtf8(word)), nullptr) << word;
    EXPECT_EQ(w->spOrd->maxRows(), 2);
    // The window is destroyed before the preview instance is released, so no window is left that
    // could still use it.
    w.reset();
    releaseFpPreviewInstance();
    resetPrintRun();
}

// The option is set before the window is built. Hiding the prices locks the price column, while
// the order quantity stays open for input.
TEST_F(SafeInvnTest, WithoutPurchasePricesPriceAndAmountStayEmptyInTheExport) {
    appState().options.hideBuyPrice.set(true);
    open(1);
    ASSERT_EQ(g().maxRows(), 3);
    EXPECT_TRUE(g().getText(c(Col::Price), 1).isEmpty());
    EXPECT_TRUE(g().isLocked(c(Col::Price), 1));
    EXPECT_FALSE(g().isLocked(c(Col::Order), 1));
    QTest::keyClick(w.get(), Qt::Key_F8);
    const QStringList files = QDir(excelExportFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(QDir(excelExportFolder()).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.value(QStringLiteral("D2")), QStringLiteral("사이다"));
    // Sheet row 1 holds the headings, so rows 2 to 4 are the two products and the total. The total
    // is checked too, as its amount would reveal the prices.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(s.value(QStringLiteral("J%1").arg(r)).isEmpty()) << r;
        EXPECT_TRUE(s.value(QStringLiteral("K%1").arg(r)).isEmpty()) << r;
    }
}

// Renaming the stock table makes the query fail, and giving the name back lets it work again. The
// same window must then list the three products and the total without being reopened.
TEST_F(SafeInvnTest, AFailedQueryLeavesAnEmptyListAndAUsableWindow) {
    open(0);
    exec(QStringLiteral("ALTER TABLE invn_real RENAME TO invn_gone"));
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(g().maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE invn_gone RENAME TO invn_real"));
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(g().maxRows(), 4);
}

}  // namespace

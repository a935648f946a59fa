// The current stock fast view on the fixture's books: the running stock per office, storehouse
// and product, open order balances on each product's first row, subtotals and the options.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <memory>

#include "StockWindowFixture.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "reports/stock/FrmRPT_InvnFast.h"

namespace {

// Runs the fast stock window against a seeded database and compares its grid with quantities
// worked out by hand. SetUp() adds order lines that count and lines that must not, a test sets
// program options and then calls open(), and a query runs on F5 or at once when an inclusion
// option changes. rows() turns the grid into short strings, so one comparison covers order, stock,
// order balance and totals. The program options and the export opener outlive a window, so
// TearDown() puts them back for the next test.
struct InvnFastTest : StockWindowTest {
    using Col = FrmRPT_InvnFast::Col;
    std::unique_ptr<FrmRPT_InvnFast> w;

    void SetUp() override {
        StockWindowTest::SetUp();
        // a purchase order of office 1: 10 ciders open, a set component line and a closed line;
        // a customer order of office 2: 7 ciders of which 3 delivered
        const qint64 buyOrder = order(0, 1);
        // Signs and exclusions are fixed by these lines: the purchase line adds 10 - 0, the
        // customer line further down takes away 7 - 3, which gives the balance of 6 for P00001.
        // The 100 and the 50 are large so that counting either by mistake shows at once.
        orderLine(buyOrder, 1, 0, "P00001", 10, 0, 0);
        orderLine(buyOrder, 2, 1, "P00002", 100, 0, 0);
        orderLine(buyOrder, 3, 0, "P00001", 50, 0, 1);
        const qint64 custOrder = order(1, 2);
        // Here parentseq equals the line's own seq, while the first purchase line has parentseq 0.
        // Both count as ordinary lines; the line left out as a component points to a different
        // seq.
        orderLine(custOrder, 1, 1, "P00001", 7, 3, 0);
        // A stock row of 0 for a product that is not a stock kind. It stays out of the list even
        // with zero rows shown, until chkViewNoP is checked.
        exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00004', 0)"));
        setExcelExportOpener([](const QString&) {});
    }
    void TearDown() override {
        // The window goes first, while the options and the database it was built on are still in
        // place.
        w.reset();
        ProgramOptions& o = appState().options;
        o.orderQtyInStock0.set(0);
        o.orderQtyInStock1.set(0);
        o.hideBuyPrice.set(false);
        o.showOneLineSubtotal.set(0);
        setExcelExportOpener(nullptr);
        StockWindowTest::TearDown();
    }
    static qint64 order(int part, int office) {
        exec(QStringLiteral(
                 "INSERT INTO ordbook_m (part, ocode, ccode, orddate) VALUES (?, ?, 'K1', '2026-03-01')"),
             {part, office});
        // The insert leaves ordno to the database, so the id is read back before another insert
        // replaces it; orderLine() needs it to attach its lines.
        return mainDb().lastInsertId();
    }
    static void orderLine(qint64 ordno, int seq, int parentseq, const char* pcode, double ordqnt,
                          double delqnt, int deltype) {
        exec(QStringLiteral(
                 "INSERT INTO ordbook_d (ordno, seq, parentseq, pcode, ordqnt, delqnt, deltype) VALUES "
                 "(?, ?, ?, ?, ?, ?, ?)"),
             {ordno, seq, parentseq, QLatin1String(pcode), ordqnt, delqnt, deltype});
    }
    static void bothSides() {
        appState().options.orderQtyInStock0.set(1);
        appState().options.orderQtyInStock1.set(1);
    }
    // office is the index in the office combo, 0 meaning every office. A failed ASSERT returns
    // from open() alone, so the calling test goes on without the office chosen.
    void open(int office = 0) {
        w = std::make_unique<FrmRPT_InvnFast>();
        ASSERT_TRUE(showActive(w.get()));
        choose(w->hcmbBPlace, office);
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    static int c(Col col) { return int(col); }
    // "code(office/storehouse):stock|orders|available" of every row; subtotal rows as
    // "[소 계]code:stock|orders".
    QStringList rows() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) {
            // The stock is read as a number but the order columns as text, so an empty cell and a
            // 0 stay different: "0||" is no stock with no order figures, "20|0|20" is a balance of
            // 0.
            const QString tail = QString::number(g().getNumber(c(Col::Qnt), r)) + '|' +
                                 g().getText(c(Col::Orders), r) + '|' + g().getText(c(Col::Available), r);
            // Subtotals are known by the tag in column 0. The total row has no such tag and is
            // found by its caption in the class column.
            if (g().cellTag(0, r) == QLatin1String("subtot"))
                out << g().getText(c(Col::Norm), r) + g().getText(c(Col::Code), r) + ':' + tail;
            else if (g().getText(c(Col::ClsName), r) == QStringLiteral("[합 계]"))
                out << "[합 계]:" + tail;
            else
                out << g().getText(c(Col::Code), r) + '(' + g().getText(c(Col::OName), r).left(2) + '/' +
                           g().getText(c(Col::SCode), r) + "):" + tail;
        }
        return out;
    }
};

TEST_F(InvnFastTest, OpensWithTheStoredOptionsAndQueriesNothing) {
    open(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("최종 재고현황(빠른검색)"));
    EXPECT_TRUE(w->chkViewZero->isChecked());
    EXPECT_FALSE(w->chkViewNoP->isChecked());
    EXPECT_FALSE(w->chkSubTotal->isChecked());
    EXPECT_EQ(w->hcmbSHouse->ListIndex(), 0);
    EXPECT_EQ(g().maxRows(), 0);
    // no order side counts: the two order columns are hidden
    EXPECT_TRUE(g().colHidden(c(Col::Orders)));
    EXPECT_TRUE(g().colHidden(c(Col::Available)));
    EXPECT_TRUE(g().colHidden(c(Col::OName)));
    choose(w->hcmbBPlace, 0);
    EXPECT_FALSE(g().colHidden(c(Col::OName)));
}

TEST_F(InvnFastTest, TheOrderBalanceStandsOnTheProductsFirstRowOnly) {
    bothSides();
    open(0);
    EXPECT_FALSE(g().colHidden(c(Col::Orders)));
    w->chkViewZero->setChecked(false);  // re-queries at once
    // ciders: 10 open purchase less 4 open customer quantity; component and closed lines left out
    EXPECT_EQ(rows(), (QStringList{"P00003(둘째/1):5|0|5", "P00001(상호/1):36|6|42", "P00002(상호/2):20|0|20",
                                   "[합 계]:61|6|67"}));
}

TEST_F(InvnFastTest, OneSideOrOneOfficeOfOrders) {
    struct Case {
        int purchase, customer, office;
        QString cider;
    };
    // Purchases alone give 10 and customer orders alone -(7 - 3) = -4. With both sides on, office
    // 1 has just the purchase order and office 2 just the customer order, so the chosen office
    // decides between the same two values.
    for (const Case& k :
         std::vector<Case>{{1, 0, 0, "10"}, {0, 1, 0, "-4"}, {1, 1, 1, "10"}, {1, 1, 2, "-4"}}) {
        appState().options.orderQtyInStock0.set(k.purchase);
        appState().options.orderQtyInStock1.set(k.customer);
        open(k.office);
        query();
        const int r = rowOf(g(), c(Col::Code), QStringLiteral("P00001"));
        ASSERT_GT(r, 0);
        EXPECT_EQ(g().getText(c(Col::Orders), r), k.cider) << k.purchase << k.customer << k.office;
        // Assigning a new window in open() would build it before the old one is destroyed, so the
        // old one is removed here before the options change.
        w.reset();
    }
}

TEST_F(InvnFastTest, NoOpenOrderAnywhereLeavesTheOrderColumnEmpty) {
    bothSides();
    // Closes the customer line as well, so no balance is left on either side and the cells must be
    // empty, not 0.
    exec(QStringLiteral("UPDATE ordbook_d SET deltype = 1"));
    open(1);
    query();
    for (int r = 1; r <= g().maxRows(); ++r) EXPECT_TRUE(g().getText(c(Col::Orders), r).isEmpty()) << r;
}

TEST_F(InvnFastTest, SubtotalsPerProductUnlessLeftOut) {
    open(1);
    query();
    // office 1 holds every product in both storehouses, the stock 0 rows included
    EXPECT_EQ(rows(), (QStringList{"P00003(상호/1):0||", "P00003(상호/2):0||", "[소 계]P00003:0||",
                                   "P00001(상호/1):36||", "P00001(상호/2):0||", "[소 계]P00001:36||",
                                   "P00002(상호/1):0||", "P00002(상호/2):20||", "[소 계]P00002:20||",
                                   "[합 계]:56||"}));
    QTest::mouseClick(w->chkSubTotal, Qt::LeftButton);
    EXPECT_EQ(g().maxRows(), 10);  // the shown grid stays
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("재고현황_소계생략")), QStringLiteral("1"));
    query();
    // The 10 rows less the three product subtotals.
    EXPECT_EQ(g().maxRows(), 7);
    // a list of one product gets no subtotal
    QTest::mouseClick(w->chkSubTotal, Qt::LeftButton);
    w->fbProd->setText(QStringLiteral("사이다"));
    query();
    // The subtotal option is back on, so its absence here comes from the list holding a single
    // product.
    EXPECT_EQ(rows(), (QStringList{"P00001(상호/1):36||", "P00001(상호/2):0||", "[합 계]:36||"}));
}

TEST_F(InvnFastTest, TheInclusionOptionsQueryAgainAtOnce) {
    open(1);
    query();
    ASSERT_EQ(g().maxRows(), 10);
    QTest::mouseClick(w->chkViewZero, Qt::LeftButton);
    // Each product keeps one row once the zero rows are gone, and a product with one row gets no
    // subtotal.
    EXPECT_EQ(rows(), (QStringList{"P00001(상호/1):36||", "P00002(상호/2):20||", "[합 계]:56||"}));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("재고현황_재고0보기")),
              QStringLiteral("0"));
    // Zero rows must be shown again first, because the P00004 row looked for below has stock 0.
    QTest::mouseClick(w->chkViewZero, Qt::LeftButton);
    QTest::mouseClick(w->chkViewNoP, Qt::LeftButton);
    EXPECT_GT(rowOf(g(), c(Col::Code), QStringLiteral("P00004")), 0);  // the delivery fee, no stock kind
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("재고현황_비재고포함")),
              QStringLiteral("1"));
}

TEST_F(InvnFastTest, WithoutPurchasePricesNoPriceOrStockAmountReachesTheExport) {
    appState().options.hideBuyPrice.set(true);
    open(1);
    EXPECT_TRUE(g().colHidden(c(Col::BuyPrice)));
    EXPECT_TRUE(g().colHidden(c(Col::Amount)));
    w->chkViewZero->setChecked(false);
    ASSERT_EQ(g().maxRows(), 3);
    QTest::keyClick(w.get(), Qt::Key_F8);
    const QStringList files = QDir(excelExportFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Hidden columns in the grid do not prove that the file lacks the values, so the saved
    // workbook is read back. Its row 1 holds the headings, and rows 2 to 4 are the three grid
    // rows.
    const XlsxSheet s = readXlsx(QDir(excelExportFolder()).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.value(QStringLiteral("F2")), QStringLiteral("사이다"));
    for (int r = 2; r <= 4; ++r) {
        EXPECT_TRUE(s.value(QStringLiteral("R%1").arg(r)).isEmpty()) << r;
        EXPECT_TRUE(s.value(QStringLiteral("S%1").arg(r)).isEmpty()) << r;
    }
    EXPECT_EQ(s.value(QStringLiteral("T2")), QStringLiteral("150"));  // the sale price stays
}

TEST_F(InvnFastTest, StockAmountAtThePurchasePrice) {
    open(1);
    w->chkViewZero->setChecked(false);
    const int r = rowOf(g(), c(Col::Code), QStringLiteral("P00001"));
    EXPECT_EQ(g().getNumber(c(Col::BuyPrice), r), 100);
    // 36 pieces at 100 make 3600; the total row adds 20 pieces of P00002 at 50 and comes to 4600.
    EXPECT_EQ(g().getNumber(c(Col::Amount), r), 3600);
    EXPECT_EQ(g().getNumber(c(Col::Amount), g().maxRows()), 3600 + 20 * 50);
    EXPECT_EQ(w->printCentre(), QStringLiteral("( 사업장: 상호를 입력하세요., 창고: [전체창고] )"));
}

TEST_F(InvnFastTest, AFailedQueryLeavesAnEmptyGridAndAUsableWindow) {
    open(1);
    // Renaming a table the query reads makes it fail without touching the data, so renaming it
    // back must bring all 10 rows in the same window.
    exec(QStringLiteral("ALTER TABLE product_d RENAME TO product_d_gone"));
    query();
    EXPECT_EQ(g().maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE product_d_gone RENAME TO product_d"));
    query();
    EXPECT_EQ(g().maxRows(), 10);
}

TEST_F(InvnFastTest, AFailedOrderQueryStillListsTheStock) {
    bothSides();
    open(1);
    exec(QStringLiteral("ALTER TABLE ordbook_d RENAME TO ordbook_d_gone"));
    // Unchecking the option runs the query, so the table has to be renamed before this line.
    w->chkViewZero->setChecked(false);
    // With no balances read, the order cells are empty and the available quantity falls back to
    // the stock alone, 36 and 20. The failure still has to reach the user, which the recorded
    // entry below shows.
    EXPECT_EQ(rows(), (QStringList{"P00001(상호/1):36||36", "P00002(상호/2):20||20", "[합 계]:56||56"}));
    EXPECT_FALSE(rec.entries.empty());
    exec(QStringLiteral("ALTER TABLE ordbook_d_gone RENAME TO ordbook_d"));
}

}  // namespace

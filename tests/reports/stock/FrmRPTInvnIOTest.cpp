// The in-and-out ledger as a person uses it: the menu entry, options, both orders, carried rows,
// detail texts, the customer and name filters, totals, a failing query and the print header.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "ScreenGrab.h"
#include "StockWindowFixture.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadTotals.h"
#include "grid/XlsxRead.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "services/MonthClosing.h"
#include "shell/Fonts.h"
#include "shell/FrmMain.h"

namespace {

// Checks the in-and-out ledger line by line against one small history of P00001 in which each kind
// of movement occurs: purchase, sale, adjustment, move between storehouses and offices, and use in
// a made product. SetUp() writes that history, open() sets March with every office and storehouse,
// and query() fills the grid. ledgerOf() then gives a product's rows as
// "date|in|out|stock|detail", so a wrong order, sign or running stock shows as a differing string.
// Changing an option empties the grid, so tests query again after each change.
struct InvnIOTest : StockWindowTest {
    using Col = FrmRPT_invnIO::Col;
    std::unique_ptr<FrmRPT_invnIO> w;

    void SetUp() override {
        StockWindowTest::SetUp();
        // A fatal failure in the base SetUp() returns from that method alone, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        exec(QStringLiteral(
            "INSERT INTO customer (code, compname, compalias, ocode, part, charge) VALUES ('K2', "
            "'둘째거래처', '둘째', 1, 2, '')"));
        // Dated before March, so it never shows as a line of the period but raises the carried
        // stock from 30 to 35.
        slip("buy", QStringLiteral("2026-02-10"), QStringLiteral("P00001"), 5, 100);  // before the period
        adjustment(QStringLiteral("2026-03-08"), QStringLiteral("P00001"), 2);
        // The empty text at the end leaves this adjustment without a remark, so its detail has no
        // bracketed part, unlike the one of March 8.
        adjustment(QStringLiteral("2026-03-09"), QStringLiteral("P00001"), -1, 1, 1, 100, QString());
        // The first move stays inside office 1, from storehouse 1 to 2; the second goes from
        // office 1 to office 2. The ledger words the two differently.
        exec(QStringLiteral(
            "INSERT INTO invn_move (ocode_o, ocode_i, scode_o, scode_i, pcode, qnt, price, dealdate) VALUES"
            " (1, 1, 1, 2, 'P00001', 3, 100, '2026-03-10'), (1, 2, 1, 1, 'P00001', 1, 100, '2026-03-11')"));
        exec(QStringLiteral(
            "INSERT INTO makelist_m (code, ocode, scode, dealdate, pcode, qnt, price, bigo, maketype) VALUES"
            " (1, 1, 1, '2026-03-12', 'P00003', 1, 500, '', 0)"));
        // One P00003 uses up 2 of P00001, so the production is an issue of 2 for the component and
        // a receipt of 1 for the product made.
        exec(QStringLiteral(
            "INSERT INTO makelist_d (code, pcode, unitqnt, qnt, price) VALUES (1, 'P00001', 2, 2, 100)"));
        // a sale of the sample type to the second customer
        slip("sale", QStringLiteral("2026-03-13"), QStringLiteral("P00001"), 1, 0);
        exec(QStringLiteral("INSERT OR IGNORE INTO saletype (code, name) VALUES (2, '샘플')"));
        // The slip is written as an ordinary sale and then changed, found by its date. Another
        // sale seeded on March 13 would be changed too.
        exec(QStringLiteral("UPDATE sale SET tcode = 2, ccode = 'K2' WHERE dealdate = '2026-03-13'"));
    }
    void TearDown() override {
        w.reset();
        StockWindowTest::TearDown();
    }
    // Runs no query, so a test can change options or data first and then call query().
    void open() {
        w = std::make_unique<FrmRPT_invnIO>();
        ASSERT_TRUE(showActive(w.get()));
        setPeriod(w->hmDate, "2026-03-01", "2026-03-31");
        choose(w->hcmbBPlace, 0);
        choose(w->hcmbSHouse, 0);
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    QString text(Col col, int row) { return g().getText(int(col), row); }
    double at(Col col, int row) { return g().getNumber(int(col), row); }
    // The rows of a product from its carried row to its subtotal: date, in, out, stock, detail.
    QStringList ledgerOf(const QString& pcode) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) {
            // The subtotal and total rows do not hold the product code in this column, so the
            // result is the carried row and the movement lines alone.
            if (text(Col::Code, r) != pcode) continue;
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(text(Col::Date, r))
                       .arg(at(Col::In, r))
                       .arg(at(Col::Out, r))
                       .arg(at(Col::Stock, r))
                       .arg(text(Col::Detail, r));
        }
        return out;
    }
};

TEST_F(InvnIOTest, TheStockMenuEntryOpensTheLedger) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuSubulList"));
    // The cast gives null when the menu opened no window or one of another class, so the assertion
    // below covers both.
    auto* report = qobject_cast<FrmRPT_invnIO*>(m.loadedWindow(QStringLiteral("FrmRPT_invnIO")));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("수불 현황"));
    EXPECT_EQ(report->spList->maxRows(), 0);
    EXPECT_TRUE(report->optSort[0]->isChecked());  // defaults of a new PC
    EXPECT_TRUE(report->chkNoBuyVat->isChecked());
    EXPECT_TRUE(report->chkTerm->isChecked());
}

TEST_F(InvnIOTest, OptionsAreRestoredAndStoredOnlyByClicksWhileVisible) {
    // Both settings are written before open() and are the opposite of a new PC's defaults, so a
    // window that ignored them would fail the two checks that follow.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("수불현황_정렬방식"), QStringLiteral("1"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("수불현황_매입부가세제외"), QStringLiteral("0"));
    open();
    EXPECT_TRUE(w->optSort[1]->isChecked());
    EXPECT_FALSE(w->chkNoBuyVat->isChecked());
    query();
    ASSERT_GT(g().maxRows(), 0);
    click(w->optSort[0]);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("수불현황_정렬방식")),
              QStringLiteral("0"));
    EXPECT_EQ(g().maxRows(), 0);  // an option change empties the list
    // The list is filled again before each click; otherwise the check for 0 rows would pass on a
    // list that was already empty.
    query();
    click(w->chkNoBuyVat);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("수불현황_매입부가세제외")),
              QStringLiteral("1"));
    EXPECT_EQ(g().maxRows(), 0);
    query();
    click(w->chkInOnly);
    // With receipts only there are no issues to sort against, and the in-and-out order is
    // disabled.
    EXPECT_FALSE(w->optSort[1]->isEnabled());
    EXPECT_EQ(g().maxRows(), 0);
}

TEST_F(InvnIOTest, DateOrderOverEveryOfficeWithEveryDetailText) {
    open();
    query();
    // The storehouse and office names are read from the database because the detail text of a move
    // names the other side with them.
    const QString s1 =
        mainDb().scalar(QStringLiteral("SELECT name FROM storehouse WHERE code = 1")).toString();
    const QString o1 =
        mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString();
    // Each stock is the one before plus in less out: 35 + 10 = 45, 45 - 4 = 41, 41 + 2 = 43, and
    // so on to 39. With every office listed, a move appears as a receipt and as an issue of the
    // same size and cancels out.
    const QStringList expected = {
        "[전기이월]|0|0|35|",  // the opening 30 and February's purchase of 5
        "2026-03-05|10|0|45|거래처", "2026-03-06|0|4|41|거래처", "2026-03-08|2|0|43|재고조정入(실사)",
        "2026-03-09|0|1|42|재고조정出",
        // between storehouses of one office: in and out, the stock unchanged
        "2026-03-10|3|0|45|창고이동入(" + s1 + "出)", "2026-03-10|0|3|42|창고이동出(제2창고入)",
        "2026-03-11|1|0|43|사업장이동入(" + o1 + "出)", "2026-03-11|0|1|42|사업장이동出(둘째상사入)",
        "2026-03-12|0|2|40|세트: 새우깡 (1)", "2026-03-13|0|1|39|[샘플]둘째"};
    EXPECT_EQ(ledgerOf(QStringLiteral("P00001")), expected);
    const int total = g().maxRows();
    EXPECT_EQ(text(Col::Name, total), QStringLiteral("[합 계]"));
    EXPECT_EQ(text(Col::Date, total), QStringLiteral("이월계:"));
    // The total row uses the price column for the carried quantity, next to the caption in the
    // date column, so this 35 is pieces and not money.
    EXPECT_EQ(at(Col::Price, total), 35);
    EXPECT_EQ(at(Col::Stock, total), 35 + at(Col::In, total) - at(Col::Out, total));
}

TEST_F(InvnIOTest, InAndOutOrderWithOneStorehouseAndTheNoticeWithAllStorehouses) {
    open();
    click(w->optSort[1]);
    query();
    EXPECT_TRUE(rec.texts().contains(invnIOAllStorehousesText()));
    EXPECT_TRUE(w->optSort[1]->isChecked());  // the option stays, the list is in date order
    // Index 6 is the seventh row, the issue of the March 10 move. Its first 12 characters are the
    // date and "|0", which puts it right after the receipt of the same day, as in date order.
    EXPECT_EQ(ledgerOf(QStringLiteral("P00001")).value(6).left(12), QStringLiteral("2026-03-10|0"));
    rec.clear();
    // The in-and-out order needs one storehouse; with it chosen the same query must give no
    // notice.
    choose(w->hcmbSHouse, 1);
    choose(w->hcmbBPlace, 1);
    query();
    EXPECT_TRUE(rec.entries.empty());
    // office 1, storehouse 1
    const QStringList rows = ledgerOf(QStringLiteral("P00001"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front(), QStringLiteral("[전기이월]|0|0|35|"));
    EXPECT_EQ(rows.value(1), QStringLiteral("2026-03-06|0|4|31|거래처"));  // an issue first: stock above 0
    // issues 4, 1, 3, 1, 2, 1 while the stock lasts, then the receipts 10 and 2
    EXPECT_EQ(rows.value(7), QStringLiteral("2026-03-05|10|0|33|거래처"));
    EXPECT_EQ(rows.last(), QStringLiteral("2026-03-08|2|0|35|재고조정入(실사)"));
    const int r = g().maxRows();
    EXPECT_EQ(at(Col::Stock, r), 36);  // and the made product P00003 received in storehouse 1
}

// The marks of the filled rows in either order: the carried stock, the price of a line by date
// or the whole line of a receipt by in and out in blue, an issue unmarked; the subtotal and total rows
// coloured, bold and the subtotal tagged; the line texts of every column.
TEST_F(InvnIOTest, EveryKindOfRowIsMarkedAsItIsFilled) {
    const QColor blue(0x00, 0x50, 0xFA), plain = QColor(Qt::black);
    open();
    choose(w->hcmbBPlace, 1);
    choose(w->hcmbSHouse, 1);
    // Written before the first query so that the code and barcode columns have something to show.
    exec(QStringLiteral("UPDATE product_m SET code2 = 'M-1', bcode = '880001' WHERE code = 'P00001'"));
    for (const bool inOut : {false, true}) {
        SCOPED_TRACE(inOut);
        click(w->optSort[inOut ? 1 : 0]);
        query();
        int carried = 0, receipt = 0, issue = 0, sub = 0;
        // Takes the first row of each kind. The rows of a product stand together, so the first row
        // with another code after the carried one is its subtotal.
        for (int r = 1; r <= g().maxRows(); ++r) {
            if (text(Col::Code, r) == QStringLiteral("P00001")) {
                if (!carried) carried = r;
                if (!receipt && at(Col::In, r) > 0) receipt = r;
                if (!issue && at(Col::Out, r) > 0) issue = r;
            } else if (carried && !sub) {
                sub = r;
            }
        }
        // Rows count from 1, so 0 means that a kind was not found.
        ASSERT_TRUE(carried && receipt && issue && sub);
        EXPECT_EQ(text(Col::Date, carried), QStringLiteral("[전기이월]"));
        EXPECT_EQ(g().foreColor(int(Col::Stock), carried), blue);
        EXPECT_EQ(g().foreColor(int(Col::Price), carried), plain);
        EXPECT_EQ(text(Col::Code2, receipt), QStringLiteral("M-1"));
        EXPECT_EQ(text(Col::Barcode, receipt), QStringLiteral("880001"));
        EXPECT_EQ(text(Col::Detail, receipt), QStringLiteral("거래처"));
        EXPECT_EQ(g().foreColor(int(Col::Price), receipt), blue);
        // In date order just the price of a receipt is blue; in in-and-out order the whole line
        // is, so the name column tells the two apart.
        EXPECT_EQ(g().foreColor(int(Col::Name), receipt), inOut ? blue : plain);
        EXPECT_EQ(g().foreColor(int(Col::Price), issue), plain);
        EXPECT_EQ(text(Col::Date, sub), QStringLiteral("[소 계]"));
        EXPECT_EQ(g().cellTag(0, sub), QStringLiteral("subtot"));
        EXPECT_EQ(g().backColor(int(Col::Detail), sub), subTotalRowColor());
        EXPECT_TRUE(g().fontBold(int(Col::Code2), sub));
        EXPECT_FALSE(g().fontBold(int(Col::Code2), issue));
        const int total = g().maxRows();
        EXPECT_EQ(g().backColor(int(Col::Code2), total), totalRowColor());
        EXPECT_TRUE(g().fontBold(int(Col::Detail), total));
        // Code that looks for subtotals by their tag must not take the total row for one.
        EXPECT_TRUE(g().cellTag(0, total).isEmpty());
    }
}

TEST_F(InvnIOTest, ACustomerLimitsPurchasesAndSalesOnly) {
    open();
    w->fbCust->FindName(QStringLiteral("K2"));
    query();
    const QStringList rows = ledgerOf(QStringLiteral("P00001"));
    // The ledger shows the short name 둘째 and not 둘째거래처, so the remaining sale does not contain the
    // text searched for here.
    EXPECT_FALSE(rows.join(QLatin1Char(';')).contains(QStringLiteral("거래처")));
    EXPECT_TRUE(rows.join(QLatin1Char(';')).contains(QStringLiteral("[샘플]둘째")));
    // Adjustments and set lines belong to no customer, so choosing one must not remove them.
    EXPECT_TRUE(rows.join(QLatin1Char(';')).contains(QStringLiteral("재고조정入(실사)")));
    EXPECT_TRUE(rows.join(QLatin1Char(';')).contains(QStringLiteral("세트: ")));
}

// A chosen product reads its lines by the product, whatever the place: the same rows as in the
// list of every product, in both orders, with and without office and storehouse.
TEST_F(InvnIOTest, AChosenProductGivesItsRowsOfTheWholeList) {
    open();
    struct Case {
        int office, storehouse, order;
    };
    // The in-and-out order is tried with a storehouse chosen, since with all storehouses the list
    // falls back to date order. Storehouse 2 and office 2 have P00001 lines from the two moves.
    for (const Case k : {Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 1, 1}, Case{1, 2, 0}, Case{2, 1, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(k.office).arg(k.storehouse).arg(k.order).toStdString());
        choose(w->hcmbBPlace, k.office);
        choose(w->hcmbSHouse, k.storehouse);
        click(w->optSort[k.order]);
        // The round before left a product chosen; both its code and its text are cleared, or the
        // list taken as the whole would already be limited to it.
        w->fbProd->setCode(QString());
        w->fbProd->setText(QString());
        query();
        const QStringList whole = ledgerOf(QStringLiteral("P00001"));
        w->fbProd->FindName(QStringLiteral("P00001"));
        ASSERT_EQ(w->fbProd->code(), QStringLiteral("P00001"));
        rec.clear();
        query();
        EXPECT_EQ(ledgerOf(QStringLiteral("P00001")), whole);
        for (int r = 1; r <= g().maxRows(); ++r) {
            const QString code = text(Col::Code, r);
            // Rows without a code are the subtotal and total rows.
            EXPECT_TRUE(code.isEmpty() || code == QStringLiteral("P00001")) << code.toStdString();
        }
    }
}

// Closing the months before the period moves the carried quantity into the base month and
// changes no row.
TEST_F(InvnIOTest, AMonthClosedBeforeThePeriodChangesNoRow) {
    open();
    choose(w->hcmbBPlace, 1);
    choose(w->hcmbSHouse, 1);
    query();
    const QStringList open = ledgerOf(QStringLiteral("P00001"));
    // Two empty lists would also be equal, so the list taken before closing must hold rows.
    ASSERT_FALSE(open.isEmpty());
    ASSERT_TRUE(MonthClosing(mainDb()).closeMonths(QStringLiteral("2026-01"), QStringLiteral("2026-02")));
    closeMonth(QStringLiteral("2026-02"));
    query();
    EXPECT_EQ(ledgerOf(QStringLiteral("P00001")), open);
}

TEST_F(InvnIOTest, ATypedNameStaysAsTypedWithApostropheAndColumnNames) {
    // The name holds an apostrophe and words that look like column names. A query that pasted it
    // in unquoted, or replaced column names in its finished text, would fail or find nothing.
    product(QStringLiteral("P00009"), QStringLiteral("s.pcode's s.qnt"), QStringLiteral("0101"), 10, 20);
    exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00009', 0)"));
    slip("buy", QStringLiteral("2026-03-15"), QStringLiteral("P00009"), 7, 10);
    open();
    // Typed straight into the text box without FindName(), so the search goes by the name and not
    // by a chosen code.
    w->fbProd->txtName()->setText(QStringLiteral("s.pcode's s.qnt"));
    query();
    ASSERT_GT(g().maxRows(), 0);
    EXPECT_EQ(ledgerOf(QStringLiteral("P00009")),
              (QStringList{"[전기이월]|0|0|0|", "2026-03-15|7|0|7|거래처"}));
    EXPECT_TRUE(ledgerOf(QStringLiteral("P00001")).isEmpty());
}

TEST_F(InvnIOTest, NoLineInThePeriodAndAFailingQueryLeaveTheGridEmptyWithOneMessage) {
    open();
    // A month before any seeded movement, which gives a query that succeeds but finds no line.
    setPeriod(w->hmDate, "2025-01-01", "2025-01-31");
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.texts(), QStringList{invnIONoLinesText()});
    setPeriod(w->hmDate, "2026-03-01", "2026-03-31");
    exec(QStringLiteral("ALTER TABLE invn_move RENAME TO invn_move_gone"));
    // Drops the notice of the first query, so that the count of 1 below belongs to the failure
    // alone.
    rec.clear();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.entries.size(), 1u);
    exec(QStringLiteral("ALTER TABLE invn_move_gone RENAME TO invn_move"));
}

TEST_F(InvnIOTest, AStoppedBuildOfTheCarriedStockShowsItsOwnBoxAloneAndNoRow) {
    expectAStoppedBuildShowsItsOwnBoxAlone(*this);
}

TEST_F(InvnIOTest, TheWholeHistoryStartsFromTheOpeningStock) {
    open();
    w->chkTerm->setChecked(false);
    query();
    const QStringList rows = ledgerOf(QStringLiteral("P00001"));
    ASSERT_FALSE(rows.isEmpty());
    // Without a period nothing comes before the list, so it starts from the opening 30, and
    // February's purchase becomes a line of its own: 30 + 5 = 35.
    EXPECT_EQ(rows.front(), QStringLiteral("[전기이월]|0|0|30|"));
    EXPECT_EQ(rows.value(1), QStringLiteral("2026-02-10|5|0|35|거래처"));
    EXPECT_EQ(w->printCentre(), QStringLiteral("( 기간: 전체, 사업장: ") + w->hcmbBPlace->Text() +
                                    QStringLiteral(", 창고: ") + w->hcmbSHouse->Text() +
                                    QStringLiteral(" )"));
    // The print header follows the checkbox, with no call to query() in between.
    w->chkTerm->setChecked(true);
    EXPECT_TRUE(w->printCentre().startsWith(QStringLiteral("( 기간: 2026-03-01~2026-03-31, ")));
}

TEST_F(InvnIOTest, TheExportedTotalRowHoldsNumbers) {
    open();
    query();
    const int total = g().maxRows();
    ASSERT_GT(total, 0);
    QStringList opened;
    // The opener keeps a reference to the local list, so it has to be removed again before the
    // test ends.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    rec.answer(6);
    click(w->btnExcel);
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = readXlsx(opened.first());
    ASSERT_TRUE(sheet.ok);
    QString name, date, price, stockCol;
    // Columns are found by their headings, and removing the digits from a cell reference leaves
    // the column letters, so the test does not depend on the column order of the file.
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        const QString letters = QString(it.key()).remove(QRegularExpression(QStringLiteral("\\d")));
        if (it->value == QStringLiteral("상품명")) name = letters;
        if (it->value == QStringLiteral("일자")) date = letters;
        if (it->value == QStringLiteral("입출단가")) price = letters;
        if (it->value == QStringLiteral("현재고")) stockCol = letters;
    }
    ASSERT_FALSE(stockCol.isEmpty());
    int row = -1;
    // The search goes two rows past the grid's count, because heading rows push the total row down
    // in the sheet.
    for (int r = 1; r <= total + 2; ++r)
        if (sheet.value(name + QString::number(r)) == QStringLiteral("[합 계]")) row = r;
    ASSERT_GT(row, 0);
    const QString n = QString::number(row);
    EXPECT_EQ(sheet.value(date + n), QStringLiteral("이월계:"));
    // The price column of this row holds the carried quantity, and it must be stored as a number
    // and not as text, so that a spreadsheet can calculate with it.
    EXPECT_TRUE(sheet.cells.value(price + n).number);
    EXPECT_EQ(sheet.value(price + n).toDouble(), at(Col::Price, total));
    EXPECT_TRUE(sheet.cells.value(stockCol + n).number);
    EXPECT_EQ(sheet.value(stockCol + n).toDouble(), at(Col::Stock, total));
}

TEST_F(InvnIOTest, PurchasePricesWithAndWithoutVat) {
    // Ten pieces for 100 plus 10 tax: without VAT the unit price is 100 / 10 = 10, with it 110 /
    // 10 = 11.
    exec(
        QStringLiteral("INSERT INTO buy (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, "
                       "total, dealdate, gatype,"
                       " deallistno) VALUES ('900000000001', 1, 'K1', 1, 'P00002', 10, 10, 100, 10, 0, 110, "
                       "'2026-03-20', 0, '')"));
    open();
    auto priceOn = [&](const QString& date) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(Col::Code, r) == QStringLiteral("P00002") && text(Col::Date, r) == date)
                return at(Col::Price, r);
        // No expected price is negative, so a missing line cannot pass for a price.
        return -1.0;
    };
    ASSERT_TRUE(w->chkNoBuyVat->isChecked());
    query();
    EXPECT_EQ(priceOn(QStringLiteral("2026-03-20")), 10);
    click(w->chkNoBuyVat);
    // The click emptied the list, so priceOn() would find no line without a new query.
    query();
    EXPECT_EQ(priceOn(QStringLiteral("2026-03-20")), 11);
}

TEST_F(InvnIOTest, StockScreenshotOfTheLedger) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    // Done before the window is built, so that its Korean text is drawn with the substitute fonts
    // from the start.
    installKoreanFontSubstitutes();
    open();
    query();
    ASSERT_TRUE(grabWindowPng(w.get(), QDir(dir).filePath(QStringLiteral("stock-invnIO.png"))));
}

}  // namespace

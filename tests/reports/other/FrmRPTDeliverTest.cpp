// The delivery report as a person uses it: opened from its menu entry and by its opener, the
// filters, the layout by the settings, the sum types, ticking, "송장 F9" (refused in a summary,
// otherwise the sheet written and only the ticked lines marked), the waybill filter and colour,
// the double click that opens a slip, and a failing query.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "DeliverFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "shell/FrmMain.h"
#include "support/GridMouse.h"

using namespace deliver;

namespace {

// Each test starts with no window: open() builds one, the test sets filters through its controls,
// and query() sends the F5 a person would press. Results are read back by row key from the grid,
// by kind from the recorder, and by file name from the export folder. The settings outlive the
// window, so a test can reset w and call open() again to see what was stored.
struct DeliverWindowTest : DeliverTest {
    // Owned here. Resetting it destroys the window, which is how a test closes it before opening
    // another.
    std::unique_ptr<FrmRPT_Deliver> w;
    // Paths handed to the export opener. One entry stands for one sheet that would have been
    // shown.
    QStringList opened;
    void SetUp() override {
        DeliverTest::SetUp();
        // Catches the path instead of starting a spreadsheet program. The lambda holds this, so it
        // has to be taken out again before the fixture goes.
        setExcelExportOpener([this](const QString& p) { opened << p; });
    }
    void TearDown() override {
        // The window goes first, while the opener and all that the base fixture set up are still
        // in place.
        w.reset();
        setExcelExportOpener(nullptr);
        DeliverTest::TearDown();
    }
    // Has to return void because ASSERT_TRUE leaves with a plain return. InitForm runs before the
    // period is set, so whatever it does sees the window's own default dates, and nothing is
    // queried here for December.
    void open() {
        w = std::make_unique<FrmRPT_Deliver>();
        w->InitForm(1);
        ASSERT_TRUE(showActive(w.get()));
        setPeriod(w->hmDate, "2026-12-01", "2026-12-31");
    }
    SpreadGrid& g() { return *w->sp1List; }
    // F5 goes to the window itself, so the window must be shown and active, as open() leaves it.
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    // The row keys of the listed lines.
    QStringList keys() {
        // Subtotal and total rows have no row key and drop out, so the result holds sale lines in
        // grid order.
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (!g().getText(RowKey, r).isEmpty()) out << g().getText(RowKey, r);
        return out;
    }
    // Grid rows count from 1, which leaves 0 free to mean that the key is not listed.
    int rowOf(const char* code) {
        for (int r = 1; r <= g().maxRows(); ++r)
            if (g().getText(RowKey, r) == QLatin1String(code)) return r;
        return 0;
    }
    QRect cell(int col, int row) { return gridCellRect(g(), col, row); }
    void clickCell(int col, int row) {
        // The click goes to the viewport, since a scroll area gets its mouse events there and
        // cell() gives a rectangle in it.
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so a handler that
    // waits for it needs the signal sent by hand.
    static void pick(QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    QStringList exported() const {
        return QDir(folder.path(QStringLiteral("ExpExcel")))
            .entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }
    // A query that finds nothing leaves one such notice, so over an empty period this number
    // counts the queries that ran.
    int floats() const { return count("float"); }
};

// Expands day and slip number to the full row key: "03-1" gives 2612 + 03 + 000 + 1 + 01, that is
// 261203000101. The line part is always 01 and the slip number is the single character after the
// dash.
QStringList shortList(std::initializer_list<const char*> shortCodes) {
    QStringList out;
    for (const char* c : shortCodes) {
        const QString s = QLatin1String(c);
        out << QStringLiteral("2612") + s.left(2) + QStringLiteral("000") + s.mid(3, 1) +
                   QStringLiteral("01");
    }
    return out;
}

TEST_F(DeliverWindowTest, TheMenuEntryAndTheOpenerOpenItAfresh) {
    FrmMain m;
    // A main window this large leaves room for the report inside it.
    m.resize(1600, 1000);
    ASSERT_TRUE(showActive(&m));
    m.runCommand(QStringLiteral("mnuSaleRPT_Deliver"));
    auto* d = qobject_cast<FrmRPT_Deliver*>(m.loadedWindow(QStringLiteral("FrmRPT_Deliver")));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("배송보고서"));
    EXPECT_EQ(d->btnInvoice->text(), QStringLiteral("송장 F9"));
    EXPECT_FALSE(d->fbConst->isVisibleTo(d));  // no construction sites
    EXPECT_EQ(d->sp1List->maxRows(), 0);       // no query at load
    EXPECT_EQ(d->hmDate->Text1(), QDate::currentDate().toString(Qt::ISODate));
    // The arguments carry the customer and the period, and this way of opening runs the query at
    // once, unlike the menu entry. A result without a value counts as false.
    ASSERT_TRUE(windowRegistry()
                    .open(QStringLiteral("FrmRPT_Deliver"),
                          {QVariant(), 1, QStringLiteral("A8"), QStringLiteral("아아고아(주)"),
                           QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31")})
                    .value_or(false)
                    .toBool());
    // Looked up again instead of using d, because opening afresh may have replaced the first
    // window.
    auto* again = qobject_cast<FrmRPT_Deliver*>(m.loadedWindow(QStringLiteral("FrmRPT_Deliver")));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fbCust->code(), QStringLiteral("A8"));
    ASSERT_EQ(again->sp1List->maxRows(), 2);  // the line and the total
    EXPECT_EQ(again->sp1List->getText(RowKey, 1), QStringLiteral("261201000301"));
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    // Lets the events left by closing the windows run while m still exists.
    QApplication::processEvents();
}

TEST_F(DeliverWindowTest, EachFilterNarrowsTheList) {
    struct Case {
        const char* what;
        std::function<void(FrmRPT_Deliver&)> set;
        QStringList keys;
    };
    // A case gets a window of its own, so no filter carries over to the next. The first case is
    // the default list that the others narrow or widen: choosing A2 brings up 04-1, which the
    // default lacks. The name O'Neil% holds a quote that must not end a string in the query.
    const Case cases[] = {
        {"the user's office and its customers", [](FrmRPT_Deliver&) {},
         shortList({"01-1", "01-2", "01-3", "03-1"})},
        {"every office", [](FrmRPT_Deliver& x) { x.hcmbBPlace->setListIndex(0); },
         shortList({"01-1", "01-2", "01-3", "02-1", "02-2", "03-1", "04-1"})},
        {"a storehouse",
         [](FrmRPT_Deliver& x) {
             // The office is opened up first, since 02-1 is not in the default list and would be
             // missed. FindItemData turns storehouse number 2 into its place in the combo.
             x.hcmbBPlace->setListIndex(0);
             x.hcmbSHouse->setListIndex(x.hcmbSHouse->FindItemData(2));
         },
         shortList({"01-3", "02-1"})},
        {"a customer of another office",
         [](FrmRPT_Deliver& x) { choose(x.fbCust, QStringLiteral("A2"), QStringLiteral("나나상사(주)")); },
         shortList({"04-1"})},
        {"the customer's person",
         [](FrmRPT_Deliver& x) { choose(x.fbUser, QStringLiteral("01"), QStringLiteral("김담당")); },
         shortList({"01-1", "01-2", "03-1"})},
        {"the line's person",
         [](FrmRPT_Deliver& x) {
             x.hcmbBPlace->setListIndex(0);
             // Index 1 makes the chosen person match the one on the sale line; the case before, at
             // the default index, matches the customer's person.
             x.cboChType->setCurrentIndex(1);
             choose(x.fbUser, QStringLiteral("02"), QStringLiteral("이실적"));
         },
         shortList({"02-1"})},
        {"a product",
         [](FrmRPT_Deliver& x) { choose(x.fbProd, QStringLiteral("P00002"), QStringLiteral("새우깡")); },
         shortList({"01-3"})},
        {"a typed product name", [](FrmRPT_Deliver& x) { x.fbProd->setText(QStringLiteral("O'Neil%")); },
         shortList({"01-2"})},
        {"a class",
         [](FrmRPT_Deliver& x) {
             // The class is found by its code in the second list column, so the case does not
             // depend on the order of the classes.
             for (int i = 0; i < x.cmbPCls->ListCount(); ++i)
                 if (x.cmbPCls->List2(i) == QLatin1String("01010100")) x.cmbPCls->setListIndex(i);
         },
         shortList({"01-1", "03-1"})},
        {"a load place", [](FrmRPT_Deliver& x) { x.cmbLoadPlace->setCurrentText(QStringLiteral("B-2")); },
         shortList({"01-3"})},
        {"the recipient's phone",
         [](FrmRPT_Deliver& x) {
             // This combo decides which field the text is compared with. Left at its default, as
             // in the next case, the same box searches the recipient's name.
             x.cmbSearch[0]->setCurrentIndex(2);
             x.htField->setText(QStringLiteral("02-111"));
         },
         shortList({"01-1", "01-2", "01-3", "03-1"})},
        {"a recipient", [](FrmRPT_Deliver& x) { x.htField->setText(QStringLiteral("길동")); },
         shortList({"01-1", "03-1"})},
        {"without returns", [](FrmRPT_Deliver& x) { x.cmbBanpum->setCurrentIndex(1); },
         shortList({"01-1", "01-2", "01-3"})},
        {"returns only", [](FrmRPT_Deliver& x) { x.cmbBanpum->setCurrentIndex(2); }, shortList({"03-1"})},
        {"statements issued", [](FrmRPT_Deliver& x) { x.cmbRecvPrn[1]->setCurrentIndex(2); }, {}},
        {"invoices not issued", [](FrmRPT_Deliver& x) { x.cmbRecvPrn[0]->setCurrentIndex(1); },
         shortList({"01-1", "01-2", "01-3", "03-1"})},
        {"exempt products", [](FrmRPT_Deliver& x) { x.cmbProdVat->setCurrentIndex(1); }, shortList({"01-3"})},
        {"taxed products", [](FrmRPT_Deliver& x) { x.cmbProdVat->setCurrentIndex(2); },
         shortList({"01-1", "03-1"})},
        {"direct delivery", [](FrmRPT_Deliver& x) { x.cmbSearch[1]->setCurrentIndex(2); },
         shortList({"01-2"})},
        {"unspecified delivery", [](FrmRPT_Deliver& x) { x.cmbSearch[1]->setCurrentIndex(4); },
         shortList({"01-3"})},
        {"not issued", [](FrmRPT_Deliver& x) { x.opPrint[1]->setChecked(true); },
         shortList({"01-1", "01-2", "03-1"})},
        {"issued", [](FrmRPT_Deliver& x) { x.opPrint[2]->setChecked(true); }, shortList({"01-3"})},
        {"zero totals only", [](FrmRPT_Deliver& x) { x.chkAmtZero->setChecked(true); }, {}},
        {"a memo", [](FrmRPT_Deliver& x) { x.htBigo->setText(QStringLiteral("반")); }, shortList({"03-1"})},
    };
    for (const Case& c : cases) {
        open();
        c.set(*w);
        query();
        EXPECT_EQ(keys(), c.keys) << c.what;
        // An empty result must leave no row at all, not even a total, and a result with lines must
        // have rows.
        EXPECT_EQ(g().maxRows() > 0, !c.keys.isEmpty()) << c.what;
        w.reset();
    }
}

TEST_F(DeliverWindowTest, ANarrowerQueryAfterAWiderOneShowsWhatAFreshWindowShows) {
    // Takes every cell, subtotals and hidden columns included, so that a leftover from the wider
    // query shows up even where the row keys agree.
    auto sheet = [this] {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            for (int c = 1; c <= g().maxCols(); ++c) out << g().getText(c, r);
        return out;
    };
    auto storehouse = [](FrmRPT_Deliver& x) {
        x.hcmbBPlace->setListIndex(0);
        x.hcmbSHouse->setListIndex(x.hcmbSHouse->FindItemData(2));
    };
    open();
    storehouse(*w);
    query();
    const QStringList fresh = sheet();
    ASSERT_EQ(keys(), shortList({"01-3", "02-1"}));
    // the same window, every line first, then the storehouse's again
    w->hcmbSHouse->setListIndex(0);
    query();
    // Makes sure the grid really was longer before it shrinks; otherwise the comparison below
    // would prove nothing.
    ASSERT_EQ(keys().size(), 7);
    storehouse(*w);
    query();
    EXPECT_EQ(keys(), shortList({"01-3", "02-1"}));
    EXPECT_EQ(sheet(), fresh);
}

TEST_F(DeliverWindowTest, TheLayoutFollowsTheSettings) {
    struct Case {
        const char* what;
        const char* codes;
        int boxes;
        bool barcode, memo;
        // Expected visibility of the three code columns. The cases fit a sum of 1 for PCode, 2 for
        // Code2 and 4 for Barcode: 7 shows all three, 2 shows Code2 alone. Text that is no number
        // counts as 0, and Barcode also needs the barcode option.
        bool base, code2, bar;
    };
    const Case cases[] = {
        {"nothing stored", nullptr, 0, true, false, false, false, false},
        {"all three codes, barcodes on", "7", 1, true, true, true, true, true},
        {"all three codes, barcodes off", "7", 0, false, false, true, true, false},
        {"management code only", "2", 1, true, false, false, true, false},
        {"no number", "x", 0, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Setting and options are put in place before open(), because the layout is checked before
        // any query has run.
        saveSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"),
                    c.codes ? QLatin1String(c.codes) : QString());
        appState().options.useBoxes.set(c.boxes);
        appState().options.useBarcode.set(c.barcode);
        appState().options.sumSalesMemo.set(c.memo);
        open();
        EXPECT_EQ(!g().colHidden(PCode), c.base) << c.what;
        EXPECT_EQ(!g().colHidden(Code2), c.code2) << c.what;
        EXPECT_EQ(!g().colHidden(Barcode), c.bar) << c.what;
        EXPECT_EQ(g().colHidden(Boxes), c.boxes == 0) << c.what;
        EXPECT_EQ(g().colHidden(Pieces), c.boxes == 0) << c.what;
        // With the box and piece columns hidden, the name and norm columns are 2 wider each: 13.08
        // becomes 15.08 and 9.08 becomes 11.08.
        EXPECT_NEAR(g().colWidth(Name), c.boxes ? 13.08 : 15.08, 1e-9) << c.what;
        EXPECT_NEAR(g().colWidth(Norm), c.boxes ? 9.08 : 11.08, 1e-9) << c.what;
        // These stay hidden under all settings but still hold data; RowKey, for one, is what
        // keys() and rowOf() read.
        for (int col : {CCode, Zip, RowKey, PersonAddress, PersonPhone, PersonMobile, PersonZip})
            EXPECT_TRUE(g().colHidden(col)) << c.what << " " << col;
        EXPECT_FALSE(g().colHidden(Time)) << c.what;
        EXPECT_EQ(g().headerText(Name, 0), QStringLiteral("상  품  명"));
        setPeriod(w->hmDate, "2026-12-01", "2026-12-03");
        query();
        const int r = rowOf("261203000101");
        ASSERT_GT(r, 0) << c.what;
        // the memo "반품" is no number: empty in a number column
        EXPECT_EQ(g().getText(Memo, r).isEmpty(), c.memo) << c.what;
        // The line is a return, so its boxes are negative. With boxes switched off the cell is
        // empty, not zero.
        EXPECT_EQ(g().getText(Boxes, r), c.boxes ? QStringLiteral("-2") : QString()) << c.what;
        w.reset();
    }
}

TEST_F(DeliverWindowTest, ASumTypeChangeStoresItsKeyAndQueriesOnce) {
    // 3 shows PCode and Code2 in the detail list, so their hiding under a sum type and their
    // return afterwards can both be seen.
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("3"));
    open();
    setPeriod(w->hmDate, "2027-01-01", "2027-01-31");  // nothing there: each query says so once
    EXPECT_EQ(floats(), 0);
    // Changing the index is enough to store the key and query; no activated signal is needed here.
    // A count of 2 would mean that one change queried twice.
    w->cmb1SumType->setCurrentIndex(1);
    EXPECT_EQ(floats(), 1);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("매출명세서집계방법")),
              QStringLiteral("1"));
    EXPECT_FALSE(w->cmb1Sort->isVisible());
    EXPECT_TRUE(g().colHidden(Time));
    // A sum by slip joins several products in one row, so no code column applies, whatever the
    // setting says.
    EXPECT_TRUE(g().colHidden(PCode) && g().colHidden(Code2) && g().colHidden(Barcode));
    w->cmb1SumType->setCurrentIndex(0);
    EXPECT_EQ(floats(), 2);
    EXPECT_TRUE(w->cmb1Sort->isVisible());
    EXPECT_FALSE(g().colHidden(Time));
    EXPECT_FALSE(g().colHidden(PCode));
    EXPECT_FALSE(g().colHidden(Code2));
    pick(w->cmb1Sort, 1);
    EXPECT_EQ(floats(), 3);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_정렬")),
              QStringLiteral("1"));
    // reopened on the product sum: chosen again, not queried, the codes by the setting alone
    w->cmb1SumType->setCurrentIndex(2);
    w.reset();
    // Drops the notices of the first window, so that the count of 0 below speaks for the reopened
    // one.
    rec.clear();
    open();
    EXPECT_EQ(w->cmb1SumType->currentIndex(), 2);
    EXPECT_EQ(w->cmb1Sort->currentIndex(), 1);
    EXPECT_FALSE(g().colHidden(PCode));
    EXPECT_EQ(g().maxRows(), 0);
    // Checked along with the empty grid: a query made while the stored choices were restored would
    // have run on the default dates and might have found nothing, leaving a notice but no rows.
    EXPECT_EQ(floats(), 0);
    query();
    // per day and product, every office's customers of office 1
    EXPECT_EQ(g().getText(Customer, 1), QStringLiteral("집계"));
    EXPECT_EQ(g().getText(Storehouse, 1), QStringLiteral("집계"));
}

TEST_F(DeliverWindowTest, TheSumsOfEachTypeOnTheGrid) {
    // Stored before opening, so the window comes up already on sum type 1 and the single F5 below
    // is the query under test.
    saveSetting(QStringLiteral("Config"), QStringLiteral("매출명세서집계방법"), QStringLiteral("1"));
    open();
    w->hcmbBPlace->setListIndex(0);
    query();
    // 12-01: A1 (two lines), A8; 12-02: A2 (kind 1), A3 (kind 2); 12-03: A1; 12-04: A2
    EXPECT_EQ(g().getText(Name, 1), QStringLiteral("사이다 외 1건"));
    EXPECT_EQ(g().getText(Customer, 1), QStringLiteral("가가상사(주)"));
    EXPECT_EQ(g().getText(Person, 1), QStringLiteral("김담당"));
    EXPECT_EQ(g().getText(Customer, 2), QStringLiteral("아아고아(주)"));
    EXPECT_EQ(g().getText(Person, 2), QString());  // no person row: listed, the cell empty
    EXPECT_EQ(g().getText(Customer, 3), QStringLiteral("[소 계]"));
    // Brackets set a provisional figure apart. The delivery has its quantity bracketed, the
    // provisional sale its amount.
    EXPECT_EQ(g().getText(Qty, 4), QStringLiteral("(5)"));        // a provisional delivery
    EXPECT_EQ(g().getText(Total, 5), QStringLiteral("(2,640)"));  // a provisional sale
    const int last = g().maxRows();
    EXPECT_EQ(g().getText(Date, last), QStringLiteral("[합 계]"));
    // 24 + 1 + 2 + (5) + 3 - 30 + 1 ; the subtotals never counted
    EXPECT_EQ(g().getNumber(Qty, last), 1);
}

TEST_F(DeliverWindowTest, TicksGoOnDataRowsOnly) {
    open();
    query();
    // rows: L1, L2, subtotal, L3, L6, total
    ASSERT_EQ(g().maxRows(), 6);
    EXPECT_EQ(g().getText(Name, 3), QStringLiteral("[소 계]"));
    // A data row starts at "0", while subtotal and total cells are empty, so an empty cell marks a
    // row that cannot be ticked.
    EXPECT_EQ(column(g(), Tick), (QStringList{"0", "0", "", "0", "0", ""}));
    clickCell(Tick, 2);
    // Rows 3 and 6 are the subtotal and the total. These clicks must change nothing, so only row 2
    // turns to "1".
    clickCell(Tick, 3);
    clickCell(Tick, 6);
    EXPECT_EQ(column(g(), Tick), (QStringList{"0", "1", "", "0", "0", ""}));
    clickCell(Tick, 2);
    EXPECT_EQ(g().getText(Tick, 2), QStringLiteral("0"));
    // Ticks all data rows, whatever they held before, and the second click clears them; the
    // summary rows are passed over both times.
    click(w->chkAllSel);
    EXPECT_EQ(column(g(), Tick), (QStringList{"1", "1", "", "1", "1", ""}));
    click(w->chkAllSel);
    EXPECT_EQ(column(g(), Tick), (QStringList{"0", "0", "", "0", "0", ""}));
}

TEST_F(DeliverWindowTest, TheWaybillIsRefusedInASummary) {
    open();
    w->cmb1SumType->setCurrentIndex(3);
    // With rows in the grid, the refusal can only come from the sum type and not from an empty
    // list.
    ASSERT_GT(g().maxRows(), 0);
    // The change of sum type has already run a query, so earlier entries are cleared to leave the
    // refusal as the one text.
    rec.clear();
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("송장출력은 집계구분이 상세일때만 출력 가능합니다.")});
    EXPECT_TRUE(exported().isEmpty());
}

TEST_F(DeliverWindowTest, TheWaybillSheetHoldsTheTickedLinesAndMarksThemOnly) {
    open();
    query();
    clickCell(Tick, rowOf("261201000201"));
    clickCell(Tick, rowOf("261203000101"));
    rec.clear();
    click(w->btnInvoice);
    ASSERT_EQ(count("ask"), 1);
    const QStringList files = exported();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(opened.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_EQ(s.value(QStringLiteral("A1")), QStringLiteral("이름"));
    EXPECT_EQ(s.value(QStringLiteral("I1")), QStringLiteral("출판사(상품명)"));
    EXPECT_EQ(s.value(QStringLiteral("S1")), QStringLiteral("항공선착불"));
    EXPECT_EQ(s.value(QStringLiteral("A2")), QStringLiteral("김철수"));
    EXPECT_EQ(s.value(QStringLiteral("B2")), QStringLiteral("12345"));
    // The trailing blank is expected: it stands before the detail, which is 101호 in C3 and empty
    // here.
    EXPECT_EQ(s.value(QStringLiteral("C2")), QStringLiteral("서울시 강남구 "));
    EXPECT_EQ(s.value(QStringLiteral("H2")), QStringLiteral("착불"));
    EXPECT_EQ(s.value(QStringLiteral("I2")), QStringLiteral("O'Neil 선물"));
    EXPECT_EQ(s.value(QStringLiteral("K2")), QStringLiteral("문앞"));
    EXPECT_EQ(s.value(QStringLiteral("R2")), QStringLiteral("김담당"));
    EXPECT_EQ(s.value(QStringLiteral("A3")), QStringLiteral("홍길동"));
    EXPECT_EQ(s.value(QStringLiteral("C3")), QStringLiteral("서울시 강남구 101호"));
    int lastRow = 0;
    // Stripping the letters from a reference such as R2 leaves its row, 2. The highest must be 3:
    // one heading row and two lines. remove() changes the string in place, hence the copy of ref.
    for (const QString& ref : s.cells.keys())
        lastRow = qMax(lastRow, QString(ref).remove(QRegularExpression(QStringLiteral("[A-Z]"))).toInt());
    EXPECT_EQ(lastRow, 3);
    EXPECT_EQ(w->spExcel->maxRows(), 2);  // no trailing empty rows
    EXPECT_EQ(mark("261201000201").toInt(), 1);
    EXPECT_EQ(mark("261203000101").toInt(), 1);
    EXPECT_EQ(mark("261201000101").toInt(), 0);
    // 04-1 is outside the default office list, so marking must not reach beyond the ticked rows.
    EXPECT_EQ(mark("261204000101").toInt(), 0);
    // the ticks stay; the marks show at the next query
    EXPECT_EQ(g().getText(Tick, rowOf("261201000201")), QStringLiteral("1"));
    // The line is marked in the database by now, but the grid still shows the colour from the
    // query before it.
    EXPECT_EQ(g().backColor(5, rowOf("261201000201")), QColor(Qt::white));
    // A click on one of these buttons queries by itself. Of the four listed lines, 01-3 was issued
    // beforehand and two have just been marked, which leaves 01-1.
    click(w->opPrint[1]);
    EXPECT_EQ(keys(), shortList({"01-1"}));
    EXPECT_EQ(g().backColor(5, 1), QColor(Qt::white));
    click(w->opPrint[2]);
    EXPECT_EQ(keys(), shortList({"01-2", "01-3", "03-1"}));
    // Summary rows have no key and are skipped; the colour is expected on issued lines.
    for (int r = 1; r <= g().maxRows(); ++r)
        if (!g().getText(RowKey, r).isEmpty()) EXPECT_EQ(g().backColor(20, r), QColor(255, 204, 204)) << r;
    click(w->opPrint[0]);
    EXPECT_EQ(keys().size(), 4);
}

TEST_F(DeliverWindowTest, NothingIsMarkedWithoutAWrittenSheet) {
    struct Case {
        const char* what;
        bool tick;
        // The reply to the question box: 6 is yes and 7 is no.
        int answer;
        bool deny;
        const char* message;
    };
    const Case cases[] = {
        {"the question declined", true, 7, false, nullptr},
        {"no line ticked", false, 6, false, "엑셀로 보낼 데이터가 없습니다.\r\n자료 검색후 엑셀로 보내세요."},
        {"no export right", true, 6, true,
         "[엑셀로 자료 내보내기] 사용권한이 없습니다.\r\n프로그램 관리자에게 사용권한에 대해 문의바랍니다."},
    };
    for (const Case& c : cases) {
        appState().denyExcelExport = c.deny;
        open();
        query();
        if (c.tick) click(w->chkAllSel);
        rec.clear();
        // Queued before F9, because the box is answered while the key press is still being
        // handled.
        rec.answer(c.answer);
        QTest::keyClick(w.get(), Qt::Key_F9);
        if (c.message) EXPECT_EQ(rec.lastText(), QString::fromUtf8(c.message)) << c.what;
        EXPECT_TRUE(exported().isEmpty()) << c.what;
        // One line, 01-3, is already marked in the test data, so a count of 1 means that nothing
        // was added.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE print_ox = 1")).toInt(), 1)
            << c.what;
        w.reset();
    }
}

TEST_F(DeliverWindowTest, ADoubleClickOpensTheLinesSlip) {
    QVariantList args;
    int calls = 0;
    // The opener stands in for the slip window and records its call. It refers to local variables,
    // so it is unregistered before the test ends.
    windowRegistry().registerOpener(QStringLiteral("OpenSlip"), [&](const QVariantList& a) {
        args = a;
        ++calls;
        return QVariant(true);
    });
    open();
    query();
    const int r = rowOf("261201000301");
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(Name, r).center());
    // Customer code, the number 1, date, customer name and row key, in the order the slip opener
    // receives them.
    EXPECT_EQ(args, (QVariantList{QStringLiteral("A8"), 1, QStringLiteral("2026-12-01"),
                                  QStringLiteral("아아고아(주)"), QStringLiteral("261201000301")}));
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(Name, g().maxRows()).center());
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(Name, 3).center());  // a subtotal
    // Total and subtotal rows have no slip behind them, so the count stays at the one call from
    // the sale line.
    EXPECT_EQ(calls, 1);
    windowRegistry().unregister(QStringLiteral("OpenSlip"));
}

TEST_F(DeliverWindowTest, AFailingQueryLeavesAnEmptyGridWithoutATotal) {
    open();
    // A good query first, so that there are rows which the failing one has to clear away.
    query();
    ASSERT_GT(g().maxRows(), 0);
    // Renaming a column that the query reads makes the next statement fail inside the database,
    // with the connection still up.
    exec(QStringLiteral("ALTER TABLE sale RENAME COLUMN message TO msg"));
    rec.clear();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_FALSE(rec.entries.empty());
    // A failure must not also be reported as a search that found nothing.
    EXPECT_EQ(floats(), 0);
    // one trapped-error box naming the failed step of this window
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(
        rec.lastText().contains(QStringLiteral(" in procedure Refresh_1Sheet of Form FrmRPT_Deliver")))
        << rec.lastText().toStdString();
}

TEST_F(DeliverWindowTest, ThePersonChoiceIsStoredAndAForeignOneIgnored) {
    // The combo has two entries, 0 and 1, so a stored 2 is out of range and falls back to the
    // first.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_담당구분"), QStringLiteral("2"));
    open();
    EXPECT_EQ(w->cboChType->currentIndex(), 0);
    EXPECT_EQ(w->cboChType->count(), 2);
    // Sends activated as a user's choice would, which is what the storing is checked against.
    pick(w->cboChType, 1);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("일자별매출_담당구분")),
              QStringLiteral("1"));
    w.reset();
    open();
    EXPECT_EQ(w->cboChType->currentIndex(), 1);
}

TEST_F(DeliverWindowTest, EnterInTheLoadPlaceMovesOnWithoutAQuery) {
    open();
    QLineEdit* edit = w->cmbLoadPlace->lineEdit();
    w->cmbLoadPlace->setFocus();
    // a place no list item begins with: no completion to choose
    QTest::keyClicks(edit, QStringLiteral("c-3"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Return moves the focus on as Tab would, and the notice count below shows that it started no
    // query.
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(floats(), 0);  // typing runs nothing
    query();
    // No line has this load place, so the one notice shows that F5 ran with the typed text.
    EXPECT_EQ(floats(), 1);
    w->cmbLoadPlace->setFocus();
    // The selection may be made only after the focus event has been handled, so the test waits for
    // it, up to five seconds, instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasSelectedText(); }, 5000));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("c-3"));
}

}  // namespace

// The receivables and payables window on the ledger's books, used as a person uses it: both
// sides, the options, the display filters on the last computation, the site mode and the
// drill-downs; every balance agrees with the ledger's closing balance.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "LedgerWindowFixture.h"
#include "controls/HCCombo.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadTotals.h"
#include "grid/XlsxRead.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/money/MoneyReportWindows.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"
#include "shell/FrmMain.h"
#include "support/GridMouse.h"

using namespace balncol;

namespace {

// Holds the balance window in b beside the ledger window w of the base fixture, so one test can
// compare the two. Windows opened by a drill-down are owned here, and analysisArgs and asked
// record what b passed on and which rights it asked for.
struct BalnTest : LedgerWindowTest {
    std::unique_ptr<FrmRPT_baln> b;
    std::unique_ptr<FrmRPT_ledger> drilledLedger;
    std::unique_ptr<FrmRPT_recv_cust> drilledReceipts;
    QVariantList analysisArgs;
    QStringList asked;

    void SetUp() override {
        // The base comes first because the statements below change the customers and users it has
        // set up.
        LedgerWindowTest::SetUp();
        // A0001's person was deleted, A0002 has none, A0003 has one
        exec(QStringLiteral("DELETE FROM local_user WHERE code = '01'"));
        exec(QStringLiteral(
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('07', 'KIM', '김담당', 1)"));
        exec(QStringLiteral("UPDATE customer SET charge = '07', billday = '25' WHERE code = 'A0003'"));
        // The opener hands out a plain pointer while the fixture keeps ownership. Another
        // drill-down replaces the window and destroys the one before it.
        registerLedgerOpener([this] {
            drilledLedger = std::make_unique<FrmRPT_ledger>();
            return drilledLedger.get();
        });
        registerReceiptListOpener([this] {
            drilledReceipts = std::make_unique<FrmRPT_recv_cust>();
            return drilledReceipts.get();
        });
        // No sales window is made here; the call is only recorded and answered with true.
        windowRegistry().registerOpener(QStringLiteral("FrmRPT_sales"), [this](const QVariantList& a) {
            analysisArgs = a;
            return QVariant(true);
        });
    }
    void TearDown() override {
        // The windows go before the base teardown, and the sales opener is taken out of the
        // registry because it captures this fixture, which ends with the test.
        b.reset();
        drilledLedger.reset();
        drilledReceipts.reset();
        windowRegistry().unregister(QStringLiteral("FrmRPT_sales"));
        windowRegistry().unregister(QStringLiteral("FrmRPT_recv_cust"));
        LedgerWindowTest::TearDown();
    }
    // Side 1 lists receivables and side 0 payables. The window is shown with March as its period
    // but not queried, so a test can still set options before the first F5.
    void openBaln(int side = 1) {
        b = std::make_unique<FrmRPT_baln>();
        b->InitForm(side);
        // A fixed day keeps the delay days independent of the clock.
        b->today = [] { return QDate(2026, 3, 20); };
        // Every right is granted, and the key is noted so that a test can check which rights were
        // asked for and in what order.
        b->rights = [this](const QString& key, const QString&) {
            asked << key;
            return true;
        };
        ASSERT_TRUE(showActive(b.get()));
        b->hmDate->setText1(QStringLiteral("2026-03-01"));
        b->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    SpreadGrid& bg() { return *b->spList; }
    void queryBaln() { QTest::keyClick(b.get(), Qt::Key_F5); }
    // Code of each data row in order, the total row last as "[합 계]".
    QStringList codes() {
        QStringList out;
        for (int r = 1; r <= bg().maxRows(); ++r)
            out << (bg().getText(Code, r).isEmpty() ? bg().getText(Alias, r) : bg().getText(Code, r));
        return out;
    }
    // Finds the first row of the customer that is not a subtotal, which in site mode is the row
    // before its sites. An unlisted code gives -1, and cell() passes that on to the grid
    // unchecked.
    int row(const QString& code) {
        for (int r = 1; r <= bg().maxRows(); ++r)
            if (bg().getText(Code, r) == code && !isSubTotalRow(bg(), r)) return r;
        return -1;
    }
    double cell(int col, const QString& code) { return bg().getNumber(col, row(code)); }
    void dbl(int col, int r) {
        // The cell is scrolled into view first, since the click goes to its place in the viewport.
        bg().showCell(col, r, 0);
        QTest::mouseDClick(bg().viewport(), Qt::LeftButton, {},
                           bg().visualRect(bg().model()->index(r - 1, col - 1)).center());
    }
    void chooseOffice(int index) {
        b->hcmbBPlace->setListIndex(index);
        // The signal is emitted by hand once the index is set, so the window's handler finds the
        // new choice.
        emit b->hcmbBPlace->click();
    }
};

TEST_F(BalnTest, OpensEmptyAndListsTheSidesCustomersWithPeriodFigures) {
    openBaln();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("미수금 현황"));
    EXPECT_EQ(bg().maxRows(), 0);
    b->chkZeroView->setChecked(true);  // set without a click: nothing stored, nothing run
    b->chkSetup2->setChecked(false);
    queryBaln();
    // the user's office and the shared customer, the hidden one left out, persons or none
    EXPECT_EQ(codes(), (QStringList{"A0001", "A0003", "guest", "[합 계]"}));
    // The customer stays in the list although its person was deleted; only the name is blank.
    EXPECT_EQ(bg().getText(Charge, row("A0001")), QString());
    EXPECT_EQ(bg().getText(Charge, row("A0003")), QStringLiteral("김담당"));
    // A0001: 10,000 opening + 1,100 January - 500 February carried; March slips without kind 2,
    // a receipt of 1,000 with 100 discount and 50 points and one of 200
    EXPECT_DOUBLE_EQ(cell(Carried, "A0001"), 10600);
    // The discount lowers the total: 4,700 + 470 - 100 = 5,070. The points count as money: 1,000 +
    // 50 + 200 = 1,250. The balance is then 10,600 + 5,070 - 1,250 = 14,420.
    EXPECT_DOUBLE_EQ(cell(Supply, "A0001"), 4700);
    EXPECT_DOUBLE_EQ(cell(Vat, "A0001"), 470);
    EXPECT_DOUBLE_EQ(cell(Dc, "A0001"), 100);
    EXPECT_DOUBLE_EQ(cell(Total, "A0001"), 5070);
    EXPECT_DOUBLE_EQ(cell(Money, "A0001"), 1250);
    EXPECT_DOUBLE_EQ(cell(Balance, "A0001"), 14420);
    EXPECT_DOUBLE_EQ(cell(Balance, "A0001"), recount(QStringLiteral("A0001"), 1));
    EXPECT_EQ(bg().getText(Tel, row("A0001")), QStringLiteral("02-111-2222, 010-1234-5678"));
    const int total = bg().maxRows();
    EXPECT_DOUBLE_EQ(bg().getNumber(Balance, total),
                     cell(Balance, "A0001") + cell(Balance, "A0003") + cell(Balance, "guest"));
    // delay days from the last receipt (2026-03-08) to the fixed today
    EXPECT_EQ(bg().getText(Delay, row("A0001")), QStringLiteral("12"));
    EXPECT_EQ(bg().getText(Delay, row("A0003")), QString());  // never paid

    chooseOffice(0);  // "[전체 사업장]"
    // No F5 is sent: choosing the office fills the list again by itself. A0004 stays out even with
    // all offices chosen.
    EXPECT_TRUE(codes().contains(QStringLiteral("A0002")));
    EXPECT_FALSE(codes().contains(QStringLiteral("A0004")));

    // The receivables window is destroyed before the payables one is built, so the two never exist
    // together.
    b.reset();
    openBaln(0);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("미불금 현황"));
    EXPECT_FALSE(b->chkSumConst->isVisible());
    b->chkZeroView->setChecked(true);
    queryBaln();
    EXPECT_EQ(codes(), (QStringList{"A0003", "S0001", "[합 계]"}));
    EXPECT_DOUBLE_EQ(cell(Carried, "S0001"), 20000);
    EXPECT_DOUBLE_EQ(cell(Balance, "S0001"), 15880);
    // A0003 is on both sides, and each side keeps its own balance for it.
    EXPECT_DOUBLE_EQ(cell(Balance, "A0003"), 700);
}

// The list and the ledger are two windows over the same books, so carried and closing balances
// must agree customer by customer. The periods cover a full month, a span across a month's end and
// the first month of the year, each on both sides.
TEST_F(BalnTest, BalanceEqualsTheLedgersClosingBalance) {
    for (int side : {1, 0})
        for (const auto& period :
             {std::pair{"2026-03-01", "2026-03-31"}, std::pair{"2026-02-15", "2026-03-07"},
              std::pair{"2026-01-01", "2026-01-31"}}) {
            openBaln(side);
            // These two options together also show customers without balance or movements, so that
            // the comparison leaves none of them out.
            b->chkZeroView->setChecked(true);
            b->chkSetup2->setChecked(false);
            b->hmDate->setText1(QString::fromLatin1(period.first));
            b->hmDate->setText2(QString::fromLatin1(period.second));
            queryBaln();
            ASSERT_GT(bg().maxRows(), 1);
            // This opens the base fixture's ledger window in w for the same side; query() below
            // runs that one, not b.
            open(side);
            w->hmDate->setText1(QString::fromLatin1(period.first));
            w->hmDate->setText2(QString::fromLatin1(period.second));
            query();
            int compared = 0;
            // The last row is the total and has no customer to compare.
            for (int r = 1; r < bg().maxRows(); ++r) {
                const QString code = bg().getText(Code, r);
                if (std::isnan(closing(code))) {
                    // the ledger leaves out a customer without balance and movements
                    EXPECT_EQ(bg().getNumber(Balance, r), 0) << code.toStdString() << " " << period.first;
                    EXPECT_EQ(bg().getNumber(Total, r) + bg().getNumber(Money, r), 0) << code.toStdString();
                    continue;
                }
                ++compared;
                EXPECT_DOUBLE_EQ(bg().getNumber(Balance, r), closing(code))
                    << code.toStdString() << " " << period.first;
                EXPECT_DOUBLE_EQ(bg().getNumber(Carried, r), carried(code))
                    << code.toStdString() << " " << period.first;
            }
            // Guards against a pass in which every customer took the branch above and no balance
            // was compared.
            EXPECT_GT(compared, 0);
        }
}

TEST_F(BalnTest, DisplayFiltersReuseTheLastComputation) {
    // Z0001 has neither balance nor movements. Z0002 has a sale of 100 plus 10 tax and a receipt
    // of 110, so it has movements but a zero balance. Each display option therefore brings back a
    // different one of the two.
    customer(QStringLiteral("Z0001"), QStringLiteral("하하무거래"), 1, 1, 0, 0);
    customer(QStringLiteral("Z0002"), QStringLiteral("하하정산"), 1, 1, 0, 0);
    line("sale", QStringLiteral("Z0002"), QStringLiteral("2026-03-02"), QStringLiteral("P00001"), 1, 100);
    money("receive", QStringLiteral("Z0002"), QStringLiteral("2026-03-03"), 110);
    openBaln();
    queryBaln();
    // defaults: rows without carried balance and movements hidden, zero balances hidden
    EXPECT_EQ(codes(), (QStringList{"A0001", "A0003", "guest", "[합 계]"}));
    // Nothing is stored until the user clicks the option.
    EXPECT_EQ(getSetting("Config", "미수금현황_잔액0포함"), QString());
    // a line written after the computation: the display filters do not see it
    line("sale", QStringLiteral("A0003"), QStringLiteral("2026-03-15"), QStringLiteral("P00001"), 1, 1000);
    // Showing zero balances brings back Z0002 but not Z0001, which the second option still hides.
    click(b->chkZeroView);
    EXPECT_EQ(getSetting("Config", "미수금현황_잔액0포함"), QStringLiteral("1"));
    EXPECT_EQ(codes(), (QStringList{"A0001", "A0003", "guest", "Z0002", "[합 계]"}));
    EXPECT_DOUBLE_EQ(cell(Balance, "A0003"), 2200);
    // This option starts ticked, so the click clears it and stores 0.
    click(b->chkSetup2);
    EXPECT_EQ(getSetting("Config_Form", "미수금현황_설정값2"), QStringLiteral("0"));
    EXPECT_TRUE(codes().contains(QStringLiteral("Z0001")));
    EXPECT_DOUBLE_EQ(cell(Balance, "A0003"), 2200);
    // Only a new query reads the books again: 2,200 + 1,000 + 100 tax = 3,300.
    queryBaln();
    EXPECT_DOUBLE_EQ(cell(Balance, "A0003"), 3300);
    // the delay switch empties the grid and changes the heading
    click(b->chkDelay);
    EXPECT_EQ(bg().maxRows(), 0);
    EXPECT_EQ(bg().getText(Delay, 0), QStringLiteral("결제\r\n예정일"));
    queryBaln();
    // The column now holds the customer's billday from SetUp instead of a count of days.
    EXPECT_EQ(bg().getText(Delay, row("A0003")), QStringLiteral("25"));
    // the order by name
    b->cmbOrderBy->setCurrentIndex(0);
    // In Qt setCurrentIndex does not send activated, which comes only from the user's choice, so
    // the test emits it.
    emit b->cmbOrderBy->activated(0);
    EXPECT_EQ(codes().first(), QStringLiteral("A0001"));
    click(b->chkHideTelNo);
    EXPECT_TRUE(bg().colHidden(Tel));
    // The name column takes the place of the alias column, so just one of the two is visible.
    click(b->chkViewCName);
    EXPECT_FALSE(bg().colHidden(Name));
    EXPECT_TRUE(bg().colHidden(Alias));
}

TEST_F(BalnTest, MonthSplitOverTheWindow) {
    openBaln();
    b->hmDate->setText1(QStringLiteral("2026-03-01"));
    // Index 2 means two months, and with a period from March 1 these are January and February. The
    // choice fills the grid without F5, since the figures are read right after it.
    b->cmbMonth->setCurrentIndex(2);
    emit b->cmbMonth->activated(2);
    EXPECT_EQ(getSetting("Config", "미수금현황_전기이월분할수"), QStringLiteral("2"));
    EXPECT_EQ(bg().getText(Month1, 0), QStringLiteral("1월분 미수"));
    EXPECT_EQ(bg().getText(Month1 + 1, 0), QStringLiteral("2월분 미수"));
    EXPECT_FALSE(bg().colHidden(Month1 + 1));
    EXPECT_TRUE(bg().colHidden(Month1 + 2));
    // A0001: opening 10,000, January 1,100, February -500 paid from the older part
    EXPECT_DOUBLE_EQ(cell(Carried, "A0001"), 9500);
    EXPECT_DOUBLE_EQ(cell(Month1, "A0001"), 1100);
    EXPECT_DOUBLE_EQ(cell(Month1 + 1, "A0001"), 0);
    EXPECT_DOUBLE_EQ(cell(Month1 + 1, "A0003"), 2200);
    b->cmbMonth->setCurrentIndex(0);
    emit b->cmbMonth->activated(0);
    EXPECT_TRUE(bg().colHidden(Month1));
    // Without a split the whole carried balance is back in one column.
    EXPECT_DOUBLE_EQ(cell(Carried, "A0001"), 10600);
}

TEST_F(BalnTest, SiteModeHasSubtotalsPerCustomer) {
    openBaln();
    ASSERT_TRUE(b->chkSumConst->isVisible());
    // The click alone fills the grid; no query key is sent in this test.
    click(b->chkSumConst);
    // Site mode uses the person column for the completion date.
    EXPECT_EQ(bg().getText(Charge, 0), QStringLiteral("완료일자"));
    EXPECT_FALSE(bg().colHidden(SiteName));
    // The rows of a customer follow each other: its own row, then its site, then the subtotal. The
    // checks below rely on this order.
    const int own = row("A0001");
    ASSERT_GT(own, 0);
    const int siteRow = own + 1;
    EXPECT_EQ(bg().getText(SiteName, siteRow), QStringLiteral("본관공사"));
    EXPECT_DOUBLE_EQ(bg().getNumber(Total, siteRow), 330);
    EXPECT_DOUBLE_EQ(bg().getNumber(Money, siteRow), 200);
    ASSERT_TRUE(isSubTotalRow(bg(), siteRow + 1));
    EXPECT_EQ(bg().getText(Name, siteRow + 1), QStringLiteral("[소 계]"));
    // The subtotal joins the own row and the site row, so it must equal the balance recounted for
    // the whole customer.
    EXPECT_DOUBLE_EQ(bg().getNumber(Balance, siteRow + 1), recount(QStringLiteral("A0001"), 1));
    // the total row counts no subtotal
    double sum = 0;
    for (int r = 1; r < bg().maxRows(); ++r)
        if (!isSubTotalRow(bg(), r)) sum += bg().getNumber(Balance, r);
    EXPECT_DOUBLE_EQ(bg().getNumber(Balance, bg().maxRows()), sum);
    // a double-click on a subtotal row opens nothing
    dbl(Balance, siteRow + 1);
    // Not even a right is asked for, so the row is turned away before that step.
    EXPECT_TRUE(asked.isEmpty());
}

// The column decides what a double-click opens: the balance leads to the ledger, the money to the
// receipt list and the supply amount to the sales analysis. Each gets the row's customer and the
// period of the list.
TEST_F(BalnTest, DrillDownsOpenTheirWindowForTheRowsCustomerAndPeriod) {
    openBaln();
    queryBaln();
    const int r = row("A0001");
    dbl(Balance, r);
    ASSERT_TRUE(drilledLedger);
    EXPECT_EQ(drilledLedger->fbCust->code(), QStringLiteral("A0001"));
    EXPECT_EQ(drilledLedger->hmDate->Text1(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(drilledLedger->hmDate->Text2(), QStringLiteral("2026-03-31"));
    // Rows are there already, so the ledger was queried on opening and does not wait for F5.
    EXPECT_GT(drilledLedger->spList->maxRows(), 0);

    dbl(Money, r);
    ASSERT_TRUE(drilledReceipts);
    EXPECT_EQ(drilledReceipts->side(), 1);
    EXPECT_EQ(drilledReceipts->fbCust->code(), QStringLiteral("A0001"));
    EXPECT_EQ(drilledReceipts->hmDate->Text2(), QStringLiteral("2026-03-31"));
    EXPECT_GT(drilledReceipts->spList->maxRows(), 0);

    dbl(Supply, r);
    // The first argument is left out of the comparison; the rest are the side, the customer and
    // the period.
    EXPECT_EQ(analysisArgs.mid(1), (QVariantList{1, "A0001", "가나상사", 1, "2026-03-01", "2026-03-31"}));
    // One right is asked for per drill-down, in the order of the clicks.
    EXPECT_EQ(asked, (QStringList{"FrmRPT_ledger_S", "FrmRPT_recv_cust_S", "FrmRPT_sale_date_S"}));

    // the total row opens nothing
    asked.clear();
    analysisArgs.clear();
    dbl(Supply, bg().maxRows());
    dbl(Balance, bg().maxRows());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(analysisArgs.isEmpty());
}

TEST_F(BalnTest, LedgerScreenshotOfReceivablesAndPayables) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    // Runs only when the variable names a folder for the pictures; otherwise it counts as skipped,
    // not failed.
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    for (int side : {1, 0}) {
        openBaln(side);
        queryBaln();
        ASSERT_GT(bg().maxRows(), 0);
        ASSERT_TRUE(
            grabWindowPng(b.get(), QDir(dir).filePath(side == 1 ? QStringLiteral("ledger-receivables.png")
                                                                : QStringLiteral("ledger-payables.png"))));
    }
}

TEST_F(BalnTest, TheExportedWorkbookHoldsTheListAndItsTotal) {
    QStringList opened;
    // The path is recorded instead of being opened in another program.
    setExcelExportOpener([&opened](const QString& p) { opened << p; });
    openBaln();
    queryBaln();
    ASSERT_EQ(codes(), (QStringList{"A0001", "A0003", "guest", "[합 계]"}));
    QTest::keyClick(b.get(), Qt::Key_F8);
    // The opener refers to the local list above, so it is removed before that list goes out of
    // scope.
    setExcelExportOpener(nullptr);
    const QDir out(folder.path(QStringLiteral("ExpExcel")));
    const QStringList files = out.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    // One press of F8 must write exactly one workbook.
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(out.filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_EQ(s.value(QStringLiteral("A2")), QStringLiteral("A0001"));
    EXPECT_EQ(s.value(QStringLiteral("A1")), QStringLiteral("코드"));
    bool total = false;
    // The heading, three customers and the total take five rows, so six are enough. Name and alias
    // columns are both searched for the total's text.
    for (int r = 1; r <= 6; ++r)
        for (const char* c : {"B", "C"})
            total = total ||
                    s.value(QStringLiteral("%1%2").arg(QLatin1String(c)).arg(r)) == QStringLiteral("[합 계]");
    EXPECT_TRUE(total);
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(BalnTest, TheMenuEntriesOpenTheListOfTheirSide) {
    // Written before the main window is built, so the setting is in place when that window starts.
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    for (const auto& [entry, caption, side] :
         {std::tuple{"mnuNonDeposite", "미수금 현황", 1}, std::tuple{"mnuNonPay", "미불금 현황", 0}}) {
        m.runCommand(QLatin1String(entry));
        // Both entries lead to a window of the same name, so the side and the title tell which
        // list was opened.
        auto* list = qobject_cast<FrmRPT_baln*>(m.loadedWindow(QStringLiteral("FrmRPT_baln")));
        ASSERT_TRUE(list) << entry;
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(caption));
        EXPECT_EQ(list->side(), side);
        EXPECT_EQ(list->spList->maxRows(), 0);  // the query waits for the user
    }
}

TEST_F(BalnTest, HeaderSortKeepsTheTotalLastAndPanelsFollowTheRow) {
    openBaln();
    queryBaln();
    ASSERT_EQ(codes(), (QStringList{"A0001", "A0003", "guest", "[합 계]"}));
    const double total = bg().getNumber(Balance, bg().maxRows());
    // The first click sorts upwards by balance, so A0003 with 2,200 comes before A0001 with
    // 14,420. The total is larger than either and has to keep both its place and its value.
    clickHeader(bg(), Balance);
    EXPECT_EQ(codes(), (QStringList{"guest", "A0003", "A0001", "[합 계]"}));
    EXPECT_DOUBLE_EQ(bg().getNumber(Balance, bg().maxRows()), total);
    // the panels show the active row's customer, nothing for the total row
    const int r = row("A0001");
    bg().setActiveCell(Alias, r);
    emit bg().cellClicked(Alias, r);
    EXPECT_EQ(b->pnlInfo[1]->text(), QStringLiteral("홍길동"));
    EXPECT_EQ(b->pnlInfo[2]->text(), QStringLiteral(" 서울 종로"));
    // The active cell is not moved this time: the panels follow the row sent with the signal.
    emit bg().cellClicked(Alias, bg().maxRows());
    EXPECT_TRUE(b->pnlInfo[1]->text().isEmpty());
}

}  // namespace

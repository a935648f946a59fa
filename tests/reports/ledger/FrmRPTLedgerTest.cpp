// The customer ledger as a person uses it: both menu entries, the customers in reach, the
// balances against a recount and the running balances, a closed month, filters and options,
// the slip window's link, a double-click, SMS, a failing step and the export.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "LedgerWindowFixture.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "services/MonthClosing.h"
#include "shell/FrmMain.h"

namespace col = ledgercol;

namespace {

struct ScopedOpener {
    QString name;
    ScopedOpener(const QString& n, const WindowRegistry::Opener& o) : name(n) {
        windowRegistry().registerOpener(n, o);
    }
    ~ScopedOpener() { windowRegistry().unregister(name); }
};

}  // namespace

TEST_F(LedgerWindowTest, BothMenuEntriesOpenTheLedgerOfTheirSide) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuSLedger"));
    auto* sales = qobject_cast<FrmRPT_ledger*>(m.loadedWindow(QStringLiteral("FrmRPT_ledger")));
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->windowTitle(), QStringLiteral("매출처 원장"));
    EXPECT_EQ(sales->spList->getText(col::Money, 0), QStringLiteral("입금액"));
    EXPECT_EQ(sales->spList->maxRows(), 0);  // the query waits for the user
    m.runCommand(QStringLiteral("mnuBLedger"));
    auto* buys = qobject_cast<FrmRPT_ledger*>(m.loadedWindow(QStringLiteral("FrmRPT_ledger")));
    ASSERT_NE(buys, nullptr);
    EXPECT_EQ(buys->windowTitle(), QStringLiteral("매입처 원장"));
    EXPECT_EQ(buys->spList->getText(col::Money, 0), QStringLiteral("출금액"));
    EXPECT_FALSE(buys->chkDraftOnly->isEnabled());
}

TEST_F(LedgerWindowTest, AllCustomersInReachOfTheSide) {
    open();
    w->cmbOrderBy->setCurrentIndex(0);
    query();
    // A0002 belongs to the other office, A0004 is hidden, S0001 supplies only
    EXPECT_EQ(listed(), (QStringList{"A0001", "A0003", "guest"}));
    open(0);
    query();
    EXPECT_EQ(listed(), (QStringList{"A0003", "S0001"}));
}

TEST_F(LedgerWindowTest, ClosingBalancesEqualTheRecountAndTheRunningBalances) {
    for (int side : {1, 0}) {
        open(side);
        w->chkTerm->setChecked(false);
        query();
        const QStringList codes = listed();
        ASSERT_FALSE(codes.isEmpty());
        for (const QString& c : codes) {
            EXPECT_DOUBLE_EQ(closing(c), recount(c, side)) << c.toStdString();
            EXPECT_DOUBLE_EQ(closing(c), stored(c, side)) << c.toStdString();
        }
    }
}

TEST_F(LedgerWindowTest, ClosingAMonthInBetweenChangesNoFigure) {
    open();
    query();
    const double carriedBefore = carried(QStringLiteral("A0001"));
    const double closingBefore = closing(QStringLiteral("A0001"));
    // 10000 + 1100 of January less 500 of February
    EXPECT_DOUBLE_EQ(carriedBefore, 10600);
    MonthClosing closingRun(mainDb());
    ASSERT_TRUE(closingRun.closeMonths(closingRun.firstOpenMonth(), QStringLiteral("2026-02")));
    ASSERT_GT(num(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm = '202603'")), 0);
    query();
    EXPECT_DOUBLE_EQ(carried(QStringLiteral("A0001")), carriedBefore);
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("A0001")), closingBefore);
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("A0001")), stored(QStringLiteral("A0001"), 1));
}

TEST_F(LedgerWindowTest, AChosenCustomerIsTakenWhateverItsOfficeOrState) {
    open();
    for (const char* code : {"A0002", "A0004"}) {
        w->fbCust->setText(QStringLiteral("x"));
        w->fbCust->setCode(QLatin1String(code));
        query();
        EXPECT_EQ(listed(), QStringList{QLatin1String(code)});
    }
    w->fbCust->setText(QString());
    w->fbCust->SetMultyCodes(QStringLiteral("A0002,A0004"), 2);
    query();
    EXPECT_EQ(listed(), (QStringList{"A0002", "A0004"}));
}

TEST_F(LedgerWindowTest, StatementAndInvoiceFiltersLeaveReceiptsWhole) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    w->chkTaxOnly->setChecked(true);
    query();
    // the carried balance loses January's line (no invoice); March keeps its one invoiced line
    EXPECT_DOUBLE_EQ(carried(QStringLiteral("A0001")), 10000 - 500);
    EXPECT_EQ(rowOf(col::PName, QStringLiteral("자유상품")), -1);
    EXPECT_NE(rowOf(col::PName, QStringLiteral("입금(현금+포인트)")), -1);
    w->chkTaxOnly->setChecked(false);
    w->chkDraftOnly->setChecked(true);
    query();
    EXPECT_DOUBLE_EQ(carried(QStringLiteral("A0001")), 10000 + 1100 - 500);
    EXPECT_EQ(rowOf(col::PName, QStringLiteral("자유상품")), -1);
}

TEST_F(LedgerWindowTest, ALineWithoutProductCountsTheSameInEveryLayout) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    double first = 0;
    for (int layout = 0; layout < 4; ++layout) {
        w->cboSUMType->setCurrentIndex(layout);
        query();
        if (layout == 0) {
            first = closing(QStringLiteral("A0001"));
            const int row = rowOf(col::PName, QStringLiteral("자유상품"));
            ASSERT_GT(row, 0);
            EXPECT_DOUBLE_EQ(at(col::Total, row), 2200);
        }
        EXPECT_DOUBLE_EQ(closing(QStringLiteral("A0001")), first) << "layout " << layout;
    }
    EXPECT_TRUE(g().colHidden(col::Unit));
}

TEST_F(LedgerWindowTest, ProvisionalLineInParenthesesOutOfTheBalance) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    int row = -1;
    for (int r = 1; r <= g().maxRows(); ++r)
        if (text(col::Date, r) == QStringLiteral("2026-03-06") &&
            text(col::PName, r) == QStringLiteral("사이다"))
            row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(text(col::Total, row), QStringLiteral("(550)"));
    EXPECT_DOUBLE_EQ(at(col::Balance, row), at(col::Balance, row - 1));
    // the day total counts it
    EXPECT_DOUBLE_EQ(at(col::Total, row + 1), 550);
}

TEST_F(LedgerWindowTest, ProductFilterHidesMoneyAndBalance) {
    open();
    w->fbProd->setText(QStringLiteral("사이%"));
    query();
    EXPECT_TRUE(g().colHidden(col::Money));
    EXPECT_TRUE(g().colHidden(col::Balance));
    EXPECT_EQ(rowOf(col::PName, QStringLiteral("자유상품")), -1);
    EXPECT_EQ(rowOf(col::PName, QStringLiteral("입금(현금+포인트)")), -1);
    EXPECT_DOUBLE_EQ(carried(QStringLiteral("A0001")), 0);
    // a quote in the pattern is a value, not SQL
    w->fbProd->setText(QStringLiteral("사'이"));
    query();
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_TRUE(rec.texts().filter(QStringLiteral("Error")).isEmpty());
}

TEST_F(LedgerWindowTest, SiteWiseBlocks) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    ASSERT_TRUE(w->chkSumConst->isVisible());
    w->chkSumConst->setChecked(true);
    query();
    QStringList names;
    for (int r = 1; r <= g().maxRows(); ++r)
        if (text(col::Date, r) == QStringLiteral("[전기이월]")) names << text(col::PName, r);
    EXPECT_EQ(names, (QStringList{"공사공통", "본관공사"}));
    EXPECT_EQ(listed().size(), 1);
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("A0001")), stored(QStringLiteral("A0001"), 1));
}

TEST_F(LedgerWindowTest, SetupOptionsAreStoredAndEmptyTheList) {
    open();
    query();
    ASSERT_GT(g().maxRows(), 0);
    click(w->btnSetup);
    ASSERT_TRUE(w->fraSetup->isVisible());
    click(w->chkSetup[NoDayTotals]);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("원장_설정값3")), QStringLiteral("1"));
    EXPECT_EQ(g().maxRows(), 0);
    click(w->btnHideSetup);
    EXPECT_FALSE(w->fraSetup->isVisible());
    query();
    EXPECT_EQ(rowOf(col::PName, QStringLiteral("【 일계 】")), -1);
    w.reset();
    open();
    EXPECT_TRUE(w->chkSetup[NoDayTotals]->isChecked());
}

TEST_F(LedgerWindowTest, TheSlipWindowsLinkOpensTheCustomersDay) {
    ASSERT_TRUE(windowRegistry().hasOpener(QStringLiteral("FrmRPT_ledger")));
    FrmRPT_ledger* opened = nullptr;
    registerLedgerOpener([&] {
        opened = new FrmRPT_ledger;
        opened->show();
        return opened;
    });
    const auto r =
        windowRegistry().open(QStringLiteral("FrmRPT_ledger"),
                              {QVariant::fromValue<QObject*>(nullptr), 1, QStringLiteral("2026-03-05"),
                               QStringLiteral("A0001"), QStringLiteral("가나상사")});
    ASSERT_TRUE(r && r->toBool());
    ASSERT_NE(opened, nullptr);
    std::unique_ptr<FrmRPT_ledger> own(opened);
    EXPECT_EQ(opened->hmDate->Text1(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(opened->hmDate->Text2(), QStringLiteral("2026-03-05"));
    SpreadGrid& grid = *opened->spList;
    ASSERT_GT(grid.maxRows(), 0);
    QStringList dates;
    for (int row = 1; row <= grid.maxRows(); ++row)
        if (grid.getText(col::Date, row).startsWith(QStringLiteral("2026")))
            dates << grid.getText(col::Date, row);
    dates.removeDuplicates();
    EXPECT_EQ(dates, QStringList{"2026-03-05"});
    EXPECT_DOUBLE_EQ(grid.getNumber(col::Balance, 1), 10000 + 1100 - 500);
}

TEST_F(LedgerWindowTest, DoubleClickOpensTheSlipOfARowOnly) {
    QVariantList args;
    ScopedOpener slip(QStringLiteral("OpenSlip"), [&](const QVariantList& a) {
        args = a;
        return QVariant(true);
    });
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    const int row = rowOf(col::PName, QStringLiteral("자유상품"));
    ASSERT_GT(row, 0);
    emit g().dblClick(col::PName, 1);  // the carried-forward row
    EXPECT_TRUE(args.isEmpty());
    emit g().dblClick(col::PName, g().maxRows());
    EXPECT_TRUE(args.isEmpty());
    emit g().dblClick(col::PName, row);
    EXPECT_EQ(args, (QVariantList{"A0001", 1, "2026-03-05", "가나상사", QString()}));
}

TEST_F(LedgerWindowTest, SmsIsOfferedOnlyWhileItsSenderIsRegistered) {
    // (the main window of an earlier test in this process registers every window)
    windowRegistry().unregister(QStringLiteral("TransSMS"));
    open();
    EXPECT_FALSE(w->btnSMS->isVisible());
    QVariantList args;
    ScopedOpener sms(QStringLiteral("TransSMS"), [&](const QVariantList& a) {
        args = a;
        return QVariant(true);
    });
    open();
    ASSERT_TRUE(w->btnSMS->isVisible());
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    g().setActiveCell(col::PName, 2);
    click(w->btnSMS);
    EXPECT_EQ(args, (QVariantList{"010-1234-5678", "가나상사", 0, QString()}));
    EXPECT_EQ(w->pnlInfo[3]->text(), QStringLiteral(" 가나상사"));
}

TEST_F(LedgerWindowTest, AFailingStepEndsTheRunWithOneMessage) {
    open();
    query();
    ASSERT_GT(g().maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE receive RENAME TO receive_gone"));
    const int before = int(rec.entries.size());
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(int(rec.entries.size()), before + 1);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("Refresh_Sheet_2_RsPrev")))
        << rec.lastText().toStdString();
    exec(QStringLiteral("ALTER TABLE receive_gone RENAME TO receive"));
}

// Each of the run's five reads, failing, is named in the one box that ends the run.
TEST_F(LedgerWindowTest, EachFailingReadNamesItsOwnStep) {
    const struct Case {
        const char* step;
        const char* breakSql;
        const char* mendSql;
        bool siteWise;
    } cases[] = {
        {"Refresh_Sheet_1_RsBase", "ALTER TABLE cust_base RENAME TO cust_base_gone",
         "ALTER TABLE cust_base_gone RENAME TO cust_base", false},
        {"Refresh_Sheet_2_RsPrev", "ALTER TABLE receive RENAME TO receive_gone",
         "ALTER TABLE receive_gone RENAME TO receive", false},
        {"Refresh_Sheet_3_RsSale", "ALTER TABLE sale RENAME COLUMN prnbigo TO prnbigo_gone",
         "ALTER TABLE sale RENAME COLUMN prnbigo_gone TO prnbigo", false},
        {"Refresh_Sheet_4_RsRecv", "ALTER TABLE receive RENAME COLUMN submemo TO submemo_gone",
         "ALTER TABLE receive RENAME COLUMN submemo_gone TO submemo", false},
        {"Refresh_Sheet_5_RsCnst", "ALTER TABLE constrt RENAME COLUMN constname TO constname_gone",
         "ALTER TABLE constrt RENAME COLUMN constname_gone TO constname", true},
    };
    for (const Case& c : cases) {
        open();
        w->chkSumConst->setChecked(c.siteWise);
        query();
        ASSERT_GT(g().maxRows(), 0) << c.step;
        exec(QString::fromUtf8(c.breakSql));
        rec.clear();
        query();
        EXPECT_EQ(g().maxRows(), 0) << c.step;
        ASSERT_EQ(rec.entries.size(), 1u) << c.step;
        EXPECT_TRUE(rec.lastText().contains(
            QStringLiteral(" in procedure %1 of Form FrmRPT_ledger").arg(QLatin1String(c.step))))
            << rec.lastText().toStdString();
        exec(QString::fromUtf8(c.mendSql));
    }
}

TEST_F(LedgerWindowTest, NothingGatheredShowsTheNotice) {
    open();
    w->fbCust->setText(QStringLiteral("x"));
    w->fbCust->setCode(QStringLiteral("NOBODY"));
    query();
    EXPECT_EQ(g().maxRows(), 1);  // the grand total alone
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("검색된 결과가 없습니다.")));
}

// The provisional amounts stay numbers in the export, shown in brackets by their format.
TEST_F(LedgerWindowTest, TheExportKeepsProvisionalAmountsNumbers) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    int row = -1;
    for (int r = 1; r <= g().maxRows(); ++r)
        if (text(col::Date, r) == QStringLiteral("2026-03-06") &&
            text(col::PName, r) == QStringLiteral("사이다"))
            row = r;
    ASSERT_GT(row, 0);
    ASSERT_EQ(text(col::Total, row), QStringLiteral("(550)"));
    QStringList opened;
    setExcelExportOpener([&](const QString& p) { opened << p; });
    rec.answer(6);
    click(w->btnExcel);
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = readXlsx(opened.first());
    ASSERT_TRUE(sheet.ok);
    // the sheet's rows follow the grid's below its header rows
    int sheetRow = -1;
    QString totalCol;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
        if (it->value == g().headerText(col::Total, 0))
            totalCol = QString(it.key()).remove(QRegularExpression(QStringLiteral("\\d")));
    ASSERT_FALSE(totalCol.isEmpty());
    for (int r = 1; r <= g().maxRows() + 3; ++r) {
        const XlsxCell* c = sheet.at(totalCol + QString::number(r));
        if (c && c->value == QStringLiteral("550") && c->number && c->numFmt.contains(QLatin1Char('(')))
            sheetRow = r;
    }
    ASSERT_GT(sheetRow, 0) << "no numeric 550 in brackets in column " << totalCol.toStdString();
    const XlsxCell* cell = sheet.at(totalCol + QString::number(sheetRow));
    EXPECT_TRUE(cell->number);
    // the column's own amount format, each section in brackets (the day total below is plain)
    const XlsxCell* dayTotal = sheet.at(totalCol + QString::number(sheetRow + 1));
    ASSERT_TRUE(dayTotal && dayTotal->number);
    EXPECT_EQ(dayTotal->value, QStringLiteral("550"));
    EXPECT_TRUE(cell->numFmt.startsWith(QLatin1Char('('))) << cell->numFmt.toStdString();
    EXPECT_EQ(QString(cell->numFmt).remove(QLatin1Char('(')).remove(QLatin1Char(')')), dayTotal->numFmt);
    // no amount of the sheet is a text in brackets
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
        EXPECT_FALSE(it->value.startsWith(QLatin1Char('(')) && !it->number &&
                     QRegularExpression(QStringLiteral("^\\([-0-9,.]+\\)$")).match(it->value).hasMatch())
            << it.key().toStdString() << " " << it->value.toStdString();
}

TEST_F(LedgerWindowTest, TheExportHoldsTheLedger) {
    open();
    w->fbCust->setText(QStringLiteral("가나상사"));
    w->fbCust->setCode(QStringLiteral("A0001"));
    query();
    QStringList opened;
    setExcelExportOpener([&](const QString& p) { opened << p; });
    rec.answer(6);
    click(w->btnExcel);
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = readXlsx(opened.first());
    ASSERT_TRUE(sheet.ok);
    QString date, balance;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        const QString letters = QString(it.key()).remove(QRegularExpression(QStringLiteral("\\d")));
        if (it->value == QStringLiteral("일자")) date = letters;
        if (it->value == QStringLiteral("잔액")) balance = letters;
    }
    ASSERT_FALSE(balance.isEmpty());
    int row = -1;
    for (int r = 1; r <= g().maxRows() + 2; ++r)
        if (sheet.value(date + QString::number(r)) == QStringLiteral("【 업체계 】")) row = r;
    ASSERT_GT(row, 0);
    EXPECT_DOUBLE_EQ(sheet.value(balance + QString::number(row)).toDouble(),
                     stored(QStringLiteral("A0001"), 1));
}

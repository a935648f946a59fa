// The cash book report: opened from the cash book window, its filters, transfers left out by the
// remembered value, subtotals per account.
#include <QCheckBox>
#include <QPushButton>

#include "MoneyReportFixture.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "grid/SpreadTotals.h"
#include "money/FrmSlip_inout.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/MoneyListRows.h"

namespace {

// Adds cash entries to the shared books and holds the report window under test. The base SetUp has
// to run first, because the entries go into the database it opens. They cover cash, bank book and
// card, a bank book code with no match, a transfer and a second office.
struct CashReportTest : MoneyReportTest {
    std::unique_ptr<FrmRPT_cashbook> w;
    void SetUp() override {
        MoneyReportTest::SetUp();
        // Bank book 3 is marked hidden, yet the entry of March 5 must still show its bank and book
        // name in the Kind column.
        exec(
            QStringLiteral("INSERT INTO bankbook (code, ocode, bkname, name, number, hidden) VALUES"
                           " (3, 1, '국민은행', '운영계좌', '123', 1)"));
        exec(QStringLiteral(
            "INSERT INTO crcard (code, name, fee, setday, hidden) VALUES (4, '법인카드', 0, 0, 0)"));
        cash(QStringLiteral("복리후생비"), QStringLiteral("2026-03-02"), 1, 0, QStringLiteral("간식'비"), 0,
             12000);
        cash(QStringLiteral("복리후생비"), QStringLiteral("2026-03-04"), 3, 4, QStringLiteral("회식"), 0,
             80000);
        cash(QStringLiteral("이자수익"), QStringLiteral("2026-03-05"), 2, 3, QStringLiteral("예금이자"), 3000,
             0);
        // Sub code 9 matches no bank book inserted here. The row is still listed with an empty
        // Kind text, and its 500 still counts: 3000 + 500 = 3500.
        cash(QStringLiteral("이자수익"), QStringLiteral("2026-03-06"), 2, 9, QStringLiteral("없는통장"), 500,
             0);
        // The 1 marks a transfer. The entry is listed and summed by default, and drops out only
        // when the remembered exclusion is on.
        cash(QStringLiteral("현금대체"), QStringLiteral("2026-03-07"), 1, 0, QStringLiteral("통장입금"), 0,
             50000, 1);
        // An entry of office 2. Its 7 is absent from the expected total of 142000, and its row
        // appears only when the first item of the office list is chosen.
        cash(QStringLiteral("복리후생비"), QStringLiteral("2026-03-08"), 1, 0, QStringLiteral("다른사업장"),
             0, 7, 0, 2);
    }
    // Makes a new window on each call, so a filter set in an earlier pass of a loop does not carry
    // over. A failed ASSERT here leaves only this method, and the calling test goes on.
    void open() {
        w = std::make_unique<FrmRPT_cashbook>();
        ASSERT_TRUE(showActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
};

TEST_F(CashReportTest, TheCashBookWindowsButtonOpensOneInstanceThatKeepsItsRows) {
    FrmSlip_inout book;
    ASSERT_TRUE(showActive(&book));
    click(book.btnList);
    FrmRPT_cashbook* shown = nullptr;
    for (QWidget* x : loadedForms())
        if (auto* r = qobject_cast<FrmRPT_cashbook*>(x)) shown = r;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("계정별 입출현황"));
    EXPECT_EQ(shown->spList->maxRows(), 0);
    EXPECT_EQ(shown->cmbGubun->currentText(), QStringLiteral("수입지출"));
    shown->hmDate->setText1(QStringLiteral("2026-03-01"));
    shown->hmDate->setText2(QStringLiteral("2026-03-31"));
    click(shown->btnQuery);
    const int rows = shown->spList->maxRows();
    ASSERT_GT(rows, 0);
    // The second press must find the window that is already open. A new instance would raise the
    // count below, and a reset one would lose the rows just queried.
    click(book.btnList);
    int instances = 0;
    for (QWidget* x : loadedForms())
        if (qobject_cast<FrmRPT_cashbook*>(x)) ++instances;
    EXPECT_EQ(instances, 1);
    EXPECT_EQ(shown->spList->maxRows(), rows);
    shown->close();
}

// Rows 1 and 2 are the first account and row 3 its subtotal, rows 4 to 6 repeat this for the
// second, row 7 is an account with one entry and so no subtotal, and row 8 is the total.
TEST_F(CashReportTest, EntriesByAccountWithSubtotalsAndSettlementTexts) {
    open();
    query();
    using namespace cashcol;
    EXPECT_EQ(column(g(), Account), (QStringList{"복리후생비", "복리후생비", "복리후생비", "이자수익",
                                                 "이자수익", "이자수익", "현금대체", "[합 계]"}));
    EXPECT_EQ(column(g(), Date), (QStringList{"2026-03-02", "2026-03-04", "[소 계]", "2026-03-05",
                                              "2026-03-06", "[소 계]", "2026-03-07", ""}));
    EXPECT_EQ(column(g(), Kind),
              (QStringList{"현금", "법인카드", "", "국민은행 운영계좌", "", "", "현금", ""}));
    // The Kind column is filled although it is hidden, so its texts can be checked above.
    EXPECT_TRUE(g().colHidden(Kind));
    EXPECT_TRUE(isSubTotalRow(g(), 3));
    // 12000 + 80000 = 92000. Adding the 50000 of row 7 gives the 142000 of the total.
    EXPECT_DOUBLE_EQ(g().getNumber(Outlay, 3), 92000);
    EXPECT_DOUBLE_EQ(g().getNumber(Income, 6), 3500);
    EXPECT_DOUBLE_EQ(g().getNumber(Outlay, 8), 142000);  // entries only, not the subtotals
    EXPECT_DOUBLE_EQ(g().getNumber(Income, 8), 3500);
    EXPECT_EQ(g().getText(Income, 1), QString());  // zero stays empty
}

TEST_F(CashReportTest, FiltersAndTheRememberedTransferExclusion) {
    const struct Case {
        const char* what;
        std::function<void(FrmRPT_cashbook&)> set;
        QStringList details;
    } cases[] = {
        {"income only", [](FrmRPT_cashbook& x) { x.cmbGubun->setCurrentIndex(0); }, {"예금이자", "없는통장"}},
        {"outlay only",
         [](FrmRPT_cashbook& x) { x.cmbGubun->setCurrentIndex(1); },
         {"간식'비", "회식", "통장입금"}},
        {"account contains",
         [](FrmRPT_cashbook& x) { x.cmbAcnt->setEditText(QStringLiteral("수익")); },
         {"예금이자", "없는통장"}},
        {"detail with a quote",
         [](FrmRPT_cashbook& x) { x.HCTxtDetail->setText(QStringLiteral("식'")); },
         {"간식'비"}},
        {"a percent is literal", [](FrmRPT_cashbook& x) { x.HCTxtDetail->setText(QStringLiteral("%")); }, {}},
        {"all offices",
         [](FrmRPT_cashbook& x) { x.hcmbBPlace->setListIndex(0); },
         {"간식'비", "회식", "다른사업장", "예금이자", "없는통장", "통장입금"}},
    };
    // The entry of office 2 is missing from the first five cases, since only the last one widens
    // the office. A percent taken as a wildcard would list all five entries of office 1 instead of
    // none.
    for (const Case& c : cases) {
        open();
        c.set(*w);
        query();
        QStringList details;
        // The last row is the total, so it is left out here and checked by its caption below. With
        // no match it is the only row and the list of details stays empty.
        for (int r = 1; r <= g().maxRows(); ++r)
            if (!isSubTotalRow(g(), r) && r < g().maxRows()) details << g().getText(cashcol::Detail, r);
        EXPECT_EQ(details, c.details) << c.what;
        EXPECT_EQ(g().getText(cashcol::Account, g().maxRows()), QStringLiteral("[합 계]")) << c.what;
    }
    // Saved before the window is made. The check box itself stays invisible, so the test can reach
    // the exclusion only through this setting.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("경비현황_대체제외"), QStringLiteral("1"));
    open();
    EXPECT_FALSE(w->chkHideTransfer->isVisible());
    query();
    EXPECT_EQ(column(g(), cashcol::Account).count(QStringLiteral("현금대체")), 0);
}

TEST_F(CashReportTest, OneAccountOrOneLineGroups) {
    for (bool oneLine : {false, true}) {
        appState().options.showOneLineSubtotal.set(oneLine ? 1 : 0);
        open();
        query();
        // Two accounts have two entries each and the transfer account has one. That gives 2
        // subtotals normally and 3 when groups of one line get theirs too.
        EXPECT_EQ(column(g(), cashcol::Date).count(QStringLiteral("[소 계]")), oneLine ? 3 : 2) << oneLine;
        // one account alone has no subtotal
        w->cmbAcnt->setEditText(QStringLiteral("이자"));
        query();
        EXPECT_EQ(column(g(), cashcol::Date).count(QStringLiteral("[소 계]")), 0) << oneLine;
        // The account filter is still set here, but the period alone already matches nothing,
        // which leaves the total row.
        w->hmDate->setText1(QStringLiteral("2025-01-01"));
        w->hmDate->setText2(QStringLiteral("2025-01-01"));
        query();
        EXPECT_EQ(column(g(), cashcol::Account), QStringList{"[합 계]"});
    }
}

// Nothing found: the notice once and still the money rows (the total alone); a failed read: its
// statement box once and no row.
TEST_F(CashReportTest, NothingFoundTellsTheNoticeAndStillListsTheTotalAFailureNeither) {
    open();
    query();
    ASSERT_GT(g().maxRows(), 1);
    w->hmDate->setText1(QStringLiteral("2025-01-01"));
    w->hmDate->setText2(QStringLiteral("2025-01-01"));
    // Forgets what was recorded so far, so that the comparison below sees the messages of this
    // query alone.
    rec.clear();
    query();
    EXPECT_EQ(rec.texts(), QStringList{noResultText()});
    EXPECT_EQ(column(g(), cashcol::Account), QStringList{"[합 계]"});
    // Renaming the table makes the report's read fail while its rows are kept, and the rename at
    // the end brings them back.
    exec(QStringLiteral("ALTER TABLE cashbook RENAME TO cashbook_gone"));
    rec.clear();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("Error ")) &&
                !rec.lastText().contains(QStringLiteral(" in procedure ")))
        << rec.lastText().toStdString();
    exec(QStringLiteral("ALTER TABLE cashbook_gone RENAME TO cashbook"));
}

}  // namespace

// The dormant-customer list as a person uses it: the customer conditions choose the candidates,
// the line conditions decide which sales count, the balance read live, the active row kept.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "OtherReportFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "reports/other/FrmRPT_NoSaleList.h"

namespace {

// Checks which customers the list shows as having no sale in a period, by driving a shown window
// through its controls and F5 over the books of the base fixture. listed() is the common path: it
// sets November 2026, lets the test change conditions, queries, and returns the codes of column 1
// in grid order. The expected codes are worked out from the seeded customers and their November
// lines, so one changed seed row can move several of them. Where a test calls listed() more than
// once on a window, the earlier conditions stay in force and the period is set anew.
struct NoSaleListTest : OtherReportTest {
    // The listed codes after the set-up and F5, for the period of November.
    QStringList listed(FrmRPT_NoSaleList& w, const std::function<void(FrmRPT_NoSaleList&)>& set) {
        setPeriod(w.hmDate, "2026-11-01", "2026-11-30");
        // The conditions come after the default period so that a case can replace it, as the one
        // with the start after the end does. A nullptr gives an empty function and leaves the
        // window's conditions as they are.
        if (set) set(w);
        QTest::keyClick(&w, Qt::Key_F5);
        return column(*w.spList, 1);
    }
};

// Conditions work in two directions. One on the customer removes candidates: group 2 leaves A1 and
// A2, and A1 drops out for its November line. One on the lines makes fewer sales count, so the
// list grows: for storehouse 2 just A9's cracker line counts, and A1 and A3 come back. A return
// counts as a sale here, since A3 has no other November line and is missing from the first case.
TEST_F(NoSaleListTest, EachConditionNarrowsTheCandidatesOrTheLinesThatCount) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    struct Case {
        const char* name;
        std::function<void(FrmRPT_NoSaleList&)> set;
        QStringList expected;
    };
    // The office narrows the candidates, not the lines: A1's line belongs to office 2, yet A1 is
    // left out under the user's office. Index 0 adds A4, the unshared customer of office 2.
    const auto office = [](int i) { return [i](FrmRPT_NoSaleList& x) { x.hcmbBPlace->setListIndex(i); }; };
    // The reversed period of the last case holds no line, so the six candidates of the user's
    // office are listed: A4 belongs to the other office, A6 is hidden and A7 is a purchase
    // customer.
    const Case cases[] = {
        // the user's office: its customers and the shared one; A1 bought in the other office
        {"user's office", nullptr, {"A2", "A5", "A8"}},
        {"all offices", office(0), {"A2", "A4", "A5", "A8"}},
        {"class",
         [](FrmRPT_NoSaleList& x) { x.cmbPCls->setListIndex(x.cmbPCls->FindCODE("01010100", false)); },
         {"A2", "A5", "A8", "A9"}},
        {"typed name with an apostrophe",
         [](FrmRPT_NoSaleList& x) { x.fbProd->setText("O'Neil"); },
         {"A1", "A2", "A3", "A5", "A8"}},
        {"typed wildcard",
         [](FrmRPT_NoSaleList& x) { x.fbProd->setText("%깡"); },
         {"A1", "A2", "A3", "A5", "A8"}},
        {"chosen product",
         [](FrmRPT_NoSaleList& x) { choose(x.fbProd, "P00001", "사이다"); },
         {"A2", "A5", "A8", "A9"}},
        {"storehouse",
         [](FrmRPT_NoSaleList& x) { x.hcmbSHouse->setListIndex(x.hcmbSHouse->FindCODE("2", false)); },
         {"A1", "A2", "A3", "A5", "A8"}},
        {"실적: 02",
         [](FrmRPT_NoSaleList& x) {
             // With index 1 the person is compared with the one on the sales line, so A9's line by
             // 02 counts. The next case keeps the first index and compares the customer's own
             // person: A1, A2 and A9 are candidates for 01, and A2 is the one without a line.
             x.cboChType->setCurrentIndex(1);
             choose(x.fbUser, "02", "이실적");
         },
         {"A1", "A2", "A3", "A5", "A8"}},
        {"담당: 01", [](FrmRPT_NoSaleList& x) { choose(x.fbUser, "01", "김담당"); }, {"A2"}},
        {"group", [](FrmRPT_NoSaleList& x) { x.cboGroup->setCurrentIndex(x.cboGroup->findData(2)); }, {"A2"}},
        {"multi-selection",
         [](FrmRPT_NoSaleList& x) { x.fbCust->SetMultyCodes("'A1','A2','A5'", 3); },
         {"A2", "A5"}},
        {"search on short name", [](FrmRPT_NoSaleList& x) { x.htName->setText("마마"); }, {"A5"}},
        {"search over Tel,HP",
         [](FrmRPT_NoSaleList& x) {
             x.cmbFindKey->setListIndex(5);
             x.htName->setText("1234");
         },
         {"A8"}},
        {"start after end",
         [](FrmRPT_NoSaleList& x) { setPeriod(x.hmDate, "2026-11-30", "2026-11-01"); },
         {"A1", "A2", "A3", "A5", "A8", "A9"}},
    };
    for (const Case& c : cases) {
        // A new window per case, so that no condition carries over to the next.
        FrmRPT_NoSaleList x;
        ASSERT_TRUE(showActive(&x));
        QStringList want;
        for (const QString& s : c.expected) want << s;
        EXPECT_EQ(listed(x, c.set), want) << c.name;
        x.close();
    }
}

TEST_F(NoSaleListTest, ACustomerWithoutPersonOrGroupRowIsListedWithEmptyCells) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    listed(w, nullptr);
    const SpreadGrid& g = *w.spList;
    // indexOf gives -1 for a missing code, which becomes 0 here and stops the test at the
    // assertion; grid rows count from 1.
    const int row = int(column(g, 1).indexOf("A8")) + 1;
    ASSERT_GT(row, 0);
    EXPECT_EQ(g.getText(6, row), QString());  // 담당자
    EXPECT_EQ(g.getText(4, row), QString());  // 그룹
    EXPECT_EQ(g.getText(8, row), QStringLiteral("010-5555-1234"));
}

TEST_F(NoSaleListTest, TheLoadQueriesThisMonthAndTheBalanceIsReadLive) {
    exec(QStringLiteral("UPDATE customer SET curn_baln_sale = 12345 WHERE code = 'A2'"));
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.hmDate->Text2(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(w.hmDate->Text1().right(2), QStringLiteral("01"));
    EXPECT_TRUE(column(*w.spList, 1).contains(QStringLiteral("A2")));  // queried at load
    // Changed while the window is open: 777 in the cell shows that F5 reads the balance again
    // instead of reusing what the load fetched. Row 1 is A2, the first code of the November list.
    exec(QStringLiteral("UPDATE customer SET curn_baln_sale = 777 WHERE code = 'A2'"));
    listed(w, nullptr);
    EXPECT_DOUBLE_EQ(w.spList->getNumber(11, 1), 777);
}

TEST_F(NoSaleListTest, AChosenBuyerGivesAnEmptyListAndTheNotice) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    // Drops what the load reported, so that the count below covers this query alone.
    rec.clear();
    // A1 becomes the sole candidate and has a November line, so nothing is left to list.
    const QStringList got = listed(w, [](FrmRPT_NoSaleList& x) { choose(x.fbCust, "A1", "가가상사"); });
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(floats(), 1);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(NoSaleListTest, ARequeryKeepsTheActiveRowWhenTheListIsLongEnough) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    listed(w, [](FrmRPT_NoSaleList& x) { x.hcmbBPlace->setListIndex(0); });
    // Column first, then row. All offices give four rows, so row 3 survives the next query, which
    // keeps that office choice; the search for 마마 leaves one row and the active row falls back to
    // 1.
    w.spList->setActiveCell(2, 3);
    listed(w, nullptr);
    EXPECT_EQ(w.spList->activeRow(), 3);
    listed(w, [](FrmRPT_NoSaleList& x) { x.htName->setText("마마"); });
    EXPECT_EQ(w.spList->activeRow(), 1);
}

TEST_F(NoSaleListTest, TheNameSwitchTheHelpAndTheKeys) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    SpreadGrid& g = *w.spList;
    // Columns 2 and 3 take turns: the check box shows one and hides the other.
    EXPECT_TRUE(g.colHidden(2));
    EXPECT_FALSE(g.colHidden(3));
    click(w.chkViewCName);
    EXPECT_FALSE(g.colHidden(2));
    EXPECT_TRUE(g.colHidden(3));
    rec.clear();
    click(w.btnHelp);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    EXPECT_EQ(rec.entries[0].text, noSaleHelpText());
    EXPECT_TRUE(rec.entries[0].text.endsWith(QStringLiteral("검색됩니다.\r\n")));

    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(w.cmbFindKey->cmbMain()->hasFocus());
    QTest::keyClick(&w, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(w.cmbFindOP->cmbMain()->hasFocus());
    QTest::keyClick(&w, Qt::Key_F3, Qt::AltModifier);
    EXPECT_TRUE(w.htName->txtBox()->hasFocus());
    // Enter in the search word queries and puts the focus on the filled grid
    w.htName->setText(QStringLiteral("나나"));
    // The key goes to the inner text box, where a person types, and not to the window as F5 does.
    QTest::keyClick(w.htName->txtBox(), Qt::Key_Return);
    EXPECT_EQ(column(g, 1), QStringList{QStringLiteral("A2")});
    EXPECT_TRUE(g.hasFocus());
}

TEST_F(NoSaleListTest, AFailingQueryLeavesAnEmptyUsableWindow) {
    FrmRPT_NoSaleList w;
    ASSERT_TRUE(showActive(&w));
    // Without rows here, the zero after the failure would prove nothing.
    ASSERT_GT(w.spList->maxRows(), 0);
    // Renaming the table makes the next query fail in the database itself. It gets its name back
    // below, and the same window has to fill again.
    exec(QStringLiteral("ALTER TABLE sale RENAME TO sale_gone"));
    rec.clear();
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.spList->maxRows(), 0);
    EXPECT_FALSE(rec.entries.empty());
    exec(QStringLiteral("ALTER TABLE sale_gone RENAME TO sale"));
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_GT(w.spList->maxRows(), 0);
}

}  // namespace

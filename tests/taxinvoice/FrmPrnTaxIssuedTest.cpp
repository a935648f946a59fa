// The issuing window's list of issued invoices: the switch, the list, the opener's invoice and
// the deletion by F4, the Delete key and the button.
#include <QLabel>
#include <QPushButton>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"

using tax::Col;

namespace {
// Checks the issuing window once invoices exist: makeThree saves a fixed issue date, ticks three
// rows and has the window make their invoices, and each test then works on the issued list.
// Expected codes, serials and dates follow from that one run, so changing its rows or order
// changes the expectations below. The tests read both the grid and the tables, because a deletion
// has to clear the invoice, its detail lines and the marks on the sales.
struct TaxIssuedTest : TaxWindowTest {
    // Invoices of the three 집계 rows of 가나상사 (exempt, taxed) and 다라마트, issued 2026-03-31.
    void makeThree() {
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                    QStringLiteral("2026-03-31"));
        open();
        query();
        // Row 3 is the subtotal of 가나상사 and takes no tick, hence 1, 2 and 4.
        for (int r : {1, 2, 4}) clickCell(Col::Mark, r);
        ASSERT_TRUE(w->MakeTaxInvoices(1));
    }
};
}  // namespace

TEST_F(TaxIssuedTest, TheSwitchShowsTheIssuedLinesAndLocksWhatBelongsToTheUnissuedList) {
    makeThree();
    click(w->chkRePrn);
    EXPECT_EQ(column(Col::InvoiceCode), (QStringList{"260301000107", "260301000207", "260301000307", ""}));
    // Unlike the unissued list, this one has no subtotal after the two rows of 가나상사; the last row
    // is the total.
    EXPECT_EQ(column(Col::CustName), (QStringList{"가나상사", "가나상사", "다라마트", "[합 계]"}));
    EXPECT_EQ(column(Col::Serial), (QStringList{"000001", "000002", "000003", ""}));
    EXPECT_EQ(text(Col::Book, 3) + text(Col::Issue, 3), "001003");
    EXPECT_EQ(text(Col::IssueDate, 1), "2026-03-31");
    EXPECT_EQ(text(Col::Item, 2), "콜라(500ml) 외 1건");
    // 2,000 exempt + 13,750 taxed + 3,000 of 다라마트 = 18,750.
    EXPECT_EQ(text(Col::Total, 4), "18,750");
    EXPECT_EQ(tickCount(), "0");
    EXPECT_EQ(w->lblPeriod->text(), "발행기간");
    EXPECT_TRUE(w->btnRecDel->isEnabled());
    EXPECT_TRUE(w->hcmbBPlace->isEnabled());
    EXPECT_FALSE(w->chkAutoSn->isVisible());
    EXPECT_FALSE(w->optPrnType[0]->isEnabled());
    EXPECT_FALSE(w->chk0Skip->isEnabled());
    EXPECT_TRUE(g().isLocked(tax::col(Col::Item), 1));
    EXPECT_EQ(g().backColor(tax::col(Col::Item), 1), QColor(Qt::white));
    // the VAT option picks the invoice's class
    click(w->optVat[2]);
    EXPECT_EQ(column(Col::InvoiceCode), (QStringList{"260301000107", ""}));
    click(w->optVat[0]);
    // back to the unissued lines: editable and enabled again, whatever the numbering switch
    click(w->chkRePrn);
    EXPECT_EQ(w->lblPeriod->text(), "거래기간");
    EXPECT_EQ(column(Col::CustName), (QStringList{"마바건설", "[합 계]"}));
    EXPECT_FALSE(g().isLocked(tax::col(Col::Item), 1));
    EXPECT_TRUE(w->chk0Skip->isEnabled());
    EXPECT_TRUE(w->optPrnType[0]->isEnabled());
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
}

TEST_F(TaxIssuedTest, F4TheDeleteKeyAndTheButtonDeleteTheTickedInvoicesAfterTheQuestion) {
    makeThree();
    click(w->chkRePrn);
    rec.clear();
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), "삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요.");
    clickCell(Col::Mark, 1);
    rec.clear();
    QTest::keyClick(w.get(), Qt::Key_F4);  // Yes is the default answer
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.front().text, "선택된 계산서 발행 자료를 삭제 하시겠습니까?");
    EXPECT_EQ(rec.lastText(), "발행내역 자료를 삭제하였습니다.");
    EXPECT_EQ(column(Col::InvoiceCode), (QStringList{"260301000207", "260301000307", ""}));
    // The exempt sale loses its mark with the invoice, so it can be invoiced again.
    EXPECT_EQ(markOf(QStringLiteral("260310000107")), "");
    // No keeps the invoice
    clickCell(Col::Mark, 1);
    rec.answer(MsgNo);
    g().setActiveCell(tax::col(Col::CustName), 1);
    QTest::keyClick(&g(), Qt::Key_Delete);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 2);
    // The No above left row 1 ticked, so the button deletes 260301000207 without a new tick; the
    // unqueued answer is Yes again.
    click(w->btnRecDel);
    EXPECT_EQ(column(Col::InvoiceCode), (QStringList{"260301000307", ""}));
    EXPECT_EQ(markOf(QStringLiteral("260305000107")), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 1);
}

TEST_F(TaxIssuedTest, AnOpenersInvoiceOpensTheIssuedListOfThatInvoiceAndItsOffice) {
    makeThree();
    // Moving the invoice to office 2 shows that the window takes the office from the invoice and
    // not from its own default.
    mainDb().exec(QStringLiteral("UPDATE taxlist_m SET ocode = 2 WHERE code = '260301000307'"));
    w = std::make_unique<FrmPrn_tax>();
    w->hmDate->setText1(QStringLiteral("2026-03-31"));
    w->hmDate->setText2(QStringLiteral("2026-03-31"));
    // The number and the opener's name have to be in place before show(), since the first
    // activation acts on them.
    w->m_sPrnTaxNo = QStringLiteral("260301000307");
    w->m_sParentForm = QStringLiteral("frmtax_list");
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(!w->activationPending(), 5000);
    EXPECT_TRUE(w->chkRePrn->isChecked());
    EXPECT_EQ(column(Col::InvoiceCode), (QStringList{"260301000307", ""}));
    EXPECT_EQ(w->hcmbBPlace->Text2(), "2");
    // The number is used up by that activation.
    EXPECT_TRUE(w->m_sPrnTaxNo.isEmpty());
    EXPECT_TRUE(ticked().isEmpty());
}

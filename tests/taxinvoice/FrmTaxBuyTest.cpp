// The purchase invoice window as a person uses it: listing with subtotals, marking, making for
// several suppliers, the refusals, deleting, and the quick path of its openers.
#include <QPointer>
#include <QPushButton>

#include "PurchaseWindowFixture.h"
#include "common/Settings.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "taxinvoice/purchase/PurchaseTaxStore.h"
#include "taxinvoice/purchase/PurchaseTaxWindows.h"

using namespace buycol;

// Works the purchase invoice window from listing to deletion and through the quick path its
// openers take. The unprocessed and processed lists share one grid, so row numbers and marks hold
// only until the next query or switch. Most tests act with double-clicks and the F2, F4 and Delete
// keys, then read the recorded messages and the marks left on the purchase lines. The quick path
// tests register an opener of their own and have to take it out again before they end.
TEST_F(PurchaseWindowTest, TheUnprocessedListGroupsPerSupplierWithSubtotalsAndTheTotalLast) {
    open();
    EXPECT_EQ(g().maxRows(), 0);  // nothing until the first query
    EXPECT_EQ(w->lblCountRec->text(), "000");
    query();
    // The supplier without a name comes first, showing its code and a trailing space. Only 갑상사 has
    // more than one line and so a subtotal.
    EXPECT_EQ(column(Cust), QStringList({"S00003 ", "S00001 갑상사", "S00001 갑상사", "S00001 갑상사",
                                         "[소 계]", "S00002 을유통", "[합 계]"}));
    EXPECT_EQ(w->htTaxSn->text(), "000001");
    // The count reads "000" until the first query and a plain number from then on.
    EXPECT_EQ(w->lblCountRec->text(), "0");
    EXPECT_EQ(text(buycol::IssueDate, 1), QStringLiteral("미발행"));
    EXPECT_EQ(g().getNumber(buycol::Supply, 5), 10000 + 10000 + 6000);
    EXPECT_EQ(g().getNumber(buycol::Vat, 5), 1000 + 1000 + 600);
    // 2,200 + 11,000 + 11,000 + 6,600 + 5,500 = 36,300; the subtotal row is not counted again.
    EXPECT_EQ(g().getNumber(Total, 7), 2200 + 11000 + 11000 + 6600 + 5500);
    EXPECT_EQ(g().getNumber(Qnt, 7), 1 + 10 + 10 + 2 + 5);
    EXPECT_TRUE(g().colHidden(LineCode));
    EXPECT_TRUE(g().colHidden(TaxNo));
}

TEST_F(PurchaseWindowTest, MarkingGesturesKeepTheCountAndLeaveSumRowsAlone) {
    open();
    query();
    dblClickCell(Cust, 2);  // every line of 갑상사
    EXPECT_EQ(marked(), QStringList({"2", "3", "4"}));
    EXPECT_EQ(w->lblCountRec->text(), "3");
    EXPECT_EQ(g().backColor(Item, 3), QColor(254, 254, 186));
    dblClickCell(Qnt, 3);  // that row alone
    EXPECT_EQ(marked(), QStringList({"2", "4"}));
    // From a partly marked list the box marks every line, row 3 included, and does not flip them
    // one by one; the sum rows 5 and 7 stay out.
    click(w->chkAllSel);
    EXPECT_EQ(marked(), QStringList({"1", "2", "3", "4", "6"}));
    EXPECT_EQ(w->lblCountRec->text(), "5");
    g().setFocus();
    g().setActiveCell(Item, 6);
    QTest::keyClick(&g(), Qt::Key_Space);
    // Space cleared row 6, so 5 becomes 4.
    EXPECT_EQ(w->lblCountRec->text(), "4");
    dblClickCell(Cust, 5);  // a subtotal row
    EXPECT_EQ(w->lblCountRec->text(), "4");
}

TEST_F(PurchaseWindowTest, MakingRefusesAllVatsAndNoMarksThenMakesOneInvoicePerSupplier) {
    open();
    click(w->optVat[0]);  // 전체: queried again
    // Two rows more than the taxed list. They are marked next, so the refusal comes from the VAT
    // option and not from missing marks.
    ASSERT_EQ(g().maxRows(), 9);
    click(w->chkAllSel);
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("부가세 구분이 [전체]인 경우는 (세금)계산서 처리를 할 수 없습니다.\r\n"
                             "[과세] 또는 [면세]를 선택하셔야 처리가 가능합니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    // Changing the option queries again and drops the marks, which is why F2 now meets the other
    // refusal.
    click(w->optVat[1]);
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_EQ(rec.lastText(), QStringLiteral("계산서 처리할 자료가 선택되지 않았습니다."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    // 갑상사 and 을유통; a serial typed by hand
    dblClickCell(Cust, 2);
    dblClickCell(Cust, 6);
    // Typed after the last query; the two invoices take 120 and 121.
    w->htTaxSn->setText(QStringLiteral("120"));
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_EQ(rec.lastText(), QStringLiteral("계산서 처리가 완료되었습니다."));
    // A finished making switches to the processed list, where adding is disabled and deleting
    // enabled.
    EXPECT_TRUE(w->chkRePrn->isChecked());
    EXPECT_FALSE(w->btnRecAdd->isEnabled());
    EXPECT_TRUE(w->btnRecDel->isEnabled());
    EXPECT_EQ(w->htTaxSn->text(), "000121");
    const Recordset m =
        mainDb().query(QStringLiteral("SELECT code, taxsn, ccode FROM taxlist_m ORDER BY taxsn"));
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.text(0, 0), "260302000107");
    EXPECT_EQ(m.toInt(0, 1), 120);
    EXPECT_EQ(m.text(1, 2), "S00002");
    EXPECT_EQ(m.toInt(1, 1), 121);
    EXPECT_EQ(buyMark("B00000000006"), "");
    // the processed list: the invoices' lines, the serial and the amounts of the discounted line
    EXPECT_EQ(column(Serial), QStringList({"000120", "000120", "000120", "", "000121", ""}));
    EXPECT_EQ(g().getNumber(buycol::Supply, 2), 10000);
    EXPECT_EQ(g().getNumber(buycol::Vat, 2), 1000);
    EXPECT_EQ(text(LineCode, 1), "1");
    // The column is hidden but filled: it holds the code of the invoice the line belongs to.
    EXPECT_EQ(text(TaxNo, 1), "260302000107");
}

TEST_F(PurchaseWindowTest, DeletingAMarkedLineDeletesItsWholeInvoiceAfterTheQuestion) {
    // The invoices are made through the store, so the window opens with processed lines and an
    // empty message record, which the first F4 check relies on.
    std::vector<PurchaseTaxLine> lines = listUnprocessedBuyLines(mainDb(), buyFilter(1));
    PurchaseMakeContext ctx;
    ctx.issueDate = QStringLiteral("2026-03-31");
    ctx.userCode = QStringLiteral("07");
    ctx.announce = false;
    const PurchaseMakeOutcome made = PurchaseTaxStore(mainDb()).make(lines, ctx);
    // One invoice per supplier in list order: index 1 is 갑상사, index 2 is 을유통.
    ASSERT_EQ(made.codes.size(), 3);
    open();
    QTest::keyClick(w.get(), Qt::Key_F4);  // the unprocessed list: nothing
    EXPECT_TRUE(rec.entries.empty());
    click(w->chkRePrn);
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), QStringLiteral("삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요."));
    // one line of 갑상사's three-line invoice; No first
    const int row = int(column(TaxNo).indexOf(made.codes[1])) + 1;
    ASSERT_GT(row, 0);
    dblClickCell(Qnt, row);
    EXPECT_EQ(w->lblCountRec->text(), "1");
    rec.answer(MsgNo);
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(rec.entries.back().kind, "ask");
    EXPECT_EQ(buyMark("B00000000003"), made.codes[1]);
    // Cleared so that the first entry is the question of the next deletion. The line is still
    // marked after the No.
    rec.clear();
    QTest::keyClick(&g(), Qt::Key_Delete);  // Yes, the default
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.front().text,
              QStringLiteral("선택된 발행내역 자료를 삭제하시겠습니까?\r\n\r\n"
                             "삭제시 동일한 계산서 번호가 한꺼번에 모두다 삭제됩니다.\r\n"
                             "삭제된 자료는 다시 처리가 가능합니다."));
    EXPECT_EQ(rec.entries.front().defaultAnswer, MsgYes);
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("발행내역 자료를 삭제하였습니다.")));
    // All three lines are free again although one was marked, because the invoice is deleted as a
    // whole.
    for (const char* c : {"B00000000001", "B00000000002", "B00000000003"}) EXPECT_EQ(buyMark(c), "");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 2);
    EXPECT_FALSE(column(TaxNo).contains(made.codes[1]));
    EXPECT_TRUE(column(TaxNo).contains(made.codes[2]));
}

TEST_F(PurchaseWindowTest, TheSlipWindowsLinkListsTheDayMarksAndMakesOnYes) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    std::vector<std::unique_ptr<FrmTax_buy>> opened;
    registerBuyTaxOpener([&] {
        // The vector owns the windows and the opener hands out a plain pointer, so a window lives
        // until the vector is cleared.
        opened.push_back(std::make_unique<FrmTax_buy>());
        return opened.back().get();
    });
    auto slip = std::make_unique<FrmSlip_sale>();
    slip->InitForm(0, QStringLiteral("S00001"), QStringLiteral("갑상사"), QStringLiteral("2026-03-05"),
                   QString());
    slip->show();
    ASSERT_TRUE(slip->btnPrnTax->isVisible());
    QTest::mouseClick(slip->btnPrnTax, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    FrmTax_buy& t = *opened.back();
    // The click returns before the quick path has run; the first recorded message shows that it
    // got as far as its question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.entries.empty(); }, 10000));
    EXPECT_EQ(t.hmDate->Text1() + t.hmDate->Text2(), "2026-03-052026-03-05");
    EXPECT_EQ(t.fbCust->code(), "S00001");
    EXPECT_EQ(rec.entries.front().text, QStringLiteral("선택된 자료를 계산서처리 하시겠습니까?"));
    EXPECT_EQ(rec.entries.front().defaultAnswer, MsgYes);
    // the day's one taxed line of the supplier went into an invoice issued today
    EXPECT_FALSE(buyMark("B00000000002").isEmpty());
    // The same supplier's line of another day stays unprocessed.
    EXPECT_EQ(buyMark("B00000000001"), "");
    EXPECT_TRUE(t.chkRePrn->isChecked());
    slip.reset();
    opened.clear();
    // The opener refers to the local vector, so it must not stay registered once the test ends.
    windowRegistry().unregister(QStringLiteral("FrmTax_buy"));
}

TEST_F(PurchaseWindowTest, TheQuickPathWithoutLinesTellsTheEmptyListAndAsksNothing) {
    std::vector<std::unique_ptr<FrmTax_buy>> opened;
    registerBuyTaxOpener([&] {
        opened.push_back(std::make_unique<FrmTax_buy>());
        return opened.back().get();
    });
    // The arguments after the empty first one are the day, the supplier's code and its name.
    windowRegistry().open(QStringLiteral("FrmTax_buy"), {QVariant(), QStringLiteral("2026-03-20"),
                                                         QStringLiteral("S00001"), QStringLiteral("갑상사")});
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.entries.empty(); }, 10000));
    // Comparing the whole list of messages also proves that no question about making followed.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("검색된 결과가 없습니다.")});
    EXPECT_FALSE(opened.back()->m_bCalledSub);
    opened.clear();
    windowRegistry().unregister(QStringLiteral("FrmTax_buy"));
}

TEST_F(PurchaseWindowTest, AtTheDesignSizeNoControlOfTheStripsOverlapsOrIsCut) {
    open();
    // The layout is judged at this size, so a different one stops the test before any control is
    // measured.
    ASSERT_EQ(w->size(), QSize(1020, 613));
    // Positions are turned into window coordinates, which lets a control be held against the
    // window's width.
    const auto box = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    for (QFrame* strip : {w->pnlTop, w->pnlBottom}) {
        QList<QWidget*> shown;
        // Direct children are enough: a control nested in another would overlap its own parent.
        for (QWidget* c : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) shown << c;
        // Sorted from left to right, so each control is compared with its left neighbour.
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const std::string name = shown[i]->objectName().toStdString() + " " + std::to_string(i);
            EXPECT_LE(box(shown[i]).right(), w->width()) << name;
            if (i > 0) EXPECT_FALSE(box(shown[i - 1]).intersects(box(shown[i]))) << name;
            // A label or button narrower than its size hint would cut its text; other controls
            // have no such fixed need.
            if (qobject_cast<QLabel*>(shown[i]) || qobject_cast<QAbstractButton*>(shown[i]))
                EXPECT_GE(shown[i]->width(), shown[i]->sizeHint().width()) << name;
        }
    }
}

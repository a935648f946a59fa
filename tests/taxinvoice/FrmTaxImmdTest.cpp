// The direct invoice window as a person uses it, on both sides: a new invoice typed from the
// entry row, the numbers proposed, head fields stored as they change, the amounts of a line,
// the cell moves, the deletes and the print hand-off.
#include <QDate>
#include <QMdiArea>
#include <QPushButton>

#include "DirectTaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/windows/WindowRegistry.h"
#include "shell/FrmMain.h"
#include "taxinvoice/batch/BatchTaxWindows.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"

using namespace immdcol;

namespace {
// Types, clicks and presses keys in FrmTax_immd through the fixture DirectTaxWindowTest, and after
// the steps compares the screen with the stored tables. Choosing a customer gives an entry row,
// the first item stores the head in taxlist_m together with its line in taxlist_d, and deleting
// the last line removes the head again; many checks depend on that order. open() takes the side, 1
// for sales and 0 for purchases, and optionally a stored code. Settings outlive a window, so one
// test can open a second window to see what was remembered. New invoices carry the current date,
// which today() supplies for comparison.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
}  // namespace

TEST_F(DirectTaxWindowTest, ASalesInvoiceIsTypedFromTheEntryRowAndItsFirstLineMakesTheHead) {
    open(1);
    EXPECT_EQ(w->windowTitle(), "매출 계산서 임의발행");
    EXPECT_TRUE(w->pnlNumbers->isVisible());
    EXPECT_TRUE(w->btnPrint->isEnabled());
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    EXPECT_EQ(grid().maxRows(), 0);
    // With no invoice stored, the serial, book and issue numbers are all proposed as 1, padded
    // with zeros.
    EXPECT_EQ(w->htTaxSn->text(), "000001");
    EXPECT_EQ(w->htBookNo->text(), "001");
    EXPECT_EQ(w->htIsueNo->text(), "001");
    EXPECT_EQ(w->pnlTot[2]->text(), "0 ");
    chooseCustomer(QStringLiteral("가나"));
    ASSERT_EQ(w->fbCust->code(), "C00001");
    // The chosen customer adds one blank row, the entry row. After a stored line a new one follows
    // it, so a grid with n lines has n + 1 rows.
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().getText(Date, 1), today());
    EXPECT_EQ(grid().activeCol(), int(immdcol::Item));
    EXPECT_EQ(count("taxlist_m"), 0);  // nothing stored before the first line
    addProduct(QStringLiteral("콜라"));
    ASSERT_EQ(count("taxlist_d"), 1);
    EXPECT_FALSE(w->code().isEmpty());
    EXPECT_EQ(head("code").toString(), w->code());
    EXPECT_EQ(head("part").toInt(), 1);
    EXPECT_EQ(head("ccode").toString(), "C00001");
    EXPECT_EQ(head("taxsn").toInt(), 1);
    EXPECT_EQ(head("taxtype").toInt(), 1);
    EXPECT_EQ(head("issuedate").toString(), today());
    EXPECT_EQ(line("pname").toString(), "콜라(500ml)");
    EXPECT_EQ(line("unit").toString(), "BOX");
    EXPECT_EQ(line("qnt").toDouble(), 1);
    EXPECT_EQ(line("price").toDouble(), 11000);  // the login office's sale price
    // The price includes VAT here: 11,000 is split into 10,000 supply and 1,000 VAT, and the total
    // shows 11,000 again.
    EXPECT_EQ(line("amount").toDouble(), 10000);
    EXPECT_EQ(line("tax").toDouble(), 1000);
    EXPECT_EQ(w->pnlTot[0]->text(), "10,000 ");
    EXPECT_EQ(w->pnlTot[1]->text(), "1,000 ");
    EXPECT_EQ(w->pnlTot[2]->text(), "11,000 ");
    EXPECT_TRUE(w->btnRecDel->isEnabled());
    // Enter after the item went to its quantity; a quantity with Enter goes to the next item
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(grid().activeCol(), int(Qty));
    edit(Qty, 1, QStringLiteral("3"));
    EXPECT_EQ(line("qnt").toDouble(), 3);
    // 3 x 11,000 = 33,000, split into 30,000 and 3,000. The stored line and the total on the
    // screen must agree.
    EXPECT_EQ(line("amount").toDouble(), 30000);
    EXPECT_EQ(line("tax").toDouble(), 3000);
    EXPECT_EQ(w->pnlTot[2]->text(), "33,000 ");
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), int(immdcol::Item));
    addProduct(QStringLiteral("사이다"));
    ASSERT_EQ(count("taxlist_d"), 2);
    // The second line joins the head made by the first one; it must not create another. Its 1,000
    // brings the total from 33,000 to 34,000.
    EXPECT_EQ(count("taxlist_m"), 1);
    EXPECT_EQ(w->pnlTot[2]->text(), "34,000 ");
}

TEST_F(DirectTaxWindowTest, ThePurchaseSideHidesTheNumbersAndTakesTheBuyPrice) {
    // Serial 40 is stored on the sales side of the same office and year. The purchase window must
    // still propose 1, which shows that the sides count separately.
    issued(1, 1, QStringLiteral("%1-01-05").arg(QDate::currentDate().year()), 40, 1,
           40);  // sales: not counted
    // Saved before open(), since the window takes its VAT choice from this setting when it starts;
    // OptVat[1] is then already checked.
    saveSetting(QStringLiteral("Config"), QStringLiteral("계산서임의발행_부가세계산"), QStringLiteral("1"));
    open(0);
    EXPECT_EQ(w->windowTitle(), "매입 계산서 임의발행");
    EXPECT_FALSE(w->pnlNumbers->isVisible());
    EXPECT_FALSE(w->btnPrint->isEnabled());
    EXPECT_TRUE(w->OptVat[1]->isChecked());
    chooseCustomer(QStringLiteral("부산"));
    ASSERT_EQ(w->fbCust->code(), "B00001");
    addProduct(QStringLiteral("콜라"));
    ASSERT_EQ(count("taxlist_d"), 1);
    EXPECT_EQ(head("part").toInt(), 0);
    EXPECT_EQ(head("taxsn").toInt(), 1);  // the purchase side's own numbers
    EXPECT_EQ(line("price").toDouble(), 8800);
    EXPECT_EQ(line("amount").toDouble(), 8800);  // "부가세 별도"
    EXPECT_EQ(line("tax").toDouble(), 880);
}

// One product at 11,000 under three choices: included gives 10,000 + 1,000, separate gives 11,000
// + 1,100, and exempt gives 11,000 with no VAT.
TEST_F(DirectTaxWindowTest, TheWindowsVatChoiceSplitsANewLine) {
    const struct {
        const char* what;
        int option;
        bool exempt;
        double supply, vat;
    } cases[] = {
        {"included", 0, false, 10000, 1000},
        {"separate", 1, false, 11000, 1100},
        {"exempt", 1, true, 11000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied for each case, so that line() and head() read the invoice of
        // this pass and not one from the pass before.
        mainDb().exec(QStringLiteral("DELETE FROM taxlist_d"));
        mainDb().exec(QStringLiteral("DELETE FROM taxlist_m"));
        open(1);
        // Clicked in every pass, because the choice made in the pass before is remembered as a
        // setting and would otherwise carry over.
        QTest::mouseClick(w->OptVat[c.option], Qt::LeftButton);
        if (c.exempt) QTest::mouseClick(w->chkFreeTax, Qt::LeftButton);
        // Exempt and VAT included exclude each other, so ticking the exempt box disables
        // OptVat[0].
        EXPECT_EQ(w->OptVat[0]->isEnabled(), !c.exempt);
        chooseCustomer(QStringLiteral("가나"));
        addProduct(QStringLiteral("콜라"));
        EXPECT_EQ(line("amount").toDouble(), c.supply);
        EXPECT_EQ(line("tax").toDouble(), c.vat);
        EXPECT_EQ(head("taxtype").toInt(), c.exempt ? 0 : 1);
    }
    // the choice is this PC's setting
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("계산서임의발행_부가세계산")), "1");
}

TEST_F(DirectTaxWindowTest, LineEditsKeepTheLinesVatKindAndWriteWhatTheyChanged) {
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));  // included: 10,000 + 1,000
    // The window now says separate, but the line was made as included. 2 x 11,000 must split into
    // 20,000 + 2,000; following the window would give 22,000 + 2,200.
    QTest::mouseClick(w->OptVat[1], Qt::LeftButton);
    edit(Qty, 1, QStringLiteral("2"));  // the line stays included whatever the window shows
    EXPECT_EQ(line("amount").toDouble(), 20000);
    EXPECT_EQ(line("tax").toDouble(), 2000);
    edit(Qty, 1, QStringLiteral("0"));  // stored as 0, computed for 1
    EXPECT_EQ(line("qnt").toDouble(), 0);
    EXPECT_EQ(line("amount").toDouble(), 10000);
    // A new unit touches no amount: the supply stays at the 10,000 computed for quantity 1,
    // although the stored quantity is 0.
    edit(immdcol::Unit, 1, QStringLiteral("EA"));
    EXPECT_EQ(line("unit").toString(), "EA");
    EXPECT_EQ(line("amount").toDouble(), 10000);
    // a free-text item: no price, the supply typed is split by the window's choice
    rec.answer(MsgNo);  // not found: "상품 검색" not registered
    // The answer No queued just before belongs to the question about the unknown item; the typed
    // text then stays as a free item with quantity 1 and amount 0.
    addProduct(QStringLiteral("zz"));
    ASSERT_EQ(count("taxlist_d"), 2);
    EXPECT_EQ(line("pname", 2).toString(), "zz");
    EXPECT_EQ(line("qnt", 2).toDouble(), 1);
    EXPECT_EQ(line("amount", 2).toDouble(), 0);
    // Back to included before the supply is typed, so 22,000 is taken as a sum with VAT and
    // becomes 20,000 + 2,000.
    QTest::mouseClick(w->OptVat[0], Qt::LeftButton);
    edit(immdcol::Supply, 2, QStringLiteral("22000"));
    EXPECT_EQ(line("amount", 2).toDouble(), 20000);
    EXPECT_EQ(line("tax", 2).toDouble(), 2000);
    // a changed item writes every column the choice set, in one statement
    edit(immdcol::Item, 2, QStringLiteral("콜라"));
    EXPECT_EQ(line("pname", 2).toString(), "콜라(500ml)");
    EXPECT_EQ(line("price", 2).toDouble(), 11000);
    EXPECT_EQ(line("unit", 2).toString(), "BOX");
    // Compared with the grid and not with fixed numbers: the point is that the database and the
    // screen hold the same values after the item changed.
    EXPECT_EQ(line("amount", 2).toDouble(), grid().getNumber(immdcol::Supply, 2));
    EXPECT_EQ(line("tax", 2).toDouble(), grid().getNumber(immdcol::Vat, 2));
}

TEST_F(DirectTaxWindowTest, AValueBeforeTheItemIsRefusedAndTheCursorGoesToTheItem) {
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    rec.clear();
    edit(Qty, 1, QStringLiteral("5"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("품목을 먼저 입력하세요.")});
    // The refused quantity is taken out of the cell again, so the entry row is as blank as before,
    // and no head is stored.
    EXPECT_TRUE(grid().getText(Qty, 1).isEmpty());
    EXPECT_EQ(grid().activeCol(), int(immdcol::Item));
    EXPECT_EQ(count("taxlist_m"), 0);
}

TEST_F(DirectTaxWindowTest, NumbersAreProposedPerOfficeYearAndSideAndAgainOnAYearChange) {
    const int year = QDate::currentDate().year();
    // The three calls seed separate sequences: office 1 sales at 120, office 2 sales at 5 and
    // office 1 purchases at 9. Only the first may count for the window opened below, which gives
    // 121.
    issued(1, 1, QStringLiteral("%1-02-01").arg(year), 120, 7, 999);
    issued(2, 1, QStringLiteral("%1-02-01").arg(year), 5, 1, 5);
    issued(1, 0, QStringLiteral("%1-02-01").arg(year), 9, 1, 9);
    open(1);
    EXPECT_EQ(w->htTaxSn->text(), "000121");
    EXPECT_EQ(w->htBookNo->text(), "008");  // book 7 is full
    EXPECT_EQ(w->htIsueNo->text(), "001");
    // another year of a new invoice proposes again; within the year nothing changes
    w->hdIssue->setText(QStringLiteral("%1-01-02").arg(year - 1));
    settle();
    // The year before has no invoices, so its sequence starts at 1.
    EXPECT_EQ(w->htTaxSn->text(), "000001");
    // A number typed by hand shows whether a proposal ran: it must survive a move from January to
    // March of the same year, and be replaced by 121 once the year changes.
    w->htTaxSn->setText(QStringLiteral("000050"));
    w->hdIssue->setText(QStringLiteral("%1-03-02").arg(year - 1));
    settle();
    EXPECT_EQ(w->htTaxSn->text(), "000050");
    w->hdIssue->setText(QStringLiteral("%1-03-02").arg(year));
    settle();
    EXPECT_EQ(w->htTaxSn->text(), "000121");
    // a new invoice's office change only remembers the office
    w->hcmbBPlace->FindCODE(QStringLiteral("2"), true);  // as a choice in the list
    // The number is still that of office 1. Office 2 would propose 6, which appears only in the
    // window opened next.
    EXPECT_EQ(w->htTaxSn->text(), "000121");
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("임의세금계산서_처리사업장")), "2");
    // the next window starts in that office with its numbers
    open(1);
    EXPECT_EQ(w->hcmbBPlace->Text2(), "2");
    EXPECT_EQ(w->htTaxSn->text(), "000006");
}

TEST_F(DirectTaxWindowTest, EveryHeadFieldOfAStoredInvoiceIsWrittenAsItChanges) {
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));
    ASSERT_EQ(count("taxlist_m"), 1);
    // The apostrophe would end an SQL string literal, so the text must come back from the table
    // exactly as typed.
    typeInto(w->htRemark, QStringLiteral("it's"));
    EXPECT_EQ(head("bigo").toString(), "it's");
    QTest::mouseClick(w->chkCard, Qt::LeftButton);
    EXPECT_EQ(head("iscard").toInt(), 1);
    QTest::mouseClick(w->opRecved[1], Qt::LeftButton);
    EXPECT_EQ(head("recved").toInt(), 1);
    // The stored number is 12, and the field keeps the two digits typed although proposed book
    // numbers are padded to three.
    typeInto(w->htBookNo, QStringLiteral("12"));
    EXPECT_EQ(head("bookno").toInt(), 12);
    EXPECT_EQ(w->htBookNo->text(), "12");  // as typed
    // This also fixes the invoice's year at 2026, the year of the office 2 invoice seeded below,
    // so the numbers expected there do not depend on today's date.
    w->hdIssue->setText(QStringLiteral("2026-04-30"));
    settle();
    EXPECT_EQ(head("issuedate").toString(), "2026-04-30");
    // the office: new numbers in that office's sequence
    issued(2, 1, QStringLiteral("2026-01-10"), 30, 2, 4);
    w->hcmbBPlace->FindCODE(QStringLiteral("2"), true);  // as a choice in the list
    EXPECT_EQ(head("ocode").toInt(), 2);
    // Office 2 last used serial 30, book 2 and number 4, so the moved invoice gets 31, 2 and 5. A
    // stored invoice is renumbered at once, whereas a new one keeps its proposal.
    EXPECT_EQ(head("taxsn").toInt(), 31);
    EXPECT_EQ(head("bookno").toInt(), 2);
    EXPECT_EQ(head("issueno").toInt(), 5);
    // exempt with VAT on the lines: written, the VAT kept, one warning
    rec.clear();
    // The line already carries 1,000 VAT. Ticking exempt writes taxtype 0 but leaves that amount
    // alone, and the warning tells the user about the mismatch.
    QTest::mouseClick(w->chkFreeTax, Qt::LeftButton);
    EXPECT_EQ(head("taxtype").toInt(), 0);
    EXPECT_EQ(line("tax").toDouble(), 1000);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("면세계산서인데 세액이 입력되어 있습니다.\r\n"
                                                      "이 세액은 합계표등에 적용되지 않을 수도 있습니다.")});
    // the side buttons change no stored head
    QTest::mouseClick(w->OptBMode[0], Qt::LeftButton);
    EXPECT_FALSE(w->pnlNumbers->isVisible());
    EXPECT_EQ(head("part").toInt(), 1);
}

TEST_F(DirectTaxWindowTest, AnotherCustomerStartsANewInvoiceAndAStoredOneLoadsAgain) {
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));
    // Kept because the window forgets its code when another customer is chosen; it is needed to
    // look up and reopen the first invoice.
    const QString first = w->code();
    QTest::mouseClick(w->opRecved[1], Qt::LeftButton);
    chooseCustomer(QStringLiteral("다라"));
    EXPECT_TRUE(w->code().isEmpty());
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(w->htTaxSn->text(), "000002");
    EXPECT_TRUE(w->opRecved[1]->isChecked());  // the choice stays for the next invoice
    // Changing the customer must not rewrite the stored head: the first invoice still belongs to
    // C00001.
    EXPECT_EQ(
        mainDb().scalar(QStringLiteral("SELECT ccode FROM taxlist_m WHERE code = ?"), {first}).toString(),
        "C00001");
    open(1, first);
    EXPECT_EQ(w->code(), first);
    EXPECT_EQ(w->fbCust->code(), "C00001");
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().getText(immdcol::Item, 1), "콜라(500ml)");
    EXPECT_EQ(w->pnlTot[2]->text(), "11,000 ");
    rec.clear();
    // A code that is not stored gives the message with the code in it and an empty window. There
    // are 0 rows, not even an entry row, as no customer is set.
    open(1, QStringLiteral("2601019907"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("계산서 자료를 찾을 수 없습니다.(코드:2601019907)")});
    EXPECT_TRUE(w->code().isEmpty());
    EXPECT_EQ(grid().maxRows(), 0);
}

TEST_F(DirectTaxWindowTest, F4DeletesALineAndTheLastLineTakesTheHeadWithIt) {
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));
    addProduct(QStringLiteral("사이다"));
    ASSERT_EQ(count("taxlist_d"), 2);
    // the entry row has no line to delete
    rec.clear();
    grid().setFocus();
    grid().setActiveCell(immdcol::Item, entryRow());
    key(Qt::Key_F4);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("삭제할 행을 먼저 선택하세요.")});
    // Each F4 asks first, so the answer is queued before the key. After No both lines must still
    // be there.
    rec.answer(MsgNo);
    grid().setActiveCell(Qty, 1);
    key(Qt::Key_F4);
    EXPECT_EQ(count("taxlist_d"), 2);
    rec.answer(MsgYes);
    grid().setActiveCell(Qty, 1);
    key(Qt::Key_F4);
    EXPECT_EQ(count("taxlist_d"), 1);
    // One line left plus the entry row. 사이다 moves up to row 1, and the total falls from 12,000 to
    // its 1,000.
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().getText(immdcol::Item, 1), "사이다(1.5L)");
    EXPECT_EQ(w->pnlTot[2]->text(), "1,000 ");
    rec.answer(MsgYes);
    grid().setActiveCell(Qty, 1);
    key(Qt::Key_F4);
    EXPECT_EQ(count("taxlist_d"), 0);
    // A head without lines is not kept: deleting the last line also removes the taxlist_m row and
    // clears the window's code.
    EXPECT_EQ(count("taxlist_m"), 0);
    EXPECT_TRUE(w->code().isEmpty());
    EXPECT_EQ(grid().maxRows(), 1);  // the entry row stays
    EXPECT_EQ(w->pnlTot[2]->text(), "0 ");
}

TEST_F(DirectTaxWindowTest, TheDeleteButtonAsksAndTakesTheWholeInvoice) {
    open(1);
    rec.clear();
    // The button is disabled until an invoice is stored, so the test enables it by hand to reach
    // the message for that case.
    w->btnRecDel->setEnabled(true);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("삭제할 자료를 먼저 검색하세요.")});
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));
    addProduct(QStringLiteral("사이다"));
    rec.clear();
    rec.answer(MsgNo);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "계산서 삭제");
    EXPECT_EQ(count("taxlist_m"), 1);
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    EXPECT_EQ(count("taxlist_m"), 0);
    EXPECT_EQ(count("taxlist_d"), 0);
    EXPECT_TRUE(w->code().isEmpty());
    // The whole window is cleared here, customer included. Deleting the last line with F4 is
    // different, as it leaves an entry row.
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_TRUE(w->fbCust->text().isEmpty());
}

TEST_F(DirectTaxWindowTest, F7HandsTheDayAndCustomerToTheIssuingWindowInDirectMode) {
    // Declared outside the opener so that the test owns the issuing window and can inspect it
    // after F7; the opener returns a plain pointer to it.
    std::unique_ptr<FrmPrn_tax> prn;
    registerTaxInvoiceOpener([&] {
        prn = std::make_unique<FrmPrn_tax>();
        return prn.get();
    });
    registerBatchTaxOpener([] { return nullptr; });
    open(1);
    chooseCustomer(QStringLiteral("가나"));
    QTest::mouseClick(w->chkFreeTax, Qt::LeftButton);
    addProduct(QStringLiteral("콜라"));
    // The office is changed after the line is stored, to show that F7 passes on the office now
    // chosen and not the one the window started with.
    w->hcmbBPlace->FindCODE(QStringLiteral("2"), true);  // as a choice in the list
    QTest::keyClick(w.get(), Qt::Key_F7);
    ASSERT_NE(prn, nullptr);
    EXPECT_EQ(prn->immdMode(), 1);
    EXPECT_EQ(prn->hmDate->Text1(), today());
    EXPECT_EQ(prn->hmDate->Text2(), today());
    EXPECT_EQ(prn->fbCust->code(), "C00001");
    EXPECT_EQ(prn->m_sParentForm, "frmtax_immd");
    EXPECT_EQ(prn->hcmbBPlace->Text2(), "2");
    EXPECT_TRUE(prn->optVat[2]->isChecked());  // exempt
    EXPECT_FALSE(prn->btnDataImp->isHidden());
    // The opener refers to the local prn, so it is unregistered before the test returns and prn
    // goes out of scope.
    prn.reset();
    windowRegistry().unregister(QStringLiteral("FrmPrn_tax"));
    windowRegistry().unregister(QStringLiteral("FrmTool_BatchTax"));
}

TEST_F(DirectTaxWindowTest, TheMenuEntriesOpenTheWindowForTheirSide) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    const struct {
        const char* entry;
        const char* caption;
        bool numbers;
    } cases[] = {{"mnuTax(1)", "매출 계산서 임의발행", true},
                 {"mnuDirectTax_B", "매입 계산서 임의발행", false}};
    // Both entries lead to the same window name, so the caption and the visible number panel are
    // what tell sales from purchases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        m.runCommand(QString::fromLatin1(c.entry));
        auto* form = qobject_cast<FrmTax_immd*>(m.loadedWindow(QStringLiteral("FrmTax_immd")));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form->pnlNumbers->isVisible(), c.numbers);
        EXPECT_EQ(form->htTaxSn->text(), "000001");
        // wholly on the screen and the main window's area
        EXPECT_TRUE(m.mdiArea()->viewport()->rect().contains(form->parentWidget()->geometry()));
    }
    // The child windows are closed and their pending events handled while the main window still
    // exists.
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
}

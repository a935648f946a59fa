// The head of the estimate window as a person uses it: customer, tax modes and stopped customers,
// head fields kept until the first line and written at once afterwards, the amount typed by hand,
// the VAT-free mode, default remarks, sites, showing an estimate.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EstimateWindowFixture.h"
#include "controls/DateControls.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "services/Options.h"

using namespace esticol;

TEST_F(EstimateWindowTest, EachTaxModeChoosesItsVatAndIsStoredSo) {
    // The button's index is not the stored number: button 1 stores vattype 0, button 0 stores 1,
    // and button 2 stores 2. With VAT on top, 2000 gives 2000 and 200; with VAT included, 2000 /
    // 1.1 rounds to 1818 and the remaining 182 is VAT.
    struct Case {
        const char* word;
        int button;
        int vattype;
        double amount, vat;  // of P00003 at 2000
    } cases[] = {{"한빛", 1, 0, 2000, 200}, {"포함", 0, 1, 1818, 182}, {"면세", 2, 2, 1800, 0}};
    // The quantity in this record is left empty, and the amounts expected below are those of a
    // single piece.
    scriptPicker(QStringLiteral("P00003") + QChar(0) + joinRecord({"공책", "A4", "", "2000", "권", "", ""}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        open();
        chooseCustomer(QString::fromUtf8(c.word));
        EXPECT_TRUE(w->OptVat[c.button]->isChecked());
        // Choosing a product on the input row stores the head and the line at once; there is no
        // separate save step.
        addProduct(QStringLiteral("x"));
        EXPECT_EQ(head("vattype").toInt(), c.vattype);
        EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), c.amount);
        EXPECT_EQ(value(QStringLiteral("SELECT vat FROM estimate_d")).toDouble(), c.vat);
        // The checks read estimate_m and estimate_d without a WHERE, so rows left from one
        // customer could answer for the next.
        mainDb().execScript(QStringLiteral("DELETE FROM estimate_d; DELETE FROM estimate_m;"));
    }
}

// The customer is taken in one combination only, option 1 with user 00. The option does nothing
// for an ordinary user, and user 00 gains nothing without it.
TEST_F(EstimateWindowTest, AStoppedCustomerIsRefusedUnlessTheAdministratorIsAllowed) {
    struct Case {
        const char* option;
        const char* user;
        bool taken;
        const char* message;
    } cases[] = {
        {"0", "07", false, "중지는『거래중지』업체입니다."},
        {"0", "00", false, "중지는『거래중지』업체입니다."},
        {"1", "07", false, "중지는『거래중지』업체입니다."},
        {"1", "00", true, "중지는『거래중지』업체지만\r\n환경설정에 의해 관리자는 처리가능합니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + c.user);
        // The option and the user are set before open(), so that the window is built with them
        // already in force.
        setOption(QStringLiteral("기능제한_거래중지"), QString::fromLatin1(c.option));
        appState().loginUserCode = QString::fromLatin1(c.user);
        open();
        rec.clear();
        chooseCustomer(QStringLiteral("중지"));
        // A message appears in the allowed case too, with a different text, so the message alone
        // does not mean a refusal.
        EXPECT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(w->fbCust->code().isEmpty(), !c.taken);
        // A refused customer leaves the grid without an input row, so no product can be entered;
        // an accepted one opens the first row.
        EXPECT_EQ(grid().maxRows(), c.taken ? 1 : 0);
    }
}

TEST_F(EstimateWindowTest, HeadFieldsTypedBeforeTheFirstLineAreStoredWithIt) {
    // Saved before the window opens, because the remark box is filled with it at opening.
    saveSetting(QStringLiteral("Config"), QStringLiteral("견적서_비고유지1"), QStringLiteral("기본 비고"));
    open();
    EXPECT_EQ(w->txtBigo->toPlainText(), "기본 비고");
    chooseCustomer(QStringLiteral("한빛"));
    // The boxes are reached by index: htField 0 is refer, 1 and 2 are extra1 and extra2, 3 is the
    // title and 4 the amount; cboField 0 is paytype and 1 validate; hdField 0 is the estimate date
    // and 1 the delivery date.
    w->htField[3]->setText(QStringLiteral("사무용품 견적"));
    w->htField[0]->setText(QStringLiteral("김과장"));
    w->htField[1]->setText(QStringLiteral("기타"));
    w->cboField[0]->setEditText(QStringLiteral("현금"));
    w->cboField[1]->setEditText(QStringLiteral("2개월"));
    w->hdField[1]->setText(QStringLiteral("2024-04-30"));
    // Up to here the head lives in the window only. An estimate that is given up before its first
    // line leaves no row behind.
    EXPECT_EQ(count("estimate_m"), 0);
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "3", ""}));
    addProduct(QStringLiteral("x"));
    ASSERT_EQ(count("estimate_m"), 1);
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Saved);
    EXPECT_TRUE(w->btnRecDel->isEnabled());
    const QString code = head("code").toString();
    EXPECT_EQ(w->lblCode->text(), code);
    // Today's date, the first serial and the login user 07. The date is taken from the clock and
    // not written out, so the test holds on any day.
    EXPECT_EQ(code, QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("000107"));
    EXPECT_EQ(head("title").toString(), "사무용품 견적");
    EXPECT_EQ(head("refer").toString(), "김과장");
    EXPECT_EQ(head("extra1").toString(), "기타");
    EXPECT_EQ(head("paytype").toString(), "현금");
    EXPECT_EQ(head("validate").toString(), "2개월");
    EXPECT_EQ(head("derivedate").toString(), "2024-04-30");
    EXPECT_EQ(head("bigo").toString(), "기본 비고");
    EXPECT_EQ(head("state").toInt(), 0);
    EXPECT_EQ(head("gcode").toInt(), 0);
    // the head carries the first line's total: 3 x 500 plus VAT 150
    EXPECT_EQ(head("amount").toDouble(), 1650);
    EXPECT_EQ(w->htField[4]->text().toDouble(), 1650);
    EXPECT_EQ(value(QStringLiteral("SELECT Seq FROM estimate_d")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d")).toDouble(), 3);
    // The stored line and a fresh input row below it.
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(cell(Seq, 1), "1");
    // from now on the head is written as it changes
    w->hdField[1]->setText(QStringLiteral("2024-05-02"));
    // A date reaches the database as soon as it is set; unlike the text boxes and lists, it does
    // not wait for the focus to leave.
    EXPECT_EQ(head("derivedate").toString(), "2024-05-02");
}

TEST_F(EstimateWindowTest, AManualAmountStaysAndShowingAnEstimateDoesNotMakeItTheDefault) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    const QString code = head("code").toString();
    // A real click, because ticking the box by hand does two things: it opens the amount box for
    // typing and keeps the choice as this PC's default.
    QTest::mouseClick(w->chkMTot, Qt::LeftButton);
    EXPECT_TRUE(w->htField[4]->isEnabled());
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적합계수동")), "1");
    w->htField[4]->txtBox()->setFocus();
    settle();
    // Selects the present total so that the typed 1000 replaces it and is not added to its digits.
    w->htField[4]->txtBox()->selectAll();
    typeText(QStringLiteral("1000"));
    rec.clear();
    // Leaving the box writes the amount and brings up the notice about manual amounts. The
    // recorder was cleared just before, so exactly one message must come from this step.
    w->htField[3]->txtBox()->setFocus();
    settle();
    EXPECT_EQ(head("amount").toDouble(), 1000);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith(QStringLiteral("견적금액을 수동입력시")));
    addProduct(QStringLiteral("x"));
    // The second line would bring the total to 2200, but a manual amount must outlast added lines.
    EXPECT_EQ(head("amount").toDouble(), 1000);
    // unticked: the grand total comes back and is written
    QTest::mouseClick(w->chkMTot, Qt::LeftButton);
    // Two lines of 2 x 500 plus 100 VAT make 1100 each, 2200 together.
    EXPECT_EQ(head("amount").toDouble(), 2200);
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적합계수동")), "0");
    // an estimate whose amount differs from its lines comes up manual, and the PC keeps its default
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET amount = 5000"));
    w->DispData(code);
    EXPECT_TRUE(w->chkMTot->isChecked());
    EXPECT_EQ(w->htField[4]->text().toDouble(), 5000);
    // DispData ticks the box for this estimate without touching the setting. If it saved the tick,
    // merely looking at one such estimate would make later ones manual.
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적합계수동")), "0");
    QTest::mouseClick(w->btnNew, Qt::LeftButton);
    // A new estimate goes back to the PC's default, which is still off. The 5000 below shows that
    // unticking the box on this path writes nothing to the estimate shown before.
    EXPECT_FALSE(w->chkMTot->isChecked());
    EXPECT_EQ(head("amount").toDouble(), 5000);
}

TEST_F(EstimateWindowTest, ShowingAnEstimateFillsTheWindowWithoutWriting) {
    const QString code = stored(2);
    mainDb().exec(
        QStringLiteral("UPDATE estimate_m SET vattype = 1, amount = 4950, refer = 'r', paytype = '어음',"
                       " bigo = 'memo', validate = '3개월', extra2 = 'e2'"));
    // Taken before the window opens, so a write during opening would show as well as one during
    // DispData.
    const QString before = snapshot();
    open();
    w->DispData(code);
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Saved);
    EXPECT_EQ(w->lblCode->text(), code);
    EXPECT_EQ(w->fbCust->code(), "S00001");
    EXPECT_TRUE(w->OptVat[0]->isChecked());  // stored "부가세 포함" whatever the customer's tax mode
    EXPECT_EQ(w->htField[0]->text(), "r");
    EXPECT_EQ(w->htField[2]->text(), "e2");
    EXPECT_EQ(w->cboField[0]->currentText(), "어음");
    EXPECT_EQ(w->cboField[1]->currentText(), "3개월");
    EXPECT_EQ(w->txtBigo->toPlainText(), "memo");
    EXPECT_EQ(grid().maxRows(), 3);
    EXPECT_EQ(cell(Seq, 2), "2");
    EXPECT_EQ(grid().getNumber(GrandTotal, 1), 4950);
    // The stored 4950 equals the total of the lines in the grid, so the amount does not count as
    // typed by hand.
    EXPECT_FALSE(w->chkMTot->isChecked());
    EXPECT_EQ(snapshot(), before);
    rec.clear();
    w->DispData(QStringLiteral("999999999999"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("견적서 자료를 찾을 수 없습니다.(코드:999999999999)")});
    // After an unknown code the window must be empty and not go on showing the estimate from
    // before, or later edits could seem to belong to the code that was asked for.
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Empty);
}

TEST_F(EstimateWindowTest, AnotherCustomerStartsANewEstimateOrChangesTheShownOne) {
    for (bool toNew : {true, false}) {
        SCOPED_TRACE(toNew);
        const QString code = stored(1);
        const QString before = snapshot();
        open();
        w->DispData(code);
        // The box is first put in the opposite position, so that the click ends at the wanted one.
        // Only a click that changes the box shows that the choice is saved.
        w->chkCustEditToNew->setChecked(!toNew);
        QTest::mouseClick(w->chkCustEditToNew, Qt::LeftButton);
        EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("ESTI_CUSTEDIT_TONEW")),
                  toNew ? "1" : "0");
        chooseCustomer(QStringLiteral("면세"));
        if (toNew) {
            // The stored estimate stays exactly as it was; the window lets go of it and starts an
            // empty one with today's date and a single input row.
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(w->lblCode->text().isEmpty());
            EXPECT_EQ(w->state(), FrmSlip_esti::State::New);
            EXPECT_EQ(grid().maxRows(), 1);
            EXPECT_EQ(w->hdField[0]->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        } else {
            // The same estimate stays open under its code with its line, and just the customer
            // changes.
            EXPECT_EQ(head("ccode").toString(), "S00003");
            EXPECT_EQ(w->lblCode->text(), code);
            EXPECT_EQ(grid().maxRows(), 2);
        }
        // head() reads without a WHERE, so the next round needs this estimate gone.
        ASSERT_TRUE(store.removeEstimate(code));
    }
}

TEST_F(EstimateWindowTest, HeadControlsAreWrittenWhenLeftChanged) {
    const QString code = stored(1);
    open();
    w->DispData(code);
    // a list left unchanged writes nothing; changed, it writes
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET paytype = 'stored'"));
    w->cboField[0]->setFocus();
    // Focus changes are handled as events; without settling, the next step could run before the
    // box has been entered or left.
    settle();
    w->htField[3]->txtBox()->setFocus();
    settle();
    EXPECT_EQ(head("paytype").toString(), "stored");
    w->cboField[0]->setFocus();
    settle();
    w->cboField[0]->setEditText(QStringLiteral("현금"));
    w->htField[3]->txtBox()->setFocus();
    settle();
    EXPECT_EQ(head("paytype").toString(), "현금");
    // the remark
    w->txtBigo->setFocus();
    settle();
    w->txtBigo->setPlainText(QStringLiteral("새 비고"));
    w->htField[3]->txtBox()->setFocus();
    settle();
    EXPECT_EQ(head("bigo").toString(), "새 비고");
    // a text box typed into
    typeText(QStringLiteral("it's"));
    w->htField[0]->txtBox()->setFocus();
    settle();
    EXPECT_TRUE(w->htField[3]->text().contains(QStringLiteral("it's")));
    EXPECT_EQ(head("title").toString(), w->htField[3]->text());
    // a VAT button clicked once a list had the focus
    QTest::mouseClick(w->OptVat[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(head("vattype").toInt(), 2);
    // a date is written at once; the code stays
    w->hdField[0]->setText(QStringLiteral("2024-02-28"));
    EXPECT_EQ(head("estidate").toString(), "2024-02-28");
    EXPECT_EQ(head("code").toString(), code);
}

TEST_F(EstimateWindowTest, TheVatFreeModeIsSharedByEveryPc) {
    open();
    rec.clear();
    QTest::mouseClick(w->chkVatHide, Qt::LeftButton);
    // Switching the mode on does not clear VAT already stored; the message asks the user to remove
    // it by hand.
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("이미 입력된 부가세는 직접 지우셔야 제대로 처리됩니다.")});
    EXPECT_TRUE(grid().colHidden(Vat));
    EXPECT_TRUE(grid().colHidden(Total));
    // With the VAT and total columns hidden, the amount column is plainly the amount, and its
    // header changes to say so.
    EXPECT_EQ(grid().headerText(Amount, 0), "금액");
    // another PC reads the shared option as its window opens
    mainDb().close();
    // The database is closed and opened again so that the new window depends on what was written
    // to the file.
    mainDb().open(folder.path(QStringLiteral("DBS/dbMain.db")));
    open();
    EXPECT_TRUE(w->chkVatHide->isChecked());
    EXPECT_TRUE(grid().colHidden(Vat));
    chooseCustomer(QStringLiteral("한빛"));
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "2", ""}));
    addProduct(QStringLiteral("x"));
    // This customer normally gets VAT on top, so 2 x 500 would carry 100. The mode overrides the
    // customer's tax mode and leaves the plain 1000.
    EXPECT_EQ(value(QStringLiteral("SELECT vat FROM estimate_d")).toDouble(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d")).toDouble(), 1000);
    QTest::mouseClick(w->chkVatHide, Qt::LeftButton);
    EXPECT_EQ(getOption(QStringLiteral("견적서부가세사용X"), QStringLiteral("0")), "0");
    EXPECT_FALSE(grid().colHidden(Vat));
    EXPECT_EQ(grid().headerText(Amount, 0), "공급가액");
}

TEST_F(EstimateWindowTest, TwoOfficesKeepTwoDefaultRemarks) {
    open();
    w->txtBigo->setPlainText(QStringLiteral("본점 비고"));
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    rec.answer(MsgYes);
    QTest::mouseClick(w->cmdDefBigo, Qt::LeftButton);
    EXPECT_EQ(rec.entries.back().text, "기본비고가 저장되었습니다.");
    appState().loginOffice = 2;
    mainDb().exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
    open();
    // The second office starts empty. Showing the first office's remark here would print one
    // office's terms on another's estimates.
    EXPECT_TRUE(w->txtBigo->toPlainText().isEmpty());
    w->txtBigo->setPlainText(QStringLiteral("지점 비고"));
    rec.answer(MsgYes);
    QTest::mouseClick(w->cmdDefBigo, Qt::LeftButton);
    appState().loginOffice = 1;
    open();
    // Saving for office 2 has not replaced the remark of office 1.
    EXPECT_EQ(w->txtBigo->toPlainText(), "본점 비고");
}

TEST_F(EstimateWindowTest, AChosenSiteGivesTheSubjectAndPersonAndIsStored) {
    // the site search finds no site in this system: the test puts the found site into the box
    mainDb().execScript(
        QStringLiteral("INSERT INTO constrt (code, ocode, ccode, constname, charge) VALUES (1, 1, 'S00001', "
                       "'본사 신축', '03'),"
                       " (2, 1, 'S00001', 'it''s 현장', '07');"));
    // Set before open(), since the site box is shown only with this option.
    appState().options.useConstructionSites.set(true);
    open();
    EXPECT_TRUE(w->fbConst->isVisible());
    chooseCustomer(QStringLiteral("한빛"));
    // The customer's code leads the filter, so a site search is bound to the customer chosen
    // first.
    EXPECT_TRUE(w->fbConst->filterVal().startsWith(QStringLiteral("S00001") + QChar(0)));
    // FindName fills the box from the code, and the signal sent by hand then runs what the window
    // does after a successful search.
    const auto findSite = [&](const char* code) {
        w->fbConst->FindName(QString::fromLatin1(code));
        emit w->fbConst->afterFind(true);
        settle();
    };
    findSite("1");
    EXPECT_EQ(w->htField[3]->text(), "본사 신축");
    // The person comes from the site's charge column, 03 here, and the subject from its constname.
    EXPECT_EQ(w->fbUser->text(), "이담당");
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
    addProduct(QStringLiteral("x"));
    EXPECT_EQ(head("gcode").toInt(), 1);
    EXPECT_EQ(head("title").toString(), "본사 신축");
    findSite("2");
    // The estimate is stored by now, so another site writes its code and its name as the title at
    // once.
    EXPECT_EQ(head("gcode").toInt(), 2);
    EXPECT_EQ(head("title").toString(), "it's 현장");
    const QString code = head("code").toString();
    open();
    w->DispData(code);
    EXPECT_EQ(w->fbConst->code(), "2");
    // estimate_m keeps the site's number, and showing the estimate turns it back into the name in
    // the box.
    EXPECT_EQ(w->fbConst->text(), "it's 현장");
    EXPECT_EQ(w->fbUser->text(), "김영업");  // the site's person, not the customer's
}

TEST_F(EstimateWindowTest, AFailedFirstLineLeavesTheWindowNewWithoutACode) {
    open();
    chooseCustomer(QStringLiteral("한빛"));
    // another PC's estimate of the same user and date already took the first serial
    mainDb().exec(
        QStringLiteral("INSERT INTO estimate_m (code, ccode, estidate, state) VALUES (?, 'S00002', ?, 0)"),
        {QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("000107"),
         QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    // The head could be written but its line cannot, so the window has to undo the start of an
    // estimate and not just a line.
    refuse("INSERT", "estimate_d");
    scriptPicker(QStringLiteral("P00001") + QChar(0) +
                 joinRecord({"볼펜", "흑색", "", "500", "EA", "1", ""}));
    rec.clear();
    addProduct(QStringLiteral("x"));
    EXPECT_EQ(rec.texts().last(), QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다."));
    // The failed save had a serial in hand, but the window must not keep it: a code on display
    // would stand for an estimate that does not exist.
    EXPECT_TRUE(w->lblCode->text().isEmpty());
    EXPECT_EQ(w->state(), FrmSlip_esti::State::New);
    EXPECT_EQ(count("estimate_m"), 1);  // only the other PC's
    EXPECT_EQ(grid().maxRows(), 1);
    // The input row is emptied again, so the product that was not stored does not look like a
    // line.
    EXPECT_TRUE(cell(Name, 1).isEmpty());
    EXPECT_TRUE(cell(PCode, 1).isEmpty());
    // a later head change points at no estimate
    w->hdField[1]->setText(QStringLiteral("2030-01-01"));
    // The other PC's row is the only one in the table, so a head write aimed at the wrong estimate
    // would show up here.
    EXPECT_NE(head("derivedate").toString(), "2030-01-01");
    mainDb().execScript(QStringLiteral("DROP TRIGGER refuse_INSERT_estimate_d;"));
    addProduct(QStringLiteral("x"));
    // Serial 0001 belongs to the other PC and the failed attempt used none, so the retry gets
    // 0002.
    EXPECT_EQ(w->lblCode->text(),
              QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("000207"));
    EXPECT_EQ(w->state(), FrmSlip_esti::State::Saved);
}

TEST_F(EstimateWindowTest, TheTipPanelHidesAndStaysHiddenWhenTicked) {
    open();
    ASSERT_TRUE(w->pnlHighLight->isVisible());
    // The point near the corner hits the panel itself and not the check box on it. This hides the
    // panel for the present window and saves nothing, which the empty setting below confirms.
    QTest::mouseClick(w->pnlHighLight, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(w->pnlHighLight->isVisible());
    // The focus moves on to the customer box, where entering an estimate begins.
    EXPECT_EQ(QApplication::focusWidget(), w->fbCust->txtName());
    EXPECT_TRUE(getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적서_도움말1숨김")).isEmpty());
    open();
    // The panel is back in the reopened window, so it can be ticked away. The tick both hides it
    // and saves the choice for later windows.
    QTest::mouseClick(w->chkHideHighLight, Qt::LeftButton);
    EXPECT_FALSE(w->pnlHighLight->isVisible());
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("견적서_도움말1숨김")), "1");
    open();
    EXPECT_FALSE(w->pnlHighLight->isVisible());
    // The saved choice also comes back in the box itself, so the tick and the setting agree.
    EXPECT_TRUE(w->chkHideHighLight->isChecked());
}

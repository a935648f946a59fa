// The statement issuing window as a person uses it: lists, ticks, views, sorts, remarks,
// export and numbering.
#include <QPlainTextEdit>
#include <QPushButton>

#include "../../grid/XlsxRead.h"
#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "controls/InputDialogs.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadExport.h"
#include "print/statements/StatementWindows.h"
#include "services/Options.h"

using stmt::Col;

TEST_F(StatementWindowTest, ListsTheUnissuedLinesWithSubtotalsTotalAndBalanceRows) {
    open();
    EXPECT_EQ(count(), "000");
    query();
    EXPECT_EQ(column(Col::Customer),
              (QStringList{"C00001 가나상사", "C00001 가나상사", "C00001 가나상사", "[소 계]",
                           "C00002 다라마트", "[합 계]", "C00003 마바상회"}));
    EXPECT_EQ(column(Col::DealNo), (QStringList{"미발행", "미발행", "미발행", "", "미발행", "", "입금-001"}));
    EXPECT_EQ(column(Col::SlipCode),
              (QStringList{"260301000107", "260301000207", "260302000107", "", "260302000207", "", "R"}));
    EXPECT_EQ(text(Col::Qty, 2), "(10)");        // provisional delivery: the quantity
    EXPECT_EQ(text(Col::Amount, 3), "(5,000)");  // provisional sale: the amounts
    EXPECT_EQ(text(Col::Total, 3), "(5,500)");
    EXPECT_EQ(text(Col::Qty, 3), "5");
    // the sums leave the parenthesized cells out
    EXPECT_EQ(text(Col::Qty, 4), "30");
    EXPECT_EQ(text(Col::Amount, 4), "30,000");
    EXPECT_EQ(text(Col::Qty, 6), "33");
    EXPECT_EQ(text(Col::Amount, 6), "31,500");
    EXPECT_EQ(text(Col::Total, 6), "34,650");
    EXPECT_EQ(text(Col::ProductName, 7), "거래없음");
    EXPECT_EQ(text(Col::Total, 7), "7,000");
    EXPECT_TRUE(g().fontBold(2, 6));
    EXPECT_EQ(g().backColor(2, 6), QColor(224, 240, 224));
    EXPECT_EQ(text(Col::Pieces, 1), "25");  // boxes not managed: pieces = quantity, boxes hidden
    EXPECT_TRUE(g().colHidden(stmt::col(Col::Boxes)));
    EXPECT_TRUE(g().colHidden(stmt::col(Col::SlipCode)));
    EXPECT_FALSE(g().colHidden(stmt::col(Col::LoadPlace)));
    EXPECT_EQ(count(), "0");
    // the program's layouts are registered: printing, its settings and the blank form are offered
    for (QPushButton* b : {w->btnPrint, w->btnPrnForm, w->btnSetupPrint}) EXPECT_TRUE(b->isVisible());
}

TEST_F(StatementWindowTest, IssuedViewCountsStatementsAndAddsNoReceiptSheet) {
    open();
    click(w->chkRePrn);
    EXPECT_TRUE(w->btnRecDel->isEnabled());
    EXPECT_TRUE(w->cmbSort[0]->isEnabled());
    EXPECT_EQ(column(Col::SlipCode), (QStringList{"260303000107", ""}));
    EXPECT_EQ(text(Col::DealNo, 1), "260303000100");
    EXPECT_EQ(text(Col::DealNo, 2), "건수: 1");
    click(w->chkRePrn);
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    EXPECT_EQ(g().maxRows(), 7);
}

TEST_F(StatementWindowTest, PurchaseSideListsReturnsOnly) {
    open(true);
    query();
    EXPECT_EQ(column(Col::SlipCode), (QStringList{"260305000107", ""}));
    EXPECT_EQ(text(Col::Qty, 1), "-3");
    EXPECT_EQ(w->table(), "buy");
    EXPECT_EQ(w->moneyTable(), "payment");
}

TEST_F(StatementWindowTest, ARefusedRightKeepsTheUnissuedView) {
    open();
    QStringList asked;
    w->rightsCheck = [&](const QString& key, const QString& caption) {
        asked << key + QLatin1Char('/') + caption;
        return false;
    };
    click(w->chkRePrn);
    EXPECT_EQ(asked, QStringList{"RePrnSale/거래명세표 재발행"});
    EXPECT_FALSE(w->chkRePrn->isChecked());
    EXPECT_FALSE(w->btnRecDel->isEnabled());
    EXPECT_FALSE(w->cmbSort[0]->isEnabled());
    EXPECT_EQ(text(Col::DealNo, 1), "미발행");
}

TEST_F(StatementWindowTest, TickingGestures) {
    open();
    query();
    clickCell(stmt::col(Col::Mark), 1);
    EXPECT_EQ(ticked(), QStringList{"1"});
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(g().backColor(5, 1), QColor(254, 254, 186));
    clickCell(stmt::col(Col::Mark), 6);  // the total row takes no tick
    EXPECT_EQ(ticked(), QStringList{"1"});
    // select-all covers every tickable row, the last balance-only row too
    click(w->chkAllSel);
    EXPECT_EQ(ticked(), (QStringList{"1", "2", "3", "5", "7"}));
    EXPECT_EQ(count(), "5");
    click(w->chkAllSel);
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(g().backColor(5, 1), QColor(Qt::white));
    // a block flips each row on its own
    clickCell(stmt::col(Col::Mark), 2);
    drag(5, 1, 5, 4);
    EXPECT_EQ(ticked(), (QStringList{"1", "3"}));
    EXPECT_EQ(count(), "2");
    // a double-click on the customer ticks its merged run
    dblClickCell(stmt::col(Col::Customer), 2);
    EXPECT_EQ(ticked(), (QStringList{"1", "2", "3"}));
    dblClickCell(stmt::col(Col::Customer), 1);
    EXPECT_TRUE(ticked().isEmpty());
    dblClickCell(stmt::col(Col::ProductName), 5);  // other columns: the row alone
    EXPECT_EQ(ticked(), QStringList{"5"});
    dblClickCell(stmt::col(Col::Qty), 6);  // the total row: nothing
    EXPECT_EQ(ticked(), QStringList{"5"});
    // Space and Enter flip the active row
    g().setActiveCell(stmt::col(Col::ProductName), 7);
    QTest::keyClick(&g(), Qt::Key_Space);
    EXPECT_EQ(ticked(), (QStringList{"5", "7"}));
    QTest::keyClick(&g(), Qt::Key_Return);
    EXPECT_EQ(ticked(), QStringList{"5"});
    g().setActiveCell(stmt::col(Col::ProductName), 4);
    QTest::keyClick(&g(), Qt::Key_Space);  // a subtotal row
    EXPECT_EQ(ticked(), QStringList{"5"});
    EXPECT_EQ(count(), "1");
    // a query starts unticked
    query();
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(count(), "0");
}

TEST_F(StatementWindowTest, SortsSurviveARestart) {
    appState().options.businessType.set(11);
    open();
    ASSERT_EQ(w->cmbSort[1]->count(), 4);
    w->cmbSort[1]->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->cmbSort[1], Qt::Key_Down);
    EXPECT_EQ(w->cmbSort[1]->currentText(), "등록순");
    EXPECT_EQ(getSetting(QStringLiteral("Config_Form"), QStringLiteral("거래명세표_정렬1")), "3");
    EXPECT_EQ(g().maxRows(), 7);  // the choice queried
    w.reset();
    open();
    EXPECT_EQ(w->cmbSort[1]->currentIndex(), 3);
    // an index that is not an item selects the first
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("거래명세표_정렬0"), QStringLiteral("-1"));
    appState().options.businessType.set(0);
    w.reset();
    open();
    EXPECT_EQ(w->cmbSort[0]->currentIndex(), 0);
    EXPECT_EQ(w->cmbSort[1]->currentIndex(), 0);
}

TEST_F(StatementWindowTest, RemarkLimitsFollowTheLayoutKind) {
    const struct {
        const char* layout;
        int lines, bytes;
    } cases[] = {{"0", 1, 62}, {"2", 3, 0}, {"8", 3, 0}, {"15", 1, 62}};
    for (const auto& c : cases) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_양식종류"),
                    QString::fromLatin1(c.layout));
        open();
        query();
        int lines = -1, bytes = -1;
        QString caption;
        auto dlg = answerNextModal<FrmMLnInput>([&](FrmMLnInput* d) {
            lines = d->MaxLine();
            bytes = d->MaxChar();
            caption = d->windowTitle();
            d->text1()->setPlainText(QStringLiteral("직접 입력한 비고"));
            QTest::mouseClick(d->btnOK(), Qt::LeftButton);
        });
        dblClickCell(stmt::col(Col::Remark), 1);
        dlg.wait();
        EXPECT_EQ(lines, c.lines) << c.layout;
        EXPECT_EQ(bytes, c.bytes) << c.layout;
        EXPECT_EQ(caption, "거래명세표 비고입력");
        EXPECT_EQ(text(Col::Remark, 1), "직접 입력한 비고") << c.layout;
        EXPECT_EQ(w->rows()[0].remark, "직접 입력한 비고");
        // a total row opens nothing
        auto none = answerModalIfShown<FrmMLnInput>([](FrmMLnInput* d) { d->reject(); }, 300);
        dblClickCell(stmt::col(Col::Remark), 6);
        none.wait();
        EXPECT_FALSE(none.shown());
        w.reset();
    }
}

TEST_F(StatementWindowTest, ExportWritesTheListAndOpensIt) {
    QStringList opened;
    setExcelExportOpener([&](const QString& p) { opened << p; });
    open();
    query();
    QTest::keyClick(w.get(), Qt::Key_F8);
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(rec.entries.front().kind, "ask");
    const XlsxSheet sheet = readXlsx(opened[0]);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.sheetName, "Sheet1");
    EXPECT_EQ(sheet.cells.value(QStringLiteral("B1")).value, "거래처");
    EXPECT_EQ(sheet.cells.value(QStringLiteral("B2")).value, "C00001 가나상사");
    EXPECT_EQ(sheet.cells.value(QStringLiteral("M2")).value.toDouble(), 25000);
    EXPECT_FALSE(sheet.cells.value(QStringLiteral("B2")).locked);
}

TEST_F(StatementWindowTest, NumberingDeletionAndUndoThroughTheWindow) {
    open();
    query();
    clickCell(stmt::col(Col::Mark), 1);
    clickCell(stmt::col(Col::Mark), 5);
    w->IssueDealListNo();
    EXPECT_EQ(text(Col::DealNo, 1), "260301000107");
    EXPECT_EQ(text(Col::DealNo, 2), "미발행");
    EXPECT_EQ(text(Col::DealNo, 5), "260302000107");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260302000207")), "260302000107");
    w->CancelDealListNo();
    EXPECT_EQ(text(Col::DealNo, 1), "미발행");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), "");
    // deleting in the unissued view does nothing
    QTest::keyClick(&g(), Qt::Key_Delete);
    EXPECT_TRUE(rec.entries.empty());
    click(w->chkRePrn);
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), "삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요.");
    clickCell(stmt::col(Col::Mark), 1);
    QTest::keyClick(w.get(), Qt::Key_F4);  // answered Yes, its default
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260303000107")), "");
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("발행내역 자료를 삭제하였습니다.")));
    EXPECT_EQ(column(Col::SlipCode), QStringList{""});  // queried again
}

TEST_F(StatementWindowTest, DeletionRefusedByTheEditLockForOtherUsers) {
    setOption(QStringLiteral("기능제한_전표수정"), QStringLiteral("1"));
    open();
    click(w->chkRePrn);
    clickCell(stmt::col(Col::Mark), 1);
    click(w->btnRecDel);
    EXPECT_EQ(rec.lastText(), "환경설정에 의해 명세표 발행된 자료는 관리자만 삭제할 수 있습니다.");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260303000107")), "260303000100");
    w.reset();
    appState().loginUserCode = QStringLiteral("00");
    open();
    click(w->chkRePrn);
    clickCell(stmt::col(Col::Mark), 1);
    click(w->btnRecDel);
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260303000107")), "");
}

TEST_F(StatementWindowTest, TheWindowIsRegisteredWithTheSlipsOpenerOnlyWhileLayoutsExist) {
    registerStatementWindows();
    EXPECT_TRUE(windowRegistry().hasWindow(QStringLiteral("FrmPrn_sale")));
    EXPECT_TRUE(windowRegistry().hasOpener(QStringLiteral("FrmPrn_sale")));
    EXPECT_TRUE(windowRegistry().isAvailable(QStringLiteral("FrmPrn_sale")));
    std::unique_ptr<QWidget> made(windowRegistry().create(QStringLiteral("frmprn_sale")));
    EXPECT_NE(dynamic_cast<FrmPrn_sale*>(made.get()), nullptr);
    windowRegistry().unregister(QStringLiteral("FrmPrn_sale"));
    // without any band set the window has no opener
    RegisteredBands kept{RegisteredBands::all()};
    for (int k : RegisteredBands::all()) unregisterStatementBands(k);
    registerStatementWindows();
    EXPECT_TRUE(windowRegistry().hasWindow(QStringLiteral("FrmPrn_sale")));
    EXPECT_FALSE(windowRegistry().hasOpener(QStringLiteral("FrmPrn_sale")));
    windowRegistry().unregister(QStringLiteral("FrmPrn_sale"));
}

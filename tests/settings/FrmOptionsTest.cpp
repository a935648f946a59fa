// The common settings window as a user works it: change, apply, cancel, and a refused write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/Options.h"
#include "settings/frmOptions.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

const QString kAsk = QStringLiteral("변경된 내용이 저장되지 않았습니다. 정말 닫으시겠습니까?");
const QString kSavedNotice = QStringLiteral("자료가 저장되었습니다.");

struct FrmOptionsTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        AppState& s = appState();
        s.loginUserCode = "00";
        s.loginUserId = "ADMIN";
        s.loginOffice = 1;
    }
    void TearDown() override { mainDb().close(); }

    QString row(const QString& name) {
        return mainDb().scalar("SELECT optvalue FROM options WHERE optname = ?", {name}).toString();
    }
    int global(const char* name) {
        return appState().options.find(QString::fromLatin1(name))->variant().toInt();
    }
    static void show(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    static void page(frmOptions& f, int index) {
        QTabBar* bar = f.tbsOptions->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(f.tbsOptions->currentIndex(), index);
    }
    static void choose(QComboBox* list, int steps) {
        list->setFocus();
        for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
    }
    static void type(HCText* box, const QString& text) {
        box->txtBox()->setFocus();
        box->txtBox()->selectAll();
        QTest::keyClicks(box->txtBox(), text);
    }
};

TEST_F(FrmOptionsTest, OpensWithTheStoredValuesAndTheFixedStates) {
    setOption("수량소수점수", "2");
    setOption("적정재고부족알림", "2");
    setOption("전표단가입력방식", "1");
    setOption("특별단가사용", "0");
    frmOptions f;
    show(f);
    EXPECT_EQ(f.windowTitle(), "환경설정(공통) - 동일한 DB에 접속하는 모든 컴퓨터에 공통적으로 적용됩니다.");
    EXPECT_EQ(f.cmbDecNum[0]->currentIndex(), 2);
    EXPECT_EQ(f.cmbDecNum[0]->currentText(), "두자리(1.00)");
    EXPECT_FALSE(f.chkStockAlert[0]->isChecked());
    EXPECT_TRUE(f.chkStockAlert[1]->isChecked());
    EXPECT_TRUE(f.OptPriceType[1]->isChecked());
    EXPECT_TRUE(f.chkPriceType->isEnabledTo(f.fraTabRound[1]));
    EXPECT_TRUE(f.OptSpecPri[0]->isChecked());
    EXPECT_FALSE(f.cmbSPriceType->isEnabled());
    EXPECT_EQ(f.htQntLimit->txtBox()->text(), "999,999");
    EXPECT_EQ(f.tbsOptions->currentIndex(), 0);
    EXPECT_FALSE(f.btnApply->isEnabled());
    EXPECT_FALSE(f.Frame1[4]->isEnabled());
    EXPECT_FALSE(f.Frame1[5]->isEnabled());
    EXPECT_FALSE(f.cmbDecNum[2]->isVisible());
    EXPECT_FALSE(f.Frame1[8]->isVisible());
    EXPECT_FALSE(f.Frame1[9]->isVisible());
    EXPECT_FALSE(f.fraPicFrame->isVisible());
    EXPECT_FALSE(f.chkAdminAllow[0]->isHidden());  // the administrator would see them
    EXPECT_EQ(f.cmbSPriceType->count(), 3);
    EXPECT_EQ(f.cmbSPriceType->itemText(2), "유효기간 내 최종단가 적용");
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(FrmOptionsTest, OnlyTheAdministratorMaySeeTheAdministratorBoxes) {
    appState().loginUserId = "ADMIN";
    appState().loginUserCode = "03";
    frmOptions f;
    for (QCheckBox* c : f.chkAdminAllow) EXPECT_TRUE(c->isHidden());
}

TEST_F(FrmOptionsTest, ChangesAreWrittenOnlyOnApplyAndUpdateTheGlobals) {
    frmOptions f;
    show(f);
    click(f.optTaxCalcType[1]);
    EXPECT_TRUE(f.btnApply->isEnabled());
    choose(f.cmbDecNum[0], 2);
    EXPECT_EQ(row("부가세소수처리"), "0");  // nothing written yet
    page(f, 1);
    EXPECT_FALSE(f.fraTabRound[0]->isEnabled());
    click(f.chkStockAlert[1]);  // 3 -> 1
    type(f.htQntLimit, "1500");
    EXPECT_EQ(f.htQntLimit->txtBox()->text(), "1,500");
    click(f.btnApply);

    EXPECT_EQ(row("부가세소수처리"), "1");
    EXPECT_EQ(row("수량소수점수"), "2");
    EXPECT_EQ(row("단가소수점수"), "0");
    EXPECT_EQ(row("금액소수점수"), "0");
    EXPECT_EQ(row("적정재고부족알림"), "1");
    EXPECT_EQ(row("전표수량한도"), "1500");
    EXPECT_EQ(row("전표단가입력방식"), "0");
    EXPECT_EQ(global("VatRoundingSetting"), 1);
    EXPECT_EQ(global("QtyDecimals"), 2);
    EXPECT_EQ(global("SafetyStockAlert"), 1);
    EXPECT_FALSE(f.btnApply->isEnabled());
    EXPECT_TRUE(f.marks().isEmpty());
    EXPECT_EQ(rec.texts(), QStringList{kSavedNotice});
    ASSERT_EQ(rec.entries.back().kind, "float");

    click(f.btnCancel);  // nothing pending: closes without asking
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rec.texts(), QStringList{kSavedNotice});
}

TEST_F(FrmOptionsTest, CancelAsksAndNoKeepsTheWindow) {
    frmOptions f;
    show(f);
    click(f.OptSpecPri[0]);
    EXPECT_FALSE(f.cmbSPriceType->isEnabled());
    rec.answer(MsgNo);
    click(f.btnCancel);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, kAsk);
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnApply->isEnabled());
    rec.answer(MsgYes);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(row("특별단가사용"), "1");
    EXPECT_EQ(global("UseSpecialPrice"), 1);
}

TEST_F(FrmOptionsTest, OkSavesWhatIsPendingAndCloses) {
    {
        frmOptions f;
        show(f);
        click(f.btnOK);  // nothing pending
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(rec.entries.empty());
    }
    frmOptions f;
    show(f);
    page(f, 1);
    click(f.OptDCType[1]);
    click(f.btnOK);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(row("전표DC입력방식"), "1");
    EXPECT_EQ(global("SlipDcInputMode"), 1);
    EXPECT_EQ(rec.texts(), QStringList{kSavedNotice});
}

TEST_F(FrmOptionsTest, SpecialPriceMethodIsKeptUnlessTheListChanges) {
    setOption("특별단가적용방식3", "2");
    setOption("특별단가적용방식1", "1");
    appState().loginOffice = 3;
    frmOptions f;
    show(f);
    EXPECT_EQ(f.cmbSPriceType->currentIndex(), 2);
    EXPECT_EQ(row("특별단가적용방식3"), "2");
    click(f.OptSpecPri[0]);
    EXPECT_FALSE(f.cmbSPriceType->isEnabled());
    click(f.btnApply);
    EXPECT_EQ(row("특별단가사용"), "0");
    EXPECT_EQ(row("특별단가적용방식3"), "2");
    click(f.OptSpecPri[1]);
    ASSERT_TRUE(f.cmbSPriceType->isEnabled());
    f.cmbSPriceType->setFocus();
    QTest::keyClick(f.cmbSPriceType, Qt::Key_Up);
    click(f.btnApply);
    EXPECT_EQ(row("특별단가적용방식3"), "1");
    EXPECT_EQ(global("SpecialPriceMethod"), 1);
    EXPECT_EQ(row("특별단가적용방식1"), "1");
}

TEST_F(FrmOptionsTest, OpenSlipWindowTakesItsVariables) {
    QWidget slip;
    slip.setObjectName("FrmSlip_sale");
    slip.show();
    frmOptions f;
    show(f);
    page(f, 1);
    click(f.OptPriceType[1]);
    EXPECT_TRUE(f.chkPriceType->isEnabled());
    click(f.chkPriceType);
    click(f.OptDCBatch[1]);
    click(f.btnApply);
    EXPECT_EQ(slip.property("m_iInputTypePri").toInt(), 1);
    EXPECT_EQ(slip.property("m_iInputTypePriSub").toInt(), 1);
    EXPECT_EQ(slip.property("m_iTypeBatchDC").toInt(), 1);
    EXPECT_EQ(rec.texts(), QStringList{kSavedNotice});
}

TEST_F(FrmOptionsTest, PictureFrameShopsEditTheFrameRows) {
    appState().options.businessType.set(1);
    QWidget slip;
    slip.setObjectName("FrmSlip_sale");
    slip.show();
    frmOptions f;
    show(f);
    page(f, 1);
    ASSERT_TRUE(f.fraPicFrame->isVisible());
    EXPECT_EQ(f.txtFrame[0]->text(), "115");
    f.txtFrame[2]->setFocus();
    QTest::keyClicks(f.txtFrame[2], "12.5cm");
    EXPECT_EQ(f.txtFrame[2]->text(), "12.5cm");  // the whole text was selected on focus
    click(f.btnApply);
    EXPECT_EQ(row("액자가산"), "12.5");
    EXPECT_EQ(row("액자최소"), "115");
    EXPECT_EQ(rec.texts(),
              (QStringList{"설정한 액자계산법이 제대로 적용될려면 전표화면을 닫고 다시 열어야 합니다.",
                           kSavedNotice}));
}

TEST_F(FrmOptionsTest, RefusedWriteKeepsTheChangePending) {
    frmOptions f;
    show(f);
    mainDb().close();
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::ReadOnly);
    click(f.optTaxCalcType[2]);
    click(f.btnOK);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnApply->isEnabled());
    EXPECT_TRUE(f.marks().contains(CommonRow::VatRounding));
    EXPECT_EQ(row("부가세소수처리"), "0");
    EXPECT_EQ(global("VatRoundingSetting"), 0);
    EXPECT_FALSE(rec.texts().contains(kSavedNotice));
    EXPECT_EQ(rec.lastText(), settingsNotSavedText());
    ASSERT_GE(rec.entries.size(), 2u);  // the write's own failure box first

    // writable again: Apply writes the kept change
    rec.clear();
    mainDb().close();
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::ReadWrite);
    click(f.btnApply);
    EXPECT_EQ(row("부가세소수처리"), "2");
    EXPECT_FALSE(f.btnApply->isEnabled());
    EXPECT_EQ(rec.texts(), QStringList{kSavedNotice});
}

}  // namespace

TEST_F(FrmOptionsTest, TheDefaultsButtonSaysItIsNotOfferedAndChangesNothing) {
    frmOptions f;
    show(f);
    rec.clear();
    click(f.btnInit);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.")});
    EXPECT_FALSE(f.btnApply->isEnabled());
    EXPECT_TRUE(f.isVisible());
}

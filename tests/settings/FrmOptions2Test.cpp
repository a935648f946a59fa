// The per-PC settings window as a user works it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "services/Options.h"
#include "settings/CommonOptions.h"
#include "settings/frmOptions2.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

const QString kSaved = QStringLiteral("자료가 저장되었습니다.");

struct FrmOptions2Test : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = "03";
    }
    void TearDown() override { mainDb().close(); }

    static QString config(const char* key) { return getSetting("Config", QString::fromUtf8(key), "<none>"); }
    static void store(const char* key, const char* value) {
        saveSetting("Config", QString::fromUtf8(key), QString::fromUtf8(value));
    }
    static void show(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    static void page(frmOptions2& f, int index) {
        QTabBar* bar = f.tbsOptions->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(f.tbsOptions->currentIndex(), index);
    }
};

TEST_F(FrmOptions2Test, OpeningAndClosingWithoutAClickWritesNothing) {
    frmOptions2 f;
    show(f);
    EXPECT_EQ(f.windowTitle(),
              "환경설정(개별) - 내 컴퓨터에만 적용되며, 다른 사용자에게 영향을 끼치지 않습니다.");
    EXPECT_TRUE(f.optStartForm[2]->isChecked());
    EXPECT_TRUE(f.OptCustVat[1]->isChecked());
    EXPECT_TRUE(f.chkNotIDCheck->isChecked());
    EXPECT_TRUE(f.chkFirstProdMsg->isChecked());
    EXPECT_FALSE(f.chkSumQnt->isChecked());
    EXPECT_TRUE(f.chkSumQnt->isEnabledTo(f.fraTabRound[1]));
    EXPECT_FALSE(f.optStartForm[6]->isEnabled());
    EXPECT_FALSE(f.chkShowPCode[2]->isEnabledTo(f.fraTabRound[1]));
    EXPECT_FALSE(f.btnApply->isEnabled());
    click(f.btnCancel);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(rec.entries.empty());
    for (const char* key : {"시작화면", "거래처등록부가세기본값", "주민번호체크", "전표_표시상품코드"})
        EXPECT_EQ(config(key), "<none>") << key;
}

TEST_F(FrmOptions2Test, ApplyWritesTheClickedSettingsAndPutsThemIntoEffect) {
    QWidget slip;
    slip.setObjectName("FrmSlip_sale");
    slip.show();
    frmOptions2 f;
    show(f);
    click(f.optStartForm[3]);
    click(f.chkSubTotOnly);
    click(f.chkSPPriceMsgSkip);
    click(f.chkSPPriceMsgSkip);  // back to its first state: still marked
    page(f, 1);
    click(f.chkZeroDisp);
    click(f.chkSlipNoLock);
    click(f.chkShowPCode[1]);
    EXPECT_EQ(config("시작화면"), "<none>");
    click(f.btnApply);

    EXPECT_EQ(config("시작화면"), "3");
    EXPECT_EQ(config("한줄소계표시"), "1");
    EXPECT_EQ(config("특별단가MSGSKIP"), "0");
    EXPECT_EQ(config("소수이하0표시"), "1");
    EXPECT_EQ(config("전표수정묻지않기"), "1");
    EXPECT_EQ(config("전표_표시상품코드"), "2");
    EXPECT_EQ(config("주민번호체크"), "<none>");
    EXPECT_TRUE(showDecimalZeros());
    EXPECT_EQ(appState().options.showOneLineSubtotal(), 1);
    EXPECT_EQ(slip.property("m_iNoLOCK").toInt(), 1);
    EXPECT_FALSE(slip.property("m_iFirstProdMsg").isValid());
    EXPECT_EQ(rec.texts(),
              (QStringList{"설정한 상품코드를 제대로 보기 위해 전표화면을 닫고 다시 열기바랍니다.", kSaved}));
    EXPECT_FALSE(f.btnApply->isEnabled());
}

TEST_F(FrmOptions2Test, DisabledChoicesSurviveAnApplyOfOtherSettings) {
    store("시작화면", "6");
    store("전표_표시상품코드", "4");
    frmOptions2 f;
    show(f);
    EXPECT_TRUE(f.optStartForm[6]->isChecked());
    EXPECT_TRUE(f.chkShowPCode[2]->isChecked());
    page(f, 1);
    click(f.chkShowPCode[0]);
    click(f.btnOK);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(config("시작화면"), "6");
    EXPECT_EQ(config("전표_표시상품코드"), "5");
}

TEST_F(FrmOptions2Test, BoxBarcodesKeepOneLinePerProduct) {
    setOption("박스바코드사용", "1");
    frmOptions2 f;
    EXPECT_TRUE(f.chkSumQnt->isChecked());
    EXPECT_FALSE(f.chkSumQnt->isEnabledTo(&f));
    EXPECT_EQ(config("동일상품한건처리"), "1");
}

TEST_F(FrmOptions2Test, StoredIndexOutsideTheGroupIsReportedAndSkipped) {
    store("거래처등록부가세기본값", "5");
    store("시작화면", "abc");
    frmOptions2 f;
    EXPECT_EQ(rec.texts(),
              QStringList{"Error 9 (Subscript out of range) in procedure ReadValue of Form frmOptions2"});
    EXPECT_TRUE(f.OptCustVat[0]->isChecked());
    EXPECT_TRUE(f.optStartForm[0]->isChecked());
}

TEST_F(FrmOptions2Test, CancelAfterAChangeAsks) {
    frmOptions2 f;
    show(f);
    click(f.chkNotIDCheck);
    rec.answer(MsgNo);
    click(f.btnCancel);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnApply->isEnabled());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "변경된 내용이 저장되지 않았습니다. 정말 닫으시겠습니까?");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    rec.answer(MsgYes);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(config("주민번호체크"), "<none>");
}

TEST_F(FrmOptions2Test, RefusedWriteKeepsApplyEnabled) {
    frmOptions2 f;
    show(f);
    click(f.OptCustVat[2]);
    const QString file = folder.path("settings/" + appState().regAppName + ".ini");
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    click(f.btnOK);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnApply->isEnabled());
    EXPECT_EQ(rec.texts(), QStringList{settingsNotSavedText()});

    ASSERT_TRUE(QDir(file).removeRecursively());
    rec.clear();
    click(f.btnOK);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(config("거래처등록부가세기본값"), "2");
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
}

TEST_F(FrmOptions2Test, StartProgramIsChosenInTheFileDialog) {
    const QString prog = folder.path("tool.exe");
    QFile out(prog);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    frmOptions2 f;
    show(f);
    QString title;
    {
        auto fileDialog = answerNextModal<QFileDialog>([&](QFileDialog* dlg) {
            title = dlg->windowTitle();
            EXPECT_EQ(QDir(dlg->directory()).absolutePath(), QDir(folder.path()).absolutePath());
            // typed into the name box, as a person does (selectFile leaves a focused box alone)
            dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(prog);
            QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
        });
        click(f.bntStartPg);
    }
    EXPECT_EQ(title, appState().regAppName + " 프로그램 시작시 자동으로 실행할 다른 프로그램 지정");
    EXPECT_EQ(QDir::fromNativeSeparators(config("시작프로그램")), prog);
    EXPECT_EQ(rec.texts(), QStringList{"시작프로그램이 적용되었습니다."});
    EXPECT_FALSE(f.btnApply->isEnabled());  // stored at once, apart from Apply

    // cancelling with a program stored asks whether to clear it
    auto cancelled = answerNextModal<QFileDialog>([](QFileDialog* dlg) { dlg->reject(); });
    rec.clear();
    click(f.bntStartPg);
    EXPECT_EQ(rec.texts(), (QStringList{"시작프로그램을 비우겠습니까?", "시작프로그램이 적용되었습니다."}));
    EXPECT_EQ(config("시작프로그램"), "");
}

}  // namespace

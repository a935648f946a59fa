// "환경설정(개별)" saved while the settings file cannot be written (a folder stands where the file
// goes; a full disk or a read-only file refuse it the same way): the window says so, and
// afterwards every key reads as before, the saved ones and the others: in the program's reads, and
// in the window opened again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "settings/CommonOptions.h"
#include "settings/PcOptions.h"
#include "settings/frmOptions2.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

const QString kVat = QStringLiteral("거래처등록부가세기본값");
const QString kFirstTrade = QStringLiteral("첫거래상품알림");
const QString kSlipNoAsk = QStringLiteral("전표수정묻지않기");

struct PcOptionsRefusedSaveTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = "03";
    }
    void TearDown() override {
        QDir(file()).removeRecursively();
        mainDb().close();
    }
    QString file() const { return folder.path("settings/" + appState().regAppName + ".ini"); }
    static void clickAt(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }
    // Shows the window on the page that holds w.
    static void showPageOf(frmOptions2& f, QWidget* w) {
        QTabBar* tabs = f.tbsOptions->tabBar();
        for (int i = 0; i < f.tbsOptions->count() && !w->isVisible(); ++i)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        ASSERT_TRUE(w->isVisible());
    }
};

TEST_F(PcOptionsRefusedSaveTest, ARefusedSaveLeavesEveryKeyAsItWas) {
    saveSetting(kConfigSection, kVat, QStringLiteral("1"));
    saveSetting(kConfigSection, kFirstTrade, QStringLiteral("1"));
    saveSetting(kConfigSection, kSlipNoAsk, QStringLiteral("1"));  // left as it is
    {
        frmOptions2 f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        ASSERT_TRUE(f.OptCustVat[1]->isChecked());
        clickAt(f.OptCustVat[2]);
        showPageOf(f, f.chkFirstProdMsg);
        ASSERT_TRUE(f.chkFirstProdMsg->isChecked());
        clickAt(f.chkFirstProdMsg);
        ASSERT_FALSE(f.chkFirstProdMsg->isChecked());
        QFile::remove(file());
        ASSERT_TRUE(QDir().mkpath(file()));  // the file cannot be written
        rec.clear();
        clickAt(f.btnOK);
        EXPECT_EQ(rec.texts(), QStringList{settingsNotSavedText()});
        f.close();
    }
    EXPECT_EQ(getSetting(kConfigSection, kVat), "1");
    EXPECT_EQ(getSetting(kConfigSection, kFirstTrade), "1");
    EXPECT_EQ(getSetting(kConfigSection, kSlipNoAsk), "1");
    const PcOptionState read = PcOptions().read();
    EXPECT_EQ(read.at(PcRow::CustomerVat), 1);
    EXPECT_EQ(read.at(PcRow::FirstTradeNotice), 1);
    // opened again, the window shows what was there before
    frmOptions2 again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_TRUE(again.OptCustVat[1]->isChecked());
    EXPECT_TRUE(again.chkFirstProdMsg->isChecked());
    EXPECT_TRUE(again.chkSlipNoLock->isChecked());
}

}  // namespace

// The main menu opens both settings windows modally over the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "settings/frmOptions.h"
#include "settings/frmOptions2.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct SettingsMenuTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().exec("UPDATE office SET compname = '조림상사' WHERE code = 1");
        AppState& s = appState();
        s.loginUserCode = "00";
        s.loginUserId = "ADMIN";
        saveSetting("Config", "MyMenuStartUp", "0");
        saveSetting("Config", "시작화면", "0");
    }
    void TearDown() override { mainDb().close(); }

    // Runs the menu entry and reports the modal window it showed (closed again by Cancel).
    static QString modalOf(FrmMain& m, const QString& entry, QWidget** owner = nullptr) {
        QString name;
        auto window = answerModalIfShown<QWidget>([&](QWidget* w) {
            name = w->objectName();
            if (owner) *owner = w->parentWidget();
            if (auto* cancel = w->findChild<QPushButton*>("btnCancel")) cancel->click();
        });
        m.runCommand(entry);
        return name;
    }
};

TEST_F(SettingsMenuTest, MenuEntriesOpenTheSettingsWindowsModally) {
    FrmMain m;
    m.show();
    rec.clear();
    QWidget* owner = nullptr;
    EXPECT_EQ(modalOf(m, "mnuOptions", &owner), "frmOptions");
    EXPECT_EQ(owner, &m);
    EXPECT_EQ(modalOf(m, "mnuOptions2"), "frmOptions2");
    EXPECT_EQ(openModalWindow(), nullptr);
    EXPECT_TRUE(rec.entries.empty());

    // the common settings are for the administrator only; the per-PC ones for everybody
    appState().loginUserCode = "05";
    EXPECT_EQ(modalOf(m, "mnuOptions"), "");
    EXPECT_EQ(rec.texts(), QStringList{"관리자만 사용할 수 있는 기능입니다."});
    EXPECT_EQ(modalOf(m, "mnuOptions2"), "frmOptions2");
}

}  // namespace

// "사내 네트워크 설정" of the main window: the set-up shown modally to the administrator only.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/network/FrmTool_NTSetup.h"
#include "tools/network/NetworkWindows.h"

namespace {

// Each case builds a new main window over a fresh books file in a temporary folder, sets a user
// code and runs the menu entry by its key. The outcome is read in two places: the modal dialog
// that the answerer catches and closes, and the texts the recording presenter collected. The
// window registration made in SetUp is taken back in TearDown.
struct NetworkMenuTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    void SetUp() override {
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        registerNetworkWindows();
    }
    void TearDown() override {
        windowRegistry().unregister(QStringLiteral("FrmTool_NTSetup"));
        mainDb().close();
    }
};

TEST_F(NetworkMenuTest, TheAdministratorGetsTheSetUpAndOthersAreRefused) {
    const struct {
        const char* user;
        bool shown;
    } cases[] = {{"00", true}, {"01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        appState().loginUserCode = QString::fromLatin1(c.user);
        rec.clear();
        FrmMain m;
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        QString title;
        // The answerer stands before the command runs, so that a dialog which blocks runCommand
        // can still be read and closed.
        auto setUp = answerModalIfShown<FrmTool_NTSetup>([&](FrmTool_NTSetup* d) {
            title = d->windowTitle();
            QTest::mouseClick(d->btnClose, Qt::LeftButton);
        });
        m.runCommand(QStringLiteral("mnuFile_NetWork"));
        setUp.wait();
        EXPECT_EQ(setUp.shown(), c.shown);
        // For "00" the dialog's title is checked and no message may appear; for "01" the refusal
        // must be the one message.
        if (c.shown) {
            EXPECT_EQ(title, QStringLiteral("네트워크 설정"));
            EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
        } else {
            EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("관리자만 사용할 수 있는 기능입니다.")});
        }
    }
}

}  // namespace

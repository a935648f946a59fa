// The e-tax menu's relay entry opens the one relay invoice list, empty until it is asked; both
// e-tax lists open at the top of the main window's inner area, centred across it.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Each test starts on a new dbMain.db in its own temporary folder, logged in as ADMIN. TearDown
// closes the shared database while the folder still exists, because gtest destroys the fixture's
// members only after TearDown.
struct RelayMenu : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = "00";
        appState().loginUserId = "ADMIN";
        saveSetting("Config", "MyMenuStartUp", "0");
    }
    void TearDown() override { mainDb().close(); }
};
}  // namespace

TEST_F(RelayMenu, TheEntryOpensTheOneRelayList) {
    FrmMain m;
    m.show();
    m.runCommand("mnuETaxManage(10)");
    auto* w = qobject_cast<FrmTrusBill_Manage*>(m.loadedWindow("FrmTrusBill_Manage"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("전자세금계산서(트러스빌)"));
    EXPECT_EQ(w->spList->maxRows(), 0);
    // Asking a second time must bring back the window already open. The same pointer together with
    // a count of one shows that no second list was made.
    m.runCommand("mnuETaxManage(10)");
    EXPECT_EQ(m.loadedWindow("FrmTrusBill_Manage"), w);
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(presenter.entries.empty());
    m.runCommand("mnuAllWinClose");
}

TEST_F(RelayMenu, BothETaxListsOpenAtTheTopCentredAcrossTheInnerArea) {
    FrmMain m;
    m.resize(1600, 1000);
    m.show();
    for (const char* entry : {"mnuETaxManage(10)", "mnuETaxManage(20)"}) {
        // The list from the first round is still open in the second, so the count is compared with
        // the one before: 0 to 1, then 1 to 2.
        const int before = int(m.mdiArea()->subWindowList().size());
        m.runCommand(entry);
        ASSERT_EQ(m.mdiArea()->subWindowList().size(), before + 1) << entry;
        QMdiSubWindow* frame = m.mdiArea()->activeSubWindow();
        ASSERT_NE(frame, nullptr) << entry;
        const int inner = m.mdiArea()->viewport()->width();
        // A frame as wide as the inner area would make the centring below meaningless, so the test
        // stops here in that case.
        ASSERT_LT(frame->width(), inner) << entry;
        EXPECT_EQ(frame->y(), 0) << entry;
        // Halving drops half a pixel when the space left over is odd. With an inner width of 1591
        // and a frame of 1000 the sum gives 295, and a frame at 296 passes as well.
        EXPECT_LE(std::abs(frame->x() - (inner - frame->width()) / 2), 1) << entry;
    }
    m.runCommand("mnuAllWinClose");
}

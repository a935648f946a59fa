// A picture of the personal menu over the main window, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh messaging runs it under Xvfb); skipped
// without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTreeWidget>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "messaging/FrmTool_TMenu.h"
#include "shell/FrmMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
TEST(PersonalMenuScreenshot, TheTreeOverTheMainWindow) {
    const QString out = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    TestFolder folder;
    RecordingPresenter presenter;
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
    createMainSchema(mainDb());
    mainDb().exec("UPDATE office SET compname = '조림상사' WHERE code = 1");
    appState().loginUserCode = "00";
    appState().companyName = "조림상사";
    saveSetting("Config", "MyMenuStartUp", "0");
    {
        FrmMain m;
        m.show();
        m.runCommand("mnuMyMenu");
        auto* w = qobject_cast<FrmTool_TMenu*>(m.loadedWindow("FrmTool_TMenu"));
        ASSERT_NE(w, nullptr);
        w->TreeView1->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(m.grab().save(QDir(out).filePath(QStringLiteral("personal-menu.png")), "PNG"));
    }
    mainDb().close();
}
}  // namespace

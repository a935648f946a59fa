#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "common/AppState.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "shell/Fonts.h"
#include "shell/FrmMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// A new database with the administrator logged in, as the pictures show it.
void openLoggedInDatabase(TestFolder& folder) {
    installKoreanFontSubstitutes();
    mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
    createMainSchema(mainDb());
    AppState& s = appState();
    s.loginUserCode = "00";
    s.loginUserId = "ADMIN";
    s.loginUserName = "관리자";
    s.companyName = "조림상사";
    s.dbFolder = folder.path("DBS");
}
}  // namespace

// Saves a picture of the main window with its first menu open to the file named by
// ZORIM_SCREENSHOT (scripts/screenshot-main.sh runs it under Xvfb); skipped without it.
TEST(Screenshot, MainWindow) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT not set";
    TestFolder folder;
    RecordingPresenter presenter;
    openLoggedInDatabase(folder);
    {
        FrmMain m;
        m.resize(1100, 700);
        m.move(0, 0);
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        QMenu* base = m.menuBar()->findChild<QMenu*>("mnuBase");
        ASSERT_NE(base, nullptr);
        m.menuBar()->setActiveAction(base->menuAction());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(base));
        m.repaint();  // painted and sent to the screen before the picture is taken
        base->repaint();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1100, 760);
        ASSERT_TRUE(shot.save(file, "PNG"));
        base->hide();
    }
    mainDb().close();
}

// The main window with the product list open at its own size, saved to the file named by
// ZORIM_SCREENSHOT_PRODUCTS; skipped without it.
TEST(Screenshot, MainWindowWithProductList) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_PRODUCTS");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_PRODUCTS not set";
    TestFolder folder;
    RecordingPresenter presenter;
    openLoggedInDatabase(folder);
    {
        FrmMain m;
        m.resize(1240, 780);
        m.move(0, 0);
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        m.runCommand("mnuProduct");
        QWidget* list = m.loadedWindow("FrmProd_admin");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        m.repaint();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1240, 780);
        ASSERT_TRUE(shot.save(file, "PNG"));
        m.runCommand("mnuAllWinClose");
    }
    mainDb().close();
}

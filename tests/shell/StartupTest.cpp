/*
 * Runs the program's start and exit in a test folder and checks what they leave behind: database
 * files, settings, open connections and the messages shown. A test first arranges settings or a
 * database, then calls start(), then reads the global state through appState(), mainDb(), rptDb()
 * and getSetting(). Messages land in the RecordingPresenter, so a refused start is checked by the
 * exact entries it left. ExitFixture begins with a successful start and drives the closing of the
 * main window.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "db/ConnectedPcs.h"
#include "db/Databases.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "db/SchemaMain.h"
#include "db/SqlExec.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/SpreadPrint.h"
#include "grid/cFpPreview.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/backup/frmMsgBackUp.h"

namespace {

// Built anew for each test. Members are destroyed in reverse order, so startup goes before the
// presenter and the folder.
struct StartupFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    Startup startup;
    QString dbs() const { return folder.path("DBS"); }
    QString mainPath() const { return QDir(dbs()).filePath("dbMain.db"); }
    // Reads the password setting on each call, before initApp() opens a database, so a test can
    // save another password between two starts. False means the start was refused.
    bool start() {
        Startup::loadDbPassword();
        return startup.initApp();
    }
    // Runs even when an ASSERT ended the test early, and again after tests that called
    // destroyApp() themselves, so destroyApp() has to bear being repeated or following a failed
    // start.
    void TearDown() override { startup.destroyApp(); }
    // A database of the current version in folder, with one option row set.
    static void makeDb(const QString& dir, const QString& option = QString(),
                       const QString& value = QString()) {
        QDir().mkpath(dir);
        // A failing ASSERT leaves only makeDb, not the calling test.
        ASSERT_TRUE(createMainDb(QDir(dir).filePath("dbMain.db"), QString()));
        if (option.isEmpty()) return;
        Connection c;
        c.open(QDir(dir).filePath("dbMain.db"));
        // Deleting first leaves one row for the option, whether or not the new database already
        // had it.
        c.exec("DELETE FROM options WHERE optname = '" + sqlQuote(option) + "'");
        c.exec("INSERT INTO options (optname, optvalue) VALUES ('" + sqlQuote(option) + "', '" +
               sqlQuote(value) + "')");
    }
};

TEST_F(StartupFixture, FirstStartMakesTheDatabaseAndTheScratchCopyExitRemovesTheCopy) {
    resetPrintRun();
    ASSERT_TRUE(start()) << presenter.texts().join("|").toStdString();
    // the grid print object knows where the print set-ups are stored
    EXPECT_EQ(printRun().appName, appState().regAppName);
    // A QPointer turns null when its object is deleted, so the check after destroyApp() never
    // touches a dead window.
    QPointer<FrmSPPrint_Preview> preview = fpPreviewInstance().previewWindow();
    EXPECT_EQ(appState().dbFolder, dbs());
    EXPECT_EQ(getSetting("Config", "DB경로"), dbs());
    // the program's own file name, as it is on this system
    EXPECT_EQ(getSetting("Config", "AppExeName"),
              QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(getScalar("SELECT ver FROM dbversion WHERE dbid = 'main'").toInt(), CurrentDbVersion);
    EXPECT_TRUE(rptDb().isOpen());
    EXPECT_EQ(appState().dbFilePath, mainPath());
    QString list;
    // The one user is this program itself; after the exit the same call answers -1, not 0.
    EXPECT_EQ(getConnectedDBUsersNum(mainPath(), list), 1);
    // A mark in the books: a database made anew by the second start would not have it.
    executeSQL("UPDATE office SET compname = '조림상사' WHERE code = 1");
    startup.destroyApp();
    EXPECT_FALSE(QFile::exists(QDir(dbs()).filePath("dbReport.db")));
    EXPECT_FALSE(mainDb().isOpen());
    EXPECT_EQ(getConnectedDBUsersNum(mainPath(), list), -1);
    EXPECT_TRUE(preview.isNull());  // released with the print object
    // a second start opens the same file and keeps its rows
    ASSERT_TRUE(start());
    EXPECT_EQ(getScalar("SELECT compname FROM office WHERE code = 1").toString(), "조림상사");
    // The presenter is not cleared in between, so this covers both starts.
    EXPECT_TRUE(presenter.entries.empty()) << presenter.texts().join("|").toStdString();
}

TEST_F(StartupFixture, TheConfiguredPasswordGuardsANewDatabase) {
    // Saved before the first start, so the database is made under this password; the second start
    // then meets an existing file with a different one.
    saveSetting("Config", "DbPassword", "zr2024");
    ASSERT_TRUE(start());
    EXPECT_EQ(appState().dbPassword, "zr2024");
    startup.destroyApp();
    saveSetting("Config", "DbPassword", "other");
    EXPECT_FALSE(start());
    ASSERT_EQ(presenter.entries.size(), 1u);
    EXPECT_TRUE(presenter.entries[0].text.startsWith("DB 연결 실패\r\n"));
    EXPECT_EQ(presenter.entries[0].title, "오류");
}

TEST_F(StartupFixture, ALockOfAnotherPcEndsTheStartWithItsReason) {
    makeDb(dbs(), "시스템차단사유", "1");
    {
        // The block ends this connection's life before start() opens the same file.
        Connection c;
        c.open(mainPath());
        c.exec("DELETE FROM options WHERE optname IN ('시스템차단자리', '시스템차단시간')");
        c.exec("INSERT INTO options (optname, optvalue) VALUES ('시스템차단자리', 'OTHER-PC-XYZ')");
        c.exec("INSERT INTO options (optname, optvalue) VALUES ('시스템차단시간', '2026-12-15 09:00:00')");
    }
    EXPECT_FALSE(start());
    ASSERT_EQ(presenter.entries.size(), 1u);
    // The computer name and the time come word for word from the two rows inserted above.
    EXPECT_EQ(
        presenter.entries[0].text,
        "DB업데이트 중입니다.(통상 1~5분정도 소요됩니다.)\r\n잠시 후 접속바랍니다.\r\n\r\n"
        "처리자 컴퓨터명: OTHER-PC-XYZ\r\n처리   시작일시: 2026-12-15 09:00:00\r\n\r\n"
        "※ 처리도중 비정상적인 종료를 한 경우엔 위 [처리자 컴퓨터]로\r\n로그인 하시면 차단이 해제됩니다.");
    EXPECT_FALSE(rptDb().isOpen());
}

TEST_F(StartupFixture, AClientWhoseServerFolderIsGoneNamesTheDriveThenTheServer) {
    saveSetting("환경설정", "CSType", "1");
    // This folder is never created, so the client finds no database there.
    saveSetting("Config", "DB경로", folder.path("G/DBS"));
    saveSetting("환경설정", "네트웍경로", folder.path("server-share"));
    saveSetting("환경설정", "네트웍드라이브", "G:");
    EXPECT_FALSE(start());
    ASSERT_EQ(presenter.entries.size(), 2u);
    EXPECT_EQ(presenter.entries[0].text, "G:드라이브 연결이 실패되었습니다.");
    EXPECT_TRUE(
        presenter.entries[1].text.startsWith("서버 컴퓨터를 찾을 수 없습니다.\r\n다음 사항을 확인바랍니다."));
    EXPECT_FALSE(QFile::exists(folder.path("G/DBS/dbMain.db")));  // a client never makes a database
}

TEST_F(StartupFixture, AClientWithAnEmptyFolderKeyUsesTheProgramsOwnAndWritesItBack) {
    // The database must exist beforehand, as a client does not make one.
    makeDb(dbs());
    saveSetting("환경설정", "CSType", "1");
    saveSetting("Config", "DB경로", "");
    ASSERT_TRUE(start()) << presenter.texts().join("|").toStdString();
    EXPECT_EQ(getSetting("Config", "DB경로"), dbs());
    EXPECT_EQ(mainDb().path(), mainPath());
}

// Read-only only on a client PC (CSType 1) of a server that allows writes only there.
TEST_F(StartupFixture, ServerOnlyWritesOpensAClientReadOnly) {
    const QString server = folder.path("server/DBS");
    makeDb(server, "서버만쓰기가능", "1");
    // Both cases open the same server database with the option on; only CSType differs.
    const struct {
        const char* csType;
        bool readOnly;
    } cases[] = {{"1", true}, {"2", false}};
    for (const auto& c : cases) {
        saveSetting("환경설정", "CSType", c.csType);
        saveSetting("Config", "DB경로", server);
        ASSERT_TRUE(start()) << c.csType << presenter.texts().join("|").toStdString();
        EXPECT_EQ(appState().dbReadOnly, c.readOnly) << c.csType;
        // The flag alone is not enough: the update must return 1 when writable and something else
        // when read-only.
        EXPECT_EQ(executeSQL("UPDATE office SET compname = 'x' WHERE code = 1", true) == 1, !c.readOnly)
            << c.csType;
        startup.destroyApp();
        // Keeps one case's messages out of the failure text of the next.
        presenter.clear();
    }
    // a stand-alone PC keeps its own database open for writing
    makeDb(dbs(), "서버만쓰기가능", "1");
    // DB경로 still names the server folder from the loop. Both databases have the option on, so it
    // is CSType 0 that leaves the start writable.
    saveSetting("환경설정", "CSType", "0");
    ASSERT_TRUE(start());
    EXPECT_FALSE(appState().dbReadOnly);
}

// A failed ASSERT in SetUp skips the test body. The login user is set by hand because no login
// window runs here.
struct ExitFixture : StartupFixture {
    void SetUp() override {
        ASSERT_TRUE(start());
        appState().loginUserCode = "00";
        appState().loginUserId = "ADMIN";
        saveSetting("Config", "MyMenuStartUp", "0");
    }
    // Counts the settings backups in the database folder by their file name.
    int backups() const {
        return QDir(dbs()).entryList({QStringLiteral("환경설정_*.mdb")}, QDir::Files).size();
    }
};

TEST_F(ExitFixture, AnExitWithoutBackupClosesAndBacksUpTheSettings) {
    FrmMain m;
    bool closed = false;
    QObject::connect(&m, &FrmMain::closed, [&] { closed = true; });
    m.show();
    // Set up before close(), which does not return until the modal prompt is answered.
    auto noBackup = answerNextModal<frmMsgBackUp>(
        [](frmMsgBackUp* d) { QTest::mouseClick(d->cmdResult[2], Qt::LeftButton); });
    EXPECT_TRUE(m.close());
    EXPECT_TRUE(closed);
    EXPECT_EQ(backups(), 1);
}

TEST_F(ExitFixture, TheBackupPromptCanKeepTheProgramRunning) {
    int asked = 0;
    bool answer = false;
    FrmMain m;  // registers the real prompt, which the stand-in below replaces
    windowRegistry().registerOpener("ExecBackUpAuto", [&](const QVariantList& args) {
        ++asked;
        EXPECT_EQ(args.value(0).toString(), "");
        EXPECT_EQ(args.value(1).toString(), appState().dbFolder + "/");
        return QVariant(answer);
    });
    m.show();
    EXPECT_FALSE(m.close());  // cancelled: the program goes on
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(backups(), 0);
    m.exitWithoutBackupPrompt = true;  // after a backup or restore program was started
    EXPECT_TRUE(m.close());
    EXPECT_EQ(asked, 1);
    // The opener holds references to this test's locals and must not stay registered after they
    // are gone.
    windowRegistry().unregister("ExecBackUpAuto");
}

}  // namespace

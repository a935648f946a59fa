// Closing the main window offers the backup, and the backup command hands over and ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/BackupHandOver.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "db/SchemaMain.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/StandInProgram.h"
#include "support/TempDir.h"
#include "tools/ToolWindows.h"
#include "tools/backup/BackUp.h"
#include "tools/backup/frmMsgBackUp.h"

namespace {

struct StandInFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    StandInProgram standIn{folder.path(QStringLiteral("stand-in backup"))};

    void SetUp() override {
        // The started mark outlives a single test, so it is reset both before and after each one.
        resetBackupProgramStartedForTests();
        saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"), standIn.path);
    }
    void TearDown() override { resetBackupProgramStartedForTests(); }

    QStringList startedWith() const { return standIn.startedWith(kModalTimeoutMs); }
};

struct MainWindowExitTest : StandInFixture {
    void SetUp() override {
        // The override hides the base version, so it is called explicitly: first here, and last in
        // TearDown.
        StandInFixture::SetUp();
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = QStringLiteral("00");
        appState().loginUserId = QStringLiteral("ADMIN");
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        registerToolWindows();
    }
    void TearDown() override {
        // The window registry is shared by the whole test process, so these names are taken out
        // again. Keep the list in step with registerToolWindows.
        for (const char* n :
             {"ExecBackUp", "ExecRestore", "ExecBackUpAuto", "FrmTool_ClearAll", "FrmTool_LockMon"})
            windowRegistry().unregister(QString::fromLatin1(n));
        mainDb().close();
        StandInFixture::TearDown();
    }
};

TEST_F(MainWindowExitTest, ClosingTheMainWindowAsksAndCancelKeepsItOpen) {
    FrmMain m;
    m.show();
    {
        // The answer must be armed before close(), which doesn't return until the prompt is
        // answered. The block ends this answer's life before the next one is set up.
        auto cancel = answerNextModal<frmMsgBackUp>(
            [](frmMsgBackUp* d) { QTest::mouseClick(d->cmdResult[3], Qt::LeftButton); });
        m.close();
    }
    EXPECT_TRUE(m.isVisible());
    {
        auto disk = answerNextModal<frmMsgBackUp>(
            [](frmMsgBackUp* d) { QTest::mouseClick(d->cmdResult[1], Qt::LeftButton); });
        m.close();
    }
    EXPECT_FALSE(m.isVisible());
    // The second button, index 1, reaches the program as the argument "0".
    EXPECT_EQ(startedWith(), QStringList{"0"});
    EXPECT_EQ(backupDataFolder(), appState().dbFolder + QLatin1Char('/'));
}

TEST_F(MainWindowExitTest, TheBackupCommandStartsTheProgramAndEndsWithoutThePrompt) {
    FrmMain m;
    m.show();
    // Both questions come up inside runCommand, so their answers are queued beforehand.
    rec.answer(MsgYes);  // every client closed
    rec.answer(MsgYes);  // the program ends
    m.runCommand(QStringLiteral("mnuFile_DBAS"));
    EXPECT_EQ(startedWith(), (QStringList{"1", "AS"}));
    EXPECT_FALSE(m.isVisible());
    // The command closes the main window itself, and the backup prompt of an ordinary close must
    // not appear as well.
    EXPECT_EQ(openModalWindow(), nullptr);
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[1].title, QStringLiteral("데이터 백업(AS)"));
}

TEST_F(MainWindowExitTest, AReportWindowGoesBeforeTheReportDatabaseAndAFailedStartMakesItAfresh) {
    ASSERT_TRUE(createRPTFile(folder.path(QStringLiteral("DBS"))));
    // The failing start comes first, with a path where no program stands, then the working one.
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there);
        // Each round needs a start of its own, so the mark is cleared again.
        resetBackupProgramStartedForTests();
        if (!there)
            saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"),
                        folder.path(QStringLiteral("none")));
        else
            saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"), standIn.path);
        FrmMain m;
        m.show();
        m.runCommand(QStringLiteral("mnuStock"));
        ASSERT_NE(m.loadedWindow(QStringLiteral("FrmRPT_invn")), nullptr);
        rec.clear();
        rec.answer(MsgYes);  // every client closed
        rec.answer(MsgYes);  // the program ends
        m.runCommand(QStringLiteral("mnuFile_DBAS"));
        // An open report window that used its tables after the report database had closed would
        // show up here as an error message.
        for (const QString& t : rec.texts())
            EXPECT_FALSE(t.startsWith(QStringLiteral("Error"))) << t.toStdString();
        if (there) {
            EXPECT_EQ(startedWith(), (QStringList{"1", "AS"}));
            EXPECT_FALSE(m.isVisible());
            // After a successful start the main window is gone, so the checks below are for the
            // failed start only.
            continue;
        }
        EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("데이터백업 프로그램을 찾을 수 없습니다.")));
        // the report database made afresh: the open report window still clears its tables
        EXPECT_TRUE(rptDb().isOpen());
        rec.clear();
        m.loadedWindow(QStringLiteral("FrmRPT_invn"))->close();
        // Lets events posted by the close run, so that a late message is caught too.
        QApplication::processEvents();
        EXPECT_TRUE(rec.entries.empty()) << rec.texts().join('|').toStdString();
        m.runCommand(QStringLiteral("mnuAllWinClose"));
    }
    closeRPTFile();
}

}  // namespace

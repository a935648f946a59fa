// The hand-off to the backup program: a stand-in program records the arguments it was started with.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/BackupHandOver.h"
#include "common/Settings.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/StandInProgram.h"
#include "support/TempDir.h"
#include "tools/backup/BackUp.h"
#include "tools/backup/frmMsgBackUp.h"

namespace {

const QString kFolder = QStringLiteral("/data/zorim/");

struct BackupHandOffTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    StandInProgram standIn{folder.path(QStringLiteral("stand-in backup"))};

    void SetUp() override {
        // A start recorded by an earlier test would make the next ExecBackUp return false without
        // asking.
        resetBackupProgramStartedForTests();
        saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"), standIn.path);
        // "00" is the user a restore accepts, so tests that are not about rights can call
        // ExecRestore straight away.
        appState().loginUserCode = QStringLiteral("00");
    }
    void TearDown() override {
        resetBackupProgramStartedForTests();
        appState().loginUserCode.clear();
    }

    QStringList startedWith() const { return standIn.startedWith(kModalTimeoutMs); }
    // Builds the expected closing question when called, since the program name in it is read from
    // appState().
    static QString question(const QString& what) {
        return QStringLiteral("안전한 ") + what + QStringLiteral("를 위하여 현재 사용중인 ") +
               appState().regAppName + QStringLiteral(" 프로그램을 종료합니다.\r\n계속하시겠습니까?");
    }
};

TEST_F(BackupHandOffTest, EachModeStartsItsJobWithItsCaptionAndTheDataFolder) {
    struct Case {
        int mode;
        bool restore;
        QString title;
        QStringList args;
    };
    // The same mode can mean different jobs: mode 1 sends SERVERUP for a backup but UNZIP for a
    // restore, while mode 3 sends HDDAUTO for both and only the caption tells them apart.
    const Case cases[] = {
        {0, false, QStringLiteral("데이터 백업(하드)"), {"0"}},
        {1, false, QStringLiteral("데이터 백업(서버)"), {"1", "SERVERUP"}},
        {2, false, QStringLiteral("데이터 백업(AS)"), {"1", "AS"}},
        {3, false, QStringLiteral("데이터 백업(하드)"), {"1", "HDDAUTO"}},
        {1, true, QStringLiteral("데이터 내려받기"), {"1", "UNZIP"}},
        {3, true, QStringLiteral("데이터 내려받기"), {"1", "HDDAUTO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + std::to_string(c.mode));
        resetBackupProgramStartedForTests();
        // Without this, startedWith() could return the previous case's arguments.
        standIn.forget();
        // Emptied so that finding kFolder afterwards shows that this very call stored it.
        storeBackupDataFolder(QString());
        rec.clear();
        rec.answer(MsgYes);
        const bool started = c.restore ? ExecRestore(c.mode, QString(), kFolder)
                                       : ExecBackUp(c.mode, false, QString(), kFolder);
        EXPECT_TRUE(started);
        EXPECT_TRUE(BackupProgramStarted());
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].title, c.title);
        EXPECT_EQ(rec.entries[0].text, question(c.restore ? QStringLiteral("복구") : QStringLiteral("백업")));
        EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
        EXPECT_EQ(startedWith(), c.args);
        EXPECT_EQ(backupDataFolder(), kFolder);
        // Reads the setting by its own names as well, which pins where the folder is kept and not
        // just that backupDataFolder() finds it.
        EXPECT_EQ(
            getSetting(QStringLiteral("DB경로"), QStringLiteral("경로"), QString(), QStringLiteral("Backup")),
            kFolder);
    }
}

// The restore replaces the books: only the administrator starts it, whoever calls.
TEST_F(BackupHandOffTest, ARestoreIsTheAdministratorsAlone) {
    const struct {
        const char* user;
        // An empty user code, as when nobody is logged in, is refused just like "01".
        bool starts;
    } cases[] = {{"01", false}, {"", false}, {"00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        resetBackupProgramStartedForTests();
        standIn.forget();
        rec.clear();
        storeBackupDataFolder(QString());
        appState().loginUserCode = QString::fromLatin1(c.user);
        // Yes is queued for the refused users too, so a refusal cannot be put down to an
        // unanswered question.
        rec.answer(MsgYes);
        EXPECT_EQ(ExecRestore(1, QString(), kFolder), c.starts);
        EXPECT_EQ(BackupProgramStarted(), c.starts);
        if (c.starts) {
            EXPECT_EQ(startedWith(), QStringList({"1", "UNZIP"}));
            continue;
        }
        // The refusal is the sole message: the closing question was not asked first.
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("관리자만 사용할 수 있는 기능입니다.")});
        EXPECT_EQ(backupDataFolder(), QString());
    }
}

TEST_F(BackupHandOffTest, OneStartPerRun) {
    rec.answer(MsgYes);
    ASSERT_TRUE(ExecBackUp(0, false, QString(), kFolder));
    // Waits for the first start to be recorded; a late record arriving after forget() would look
    // like a second start.
    startedWith();
    standIn.forget();
    rec.clear();
    EXPECT_FALSE(ExecBackUp(1, false, QString(), kFolder));
    EXPECT_FALSE(ExecRestore(1, QString(), kFolder));
    EXPECT_TRUE(ExecBackUpAuto(QString(), kFolder));  // the exit goes on without the prompt
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(openModalWindow(), nullptr);
    EXPECT_FALSE(standIn.started());
}

TEST_F(BackupHandOffTest, NoStartsNothingAndAnEmptyFolderWritesNoSetting) {
    rec.answer(MsgNo);
    EXPECT_FALSE(ExecBackUp(0, false, QString(), kFolder));
    rec.answer(MsgNo);
    EXPECT_FALSE(ExecRestore(1, QString(), kFolder));
    EXPECT_FALSE(BackupProgramStarted());
    // Both declined calls were given kFolder, yet neither stored it.
    EXPECT_EQ(backupDataFolder(), QString());
    // silent: no question; no folder: no setting
    EXPECT_TRUE(ExecBackUp(0, true, QString(), QString()));
    // Still the two declined questions: the silent start added no entry.
    EXPECT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(startedWith(), QStringList{"0"});
    EXPECT_EQ(backupDataFolder(), QString());
}

TEST_F(BackupHandOffTest, AMissingProgramIsNamedAndNothingStarts) {
    const QString missing = folder.path(QStringLiteral("none/zorim-backup"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"), missing);
    EXPECT_FALSE(ExecBackUp(0, false, QString(), kFolder));
    // One entry means that ExecBackUp looked for the program before asking to close.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("데이터백업 프로그램을 찾을 수 없습니다.\r\n경로) ") +
                                       QDir::toNativeSeparators(missing)});
    rec.clear();
    rec.answer(MsgYes);
    EXPECT_FALSE(ExecRestore(1, QString(), kFolder));
    // ExecRestore goes the other way round: its question is entry 0 and the error, which names the
    // method, is entry 1.
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_TRUE(rec.entries[1].text.contains(QStringLiteral("ExecRestore")))
        << rec.entries[1].text.toStdString();
    EXPECT_FALSE(BackupProgramStarted());
}

TEST_F(BackupHandOffTest, TheExitDialogAnswers) {
    struct Case {
        int button;  // -1: the close box
        bool exitGoesOn;
        QStringList args;
    };
    // Buttons 0 and 1 start a job and let the exit go on, button 2 goes on without a backup, and
    // button 3 or the close box calls the exit off. Empty args mean that nothing may start.
    const Case cases[] = {
        {0, true, {"1", "SERVERUP"}}, {1, true, {"0"}}, {2, true, {}}, {3, false, {}}, {-1, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        resetBackupProgramStartedForTests();
        standIn.forget();
        rec.clear();
        // Set up before the call, because ExecBackUpAuto does not return until the dialog is
        // answered.
        auto answer = answerNextModal<frmMsgBackUp>([&](frmMsgBackUp* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("데이터 백업"));
            EXPECT_EQ(d->cmdResult[0]->text(), QStringLiteral("서버백업"));
            EXPECT_EQ(d->cmdResult[3]->text(), QStringLiteral("취소"));
            if (c.button < 0)
                d->close();
            else
                QTest::mouseClick(d->cmdResult[c.button], Qt::LeftButton);
        });
        EXPECT_EQ(ExecBackUpAuto(QString(), kFolder), c.exitGoesOn);
        EXPECT_TRUE(rec.entries.empty());  // silent: no closing question
        if (c.args.isEmpty()) {
            EXPECT_FALSE(BackupProgramStarted());
            EXPECT_FALSE(standIn.started());
        } else {
            EXPECT_EQ(startedWith(), c.args);
        }
    }
}

TEST_F(BackupHandOffTest, AtExitAMissingProgramIsNamedAndTheExitGoesOn) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"),
                folder.path(QStringLiteral("none")));
    auto answer = answerNextModal<frmMsgBackUp>(
        [](frmMsgBackUp* d) { QTest::mouseClick(d->cmdResult[1], Qt::LeftButton); });
    // True here, where ExecBackUp returns false for a missing program: a backup that cannot start
    // does not hold up the exit.
    EXPECT_TRUE(ExecBackUpAuto(QString(), kFolder));
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith(QStringLiteral("데이터백업 프로그램을 찾을 수 없습니다.")));
}

}  // namespace

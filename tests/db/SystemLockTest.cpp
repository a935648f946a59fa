/*
 * Tests the lock a run leaves in the options table: systemLock writes and clears it, and
 * checkSystemLockAtStartup decides from it whether a start may go on. Several tests plant the lock
 * rows directly, choose the PC count the injected counter reports, and check the answer, the
 * messages, the rows and systemlog.log. The last test needs a second process, so it runs this same
 * program on the disabled child test, hands it the database path in the environment and reads the
 * verdict from its output.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/OsFileLock.h"
#include "db/SystemLock.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Child side: a start of the program on the books of ZORIM_LOCK_CHILD_DB, in a second process of
// this program (one PC connected; disabled in the program's own run); prints "STARTED" or "REFUSED".
TEST(SystemLockChild, DISABLED_StartsOnTheBooks) {
    const QString path = qEnvironmentVariable("ZORIM_LOCK_CHILD_DB");
    ASSERT_FALSE(path.isEmpty()) << "helper of LockFixture.ARunFileAStartTakesBeforeItsLockIsMadeAgain";
    RecordingPresenter quiet;
    Connection c;
    c.open(path, Connection::Mode::ReadOnly);
    // One connected PC is the count at which a lock under this computer's name is lifted if its
    // run has ended, so a REFUSED from the child cannot come from the count.
    const bool started = checkSystemLockAtStartup(c, [](QString& names) {
        names = QStringLiteral("PC\r\n");
        return 1;
    });
    fputs(started ? "STARTED\n" : "REFUSED\n", stdout);
    fflush(stdout);
}

struct LockFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    Connection db;
    // Read when the counter is called, not when the fixture is built, so a test can change it
    // before each start; -1 stands for a count that could not be taken.
    int connected = 1;
    // Shows whether a start asked for the count at all.
    int counterCalls = 0;
    ConnectedPcCounter counter = [this](QString& names) {
        ++counterCalls;
        names = QStringLiteral("PC\r\n");
        return connected;
    };
    void SetUp() override {
        db.open(folder.path("l.db"), Connection::Mode::Create);
        db.execScript(
            "CREATE TABLE options (optname VARCHAR(50) NOT NULL PRIMARY KEY, optvalue VARCHAR(255));");
    }
    // A missing row and an empty value both read as empty here, so a test that must prove a row is
    // gone counts rows instead.
    QString option(const QString& name) {
        return db.scalar("SELECT optvalue FROM options WHERE optname = ?", {name}).toString();
    }
    // Writes the rows without systemLock, so any holder and token can be set up. The option name
    // is the primary key: the table must not hold these rows yet, which is why the loops empty it
    // first.
    void leaveLock(const QString& reason, const QString& holder, const QString& token) {
        db.exec("INSERT INTO options VALUES (?, ?), (?, ?), (?, ?), (?, ?)",
                {lockReasonOption(), reason, lockHolderOption(), holder, lockTimeOption(),
                 "2024-01-31 14:05:09", lockTokenOption(), token});
    }
    // A log that was never written reads as empty, the same as one without lines.
    QString systemLog() {
        QFile f(folder.path("systemlog.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(LockFixture, SetWritesHolderTimeAndTokenClearWritesOnlyTheReason) {
    ASSERT_TRUE(systemLock(db, LockUpgrade));
    EXPECT_EQ(option("시스템차단사유"), "1");
    EXPECT_EQ(option("시스템차단자리"), getMyComputerName());
    EXPECT_TRUE(QDateTime::fromString(option("시스템차단시간"), "yyyy-MM-dd HH:mm:ss").isValid());
    EXPECT_EQ(option(lockTokenOption()), systemLockSessionToken());
    EXPECT_EQ(systemLockSessionToken().size(), 32);
    const QString time = option("시스템차단시간");

    // Clearing sets the reason to 0 and deletes the token but keeps holder and time, so a reader
    // has to go by the reason and not by the presence of a holder.
    ASSERT_TRUE(systemLock(db, LockNone));
    EXPECT_EQ(option("시스템차단사유"), "0");
    EXPECT_EQ(option("시스템차단자리"), getMyComputerName());
    EXPECT_EQ(option("시스템차단시간"), time);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM options WHERE optname = ?", {lockTokenOption()}).toInt(), 0);
    EXPECT_TRUE(isPrivateOption(lockTokenOption()));
    EXPECT_FALSE(isPrivateOption(lockHolderOption()));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(LockFixture, NoLockLetsTheStartGoOnUntouched) {
    EXPECT_TRUE(checkSystemLockAtStartup(db, counter));
    // A full set of rows with reason 0 counts as no lock, even under another PC's name.
    leaveLock("0", "OTHER", "x");
    EXPECT_TRUE(checkSystemLockAtStartup(db, counter));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(counterCalls, 0);
}

TEST_F(LockFixture, LockOfAnotherPcRefusesTheStartWithTheHolderNamed) {
    struct Case {
        const char* reason;
        const char* line;
    } cases[] = {{"1", "DB업데이트 중입니다.(통상 1~5분정도 소요됩니다.)"},
                 {"2", "과거 전표자료 삭제 중 입니다.(통상 5~30분정도 소요됩니다.)"}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM options");
        rec.clear();
        leaveLock(c.reason, "ANOTHER-PC", "t");
        connected = 1;  // even when the other PC is gone, its lock stays its own
        EXPECT_FALSE(checkSystemLockAtStartup(db, counter));
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].kind, "info");
        EXPECT_EQ(
            rec.entries[0].text,
            QString::fromUtf8(c.line) +
                "\r\n잠시 후 접속바랍니다.\r\n\r\n처리자 컴퓨터명: ANOTHER-PC\r\n처리   시작일시: 2024-01-31 "
                "14:05:09"
                "\r\n\r\n※ 처리도중 비정상적인 종료를 한 경우엔 위 [처리자 컴퓨터]로\r\n로그인 하시면 차단이 "
                "해제됩니다.");
        EXPECT_EQ(option("시스템차단사유"), c.reason);
    }
}

TEST_F(LockFixture, OwnLockLeftByACrashedRunIsLoggedLiftedAndTold) {
    struct Case {
        const char* reason;
        const char* log;
        const char* message;
    } cases[] = {{"1", "[DB업데이트] 비정상 종료", "[DB업데이트] 중 비정상적으로 종료되었습니다."},
                 {"2", "[과거전표삭제] 비정상 종료", "[과거 전표자료] 삭제 중 비정상적으로 종료되었습니다."}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM options");
        // The log is removed for each case so that exactly one line can be expected below.
        QFile::remove(folder.path("systemlog.log"));
        rec.clear();
        // The name differs only in case; the token is of the run that died.
        leaveLock(c.reason, getMyComputerName().toLower(), "dead-run");
        EXPECT_TRUE(checkSystemLockAtStartup(db, counter));
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].text, c.message);
        EXPECT_EQ(option("시스템차단사유"), "0");
        const QString log = systemLog();
        EXPECT_TRUE(log.endsWith(QStringLiteral(" ") + c.log + "\r\n")) << log.toStdString();
        EXPECT_EQ(log.count("\r\n"), 1);
        // The stamp is 8 digits, an underscore and 6 digits, hence 15 characters.
        EXPECT_TRUE(QDateTime::fromString(log.left(15), "yyyyMMdd_HHmmss").isValid());
    }
}

TEST_F(LockFixture, OwnNameWithOtherPcsConnectedMayStillBeRunningAndIsNotLifted) {
    // The name alone does not prove the run is dead: with 2 PCs, or an unknown count, the lock
    // must stay and nothing is logged.
    for (int n : {2, -1}) {
        db.exec("DELETE FROM options");
        rec.clear();
        leaveLock("1", getMyComputerName(), "other-run");
        connected = n;
        EXPECT_FALSE(checkSystemLockAtStartup(db, counter)) << n;
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_TRUE(rec.entries[0].text.startsWith("DB업데이트 중입니다."));
        EXPECT_EQ(option("시스템차단사유"), "1");
        EXPECT_TRUE(systemLog().isEmpty());
    }
}

TEST_F(LockFixture, OwnTokenIsLiftedWhateverTheCount) {
    leaveLock("1", getMyComputerName(), systemLockSessionToken());
    connected = 5;
    EXPECT_TRUE(checkSystemLockAtStartup(db, counter));
    EXPECT_EQ(option("시스템차단사유"), "0");
    // The token settles it before the count matters, so the counter is not called.
    EXPECT_EQ(counterCalls, 0);
}

TEST_F(LockFixture, FailureToWriteIsShownAndAnswersFalse) {
    db.execScript("DROP TABLE options");
    EXPECT_FALSE(systemLock(db, LockUpgrade));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith("Error "));
    EXPECT_TRUE(rec.entries[0].text.endsWith(" in procedure SystemLock of Module modMain"));
}

// A start on this computer removes the run files of ended runs; one that comes while a run has
// made its file but not yet locked it takes that file: the run makes it again, and holds it.
TEST_F(LockFixture, ARunFileAStartTakesBeforeItsLockIsMadeAgain) {
    auto start = [this] {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORIM_LOCK_CHILD_DB"), db.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=SystemLockChild.DISABLED_StartsOnTheBooks")});
        EXPECT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // The words are searched for amid the test framework's own lines; the name
        // StartsOnTheBooks does not match, as the search minds case. With neither word found, the
        // whole output is returned so that the failed comparison shows it.
        return out.contains(QStringLiteral("STARTED"))   ? QStringLiteral("STARTED")
               : out.contains(QStringLiteral("REFUSED")) ? QStringLiteral("REFUSED")
                                                         : out;
    };
    const QString run =
        QDir(connectedPcsFolder(db.path())).filePath(systemLockSessionToken() + QStringLiteral(".run"));
    QString between;
    OsFileLock::setOpenedHookForTests([&](const QString& path) {
        // Only the first opening of this run's own file counts. When systemLock makes the file
        // again the hook fires again, and without this check it would start another child.
        if (path != run || !between.isEmpty()) return;
        between = start();
        between +=
            QFileInfo::exists(run) ? QStringLiteral(", the file left") : QStringLiteral(", the file taken");
    });
    const bool locked = systemLock(db, LockUpgrade);
    // Removed before the assertion, which may leave the test early: the hook refers to local
    // variables that would then be gone.
    OsFileLock::setOpenedHookForTests({});
    ASSERT_TRUE(locked);
    EXPECT_EQ(between.toStdString(), "STARTED, the file taken");
    EXPECT_TRUE(QFileInfo::exists(run));
    EXPECT_TRUE(OsFileLock::isHeldElsewhere(run));
    // the next start sees the run holding it
    EXPECT_EQ(start().toStdString(), "REFUSED");
    EXPECT_TRUE(QFileInfo::exists(run));
    ASSERT_TRUE(systemLock(db, LockNone));
    EXPECT_FALSE(QFileInfo::exists(run));
}

}  // namespace

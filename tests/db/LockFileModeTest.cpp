// The program's lock files (a connected PC's, a maintenance run's) take the mode their folder is
// made for, whatever the umask, so that another OS account sharing the folder can tell a held lock
// from a free one; a lock file that account cannot open counts as held.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/OsFileLock.h"
#include "db/SystemLock.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(07777);
}

struct LockFileMode : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    mode_t umaskBefore = 0;
    void SetUp() override { umaskBefore = ::umask(077); }
    void TearDown() override {
        ::umask(umaskBefore);
        releaseConnectedPC();
    }
};

TEST_F(LockFileMode, EachLockFileTakesItsFoldersModeUnderAnyUmask) {
    struct Maker {
        const char* name;
        // makes the lock file in the books' lock folder, answers its path
        std::function<QString(const QString& db, OsFileLock& held)> make;
    };
    const Maker makers[] = {
        {"a lock of a file made for it",
         [](const QString& db, OsFileLock& held) {
             const QString f = QDir(connectedPcsFolder(db)).filePath(QStringLiteral("a.lock"));
             return held.tryLock(f) ? f : QString();
         }},
        {"a lock of a new file",
         [](const QString& db, OsFileLock& held) {
             const QString f = QDir(connectedPcsFolder(db)).filePath(QStringLiteral("b.lock"));
             return held.tryLockNew(f) ? f : QString();
         }},
        {"a connected PC's",
         [](const QString& db, OsFileLock&) {
             setComputerNameForTests(QStringLiteral("PC-A"));
             const bool ok = registerConnectedPC(db);
             setComputerNameForTests(QString());
             return ok ? QDir(connectedPcsFolder(db)).filePath(QStringLiteral("PC-A.lock")) : QString();
         }},
        {"a maintenance run's",
         [](const QString& db, OsFileLock&) {
             Connection c;
             c.open(db, Connection::Mode::Create);
             c.execScript(
                 "CREATE TABLE options (optname VARCHAR(50) NOT NULL PRIMARY KEY, optvalue VARCHAR(255));");
             const bool ok = systemLock(c, LockUpgrade);
             return ok ? QDir(connectedPcsFolder(db))
                             .filePath(systemLockSessionToken() + QStringLiteral(".run"))
                       : QString();
         }},
    };
    int n = 0;
    for (const mode_t folderMode : {mode_t(0777), mode_t(0775), mode_t(0755), mode_t(0700)}) {
        for (const Maker& m : makers) {
            SCOPED_TRACE(std::string(m.name) + " in a folder 0" +
                         QString::number(folderMode, 8).toStdString());
            const QString db = folder.path(QStringLiteral("books%1/dbMain.db").arg(++n));
            ASSERT_TRUE(QDir().mkpath(connectedPcsFolder(db)));
            ASSERT_EQ(::chmod(QFile::encodeName(connectedPcsFolder(db)).constData(), folderMode), 0);
            OsFileLock held;
            const QString made = m.make(db, held);
            ASSERT_FALSE(made.isEmpty());
            EXPECT_EQ(modeOf(made), folderMode & 0666);
            EXPECT_TRUE(OsFileLock::isHeldElsewhere(made));
        }
    }
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join(QLatin1Char(' ')).toStdString();
}

// Probes of another OS account (nobody, through setpriv) on a lock file held here and let go: one
// the program made under umask 077 is told held and then free; one that account may not open (as
// an older program left it) counts as held either way. POSIX, as root.
TEST_F(LockFileMode, AnotherAccountTellsAHeldLockAndCountsOneItCannotOpenAsHeld) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a second account";
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString locks = folder.path(QStringLiteral("locks"));
    ASSERT_TRUE(QDir().mkpath(locks));
    ASSERT_EQ(::chmod(QFile::encodeName(locks).constData(), 0777), 0);
    const struct {
        const char* name;
        bool closedToOthers;  // the file's mode set to 0600 after it was made
        int whileHeld, afterRelease;
    } cases[] = {{"made here", false, 1, 0}, {"closed to others", true, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QDir(locks).filePath(QLatin1String(c.name) + QStringLiteral(".lock"));
        OsFileLock held;
        ASSERT_TRUE(held.tryLock(file));
        if (c.closedToOthers) ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
        QProcess prober;
        prober.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/lock_prober"), file,
                      QStringLiteral("1")});
        ASSERT_TRUE(prober.waitForStarted(30000));
        auto probe = [&prober] {
            prober.write("go\n");
            while (!prober.canReadLine())
                if (!prober.waitForReadyRead(30000)) return -1;
            return prober.readLine().trimmed().toInt();
        };
        EXPECT_EQ(probe(), c.whileHeld);
        held.unlock();
        EXPECT_EQ(probe(), c.afterRelease);
        prober.closeWriteChannel();
        EXPECT_TRUE(prober.waitForFinished(30000));
    }
}

}  // namespace

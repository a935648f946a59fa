// Taking the restore mark while another program looks whether a restore runs (its look holds a
// shared lock on the mark for an instant): the look is waited out, a holder is not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "db/ConnectedPcs.h"
#include "db/OsFileLock.h"
#include "db/RestoreMark.h"
#include "support/TempDir.h"

namespace {

struct RestoreMarkTest : ::testing::Test {
    TestFolder folder;
    QString db = folder.path(QStringLiteral("dbMain.db"));
    QProcess prober;

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(connectedPcsFolder(db)));
        QFile mark(restoreMarkFile(db));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.close();
        prober.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lock_prober"),
                     {restoreMarkFile(db), QStringLiteral("1")});
        ASSERT_TRUE(prober.waitForStarted(30000));
    }
    void TearDown() override {
        OsFileLock::setRetryHookForTests({});
        prober.closeWriteChannel();
        if (!prober.waitForFinished(30000)) prober.kill();
    }
    // Sends a command to the prober and gives its answer.
    QString tell(const char* command) {
        prober.write(command);
        prober.write("\n");
        prober.waitForBytesWritten(30000);
        while (!prober.canReadLine())
            if (!prober.waitForReadyRead(30000)) return QStringLiteral("no answer");
        return QString::fromLatin1(prober.readLine().trimmed());
    }
};

TEST_F(RestoreMarkTest, TakingTheMarkWaitsOutAnotherProgramsLook) {
    ASSERT_EQ(tell("hold"), QStringLiteral("held"));  // the look, caught in the middle
    int refused = 0;
    QString released;
    // the look ends after the first refusal, before the next try
    OsFileLock::setRetryHookForTests([&] {
        if (refused++ == 0) released = tell("release");
    });
    const RestoreMark mark(db);
    EXPECT_EQ(released, QStringLiteral("released"));
    EXPECT_GE(refused, 1);
    EXPECT_TRUE(mark.held());
    EXPECT_EQ(tell("go"), QStringLiteral("1"));  // and the other program sees it held
}

TEST_F(RestoreMarkTest, AMarkAnotherHolderKeepsIsRefused) {
    OsFileLock other;  // another restore's mark (its lock conflicts with this program's own too)
    ASSERT_TRUE(other.tryLock(restoreMarkFile(db)));
    int refused = 0;
    OsFileLock::setRetryHookForTests([&] { ++refused; });
    const RestoreMark mark(db);
    EXPECT_FALSE(mark.held());
    EXPECT_GT(refused, 0);
    other.unlock();
    const RestoreMark after(db);
    EXPECT_TRUE(after.held());
}

}  // namespace

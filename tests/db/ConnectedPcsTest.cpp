#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QThread>

#include "db/ConnectedPcs.h"
#include "db/OsFileLock.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Child side: run by the test below in a second process of this program (disabled in the
// program's own run).
TEST(ConnectedPcsChild, DISABLED_HoldsItsLockUntilKilled) {
    const QString db = qEnvironmentVariable("ZORIM_PCS_CHILD_DB");
    ASSERT_FALSE(db.isEmpty()) << "helper of ConnectedPcs.TwoProcessesCountEachOther";
    setComputerNameForTests(qEnvironmentVariable("ZORIM_PCS_CHILD_NAME"));
    ASSERT_TRUE(registerConnectedPC(db));
    fputs("READY\n", stdout);
    fflush(stdout);
    QThread::sleep(120);
}

// Child side: another OS account's program on ZORIM_PCS_COUNT_DB registers as PC-B and prints
// how many PCs it counts, on each line of its input (disabled in the program's own run).
TEST(ConnectedPcsChild, DISABLED_CountsOnEachLine) {
    const QString db = qEnvironmentVariable("ZORIM_PCS_COUNT_DB");
    ASSERT_FALSE(db.isEmpty()) << "helper of ConnectedPcs.AnotherAccountCountsAPcRegisteredUnderUmask077";
    setComputerNameForTests(QStringLiteral("PC-B"));
    const bool registered = registerConnectedPC(db);
    char line[16];
    while (fgets(line, sizeof line, stdin)) {
        QString names;
        const int n = getConnectedDBUsersNum(db, names);
        printf("COUNT %s %d %s\n", registered ? "registered" : "unregistered", n,
               qPrintable(names.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed()));
        fflush(stdout);
    }
}

struct ConnectedPcs : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    QString db;
    void SetUp() override { db = folder.path("dbMain.db"); }
    void TearDown() override {
        releaseConnectedPC();
        setComputerNameForTests(QString());
    }
    std::unique_ptr<QProcess> startChild(const QString& name) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORIM_PCS_CHILD_DB"), db);
        env.insert(QStringLiteral("ZORIM_PCS_CHILD_NAME"), name);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=ConnectedPcsChild.DISABLED_HoldsItsLockUntilKilled")});
        EXPECT_TRUE(p->waitForStarted(10000));
        QByteArray out;
        while (!out.contains("READY") && p->waitForReadyRead(30000)) out += p->readAllStandardOutput();
        EXPECT_TRUE(out.contains("READY")) << out.constData();
        return p;
    }
};

TEST_F(ConnectedPcs, OnlyThisPcThenNothingKnown) {
    QString list = QStringLiteral("stale");
    EXPECT_EQ(getConnectedDBUsersNum(db, list), -1);  // nobody has registered
    EXPECT_EQ(list, QString());
    setComputerNameForTests(QStringLiteral("PC-A"));
    ASSERT_TRUE(registerConnectedPC(db));
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 1);
    EXPECT_EQ(list, QStringLiteral("PC-A\r\n"));
    releaseConnectedPC();
    EXPECT_EQ(getConnectedDBUsersNum(db, list), -1);  // its file stays but is no longer held
    EXPECT_TRUE(rec.entries.empty());
    setComputerNameForTests(QString());
    EXPECT_EQ(computerName(), QHostInfo::localHostName());
}

TEST_F(ConnectedPcs, TwoProcessesCountEachOtherAndAKilledOneIsNotCounted) {
    setComputerNameForTests(QStringLiteral("PC-A"));
    ASSERT_TRUE(registerConnectedPC(db));
    auto child = startChild(QStringLiteral("PC-B"));
    QString list;
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 2);
    EXPECT_EQ(list, QStringLiteral("PC-A\r\nPC-B\r\n"));
    // a second program on PC-B counts once
    auto twin = startChild(QStringLiteral("PC-B"));
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 2);
    EXPECT_EQ(list, QStringLiteral("PC-A\r\nPC-B\r\n"));
    child->kill();
    child->waitForFinished(10000);
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 2);  // the twin still holds PC-B
    twin->kill();
    twin->waitForFinished(10000);
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 1);
    EXPECT_EQ(list, QStringLiteral("PC-A\r\n"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ConnectedPcs, ATwelfthComputerIsTheFailureBox) {
    const QString dir = connectedPcsFolder(db);
    QDir().mkpath(dir);
    std::vector<std::unique_ptr<OsFileLock>> held;
    for (int i = 1; i <= 12; ++i) {
        auto l = std::make_unique<OsFileLock>();
        ASSERT_TRUE(
            l->tryLock(QDir(dir).filePath(QStringLiteral("PC%1.lock").arg(i, 2, 10, QLatin1Char('0')))));
        held.push_back(std::move(l));
    }
    QString list;
    EXPECT_EQ(getConnectedDBUsersNum(db, list), -1);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral(
                  "Error 9 (Subscript out of range) in procedure GetConnectedDBUsersNum of Module modLDB"));
    EXPECT_EQ(list.count(QStringLiteral("\r\n")), 11);
    EXPECT_TRUE(list.startsWith(QStringLiteral("PC01\r\n")));
    EXPECT_FALSE(list.contains(QStringLiteral("PC12")));
    held.pop_back();  // eleven fit
    rec.clear();
    EXPECT_EQ(getConnectedDBUsersNum(db, list), 11);
    EXPECT_TRUE(rec.entries.empty());
}

// Books every account may write; PC-A registers under umask 077, and another OS account (nobody,
// through setpriv) counts it while it is held and not once it is let go. POSIX, as root.
TEST_F(ConnectedPcs, AnotherAccountCountsAPcRegisteredUnderUmask077) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a second account";
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    {
        QFile books(db);
        ASSERT_TRUE(books.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(db).constData(), 0666), 0);
    const mode_t before = ::umask(077);
    setComputerNameForTests(QStringLiteral("PC-A"));
    const bool registered = registerConnectedPC(db);
    ::umask(before);
    ASSERT_TRUE(registered);
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZORIM_PCS_COUNT_DB"), db);
    other.setProcessEnvironment(env);
    other.start(
        QStringLiteral("setpriv"),
        {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
         QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=ConnectedPcsChild.DISABLED_CountsOnEachLine")});
    ASSERT_TRUE(other.waitForStarted(30000));
    auto count = [&other] {
        other.write("count\n");
        for (;;) {
            while (!other.canReadLine())
                if (!other.waitForReadyRead(30000)) return QString();
            const QString line = QString::fromUtf8(other.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("COUNT "))) return line.mid(6);
        }
    };
    EXPECT_EQ(count().toStdString(), "registered 2 PC-A PC-B");
    releaseConnectedPC();
    EXPECT_EQ(count().toStdString(), "registered 1 PC-B");
    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished(30000));
}

TEST(OsFileLockTest, HeldLockConflictsEvenInTheSameProcess) {
    TestFolder f;
    const QString p = f.path("x.lock");
    EXPECT_FALSE(OsFileLock::isHeldElsewhere(p));
    OsFileLock a, b;
    ASSERT_TRUE(a.tryLock(p));
    EXPECT_TRUE(OsFileLock::isHeldElsewhere(p));
    EXPECT_FALSE(b.tryLock(p));
    a.unlock();
    EXPECT_FALSE(OsFileLock::isHeldElsewhere(p));
    EXPECT_TRUE(b.tryLock(p));
}

// Two other programs and this one probing one file at the same moments: a free file is never seen
// held (a probe that takes the lock itself is seen by the others), a held one always is.
TEST(OsFileLockTest, ProbesAtOneMomentDoNotSeeEachOtherButSeeAHolder) {
    TestFolder f;
    const QString p = f.path("x.lock");
    {
        QFile made(p);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    constexpr int kProbes = 20000;
    QProcess probers[2];
    for (QProcess& pr : probers) {
        pr.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lock_prober"),
                 {p, QString::number(kProbes)});
        ASSERT_TRUE(pr.waitForStarted(30000));
    }
    // each round: the probers and this program probe kProbes times; how many saw the file held
    auto round = [&] {
        for (QProcess& pr : probers) pr.write("go\n");
        for (QProcess& pr : probers) pr.waitForBytesWritten(30000);
        int here = 0;
        for (int i = 0; i < kProbes; ++i) here += OsFileLock::isHeldElsewhere(p) ? 1 : 0;
        QList<int> seen{here};
        for (QProcess& pr : probers) {
            while (!pr.canReadLine())
                if (!pr.waitForReadyRead(60000)) {
                    ADD_FAILURE() << "the prober did not answer";
                    return seen;
                }
            seen << pr.readLine().trimmed().toInt();
        }
        return seen;
    };
    EXPECT_EQ(round(), QList<int>({0, 0, 0}));
    OsFileLock holder;
    ASSERT_TRUE(holder.tryLock(p));
    EXPECT_EQ(round(), QList<int>({kProbes, kProbes, kProbes}));
    holder.unlock();
    EXPECT_EQ(round(), QList<int>({0, 0, 0}));
    for (QProcess& pr : probers) {
        pr.closeWriteChannel();
        EXPECT_TRUE(pr.waitForFinished(30000));
    }
}

}  // namespace

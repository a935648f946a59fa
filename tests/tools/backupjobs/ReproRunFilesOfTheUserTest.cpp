// Files the user made, named like a backup run's, are removed.
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there (needs python3).
//
// In the backup folder, three sets named as a backup run's files (lock, .copy, .part):
//   a) its lock held by another live process through a POSIX record lock (fcntl), as a program
//      other than this one locks a file;
//   b) its lock holding the user's text (the program's own locks are empty files), a whole
//      archive named .part beside it;
//   c) its lock held by another process through flock (kept today, for comparison).
// A disk backup runs. None of these sets is a killed backup's: all of their files must stay.
#include <QProcess>

#include "BackupFixture.h"
#include "tools/backupjobs/BackupRun.h"

namespace {

struct ReproRunFilesOfTheUser : BackupFixture {
    std::vector<std::unique_ptr<QProcess>> holders;
    void TearDown() override {
        for (auto& h : holders) {
            h->kill();
            h->waitForFinished(10000);
        }
        BackupFixture::TearDown();
    }
    void hold(const QString& path, const char* how) {
        auto p = std::make_unique<QProcess>();
        p->start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import fcntl,sys,time; f=open(sys.argv[1],'r+'); fcntl.%1(f, fcntl.LOCK_EX);"
                            " print('held', flush=True); time.sleep(120)")
                 .arg(QLatin1String(how)),
             path});
        ASSERT_TRUE(p->waitForStarted(10000));
        ASSERT_TRUE(p->waitForReadyRead(10000));
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("held"));
        holders.push_back(std::move(p));
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(ReproRunFilesOfTheUser, ABackupKeepsSetsWhoseLockIsHeldOrHoldsText) {
    const QDir dir(places.backupFolder);
    QDir().mkpath(places.backupFolder);
    const struct {
        const char* name;
        const char* lockText;
        const char* holder;  // "lockf" (fcntl), "flock" or none
    } sets[] = {{"zorim-20261213-120000.zip", "", "lockf"},
                {"zorim-20261202-100000.zip", "이 파일은 지우지 마세요\n", nullptr},
                {"zorim-20261203-120000.zip", "", "flock"}};
    const QByteArray whole = bytes(places.dbPath);
    QStringList before;
    for (const auto& s : sets) {
        const QString run = dir.filePath(QLatin1String(s.name));
        write(run + QStringLiteral(".copy"), whole);
        write(run + QStringLiteral(".part"), whole);
        write(run + QStringLiteral(".lock"), QByteArray(s.lockText));
        if (s.holder) hold(run + QStringLiteral(".lock"), s.holder);
        before << QLatin1String(s.name) + QStringLiteral(".{copy,part,lock}");
    }
    const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    QStringList gone;
    for (const auto& s : sets)
        for (const char* end : {".copy", ".part", ".lock"}) {
            const QString f = QLatin1String(s.name) + QLatin1String(end);
            if (!QFileInfo::exists(dir.filePath(f)))
                gone << f + QStringLiteral(" (") +
                            (s.holder ? QLatin1String(s.holder) + QStringLiteral("-held")
                                      : QStringLiteral("text lock")) +
                            QLatin1Char(')');
        }
    const bool pass = gone.isEmpty();
    std::printf("%s run-files-named-by-the-user: after a backup, gone of the user's files: %s\n",
                pass ? "PASS" : "FAIL",
                gone.isEmpty() ? "none" : qPrintable(gone.join(QStringLiteral(", "))));
    EXPECT_TRUE(pass);
}

}  // namespace

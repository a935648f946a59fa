// On a data folder two OS accounts share, a restore leaves books and a restore mark the
// other account cannot write (POSIX).
// It prints one line "PASS ..." or "FAIL ..." and fails while the fault is there.
//
// The books are shared: mode 0666 (every account may write them). A restore runs with umask 022,
// as a first account's program does. The restored books must keep the mode of the books they
// replace, and the folder of the restore mark must be writable by every account that can write
// the books; else the second account can neither write the books nor restore (its restore waits
// for ever, saying another PC is restoring).
#include <sys/stat.h>

#include "BackupFixture.h"
#include "tools/backupjobs/BackupRun.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct ReproRestoreSecondOsUser : BackupFixture {};

QString modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("missing");
    return QString::number(st.st_mode & 07777, 8);
}

TEST_F(ReproRestoreSecondOsUser, TheRestoredBooksAndTheMarkFolderStayWritableForEveryAccount) {
    const JobOutcome o = runBackupJob(BackupJobKind::Disk, places, {}, {});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(places.dbPath).constData(), 0666), 0);
    const mode_t old = ::umask(022);
    const RestoreResult r = restoreDatabase(o.archive, places.dbPath, RestoreOptions{});
    ::umask(old);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QString marks = places.dbPath + QStringLiteral(".pcs");
    const QString books = modeOf(places.dbPath), folder = modeOf(marks);
    const bool folderShared = folder != QLatin1String("missing") && (folder.toInt(nullptr, 8) & 0022) == 0022;
    const bool pass = books == QLatin1String("666") && folderShared;
    std::printf(
        "%s restore-second-os-user: books 0666 before the restore, %s after it; the mark folder "
        "dbMain.db.pcs is %s\n",
        pass ? "PASS" : "FAIL", qPrintable(QStringLiteral("0") + books),
        qPrintable(QStringLiteral("0") + folder));
    EXPECT_TRUE(pass);
}

}  // namespace

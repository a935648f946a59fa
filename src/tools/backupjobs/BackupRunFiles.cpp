#include "tools/backupjobs/BackupRunFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "tools/backupjobs/BackupJob.h"

namespace {

QString lockOf(const QString& archive) { return archive + QStringLiteral(".lock"); }

// The run's files but its archive and lock: every name that goes on after the archive's and a dot.
void removeRunFiles(const QDir& dir, const QString& archiveName) {
    const QString prefix = archiveName + QLatin1Char('.');
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        if (f.startsWith(prefix) && f != lockOf(archiveName)) QFile::remove(dir.filePath(f));
}

// Takes the lock of the run and checks that its file was not removed by a backup clearing the run
// meanwhile (then it is taken again, on the new file).
bool lockRun(OsFileLock& lock, const QString& lockFile) {
    for (int tries = 0; tries < 3; ++tries) {
        if (!lock.tryLockPastProbes(lockFile)) return false;
        if (lock.namesLockedFile()) return true;
        lock.unlock();
    }
    return false;
}

}  // namespace

BackupRunFiles::BackupRunFiles(const QString& folder) {
    const QDir dir(folder);
    const QString name = backupArchiveName();
    for (int n = 1; n < 100; ++n) {
        const QString archive =
            dir.filePath(n == 1 ? name : name.chopped(4) + QStringLiteral("-%1.zip").arg(n));
        if (QFileInfo::exists(archive)) continue;
        if (!lockRun(m_lock, lockOf(archive))) continue;
        if (QFileInfo::exists(archive)) {  // finished by the run that held it a moment ago
            m_lock.unlock();
            continue;
        }
        m_archive = archive;
        return;
    }
}

BackupRunFiles::~BackupRunFiles() {
    if (!held()) return;
    const QFileInfo a(m_archive);
    removeRunFiles(a.dir(), a.fileName());
    QFile::remove(lockOf(m_archive));
    m_lock.unlock();
}

int removeStaleBackupFiles(const QString& folder) {
    const QDir dir(folder);
    // the runs by their archive's name: "zorim-<time>.zip." begins each of their files
    std::set<QString> runs;
    for (const QString& f : dir.entryList({QStringLiteral("zorim-*.zip.*")}, QDir::Files | QDir::Hidden))
        runs.insert(f.left(f.indexOf(QStringLiteral(".zip.")) + 4));
    int removed = 0;
    for (const QString& run : runs) {
        // a running backup holds the lock; a killed one's is free (or was never made)
        OsFileLock lock;
        if (!lock.tryLock(dir.filePath(lockOf(run)))) continue;
        if (!lock.namesLockedFile()) continue;
        removeRunFiles(dir, run);
        QFile::remove(dir.filePath(lockOf(run)));
        ++removed;
    }
    return removed;
}

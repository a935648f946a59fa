#include "tools/backupjobs/BackupRunFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tools/backupjobs/BackupJob.h"

namespace {

QString lockOf(const QString& archive) { return archive + QStringLiteral(".lock"); }

// The run's files but its archive and lock: its copy with SQLite's side files, its unfinished
// archive. Nothing else named after the archive is the run's.
void removeRunFiles(const QDir& dir, const QString& archiveName) {
    for (const char* end : {".copy", ".copy-journal", ".copy-wal", ".copy-shm", ".part"})
        QFile::remove(dir.filePath(archiveName + QLatin1String(end)));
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
    // a run is known by its lock file, made before any other of its files
    static const QRegularExpression lockName(QStringLiteral("^zorim-\\d{8}-\\d{6}(-\\d+)?\\.zip\\.lock$"));
    int removed = 0;
    for (const QString& f : dir.entryList({QStringLiteral("zorim-*.zip.lock")}, QDir::Files | QDir::Hidden)) {
        if (!lockName.match(f).hasMatch()) continue;
        const QString run = f.chopped(5);
        // a running backup holds the lock; a killed one's is free
        OsFileLock lock;
        if (!QFileInfo::exists(dir.filePath(f)) || !lock.tryLock(dir.filePath(f))) continue;
        if (!lock.namesLockedFile()) continue;
        removeRunFiles(dir, run);
        QFile::remove(dir.filePath(lockOf(run)));
        ++removed;
    }
    return removed;
}

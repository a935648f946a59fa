#include "tools/backupjobs/BackupRunFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "tools/backupjobs/BackupJob.h"

namespace {

// The run's files but its archive and lock: its copy with SQLite's side files, its unfinished
// archive. Nothing else named after the archive is the run's.
void removeRunFiles(const QString& archive) {
    runfiles::removeNamed(
        archive, {QStringLiteral(".copy"), QStringLiteral(".copy-journal"), QStringLiteral(".copy-wal"),
                  QStringLiteral(".copy-shm"), QStringLiteral(".part")});
}

}  // namespace

BackupRunFiles::BackupRunFiles(const QString& folder) {
    const QDir dir(folder);
    const QString name = backupArchiveName();
    for (int n = 1; n < 100; ++n) {
        const QString archive =
            dir.filePath(n == 1 ? name : name.chopped(4) + QStringLiteral("-%1.zip").arg(n));
        if (QFileInfo::exists(archive)) continue;
        if (!m_lock.take(archive)) continue;
        if (QFileInfo::exists(archive)) {  // finished by a run that ended a moment ago
            m_lock.release();
            continue;
        }
        m_archive = archive;
        return;
    }
}

BackupRunFiles::~BackupRunFiles() {
    if (!held()) return;
    removeRunFiles(m_archive);
    m_lock.release();
}

int removeStaleBackupFiles(const QString& folder) {
    static const QRegularExpression runName(QStringLiteral("^zorim-\\d{8}-\\d{6}(-\\d+)?\\.zip$"));
    return runfiles::endEndedRuns(folder, runName, removeRunFiles);
}

#pragma once
// The files one backup writes in the backup folder beside its archive: the copy it checks (and
// SQLite's side files of it), the archive while unfinished, and a lock file held for the whole
// run. All are named after the archive ("zorim-<time>.zip.copy", ".part", ".lock"), so a backup
// killed midway leaves a set the next one finds; a set whose run has not ended is never touched
// (tools/runfiles).
#include <QString>

#include "tools/runfiles/RunFiles.h"

class BackupRunFiles {
public:
    // Names the run's archive in the folder ("zorim-yyyyMMdd-HHmmss.zip", "-2.zip" and on when
    // that archive exists or another backup is writing it) and takes its lock.
    explicit BackupRunFiles(const QString& folder);
    // Removes the run's files, the archive kept.
    ~BackupRunFiles();
    BackupRunFiles(const BackupRunFiles&) = delete;
    BackupRunFiles& operator=(const BackupRunFiles&) = delete;

    bool held() const { return m_lock.held(); }
    QString archive() const { return m_archive; }
    QString copy() const { return m_archive + QStringLiteral(".copy"); }
    QString partial() const { return m_archive + QStringLiteral(".part"); }

private:
    QString m_archive;
    runfiles::RunLock m_lock;
};

// Removes the files of backups that ended without finishing (killed, or a power loss), leaving
// those of every backup running now. The number of such runs whose files were removed.
int removeStaleBackupFiles(const QString& folder);

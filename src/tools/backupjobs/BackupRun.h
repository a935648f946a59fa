#pragma once
// One job of the backup program, apart from its window.
#include <QString>
#include <functional>

#include "tools/backupjobs/BackupPlaces.h"
#include "tools/backupjobs/RestoreJob.h"

struct JobOutcome {
    bool ok = false;
    QString message;      // what the window shows
    QString archive;      // the archive made
    bool warned = false;  // the message holds a warning the user must read
};

// A disk, automatic disk, after-service or server backup (afterStep: the backup's steps, a test hook).
JobOutcome runBackupJob(BackupJobKind kind, const BackupPlaces& places, const FtpsServer& server,
                        const QString& serverFolder, const std::function<void(int step)>& afterStep = {});
// A restore of the archive over the database.
JobOutcome runRestoreJob(const QString& archive, const BackupPlaces& places, const RestoreOptions& options);

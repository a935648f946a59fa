#pragma once
// What the business program hands to the backup program: the data folder in the per-user
// settings (application "Backup", section "DB경로", key "경로") and the job's arguments.
#include <QString>

void storeBackupDataFolder(const QString& folder);
QString backupDataFolder();

// The job words on the backup program's command line.
namespace backupjob {
inline QString serverUpload() { return QStringLiteral("SERVERUP"); }
inline QString afterService() { return QStringLiteral("AS"); }
inline QString diskAuto() { return QStringLiteral("HDDAUTO"); }
inline QString restore() { return QStringLiteral("UNZIP"); }
}  // namespace backupjob

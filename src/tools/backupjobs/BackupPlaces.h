#pragma once
// Where the backup program works: the data folder the business program handed over, the backup
// folder (setting "Config"/"BackupFolder" of application "Backup", by default "Backup" in the
// data folder) and the backup server (section "Server"; its password in the secret store).
#include <QString>
#include <QStringList>

#include "common/FtpsTransfer.h"

enum class BackupJobKind { Disk, DiskAuto, Server, AfterService, Restore };

// The job of the command line: no word a disk backup, "HDDAUTO", "SERVERUP", "AS", "UNZIP".
BackupJobKind jobOfArguments(const QStringList& args);

struct BackupPlaces {
    QString dataFolder;
    QString dbPath;  // dbMain.db in the data folder
    QString backupFolder;
    QString afterServiceFolder() const;
};
BackupPlaces backupPlaces();

FtpsServer backupServer();
QString backupServerFolder();  // folder on the server, "" for its root
void saveBackupServer(const FtpsServer& server, const QString& folder);

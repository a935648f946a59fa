#pragma once
// The hand-off of backups and restores to the backup program: it is started with the job's
// arguments and the data folder in the settings, and the business program then ends. One start
// per run: afterwards every start does nothing and the exit prompt is skipped.
#include <QString>
#include <QStringList>

// True once the backup program was started in this run.
bool BackupProgramStarted();
void resetBackupProgramStartedForTests();

// The backup program: the setting Config/BackupProgram, by default zorim-backup beside this program.
QString backupProgramPath();
// zorim-backup (zorim-backup.exe) in the business program's folder.
QString backupProgramIn(const QString& programFolder);

// Arguments and the caption word of each mode (0 disk, 1 server, 2 after-service, 3 automatic disk).
QStringList getBackupArgs(int mode);
QStringList getRestoreArgs(int mode);
QString backupModeWord(int mode);

// True when the backup program was started for the backup job.
bool ExecBackUp(int mode, bool silent, const QString& keepWindow, const QString& dataFolder);
// True when it was started for the restore job.
bool ExecRestore(int mode, const QString& keepWindow, const QString& dataFolder);
// The exit prompt: True when the exit goes on, False when the user cancelled it.
bool ExecBackUpAuto(const QString& keepWindow, const QString& dataFolder, const QString& picture = QString());

#pragma once
// A backup of the business database while it may be in use: SQLite's online backup into a new
// file, its check, and a zip archive of it in the backup folder.
#include <QDateTime>
#include <QString>
#include <functional>

struct BackupResult {
    bool ok = false;
    QString archive;  // the zip file made
    QString error;    // why it failed, in Korean
    QString warning;  // what a kept backup's books hold that is not right, in Korean
};

// The archive name of a backup made now: "zorim-yyyyMMdd-HHmmss.zip".
QString backupArchiveName();
// The clock archive names are read from (tests set one; empty: the system's).
void setBackupClockForTests(std::function<QDateTime()> clock);
// Name of the database inside an archive.
inline QString archivedDatabaseName() { return QStringLiteral("dbMain.db"); }

// Copies dbPath into a new file, checks it and packs it into the folder. Nothing is left behind
// but the finished archive (written under another name and renamed when complete); the files
// killed backups left in the folder are removed first.
// Steps: 1 copied, 2 packed (the archive unfinished while the check may run on), 3 checked.
BackupResult backupDatabase(const QString& dbPath, const QString& backupFolder,
                            const std::function<void(int step)>& afterStep = {});
// SQLite's online backup of the database into a new file, one committed state, without the
// maintenance lock the books hold (tools/backupjobs/LockRowsDrop.h).
bool copyDatabaseOnline(const QString& from, const QString& to, QString& error);
// Threads a backup or a restore keeps busy at most (the check and the packing together).
constexpr int kBackupThreads = 4;
// Packs one file into a new zip archive (under the given name inside it), deflated by the given
// number of threads, and syncs it to the disk.
bool packFile(const QString& file, const QString& nameInside, const QString& archive, QString& error,
              int threads = kBackupThreads);
// Files from this size on get zip64 sizes (tests lower it).
extern qint64 packZip64From;
// Unpacks the named file of an archive into target. It stops when the bytes written pass the
// entry's declared size or the free space of target's folder; a failure removes target.
bool unpackFile(const QString& archive, const QString& nameInside, const QString& target, QString& error);
// Why unpacking stops with written bytes of an entry of the declared size and room bytes free
// (room < 0: not known); empty while it may go on.
QString unpackLimitText(qint64 declared, qint64 room, qint64 written);

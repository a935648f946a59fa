/*
 * Goes through the lock files in the database's folder and stops at the first one held elsewhere;
 * a file that merely exists does not count as use.
 */
#include "tools/backupjobs/ReleaseWait.h"

#include <QDir>

#include "db/ConnectedPcs.h"
#include "db/OsFileLock.h"

namespace {
// "<name>.lock" or "<name>#<n>.lock" -> name
QString pcOfLockFile(QString file) {
    // "SHOP#2.lock" loses ".lock", then "#2", giving "SHOP"; a '#' in first place stays.
    file.chop(5);
    const qsizetype hash = file.lastIndexOf(QLatin1Char('#'));
    if (hash > 0) file.truncate(hash);
    return file;
}
}  // namespace

bool databaseReleased(const QString& dbPath, bool everyPc) {
    const QDir dir(connectedPcsFolder(dbPath));
    if (!dir.exists()) return true;
    const QString me = computerName();
    for (const QString& f : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (!everyPc && pcOfLockFile(f).compare(me, Qt::CaseInsensitive) != 0) continue;
        if (OsFileLock::isHeldElsewhere(dir.filePath(f))) return false;
    }
    return true;
}

/*
 * Marks this program as connected by holding one OS lock on a file, and lists the connected
 * computers by probing the lock files in the same folder. The file name carries the computer's
 * name: registration builds it from fileStem and a number, and the listing takes it apart again
 * with nameOfLockFile. What counts is the lock, not the file, so files left behind do no harm.
 */
#include "db/ConnectedPcs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "common/messages.h"
#include "db/OsFileLock.h"
#include "platform/HostName.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString g_testName;
// One lock for the whole process, so a program is registered for one database at a time.
OsFileLock g_lock;

const int kSlots = 11;
const int kMaxSameName = 64;

QString fileStem(const QString& name) {
    QString s = name;
    // '#' is replaced too, as it parts the name from the number: a computer "PC#2" becomes "PC_2"
    // and is not taken for a second program on "PC".
    for (QChar& c : s)
        if (QStringLiteral("\\/:*?\"<>|#").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return s.isEmpty() ? QStringLiteral("_") : s;
}

// "<name>.lock" or "<name>#<n>.lock" -> name
QString nameOfLockFile(const QString& fileName) {
    QString s = fileName;
    s.chop(5);
    const qsizetype hash = s.lastIndexOf(QLatin1Char('#'));
    if (hash > 0) s.truncate(hash);
    return s;
}
}  // namespace

QString computerName() { return g_testName.isEmpty() ? localHostName() : g_testName; }

void setComputerNameForTests(const QString& name) { g_testName = name; }

QString connectedPcsFolder(const QString& dbPath) { return dbPath + QStringLiteral(".pcs"); }

bool makeConnectedPcsFolder(const QString& dbPath) {
    const QString folder = connectedPcsFolder(dbPath);
    if (QFileInfo(folder).isDir()) return true;
    // Another program may have made the folder in the meantime, so a failure counts only if it is
    // still missing.
    if (!QDir().mkpath(folder)) return QFileInfo(folder).isDir();
#ifndef _WIN32
    struct stat books {};
    if (::stat(QFile::encodeName(dbPath).constData(), &books) != 0) return true;
    const QByteArray f = QFile::encodeName(folder);
    // Books with mode 0664 give a folder with 0775.
    mode_t mode = 0755;
    for (const mode_t w : {mode_t(S_IWUSR), mode_t(S_IWGRP), mode_t(S_IWOTH)})
        if (books.st_mode & w) mode |= w;
    // the books' group, where this account may give it
    [[maybe_unused]] const int grouped = ::chown(f.constData(), uid_t(-1), books.st_gid);
    ::chmod(f.constData(), mode);
#endif
    return true;
}

bool registerConnectedPC(const QString& dbPath) {
    releaseConnectedPC();
    const QString folder = connectedPcsFolder(dbPath);
    if (!makeConnectedPcsFolder(dbPath)) return false;
    const QString stem = fileStem(computerName());
    for (int n = 1; n <= kMaxSameName; ++n) {
        const QString file = n == 1 ? stem + QStringLiteral(".lock")
                                    : stem + QLatin1Char('#') + QString::number(n) + QStringLiteral(".lock");
        if (g_lock.tryLock(QDir(folder).filePath(file))) return true;
    }
    return false;
}

void releaseConnectedPC() { g_lock.unlock(); }

int getConnectedDBUsersNum(const QString& dbPath, QString& listText) {
    listText.clear();
    const QDir dir(connectedPcsFolder(dbPath));
    if (!dir.exists()) return -1;
    const QStringList files = dir.entryList({QStringLiteral("*.lock")}, QDir::Files, QDir::Name);
    QStringList kept;
    for (const QString& f : files) {
        if (!OsFileLock::isHeldElsewhere(dir.filePath(f))) continue;
        const QString name = nameOfLockFile(f);
        if (kept.contains(name, Qt::CaseSensitive)) continue;
        // Tested only for a new name, so further programs on a computer already listed do not use
        // up a slot.
        if (kept.size() == kSlots) {
            showTrappedError(9, QStringLiteral("Subscript out of range"),
                             QStringLiteral("GetConnectedDBUsersNum"), QStringLiteral("Module modLDB"));
            return -1;
        }
        kept << name;
        listText += name + QStringLiteral("\r\n");
    }
    // No holder at all also gives -1, so 0 is never returned.
    return kept.isEmpty() ? -1 : int(kept.size());
}

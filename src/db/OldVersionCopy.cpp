#include "db/OldVersionCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/FolderSync.h"
#include "common/messages.h"

namespace {
// A copy under way is made in a folder of this ending and renamed when complete.
const QString kPartSuffix = QStringLiteral(".part");
// The version a copy was taken from, inside the copy's folder.
const QString kVersionFile = QStringLiteral("dbversion.txt");

int copyVersion(const QDir& copy) {
    QFile f(copy.filePath(kVersionFile));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const int v = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
    return ok ? v : -1;
}

bool writeVersion(const QDir& copy, int version) {
    QFile f(copy.filePath(kVersionFile));
    const bool written =
        f.open(QIODevice::WriteOnly) && f.write(QByteArray::number(version)) > 0 && f.flush();
    f.close();
    return written && syncFileData(f.fileName());
}

bool copyFile(const QString& from, const QString& to) {
    if (!QFile::copy(from, to)) return false;
    // On the disk before the copy counts as complete.
    return syncFileData(to) && QFileInfo(to).size() == QFileInfo(from).size();
}
}  // namespace

QString oldVersionCopyFolder(const QString& databaseFile) {
    return QFileInfo(databaseFile).absoluteDir().filePath(QStringLiteral("OldDB"));
}

bool autoCopyOldVerDB(const QString& files, int version) {
    const QStringList list = files.split(QChar(0), Qt::SkipEmptyParts);
    bool ok = !list.isEmpty();
    if (ok) {
        const QDir base(oldVersionCopyFolder(list.first()));
        ok = QDir().mkpath(base.path());
        // Copies a killed start left half-made are never complete.
        for (const QString& d :
             base.entryList({QLatin1Char('*') + kPartSuffix}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(base.filePath(d)).removeRecursively();
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        // Two upgrades within one second get folders of their own.
        QString name = stamp;
        for (int n = 2; QFileInfo::exists(base.filePath(name)); ++n)
            name = stamp + QStringLiteral("_%1").arg(n);
        const QString part = base.filePath(name + kPartSuffix);
        ok = ok && QDir().mkpath(part);
        for (const QString& f : list) {
            if (!ok) break;
            ok = copyFile(f, QDir(part).filePath(QFileInfo(f).fileName()));
        }
        if (ok && version >= 0) ok = writeVersion(QDir(part), version);
        // the copy's entries on the disk before its rename, and the rename after it
        ok = ok && syncFolder(part) && QDir().rename(part, base.filePath(name));
        if (ok) syncFolder(base.path());
        if (!ok) {
            QDir(part).removeRecursively();
        } else if (version >= 0) {
            // The new copy is complete: older copies of the same version go.
            for (const QString& d : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QDir old(base.filePath(d));
                if (d != name && copyVersion(old) == version) old.removeRecursively();
            }
        }
    }
    if (!ok) msgPlain(QStringLiteral("이전버전DB백업이 취소 되었습니다."));
    return ok;
}

#include "db/OldVersionCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/messages.h"

QString oldVersionCopyFolder(const QString& databaseFile) {
    return QFileInfo(databaseFile).absoluteDir().filePath(QStringLiteral("OldDB"));
}

bool autoCopyOldVerDB(const QString& files) {
    const QStringList list = files.split(QChar(0), Qt::SkipEmptyParts);
    bool ok = !list.isEmpty();
    if (ok) {
        const QString base = oldVersionCopyFolder(list.first());
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        // Two upgrades within one second get folders of their own.
        QString target = QDir(base).filePath(stamp);
        for (int n = 2; QFileInfo::exists(target); ++n) target = QDir(base).filePath(stamp + QStringLiteral("_%1").arg(n));
        ok = QDir().mkpath(target);
        for (const QString& f : list) {
            if (!ok) break;
            ok = QFile::copy(f, QDir(target).filePath(QFileInfo(f).fileName()));
        }
    }
    if (!ok) msgPlain(QStringLiteral("이전버전DB백업이 취소 되었습니다."));
    return ok;
}

#include "tools/clearing/ClearPartArchiveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "db/Connection.h"

namespace clearpart {

namespace {

// The option row naming the archive of the last committed clearing.
const QString kRecord = QStringLiteral("LastClearingArchive");

QString lockOf(const QString& path) { return path + QStringLiteral(".lock"); }

void removePart(const QString& path) {
    QFile::remove(ArchiveFile::partOf(path));
    QFile::remove(ArchiveFile::partOf(path) + QStringLiteral("-journal"));
}

}  // namespace

ArchiveFile::ArchiveFile(const QString& folder) {
    QDateTime t = QDateTime::currentDateTime();
    for (int tries = 0; tries < 100; ++tries, t = t.addSecs(1)) {
        const QString path = QDir(folder).filePath(
            QStringLiteral("dbDelete_") + t.toString(QStringLiteral("yyMMddHHmmss")) + QStringLiteral(".db"));
        if (QFileInfo::exists(path) || QFileInfo::exists(partOf(path)) || QFileInfo::exists(lockOf(path)))
            continue;
        if (!m_lock.tryLock(lockOf(path))) continue;
        m_path = path;
        return;
    }
}

ArchiveFile::~ArchiveFile() {
    if (!held()) return;
    if (!m_kept) removePart(m_path);
    QFile::remove(lockOf(m_path));
    m_lock.unlock();
}

void ArchiveFile::record(Connection& db) const {
    const QString name = QFileInfo(m_path).fileName();
    if (db.exec(QStringLiteral("UPDATE options SET optvalue = ? WHERE optname = ?"), {name, kRecord}) == 0)
        db.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"), {kRecord, name});
}

bool ArchiveFile::keep() {
    m_kept = true;
    return QFile::rename(part(), m_path);
}

void endStaleArchives(Connection& db, const QString& folder) {
    const QDir dir(folder);
    static const QRegularExpression lockName(QStringLiteral("^dbDelete_\\d{12}\\.db\\.lock$"));
    const QString committed =
        db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {kRecord}).toString();
    for (const QString& f :
         dir.entryList({QStringLiteral("dbDelete_*.db.lock")}, QDir::Files | QDir::Hidden)) {
        if (!lockName.match(f).hasMatch()) continue;
        // a running clearing holds its lock; a killed one's is free
        OsFileLock lock;
        if (!QFileInfo::exists(dir.filePath(f)) || !lock.tryLock(dir.filePath(f))) continue;
        if (!lock.namesLockedFile()) continue;
        const QString path = dir.filePath(f.chopped(5));
        const bool named = f.chopped(5) == committed && QFileInfo::exists(ArchiveFile::partOf(path)) &&
                           !QFileInfo::exists(path) && QFile::rename(ArchiveFile::partOf(path), path);
        if (!named) removePart(path);
        QFile::remove(dir.filePath(f));
    }
}

}  // namespace clearpart

#include "tools/clearing/ClearPartArchiveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <optional>

#include "common/FolderSync.h"
#include "db/Connection.h"

namespace clearpart {

namespace {

// The option rows naming the archive of each committed clearing: "ClearingArchiveRun:<token of
// its run>" holding its file name. Older books name it by its name alone: "ClearingArchive:<file
// name>", and the one row naming the last one. The part holds its run's token in a table of its
// own beside the archived ones (an older program's part has none).
const QString kRunRecordPrefix = QStringLiteral("ClearingArchiveRun:");
const QString kNameRecordPrefix = QStringLiteral("ClearingArchive:");
const QString kLastRecord = QStringLiteral("LastClearingArchive");

std::function<QDateTime()>& archiveClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

QString newRunToken() {
    QString t;
    for (int i = 0; i < 4; ++i)
        t += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return t;
}

// The token of the run that filled the part: empty for an older program's part, none when the
// part cannot be read (a run killed while it wrote it).
std::optional<QString> runOf(const QString& part) {
    try {
        Connection c;
        c.open(part, Connection::Mode::ReadOnly);
        if (!c.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'zorim_clearing_run'"))
                 .isValid())
            return QString();
        return c.scalar(QStringLiteral("SELECT token FROM zorim_clearing_run")).toString();
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Whether the books record the part's run as committed under the archive's name: by the run's
// record, or, for an older program's part, by a record of older books naming it.
bool committed(Connection& db, const QString& name, const QString& part) {
    const std::optional<QString> run = runOf(part);
    if (!run) return false;
    if (!run->isEmpty())
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = ? AND optvalue = ?"),
                         {kRunRecordPrefix + *run, name})
                   .toInt() > 0;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = ? OR (optname = ? AND "
                                    "optvalue = ?)"),
                     {kNameRecordPrefix + name, kLastRecord, name})
               .toInt() > 0;
}

// True when the journal file still names the super-journal at its end (as SQLite writes it).
bool journalNames(const QString& journal, const QByteArray& superJournal) {
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 tail = qMin<qint64>(f.size(), superJournal.size() + 4096);
    f.seek(f.size() - tail);
    return f.read(tail).contains(superJournal);
}

// SQLite's super-journals of a commit of the part with the books attached, "<part>-mj<9 hex>".
// One goes only when no other journal it names still points to it: while one does, the books
// roll that commit back on their next open, and SQLite then removes it itself.
void removeSuperJournals(const QString& part) {
    const QFileInfo p(part);
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(p.fileName()) +
                                  QStringLiteral("-mj[0-9A-F]{6}9[0-9A-F]{2}$"));
    const QDir dir = p.dir();
    for (const QString& f :
         dir.entryList({p.fileName() + QStringLiteral("-mj*")}, QDir::Files | QDir::Hidden)) {
        if (!name.match(f).hasMatch()) continue;
        const QString path = dir.filePath(f);
        QFile super(path);
        if (!super.open(QIODevice::ReadOnly)) continue;
        const QByteArray self = QFile::encodeName(path);
        bool pointedTo = false;
        for (const QByteArray& child : super.readAll().split('\0'))
            if (!child.isEmpty() && QFile::decodeName(child) != part + QStringLiteral("-journal"))
                pointedTo = pointedTo || journalNames(QFile::decodeName(child), self);
        super.close();
        if (!pointedTo) QFile::remove(path);
    }
}

void removePart(const QString& path) {
    const QString part = ArchiveFile::partOf(path);
    runfiles::removeNamed(part, {QString(), QStringLiteral("-journal")});
    removeSuperJournals(part);
}

}  // namespace

ArchiveFile::ArchiveFile(const QString& folder) : m_run(newRunToken()) {
    QDateTime t = archiveClock() ? archiveClock()() : QDateTime::currentDateTime();
    for (int tries = 0; tries < 100; ++tries, t = t.addSecs(1)) {
        const QString path = QDir(folder).filePath(
            QStringLiteral("dbDelete_") + t.toString(QStringLiteral("yyMMddHHmmss")) + QStringLiteral(".db"));
        if (QFileInfo::exists(path) || QFileInfo::exists(partOf(path))) continue;
        if (!m_lock.take(path)) continue;
        if (QFileInfo::exists(path) || QFileInfo::exists(partOf(path))) {  // a run that ended meanwhile
            m_lock.release();
            continue;
        }
        m_path = path;
        return;
    }
}

ArchiveFile::~ArchiveFile() {
    if (!held()) return;
    if (!m_kept) removePart(m_path);
    m_lock.release();
}

void ArchiveFile::stamp(Connection& part) const {
    part.exec(QStringLiteral("CREATE TABLE zorim_clearing_run (token TEXT NOT NULL)"));
    part.exec(QStringLiteral("INSERT INTO zorim_clearing_run (token) VALUES (?)"), {m_run});
}

void ArchiveFile::record(Connection& db) const {
    db.exec(QStringLiteral("INSERT OR REPLACE INTO options (optname, optvalue) VALUES (?, ?)"),
            {kRunRecordPrefix + m_run, QFileInfo(m_path).fileName()});
}

bool ArchiveFile::keep() {
    m_kept = true;
    if (!QFile::rename(part(), m_path)) return false;
    syncFolderOf(m_path);
    return true;
}

void endStaleArchives(Connection& db, const QString& folder) {
    static const QRegularExpression runName(QStringLiteral("^dbDelete_\\d{12}\\.db$"));
    runfiles::endEndedRuns(folder, runName, [&db](const QString& path) {
        const QString part = ArchiveFile::partOf(path);
        const bool named = QFileInfo::exists(part) && !QFileInfo::exists(path) &&
                           committed(db, QFileInfo(path).fileName(), part) && QFile::rename(part, path);
        if (!named) {
            removePart(path);
            return;
        }
        syncFolderOf(path);
        // what SQLite left of the part under its old name
        runfiles::removeNamed(part, {QStringLiteral("-journal")});
        removeSuperJournals(part);
    });
}

void setArchiveClockForTests(std::function<QDateTime()> clock) { archiveClock() = std::move(clock); }

}  // namespace clearpart

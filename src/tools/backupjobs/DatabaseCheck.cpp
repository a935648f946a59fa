/*
 * Decides whether a database file may be kept as a backup or restored, and handles the journals
 * and side files of such a file. The integrity check runs on its own threads while the calling
 * thread looks for rows without parents; then the structure table and version are tested, and the
 * first failure fills error. Missing parents leave ok true and become a warning through
 * keyWarning.
 */
#include "tools/backupjobs/DatabaseCheck.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "db/Connection.h"
#include "db/DbPassword.h"
#include "db/SchemaMain.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/IntegrityCheck.h"

namespace {
// The first line of the check that names a problem, as SQLite's check puts it; a heading such as
// "*** in database main ***" names none.
QString firstProblem(const QString& problems) {
    const QStringList lines = problems.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (!(line.startsWith(QLatin1String("*** ")) && line.endsWith(QLatin1String(" ***")))) return line;
    // Reached when no line names a problem: gives the first heading, or an empty text when there
    // are no lines at all.
    return lines.value(0);
}

// "sale (3행, 상위 테이블 customer)" for each child and parent table of rows without their parent;
// SQLite's error in keyError when the check itself cannot run.
QString orphanRows(Connection& c, QString& keyError) {
    Recordset rs;
    try {
        rs = c.query(QStringLiteral(
            "SELECT \"table\", parent, count(*) FROM pragma_foreign_key_check GROUP BY 1, 2 ORDER BY 1, 2"));
    } catch (const DbError& e) {
        // Caught here because the handler in checkDatabaseFile would report a file that cannot be
        // opened, before the integrity check's findings were read.
        keyError = e.message();  // a damaged file's is told by the integrity check, first
        return {};
    }
    QStringList found;
    for (int i = 0; i < rs.rowCount(); ++i)
        found << QStringLiteral("%1 (%2행, 상위 테이블 %3)").arg(rs.text(i, 0), rs.text(i, 2), rs.text(i, 1));
    return found.join(QStringLiteral(", "));
}
}  // namespace

DatabaseCheck checkDatabaseFile(const QString& path) {
    IntegrityCheck integrity(path);
    integrity.start(kBackupThreads - 1);  // this thread runs the foreign key check
    return checkDatabaseFile(path, integrity);
}

DatabaseCheck checkDatabaseFile(const QString& path, IntegrityCheck& integrity) {
    DatabaseCheck r;
    try {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        // while the integrity check's threads run; its findings come first
        QString keyError;
        const QString orphans = orphanRows(c, keyError);
        // Waits for the check's threads; called any earlier, the foreign key query would no longer
        // run beside them.
        const QString problems = integrity.finish();
        if (problems != QLatin1String("ok")) {
            r.error = QStringLiteral("데이터베이스 검사에 실패했습니다: ") + firstProblem(problems);
            return r;
        }
        // Asked before the query below, which would throw on a database without this table and be
        // reported as one that cannot be opened.
        if (!c.tableExists(QStringLiteral("dbversion"))) {
            r.error = QStringLiteral("이 프로그램의 데이터베이스가 아닙니다.");
            return r;
        }
        const QVariant v = c.scalar(QStringLiteral("SELECT ver FROM dbversion WHERE dbid = 'main'"));
        r.version = v.isValid() ? v.toInt() : -1;
        if (r.version < 0) {
            r.error = QStringLiteral("데이터베이스의 구조 버전을 알 수 없습니다.");
            return r;
        }
        // Equal and older versions pass: if CurrentDbVersion were 12, then 12 and 9 would be
        // accepted and 13 refused.
        if (r.version > CurrentDbVersion) {
            r.error = QStringLiteral(
                          "더 새로운 버전의 프로그램에서 만든 자료입니다. (구조 버전 %1, 이 프로그램 %2)")
                          .arg(r.version)
                          .arg(CurrentDbVersion);
            return r;
        }
        r.hasPassword = hasDatabasePassword(c);
        r.orphans = orphans;
        r.keyCheckError = keyError;
        r.ok = true;
    } catch (const DbError& e) {
        r.error = QStringLiteral("데이터베이스를 열 수 없습니다: ") + e.message();
    }
    return r;
}

QString orphanRowsText(const QString& orphans) {
    return QStringLiteral("상위 자료가 없는 행이 있는 테이블: ") + orphans;
}

QString keyCheckErrorText(const QString& error) {
    return QStringLiteral("상위 자료를 검사할 수 없습니다: ") + error;
}

QString keyWarning(const DatabaseCheck& check) {
    // Looked at first: when the key check could not run, orphans is empty and would pass for books
    // with nothing to report.
    if (!check.keyCheckError.isEmpty()) return keyCheckErrorText(check.keyCheckError);
    return check.orphans.isEmpty() ? QString() : orphanRowsText(check.orphans);
}

bool databasePasswordOpens(const QString& path, const QString& password) {
    try {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        return checkDatabasePassword(c, password);
    } catch (const DbError&) {
        // A file that cannot be opened or read gives the same answer as a wrong password.
        return false;
    }
}

bool hasHotJournal(const QString& dbPath) {
    const QFileInfo journal(dbPath + QStringLiteral("-journal"));
    const QFileInfo wal(dbPath + QStringLiteral("-wal"));
    // Judged by size alone: an empty journal or WAL file holds nothing to roll back or replay.
    return (journal.exists() && journal.size() > 0) || (wal.exists() && wal.size() > 0);
}

void useRollbackJournal(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE;", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

void removeDatabaseFile(const QString& path) {
    // The side files go too, because a journal left behind could be applied to another database
    // later put under the same name. A file that does not exist is passed over.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1String(side));
}

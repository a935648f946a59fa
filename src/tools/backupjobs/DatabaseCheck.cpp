#include "tools/backupjobs/DatabaseCheck.h"

#include <QFileInfo>

#include "db/Connection.h"
#include "db/DbPassword.h"
#include "db/SchemaMain.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/IntegrityCheck.h"

DatabaseCheck checkDatabaseFile(const QString& path) {
    IntegrityCheck integrity(path);
    integrity.start(kBackupThreads);
    return checkDatabaseFile(path, integrity);
}

DatabaseCheck checkDatabaseFile(const QString& path, IntegrityCheck& integrity) {
    DatabaseCheck r;
    try {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        const QString problems = integrity.finish();
        if (problems != QLatin1String("ok")) {
            // the first problem, as SQLite's check puts it
            r.error = QStringLiteral("데이터베이스 검사에 실패했습니다: ") +
                      problems.section(QLatin1Char('\n'), 0, 0);
            return r;
        }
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
        if (r.version > CurrentDbVersion) {
            r.error = QStringLiteral(
                          "더 새로운 버전의 프로그램에서 만든 자료입니다. (구조 버전 %1, 이 프로그램 %2)")
                          .arg(r.version)
                          .arg(CurrentDbVersion);
            return r;
        }
        r.hasPassword = hasDatabasePassword(c);
        r.ok = true;
    } catch (const DbError& e) {
        r.error = QStringLiteral("데이터베이스를 열 수 없습니다: ") + e.message();
    }
    return r;
}

bool databasePasswordOpens(const QString& path, const QString& password) {
    try {
        Connection c;
        c.open(path, Connection::Mode::ReadOnly);
        return checkDatabasePassword(c, password);
    } catch (const DbError&) {
        return false;
    }
}

bool hasHotJournal(const QString& dbPath) {
    const QFileInfo journal(dbPath + QStringLiteral("-journal"));
    const QFileInfo wal(dbPath + QStringLiteral("-wal"));
    return (journal.exists() && journal.size() > 0) || (wal.exists() && wal.size() > 0);
}

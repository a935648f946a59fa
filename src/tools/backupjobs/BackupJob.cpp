#include "tools/backupjobs/BackupJob.h"

#include <sqlite3.h>
#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "common/FolderSync.h"
#include "tools/backupjobs/BackupRunFiles.h"
#include "tools/backupjobs/DatabaseCheck.h"
#include "tools/backupjobs/IntegrityCheck.h"
#include "tools/backupjobs/LockRowsDrop.h"

bool copyDatabaseOnline(const QString& from, const QString& to, QString& error) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open_v2(to.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK) {
        sqlite3_busy_timeout(src, 30000);
        // the pages read from the mapped file rather than by a system call each
        sqlite3_exec(src, "PRAGMA mmap_size = 1073741824;", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(dst, 30000);
        // the copy is a scratch file, packed and removed: no journal, no syncing of its pages
        sqlite3_exec(dst, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
        // one step: the whole file under one read lock, so the copy is one committed state
        if (sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main")) {
            int rc;
            while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
            sqlite3_backup_finish(b);
            ok = rc == SQLITE_DONE;
        }
        // books in WAL mode give a copy that says so: its readers would leave side files, and a
        // restore of it would put books in WAL mode in place
        if (ok) sqlite3_exec(dst, "PRAGMA journal_mode = DELETE;", nullptr, nullptr, nullptr);
        ok = ok && dropMaintenanceLock(dst);
        if (!ok) error = QString::fromUtf8(sqlite3_errmsg(dst));
    } else {
        error = QString::fromUtf8(src ? sqlite3_errmsg(src) : "out of memory");
    }
    sqlite3_close_v2(src);
    sqlite3_close_v2(dst);
    return ok;
}

namespace {
std::function<QDateTime()>& backupClock() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

void setBackupClockForTests(std::function<QDateTime()> clock) { backupClock() = std::move(clock); }

QString backupArchiveName() {
    const QDateTime now = backupClock() ? backupClock()() : QDateTime::currentDateTime();
    return QStringLiteral("zorim-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QStringLiteral(".zip");
}

bool unpackFile(const QString& archive, const QString& nameInside, const QString& target, QString& error) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z) {
        error = QStringLiteral("백업 파일을 열 수 없습니다: ") + archive;
        return false;
    }
    bool ok = false;
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray inside = nameInside.toUtf8();
    const bool sized = zip_stat(z, inside.constData(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    zip_file_t* f = sized ? zip_fopen(z, inside.constData(), 0) : nullptr;
    QFile out(target);
    if (!f) {
        error = QStringLiteral("백업 파일에 데이터베이스가 없습니다.");
    } else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("파일을 만들 수 없습니다: ") + target;
    } else {
        // never more than the entry says it holds, nor more than the disk has room for
        const qint64 declared = qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(INT64_MAX)));
        const qint64 room = QStorageInfo(QFileInfo(target).absolutePath()).bytesAvailable();
        error = unpackLimitText(declared, room, 0);
        char buf[1 << 16];
        zip_int64_t n = 0;
        qint64 written = 0;
        ok = error.isEmpty();
        while (ok && (n = zip_fread(f, buf, sizeof buf)) > 0) {
            written += n;
            error = unpackLimitText(declared, room, written);
            if (!error.isEmpty() || out.write(buf, n) != n) ok = false;
        }
        if (n < 0) ok = false;
        ok = ok && out.flush();
        if (!ok && error.isEmpty()) error = QStringLiteral("백업 파일을 풀 수 없습니다.");
        out.close();
        if (!ok) out.remove();
    }
    if (f) zip_fclose(f);
    zip_discard(z);
    return ok;
}

QString unpackLimitText(qint64 declared, qint64 room, qint64 written) {
    if (written > declared)
        return QStringLiteral(
            "백업 파일의 데이터베이스가 적힌 크기보다 커서 풀기를 멈추고 복원하지 않았습니다.");
    if (room >= 0 && qMax(written, declared) > room)
        return QStringLiteral("디스크 공간이 모자라 백업 파일을 풀 수 없어 복원하지 않았습니다.");
    return {};
}

BackupResult backupDatabase(const QString& dbPath, const QString& backupFolder,
                            const std::function<void(int step)>& afterStep) {
    BackupResult r;
    if (!QDir().mkpath(backupFolder)) {
        r.error = QStringLiteral("백업 폴더를 만들 수 없습니다: ") + backupFolder;
        return r;
    }
    const BackupRunFiles run(backupFolder);
    if (!run.held()) {
        r.error = QStringLiteral("백업 파일을 만들 수 없습니다: ") + backupFolder;
        return r;
    }
    removeStaleBackupFiles(backupFolder);
    auto step = [&afterStep](int n) {
        if (afterStep) afterStep(n);
    };
    if (!copyDatabaseOnline(dbPath, run.copy(), r.error)) {
        r.error = QStringLiteral("데이터베이스를 복사할 수 없습니다: ") + r.error;
        return r;
    }
    step(1);
    // the check and the packing read the copy side by side: the largest table's check, the
    // longest part, runs beside as few threads as finish before it (whatever runs on the other
    // cores slows it), two checking and one packing; when the packing is done, one more checks
    // and this one runs the foreign key check. The archive is kept only when the check passes.
    IntegrityCheck integrity(run.copy());
    integrity.start(kBackupThreads / 2);
    QString packError;
    const bool packed =
        packFile(run.copy(), archivedDatabaseName(), run.partial(), packError, kBackupThreads / 2 - 1);
    step(2);
    integrity.start(kBackupThreads / 2 - 1);
    const DatabaseCheck check = checkDatabaseFile(run.copy(), integrity);
    step(3);
    if (!check.ok) {
        r.error = check.error;
    } else if (packed && QFile::rename(run.partial(), run.archive())) {
        syncFolderOf(run.archive());
        r.ok = true;
        r.archive = run.archive();
        r.warning = keyWarning(check);
    } else {
        r.error = packError.isEmpty() ? QStringLiteral("백업 파일을 저장할 수 없습니다: ") + run.archive()
                                      : packError;
    }
    return r;  // the run's copy and unfinished archive go with it
}

#include "tools/backupjobs/BackupJob.h"

#include <sqlite3.h>
#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "tools/backupjobs/BackupRunFiles.h"
#include "tools/backupjobs/DatabaseCheck.h"
#include "tools/backupjobs/IntegrityCheck.h"
#include "tools/backupjobs/LockRowsDrop.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

std::function<void()>& onlineCopyHook() {
    static std::function<void()> hook;
    return hook;
}

// How the books were copied by the system: whole, not (left to SQLite's backup), or it failed.
enum class RawCopy { Made, UseBackup, Failed };

#ifndef _WIN32
// The bytes of one file into a new one by the system (in the kernel where it can).
bool copyBytes(int in, int out, off_t size) {
    off_t done = 0;
    while (done < size) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(size - done), 0);
        if (n > 0) {
            if (done == 0 && onlineCopyHook()) onlineCopyHook()();
            done += n;
            continue;
        }
        if (n == 0) return false;  // shorter than its size
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        // file systems that do not copy in the kernel: through a buffer
        QByteArray buf(1 << 20, Qt::Uninitialized);
        while (done < size) {
            const ssize_t r = ::pread(in, buf.data(), size_t(qMin<off_t>(buf.size(), size - done)), done);
            if (r <= 0 && errno != EINTR) return false;
            if (r <= 0) continue;
            for (ssize_t w = 0; w < r;) {
                const ssize_t k = ::pwrite(out, buf.constData() + w, size_t(r - w), done + w);
                if (k < 0 && errno != EINTR) return false;
                if (k > 0) w += k;
            }
            if (done == 0 && onlineCopyHook()) onlineCopyHook()();
            done += r;
        }
    }
    return true;
}

// The books' file copied whole while src holds its read lock: in a rollback-journal mode no
// writer changes the file while a reader holds it, so its bytes are one committed state. Not for
// books in WAL mode, whose last commits are in the log. On a failure nothing is left.
RawCopy copyUnderReadLock(sqlite3* src, const QString& from, const QString& to) {
    sqlite3_stmt* st = nullptr;
    QByteArray mode;
    if (sqlite3_prepare_v2(src, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        mode = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
    sqlite3_finalize(st);
    if (mode.isEmpty()) return RawCopy::Failed;
    if (mode == "wal") return RawCopy::UseBackup;
    // the read lock taken (a hot journal of a writer that died rolled back first) and held
    bool ok = sqlite3_exec(src, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr) ==
              SQLITE_OK;
    const int in = ok ? ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC) : -1;
    const int out =
        ok ? ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    struct stat size {};
    ok = ok && in >= 0 && out >= 0 && ::fstat(in, &size) == 0 && copyBytes(in, out, size.st_size);
    if (in >= 0) ::close(in);
    if (out >= 0 && ::close(out) != 0) ok = false;
    // the lock let go: a failed end leaves the copy of no known state
    if (sqlite3_exec(src, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(src, "ROLLBACK;", nullptr, nullptr, nullptr);
        ok = false;
    }
    if (!ok) QFile::remove(to);
    return ok ? RawCopy::Made : RawCopy::Failed;
}
#endif

// SQLite's online backup in one step: the whole file under one read lock.
bool copyByBackup(sqlite3* src, sqlite3* dst) {
    // the pages read from the mapped file rather than by a system call each
    sqlite3_exec(src, "PRAGMA mmap_size = 1073741824;", nullptr, nullptr, nullptr);
    // the copy is a scratch file, packed and removed: no journal, no syncing of its pages
    sqlite3_exec(dst, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    bool ok = false;
    if (sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main")) {
        int rc;
        while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
        sqlite3_backup_finish(b);
        ok = rc == SQLITE_DONE;
    }
    // books in WAL mode give a copy that says so: its readers would leave side files, and a
    // restore of it would put books in WAL mode in place
    if (ok) sqlite3_exec(dst, "PRAGMA journal_mode = DELETE;", nullptr, nullptr, nullptr);
    return ok;
}

}  // namespace

void setOnlineCopyHookForTests(std::function<void()> hook) { onlineCopyHook() = std::move(hook); }

bool copyDatabaseOnline(const QString& from, const QString& to, QString& error) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(src ? sqlite3_errmsg(src) : "out of memory");
        sqlite3_close_v2(src);
        return false;
    }
    sqlite3_busy_timeout(src, 30000);
#ifndef _WIN32
    const RawCopy raw = copyUnderReadLock(src, from, to);
#else
    const RawCopy raw = RawCopy::UseBackup;  // the system refuses reads of the range a reader's lock covers
#endif
    if (raw == RawCopy::Failed) {
        error = QString::fromUtf8(sqlite3_errmsg(src));
        if (error.isEmpty() || sqlite3_errcode(src) == SQLITE_OK)
            error = QStringLiteral("파일을 복사할 수 없습니다: ") + to;
        sqlite3_close_v2(src);
        return false;
    }
    const bool copied = raw == RawCopy::Made;
    if (sqlite3_open_v2(to.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(dst, 30000);
        // a scratch file: its own changes need no journal and no syncing
        if (copied)
            sqlite3_exec(dst, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr,
                         nullptr);
        ok = copied || copyByBackup(src, dst);
        ok = ok && dropMaintenanceLock(dst);
        if (!ok) error = QString::fromUtf8(sqlite3_errmsg(dst));
    } else {
        error = QString::fromUtf8(dst ? sqlite3_errmsg(dst) : "out of memory");
    }
    sqlite3_close_v2(src);
    sqlite3_close_v2(dst);
    return ok;
}

QString backupArchiveName() {
    return QStringLiteral("zorim-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".zip");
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
    // the check and the packing read the copy side by side, two threads each; the packing's
    // go on checking when it is done. The archive is kept only when the check passes.
    IntegrityCheck integrity(run.copy());
    integrity.start(kBackupThreads / 2);
    QString packError;
    const bool packed =
        packFile(run.copy(), archivedDatabaseName(), run.partial(), packError, kBackupThreads / 2);
    step(2);
    integrity.start(kBackupThreads / 2);
    const DatabaseCheck check = checkDatabaseFile(run.copy(), integrity);
    step(3);
    if (!check.ok) {
        r.error = check.error;
    } else if (packed && QFile::rename(run.partial(), run.archive())) {
        r.ok = true;
        r.archive = run.archive();
        r.warning = keyWarning(check);
    } else {
        r.error = packError.isEmpty() ? QStringLiteral("백업 파일을 저장할 수 없습니다: ") + run.archive()
                                      : packError;
    }
    return r;  // the run's copy and unfinished archive go with it
}

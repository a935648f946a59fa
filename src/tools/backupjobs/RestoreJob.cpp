#include "tools/backupjobs/RestoreJob.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/FolderSync.h"
#include "db/ConnectedPcs.h"
#include "db/RestoreMark.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/DatabaseCheck.h"
#include "tools/backupjobs/LockRowsDrop.h"
#include "tools/backupjobs/ReleaseWait.h"

namespace {

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

// A hard link where the file system allows it, else a copy under another name renamed when whole.
bool keepDatedCopy(const QString& dbPath, const QString& copy) {
    std::error_code ec;
    std::filesystem::create_hard_link(fsPath(dbPath), fsPath(copy), ec);
    if (!ec) return true;
    const QString part = copy + QStringLiteral(".part");
    QFile::remove(part);
    return QFile::copy(dbPath, part) && syncFileData(part) && QFile::rename(part, copy);
}

// The new books take the mode and, where this account may give it, the group of the books they
// replace: on a folder several accounts share, each may still write them.
void keepModeOf(const QString& dbPath, const QString& fresh) {
#ifndef _WIN32
    struct stat books {};
    if (::stat(QFile::encodeName(dbPath).constData(), &books) != 0) return;
    const QByteArray f = QFile::encodeName(fresh);
    [[maybe_unused]] const int grouped = ::chown(f.constData(), uid_t(-1), books.st_gid);
    ::chmod(f.constData(), books.st_mode & 07777);
#else
    Q_UNUSED(dbPath);
    Q_UNUSED(fresh);
#endif
}

// Whether this account may replace the books: write the file itself and, in a folder where only
// a file's owner may rename it (sticky), own it or the folder.
bool mayReplace(const QString& dbPath) {
#ifndef _WIN32
    const QByteArray p = QFile::encodeName(dbPath);
    struct stat books {
    }, folder{};
    if (::stat(p.constData(), &books) != 0) return true;  // no books to take
    if (::faccessat(AT_FDCWD, p.constData(), W_OK, AT_EACCESS) != 0) return false;
    if (::stat(QFile::encodeName(QFileInfo(dbPath).absolutePath()).constData(), &folder) != 0) return true;
    const uid_t me = ::geteuid();
    return !(folder.st_mode & S_ISVTX) || me == 0 || me == books.st_uid || me == folder.st_uid;
#else
    return !QFileInfo::exists(dbPath) || QFileInfo(dbPath).isWritable();
#endif
}

}  // namespace

QString restoringFile(const QString& dbPath) { return dbPath + QStringLiteral(".restoring"); }

int removeStaleRestoreFiles(const QString& dbPath) {
    const QString file = restoringFile(dbPath);
    const QFileInfo db(dbPath);
    const QDir dir = db.dir();
    const QRegularExpression dated(QLatin1Char('^') + QRegularExpression::escape(db.fileName()) +
                                   QStringLiteral("\\.\\d{8}-\\d{6}(-\\d+)?\\.bak$"));
    QStringList links;
    for (const QString& f : dir.entryList({db.fileName() + QStringLiteral(".*.bak")}, QDir::Files)) {
        std::error_code ec;
        if (dated.match(f).hasMatch() &&
            std::filesystem::equivalent(fsPath(dir.filePath(f)), fsPath(dbPath), ec))
            links << dir.filePath(f);
    }
    if (!QFileInfo::exists(file) && links.isEmpty()) return 0;
    const RestoreMark mark(dbPath);
    if (!mark.held()) return 0;
    int removed = 0;
    if (QFileInfo::exists(file)) {
        removeDatabaseFile(file);
        removed += !QFileInfo::exists(file);
    }
    // a dated copy that is still the books' own file: a link made by a restore that never swapped
    for (const QString& f : links) {
        std::error_code ec;
        if (std::filesystem::equivalent(fsPath(f), fsPath(dbPath), ec) && QFile::remove(f)) ++removed;
    }
    return removed;
}

RestoreResult restoreDatabase(const QString& archive, const QString& dbPath, const RestoreOptions& o) {
    RestoreResult r;
    auto step = [&o](int n) {
        if (o.afterStep) o.afterStep(n);
    };
    if (hasHotJournal(dbPath)) {
        r.error = QStringLiteral(
            "데이터베이스 옆에 끝나지 않은 저널 파일이 있습니다. 업무 프로그램을 한 번 실행한 "
            "후 다시 복원하세요.");
        return r;
    }
    if (!mayReplace(dbPath)) {
        r.error =
            QStringLiteral("이 사용자 계정은 데이터베이스 파일을 바꿀 권한이 없어 복원하지 않았습니다.\r\n") +
            QDir::toNativeSeparators(dbPath);
        return r;
    }
    // held for the whole work: a PC that starts meanwhile does not open the database
    const RestoreMark mark(dbPath);
    if (mark.state() == RestoreMark::State::NotMade) {
        r.error = restoreMarkNotMadeText(connectedPcsFolder(dbPath));
        return r;
    }
    if (!mark.held()) {
        r.error = QStringLiteral("다른 PC에서 백업 데이터를 복원하고 있습니다.");
        return r;
    }
    const QString fresh = restoringFile(dbPath);
    removeDatabaseFile(fresh);
    auto fail = [&](const QString& why) {
        removeDatabaseFile(fresh);
        r.error = why;
        return r;
    };
    QString error;
    if (!unpackFile(archive, archivedDatabaseName(), fresh, error)) return fail(error);
    // books packed in WAL mode: checked and put in place in the program's journal mode, so that no
    // side file of the check stays
    useRollbackJournal(fresh);
    step(1);
    const DatabaseCheck check = checkDatabaseFile(fresh);
    if (!check.ok) return fail(QStringLiteral("복원할 수 없는 백업입니다.\r\n") + check.error);
    if (const QString parents = keyWarning(check); !parents.isEmpty())
        return fail(QStringLiteral("복원할 수 없는 백업입니다.\r\n") + parents);
    if (check.hasPassword && !databasePasswordOpens(fresh, o.currentPassword)) {
        bool opened = false;
        while (o.askPassword && !opened) {
            const QString typed = o.askPassword();
            if (typed.isEmpty()) break;
            opened = databasePasswordOpens(fresh, typed);
        }
        if (!opened) return fail(QStringLiteral("백업 데이터베이스의 암호가 맞지 않아 복원하지 않았습니다."));
    }
    // the lock of a backup taken while a clearing or an upgrade ran
    if (!dropMaintenanceLock(fresh)) return fail(QStringLiteral("백업 파일을 풀 수 없습니다."));
    step(2);
    if (QFileInfo::exists(dbPath)) {
        const QString stem = dbPath + QStringLiteral(".") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        r.keptCopy = stem + QStringLiteral(".bak");
        for (int n = 2; QFileInfo::exists(r.keptCopy); ++n)
            r.keptCopy = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".bak");
        if (!keepDatedCopy(dbPath, r.keptCopy))
            return fail(QStringLiteral("현재 데이터베이스를 보관할 수 없습니다."));
        syncFolderOf(r.keptCopy);  // kept for good before the books are replaced
    }
    step(3);
    // a PC that is starting holds its lock file for a moment before it sees the mark and goes
    bool released = databaseReleased(dbPath, true);
    for (int i = 0; !released && i < 5; ++i) {
        QThread::msleep(100);
        released = databaseReleased(dbPath, true);
    }
    if (!released) {
        if (!r.keptCopy.isEmpty()) QFile::remove(r.keptCopy);
        r.keptCopy.clear();
        return fail(
            QStringLiteral("다른 PC가 데이터베이스를 사용하고 있어 복원하지 않았습니다.\r\n"
                           "모든 PC의 프로그램을 종료한 후 다시 복원하세요."));
    }
    step(4);
    keepModeOf(dbPath, fresh);
    std::error_code ec;
    // the new books on the disk before they replace the old ones
    if (QFileInfo::exists(fresh) && !syncFileData(fresh)) ec = std::make_error_code(std::errc::io_error);
    if (!ec) std::filesystem::rename(fsPath(fresh), fsPath(dbPath), ec);  // replaces the file in one step
    if (ec) {
        // the books stay: their dated copy is not needed
        if (!r.keptCopy.isEmpty() && QFileInfo::exists(dbPath) && QFile::remove(r.keptCopy))
            r.keptCopy.clear();
        return fail(QStringLiteral("새 데이터베이스로 바꿀 수 없습니다: ") +
                    QString::fromStdString(ec.message()));
    }
    syncFolderOf(dbPath);
    step(5);
    r.ok = true;
    return r;
}

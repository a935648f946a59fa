/*
 * Runs one backup or restore and turns its result into the outcome and message for the user. A
 * backup passes its preconditions, then backupDatabase, then for a server job the upload; the
 * first failure ends the run with ok still false and the reason in message.
 */
#include "tools/backupjobs/BackupRun.h"

#include <QDir>
#include <QFileInfo>

#include "tools/backupjobs/BackupJob.h"

JobOutcome runBackupJob(BackupJobKind kind, const BackupPlaces& places, const FtpsServer& server,
                        const QString& serverFolder, const std::function<void(int step)>& afterStep) {
    JobOutcome o;
    // Asked before the backup, so a server job with no host fails at once rather than after a long
    // copy.
    if (kind == BackupJobKind::Server && server.host.isEmpty()) {
        o.message = QStringLiteral("백업 서버가 설정되지 않았습니다. [서버 설정]에서 서버를 입력하세요.");
        return o;
    }
    if (!QFileInfo::exists(places.dbPath)) {
        o.message =
            QStringLiteral("데이터베이스 파일이 없습니다: ") + QDir::toNativeSeparators(places.dbPath);
        return o;
    }
    const QString folder =
        kind == BackupJobKind::AfterService ? places.afterServiceFolder() : places.backupFolder;
    const BackupResult b = backupDatabase(places.dbPath, folder, afterStep);
    if (!b.ok) {
        o.message = b.error;
        return o;
    }
    // Set before the upload, so an outcome with ok false can still name an archive: the one kept
    // here when sending fails.
    o.archive = b.archive;
    if (kind == BackupJobKind::Server) {
        const QString name = QFileInfo(b.archive).fileName();
        // The archive keeps its name on the server: folder "books" gives
        // "books/zorim-20240102-030405.zip", no folder the bare name.
        const QString remote = serverFolder.isEmpty() ? name : serverFolder + QLatin1Char('/') + name;
        const QString why = ftpsUpload(server, b.archive, remote);
        if (!why.isEmpty()) {
            o.message = why + QStringLiteral("\r\n백업 파일은 이 컴퓨터에 남아 있습니다: ") +
                        QDir::toNativeSeparators(b.archive);
            return o;
        }
        o.message = QStringLiteral("백업 서버로 보냈습니다: ") + remote;
    } else {
        o.message = QStringLiteral("백업이 완료되었습니다: ") + QDir::toNativeSeparators(b.archive);
    }
    if (!b.warning.isEmpty()) o.message += QStringLiteral("\r\n") + b.warning;
    o.warned = !b.warning.isEmpty();
    o.ok = true;
    return o;
}

JobOutcome runRestoreJob(const QString& archive, const BackupPlaces& places, const RestoreOptions& options) {
    JobOutcome o;
    const RestoreResult r = restoreDatabase(archive, places.dbPath, options);
    o.ok = r.ok;
    o.message = r.ok ? QStringLiteral("복원이 완료되었습니다. 이전 데이터베이스는 ") +
                           QDir::toNativeSeparators(r.keptCopy) + QStringLiteral(" 로 보관했습니다.")
                     : r.error;
    // With no kept copy to name, the sentence built above would have a gap where its path belongs,
    // so it is replaced.
    if (r.ok && r.keptCopy.isEmpty()) o.message = QStringLiteral("복원이 완료되었습니다.");
    return o;
}

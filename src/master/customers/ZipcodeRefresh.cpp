/*
 * Fetches a zip archive over HTTPS and exchanges the zip-code database for the copy inside it.
 * refreshZipcodeDb runs the steps in a fixed order: check the request, download, extract,
 * validate, rename. Each helper reports by text, where an empty string means success, and the
 * first other text ends the run as a failed result. The old file is not touched before the final
 * rename, and the temporary files remove themselves on an early return.
 */
#include "master/customers/ZipcodeRefresh.h"

#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#include "common/CrLf.h"
#include "common/FolderSync.h"
#include "common/Settings.h"
#include "master/customers/ZipcodeDb.h"
#include "platform/cHTTPFile.h"

namespace {
const char* const kEntry = "dbPost.db";
constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;

ZipRefreshResult failed(const QString& why) { return {false, zipRefreshFailedText() + kCrLf + why}; }

// Downloads the address into the file at path (replacing it); "" on success, else why not.
QString download(const ZipRefreshRequest& r, const QString& path) {
    cHTTPFile http;
    http.setProtocols(QStringLiteral("https"));
    http.setCaFile(r.caFile);
    // Both flags are set before Cancel, because a cancelled transfer ends as an ordinary failed
    // Download; they alone tell the reasons apart afterwards.
    bool stopped = false, tooLarge = false;
    QObject::connect(&http, &cHTTPFile::DownloadStart, [&](const QString&, qint64 size) {
        if (size > kMaxBytes) {
            tooLarge = true;
            http.Cancel();
        }
    });
    // The limit is tested again on the bytes that really arrive, since the size announced at the
    // start can be unknown or too small. An unknown size is passed to progress as 0.
    QObject::connect(&http, &cHTTPFile::DownloadDataAvailable, [&](const QByteArray&, qint64 done) {
        if (done > kMaxBytes) {
            tooLarge = true;
            http.Cancel();
        } else if (r.progress && !r.progress(done, qMax<qint64>(http.Size(), 0))) {
            stopped = true;
            http.Cancel();
        }
    });
    int failure = 0;
    QObject::connect(&http, &cHTTPFile::DownloadFailed, [&](int code) { failure = code; });
    const QString failedText = QStringLiteral("다운로드 실패: ");
    if (http.Connect(r.url) != cHTTPFile::Success)
        return failedText + QStringLiteral("서버에 연결할 수 없습니다.");
    const QFileInfo target(path);
    if (http.Download(true, r.url, target.absolutePath(), target.fileName())) return QString();
    // The own reasons come before the HTTP status: a transfer stopped halfway may well have status
    // 200. Status 0 means no HTTP answer came, so the error text is used instead.
    if (tooLarge) return QStringLiteral("받은 파일이 너무 큽니다.");
    if (stopped) return QStringLiteral("다운로드가 취소되었습니다.");
    if (http.StatusCode() != 200)
        return failedText +
               (http.StatusCode() ? QStringLiteral("HTTP %1").arg(http.StatusCode()) : http.errorText());
    return failedText + (http.errorText().isEmpty() ? QString::number(failure) : http.errorText());
}

// Writes the archive's entry dbPost.db into out; "" on success, else why not.
QString extractEntry(const QString& zipPath, QFile& out) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) return QStringLiteral("압축 파일을 열 수 없습니다.");
    QString why;
    // Upper and lower case are ignored, but the whole entry name is compared, so a dbPost.db
    // inside a folder of the archive is not found.
    const zip_int64_t index = zip_name_locate(za, kEntry, ZIP_FL_NOCASE);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0) {
        why = QStringLiteral("압축 파일에 dbPost.db가 없습니다.");
    } else if (zip_stat_index(za, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
               st.size > zip_uint64_t(kMaxBytes)) {
        why = QStringLiteral("압축 파일의 dbPost.db를 읽을 수 없습니다.");
    } else if (zip_file_t* f = zip_fopen_index(za, zip_uint64_t(index), 0)) {
        char buf[65536];
        zip_int64_t n = 0;
        zip_uint64_t total = 0;
        // Extraction is held to the size in the archive's directory, itself limited to kMaxBytes:
        // a block that would exceed it is not written. Setting n to -1 sends an overrun and a
        // failed write down the same path as a read error.
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            total += zip_uint64_t(n);
            if (total > st.size || out.write(buf, n) != n) {
                n = -1;
                break;
            }
        }
        // zip_fclose stands first so that the entry is closed however the loop ended. flush brings
        // out a late write error, such as a full disk, while it can still be reported.
        if (zip_fclose(f) != 0 || n < 0 || total != st.size || !out.flush())
            why = QStringLiteral("압축을 풀 수 없습니다.");
    } else {
        why = QStringLiteral("압축을 풀 수 없습니다.");
    }
    // The archive was only read, so it is released without writing anything back.
    zip_discard(za);
    return why;
}

// Puts from in place of to in one step (replacing it), on the disk; "" on success.
QString replaceFile(const QString& from, const QString& to) {
    // The content must be on the disk before the rename. In the other order a power failure could
    // leave the target's name on an incomplete file.
    if (!syncFileData(from)) return QStringLiteral("파일을 디스크에 쓸 수 없습니다: ") + from;
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    if (ec) return QString::fromLocal8Bit(ec.message().c_str());
    syncFolderOf(to);
    return QString();
}

}  // namespace

QString zipRefreshDoneText() {
    return QStringLiteral("우편번호 최신 업그레이드가 정상적으로 완료 되었습니다.");
}
QString zipRefreshFailedText() { return QStringLiteral("우편번호 최신 업그레이드 실패하였습니다."); }
QString zipRefreshNoAddressText() {
    return QStringLiteral("우편번호 다운로드 주소가 설정되어 있지 않습니다.") + kCrLf +
           QStringLiteral("환경설정에서 주소를 지정한 후 다시 하세요.");
}

ZipRefreshRequest zipRefreshRequestFromSettings(const QString& targetPath) {
    ZipRefreshRequest r;
    r.url = getSetting(kZipUpdateSection, kZipUpdateUrlKey).trimmed();
    r.caFile = getSetting(kZipUpdateSection, kZipUpdateCaFileKey).trimmed();
    r.targetPath = targetPath;
    return r;
}

ZipRefreshResult refreshZipcodeDb(const ZipRefreshRequest& r) {
    if (r.url.isEmpty()) return {false, zipRefreshNoAddressText()};
    if (!r.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return failed(QStringLiteral("다운로드 주소는 https로 시작해야 합니다."));
    const QDir folder = QFileInfo(r.targetPath).absoluteDir();
    if (!folder.exists()) return failed(QStringLiteral("폴더가 없습니다: ") + folder.path());

    // Temporary files lie beside the target because a rename cannot cross file systems. Closing
    // this one keeps its name and the file; download then writes to it by name.
    QTemporaryFile zip(folder.filePath(QStringLiteral("dbPost.zip.XXXXXX")));
    if (!zip.open()) return failed(zip.errorString());
    zip.close();
    if (const QString why = download(r, zip.fileName()); !why.isEmpty()) return failed(why);

    QTemporaryFile db(folder.filePath(QStringLiteral("dbPost.db.XXXXXX")));
    if (!db.open()) return failed(db.errorString());
    if (const QString why = extractEntry(zip.fileName(), db); !why.isEmpty()) return failed(why);
    db.close();
    QString why;
    if (!ZipcodeDb::isValidFile(db.fileName(), &why))
        return failed(QStringLiteral("받은 우편번호 DB를 열 수 없습니다.") + kCrLf + why);
    // QTemporaryFile creates files for their owner alone. Without this, other accounts on the PC
    // could not read the database after the rename.
    db.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
    if (const QString e = replaceFile(db.fileName(), r.targetPath); !e.isEmpty())
        return failed(QStringLiteral("우편번호 DB 파일을 바꿀 수 없습니다.") + kCrLf + e);
    // The file now lives under the target's name, so nothing is left for the destructor to remove.
    db.setAutoRemove(false);
    return {true, zipRefreshDoneText()};
}

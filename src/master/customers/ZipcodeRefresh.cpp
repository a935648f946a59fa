#include "master/customers/ZipcodeRefresh.h"

#include <curl/curl.h>
#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <mutex>

#include "common/Settings.h"
#include "master/customers/ZipcodeDb.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const char* const kEntry = "dbPost.db";
constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;

ZipRefreshResult failed(const QString& why) { return {false, zipRefreshFailedText() + kCrLf + why}; }

struct Download {
    QFile* file = nullptr;
    qint64 written = 0;
    bool tooLarge = false;
    const ZipRefreshRequest* request = nullptr;
    bool stopped = false;
};

size_t onData(char* data, size_t size, size_t n, void* user) {
    auto* d = static_cast<Download*>(user);
    const qint64 len = qint64(size) * qint64(n);
    if (d->written + len > kMaxBytes) {
        d->tooLarge = true;
        return 0;
    }
    if (d->file->write(data, len) != len) return 0;
    d->written += len;
    return size_t(len);
}

int onProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
    auto* d = static_cast<Download*>(user);
    if (d->request->progress && !d->request->progress(qint64(done), qint64(total))) {
        d->stopped = true;
        return 1;
    }
    return 0;
}

// Downloads the address into file; "" on success, else why not.
QString download(const ZipRefreshRequest& r, QFile& file) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return QStringLiteral("다운로드를 시작할 수 없습니다.");
    Download d{&file, 0, false, &r, false};
    char error[CURL_ERROR_SIZE] = {0};
    const QByteArray url = r.url.toUtf8();
    const QByteArray ca = QFile::encodeName(r.caFile);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc == CURLE_OK) return file.flush() ? QString() : file.errorString();
    if (d.stopped) return QStringLiteral("다운로드가 취소되었습니다.");
    if (d.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) return QStringLiteral("받은 파일이 너무 큽니다.");
    const QString detail = error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc));
    return QStringLiteral("다운로드 실패: ") + detail;
}

// Writes the archive's entry dbPost.db into out; "" on success, else why not.
QString extractEntry(const QString& zipPath, QFile& out) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) return QStringLiteral("압축 파일을 열 수 없습니다.");
    QString why;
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
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            total += zip_uint64_t(n);
            if (total > st.size || out.write(buf, n) != n) {
                n = -1;
                break;
            }
        }
        if (zip_fclose(f) != 0 || n < 0 || total != st.size || !out.flush())
            why = QStringLiteral("압축을 풀 수 없습니다.");
    } else {
        why = QStringLiteral("압축을 풀 수 없습니다.");
    }
    zip_discard(za);
    return why;
}

// Puts from in place of to in one step (replacing it); "" on success.
QString replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    return ec ? QString::fromLocal8Bit(ec.message().c_str()) : QString();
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

    QTemporaryFile zip(folder.filePath(QStringLiteral("dbPost.zip.XXXXXX")));
    if (!zip.open()) return failed(zip.errorString());
    if (const QString why = download(r, zip); !why.isEmpty()) return failed(why);
    zip.close();

    QTemporaryFile db(folder.filePath(QStringLiteral("dbPost.db.XXXXXX")));
    if (!db.open()) return failed(db.errorString());
    if (const QString why = extractEntry(zip.fileName(), db); !why.isEmpty()) return failed(why);
    db.close();
    QString why;
    if (!ZipcodeDb::isValidFile(db.fileName(), &why))
        return failed(QStringLiteral("받은 우편번호 DB를 열 수 없습니다.") + kCrLf + why);
    db.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
    if (const QString e = replaceFile(db.fileName(), r.targetPath); !e.isEmpty())
        return failed(QStringLiteral("우편번호 DB 파일을 바꿀 수 없습니다.") + kCrLf + e);
    db.setAutoRemove(false);
    return {true, zipRefreshDoneText()};
}

#include "common/FtpsTransfer.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>
#include <mutex>

namespace {

struct Source {
    QFile* file;
    qint64 block;
};

size_t readChunk(char* buf, size_t size, size_t n, void* user) {
    const auto* src = static_cast<Source*>(user);
    qint64 want = qint64(size * n);
    if (src->block > 0 && want > src->block) want = src->block;
    const qint64 got = src->file->read(buf, want);
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

size_t writeChunk(char* buf, size_t size, size_t n, void* user) {
    return size_t(static_cast<QFile*>(user)->write(buf, qint64(size * n)));
}

QString transfer(const FtpsServer& s, const QString& remotePath, QFile& local, bool upload, int* code) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (code) *code = 0;
    if (!curl) {
        if (code) *code = CURLE_FAILED_INIT;
        return QStringLiteral("전송을 시작할 수 없습니다.");
    }
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(s.host);
    url.setPort(s.port);
    url.setPath(QLatin1Char('/') + remotePath);
    const QByteArray u = url.toEncoded();
    const QByteArray user = s.user.toUtf8();
    const QByteArray pwd = s.password.toUtf8();
    const QByteArray ca = QFile::encodeName(s.caFile);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, pwd.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(s.allowClear ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    Source src{&local, s.blockSize};
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS,
                         long(s.createDirs ? CURLFTP_CREATE_DIR : CURLFTP_CREATE_DIR_NONE));
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readChunk);
        curl_easy_setopt(curl, CURLOPT_READDATA, &src);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(local.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeChunk);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &local);
    }
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code) *code = int(rc);
    if (rc == CURLE_OK) return QString();
    const QString why = error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc));
    return (upload ? QStringLiteral("백업 서버로 보내지 못했습니다: ")
                   : QStringLiteral("백업 서버에서 받지 못했습니다: ")) +
           why;
}

}  // namespace

QString ftpsUpload(const FtpsServer& server, const QString& localFile, const QString& remotePath,
                   int* curlCode) {
    QFile f(localFile);
    if (!f.open(QIODevice::ReadOnly)) {
        if (curlCode) *curlCode = CURLE_READ_ERROR;
        return QStringLiteral("파일을 열 수 없습니다: ") + localFile;
    }
    return transfer(server, remotePath, f, true, curlCode);
}

QString ftpsDownload(const FtpsServer& server, const QString& remotePath, const QString& localFile) {
    QFile f(localFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("파일을 만들 수 없습니다: ") + localFile;
    QString why = transfer(server, remotePath, f, false, nullptr);
    if (!why.isEmpty()) f.remove();
    return why;
}

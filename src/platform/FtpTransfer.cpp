/*
 * Moves one file to or from an FTP server in a single blocking libcurl call. ftpPut and ftpGet
 * open the local file first, so one that cannot be opened is reported before the network is
 * touched. Both then pass the open QFile to transfer, which sets up a fresh curl handle, streams
 * the bytes through readChunk or writeChunk and turns curl's result into an FtpOutcome. No
 * connection is kept between calls.
 */
#include "platform/FtpTransfer.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>
#include <mutex>

namespace {

struct Source {
    QFile* file;
    qint64 block;
};

// A positive block caps each read: with a 16384-byte buffer and a block of 4096, 4096 bytes go per
// call. Returning 0 means end of file to curl, so a read error (-1) has to become the abort code
// instead.
size_t readChunk(char* buf, size_t size, size_t n, void* user) {
    const auto* src = static_cast<Source*>(user);
    qint64 want = qint64(size * n);
    if (src->block > 0 && want > src->block) want = src->block;
    const qint64 got = src->file->read(buf, want);
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

// curl takes any count other than the one it offered as a failure, so write's -1, turned into a
// huge size_t, ends the transfer.
size_t writeChunk(char* buf, size_t size, size_t n, void* user) {
    return size_t(static_cast<QFile*>(user)->write(buf, qint64(size * n)));
}

FtpOutcome failed(FtpOutcome::Failure failure, int code, const QString& reason) {
    FtpOutcome o;
    o.failure = failure;
    o.curlCode = code;
    o.reason = reason;
    return o;
}

FtpOutcome transfer(const FtpsServer& s, const QString& remotePath, QFile& local, bool upload) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl)
        return failed(FtpOutcome::Failure::Transfer, CURLE_FAILED_INIT,
                      QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT)));
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(s.host);
    url.setPort(s.port);
    // The slash only parts host and path: curl takes an FTP path as relative to the login folder.
    url.setPath(QLatin1Char('/') + remotePath);
    const QByteArray u = url.toEncoded();
    const QByteArray user = s.user.toUtf8();
    const QByteArray pwd = s.password.toUtf8();
    const QByteArray ca = QFile::encodeName(s.caFile);
    // curl writes into this buffer during the transfer, so it must outlive the handle. It starts
    // empty so that the end of the function can tell whether curl left a text.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, pwd.constData());
    // With TRY curl goes on in clear text when the server refuses TLS; with ALL it gives up before
    // sending the login.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(s.allowClear ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // There is no cap on the total time. Only a transfer slower than 1 byte a second for 60
    // seconds is ended, so a big file on a slow line can finish.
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
    if (rc == CURLE_OK) return FtpOutcome();
    return failed(FtpOutcome::Failure::Transfer, int(rc),
                  error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc)));
}

}  // namespace

FtpOutcome ftpPut(const FtpsServer& server, const QString& localFile, const QString& remotePath) {
    QFile f(localFile);
    if (!f.open(QIODevice::ReadOnly))
        return failed(FtpOutcome::Failure::LocalFile, CURLE_READ_ERROR, f.errorString());
    return transfer(server, remotePath, f, true);
}

FtpOutcome ftpGet(const FtpsServer& server, const QString& remotePath, const QString& localFile) {
    QFile f(localFile);
    // An existing local file is emptied here, before the server is asked; a caller who wants to
    // keep the old copy must fetch to another name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(FtpOutcome::Failure::LocalFile, CURLE_WRITE_ERROR, f.errorString());
    const FtpOutcome o = transfer(server, remotePath, f, false);
    if (!o.ok()) f.remove();
    return o;
}

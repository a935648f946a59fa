#include "messaging/mail/SmtpMailer.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <mutex>

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one transfer keeps: the server's last refusal (a line it sent, never ours), the upload.
struct Exchange {
    QByteArray refusal;
    QByteArray upload;
    qsizetype sent = 0;
    SmtpMailer::Progress progress;
    char error[CURL_ERROR_SIZE] = {0};

    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
        // only what the server said: the client's lines hold the login
        if (type == CURLINFO_HEADER_IN) {
            QByteArray line(data, qsizetype(size));
            line = line.trimmed();
            if (line.startsWith('4') || line.startsWith('5')) static_cast<Exchange*>(self)->refusal = line;
        }
        return 0;
    }
    static size_t onAnswerText(char*, size_t size, size_t count, void*) { return size * count; }
    static size_t onRead(char* buffer, size_t size, size_t count, void* self) {
        auto* x = static_cast<Exchange*>(self);
        const qsizetype n = qMin(qsizetype(size * count), x->upload.size() - x->sent);
        memcpy(buffer, x->upload.constData() + x->sent, size_t(n));
        x->sent += n;
        if (x->progress && !x->upload.isEmpty()) x->progress(double(x->sent) / double(x->upload.size()));
        return size_t(n);
    }
};

MailResult::Kind kindOf(CURLcode rc) {
    switch (rc) {
        case CURLE_OK:
            return MailResult::Ok;
        case CURLE_LOGIN_DENIED:
            return MailResult::LoginDenied;
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return MailResult::TlsFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
            return MailResult::Unreachable;
        default:
            return MailResult::Refused;
    }
}

QByteArray serverUrl(const MailServer& s) {
    QString host = s.host.trimmed();
    if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');  // IPv6
    const QString scheme = s.tls == MailTls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return (scheme + QStringLiteral("://") + host + QLatin1Char(':') + QString::number(s.port)).toUtf8();
}

}  // namespace

SmtpMailer::SmtpMailer(MailServer server, MailLogin login)
    : m_server(std::move(server)), m_login(std::move(login)) {}

namespace {
MailResult run(const MailServer& server, const MailLogin& login,
               const std::function<void(CURL*, Exchange&)>& setUp, Exchange& x) {
    if (server.host.trimmed().isEmpty() || login.userId.isEmpty() || login.password.isEmpty())
        return {MailResult::BadInput, QStringLiteral("메일 서버, 아이디 또는 암호가 비어 있습니다.")};
    globalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return {MailResult::Refused, QStringLiteral("out of memory")};
    const QByteArray url = serverUrl(server);
    const QByteArray user = login.userId.toUtf8();
    QByteArray password = login.password.toUtf8();
    const QByteArray ca = QFile::encodeName(server.caFile);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, x.error);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Exchange::onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &x);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Exchange::onAnswerText);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // feeds onDebug; nothing goes to stderr
    setUp(curl, x);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    password.fill('\0');
    MailResult r;
    r.kind = kindOf(rc);
    if (rc != CURLE_OK) {
        const QString text =
            x.error[0] ? QString::fromUtf8(x.error) : QString::fromUtf8(curl_easy_strerror(rc));
        // the server's own words when it gave a refusal
        r.reason = x.refusal.isEmpty()
                       ? text
                       : QString::fromUtf8(x.refusal) + QStringLiteral(" (") + text + QLatin1Char(')');
    }
    return r;
}
}  // namespace

MailResult SmtpMailer::verify() const {
    Exchange x;
    return run(
        m_server, m_login,
        [](CURL* curl, Exchange&) { curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP"); }, x);
}

MailResult SmtpMailer::send(const MailMessage& message, const Progress& progress) const {
    const QString from = message.fromAddress.trimmed();
    const QString to = message.toAddress.trimmed();
    if (!isPlainMailAddress(from) || !isPlainMailAddress(to))
        return {MailResult::BadInput, QStringLiteral("메일 주소가 올바르지 않습니다.")};
    QFile file(message.attachmentPath);
    if (!file.open(QIODevice::ReadOnly))
        return {MailResult::BadInput, QStringLiteral("첨부파일을 읽을 수 없습니다.") +
                                          QStringLiteral("\r\n") + message.attachmentPath};
    const QByteArray attachment = file.readAll();
    const QByteArray boundary = "=_zorim_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    Exchange x;
    x.upload = buildMimeMessage(message, attachment, QDateTime::currentDateTime(), boundary);
    x.progress = progress;
    const QByteArray mailFrom = '<' + from.toUtf8() + '>';
    const QByteArray rcpt = '<' + to.toUtf8() + '>';
    curl_slist* rcpts = curl_slist_append(nullptr, rcpt.constData());
    MailResult r = run(
        m_server, m_login,
        [&](CURL* curl, Exchange& ex) {
            curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpts);
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(ex.upload.size()));
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Exchange::onRead);
            curl_easy_setopt(curl, CURLOPT_READDATA, &ex);
        },
        x);
    curl_slist_free_all(rcpts);
    return r;
}

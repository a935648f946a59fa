/*
 * Downloads a remote file in three curl steps: Connect probes the server, openRemote requests the
 * headers to learn final URL, name and length, and Download runs the GET on a worker thread under
 * a nested event loop. The worker gathers bytes into blocks and queues them to takeBlock on the
 * caller's thread, which writes them and signals progress. Flags such as m_session and m_cancel
 * carry the state between calls, so Connect has to succeed before Download, and a failure ends the
 * session.
 */
#include "platform/cHTTPFile.h"

#include <curl/curl.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QStringList>
#include <QUrl>
#include <mutex>
#include <thread>

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString curlText(CURLcode rc, const char* buffer) {
    return buffer && buffer[0] ? QString::fromUtf8(buffer) : QString::fromUtf8(curl_easy_strerror(rc));
}

}  // namespace

// One GET on the worker: the blocks handed to the caller's thread one at a time.
struct cHTTPFile::Transfer {
    cHTTPFile* owner = nullptr;
    CURL* curl = nullptr;
    qint64 resumeFrom = 0;
    QByteArray pending;
    QSemaphore answered;
    bool proceed = true;   // the caller's answer to the last block
    bool stopped = false;  // the caller stopped it
    bool headerChecked = false;
    // Outranks rc: stopping curl from the callback makes curl_easy_perform return a write error of
    // its own.
    int failCode = 0;
    CURLcode rc = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {0};

    bool expectedStatus() {
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        headerChecked = true;
        // a continued file only on a range answer
        if (resumeFrom > 0 ? code == 206 : code == 200) return true;
        failCode = resumeFrom > 0 ? CannotContinue : BadUrl;
        return false;
    }
    // Blocks the worker until the caller's thread has answered; the semaphore also orders the
    // access to proceed and failCode, which both threads use. It needs that thread's event loop
    // running, which Download provides.
    bool handOver(const QByteArray& block) {
        QMetaObject::invokeMethod(
            owner,
            [this, block] {
                proceed = owner->takeBlock(block);
                answered.release();
            },
            Qt::QueuedConnection);
        answered.acquire();
        if (!proceed) stopped = true;
        return proceed;
    }
    // Returning 0 for received data makes curl abort the transfer. Chunks are gathered into full
    // blocks: 300000 bytes go out as 131072 and 131072 here, and the remaining 37856 through run.
    static size_t onData(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t len = size * n;
        if (!t->headerChecked && !t->expectedStatus()) return 0;
        t->pending.append(data, qsizetype(len));
        while (t->pending.size() >= kBlockSize) {
            if (!t->handOver(t->pending.left(kBlockSize))) return 0;
            t->pending.remove(0, kBlockSize);
        }
        return len;
    }
    void run() {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        if (resumeFrom > 0) curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(resumeFrom));
        rc = curl_easy_perform(curl);
        if (stopped || failCode) return;
        // An empty body never reaches onData, so its status is judged here.
        if (rc == CURLE_OK && !headerChecked && !expectedStatus()) return;
        // the last, short block
        if (rc == CURLE_OK && !pending.isEmpty()) handOver(pending);
    }
};

cHTTPFile::cHTTPFile(QObject* parent) : QObject(parent) { globalInit(); }

cHTTPFile::~cHTTPFile() {
    if (!m_closed) Disconnect();
}

void cHTTPFile::GetLocalPath(QString& pathName, QString& fileName) const {
    pathName = m_localFolder;
    fileName = m_localFile;
}

// Shared by the probe, the header request and the GET, so the three obey the same schemes,
// certificate checks and timeouts.
void cHTTPFile::applyOptions(void* handle) const {
    CURL* curl = static_cast<CURL*>(handle);
    const QByteArray schemes = m_protocols.toLatin1();
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, schemes.constData());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, schemes.constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(m_caFile).constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "cHTTPFile");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Gives up when less than 1 byte per second arrives for 60 seconds; there is no limit on the
    // total time, so a long download that keeps moving is left alone.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
}

int cHTTPFile::Connect(const QString& url) {
    int result = Success;
    if (m_busy) {
        result = Busy;
    } else if (CURL* curl = curl_easy_init()) {
        applyOptions(curl);
        const QByteArray u = url.toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, u.constData());
        // Tests that the server can be reached and requests no file; the handle is dropped
        // afterwards, so the session is a flag and not a kept connection.
        curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
        if (curl_easy_perform(curl) != CURLE_OK) result = Unreachable;
        curl_easy_cleanup(curl);
    } else {
        result = NoSession;
    }
    if (result == Success)
        m_session = true;
    else if (result != Busy)
        m_closed = true;
    emit ConnectResult(result);
    return result;
}

// Clears the flags before the signal, so a handler that calls Disconnect again returns at once.
// Raising m_cancel makes takeBlock refuse the next block, which is how a running transfer ends.
void cHTTPFile::Disconnect() {
    if (!m_session) return;
    const bool both = m_remoteOpen;
    m_remoteOpen = false;
    m_session = false;
    if (!both) return;
    m_closed = true;
    m_busy = false;
    m_cancel = true;
    emit Disconnected();
}

// Sets a flag that takeBlock reads at the next block; the next successful openRemote clears it, so
// a Cancel between downloads has no effect.
void cHTTPFile::Cancel() { m_cancel = true; }

QString cHTTPFile::nameFromUrl(const QString& url, const QString& contentType) {
    const bool html = contentType.contains(QLatin1String("html"), Qt::CaseInsensitive);
    QString name;
    const int slash = url.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        name = url.mid(slash + 1);
        // An HTML index at "host/docs/" becomes "host/docs/.html" and, once the loop below has
        // removed the slashes, "hostdocs.html"; without the HTML type the name stays empty.
        if (name.isEmpty() && html) {
            const int scheme = url.indexOf(QLatin1String("://"));
            name = url.mid(scheme >= 0 ? scheme + 3 : 0) + QStringLiteral(".html");
        }
    } else if (html) {
        name = url + QStringLiteral(".html");
    }
    for (QChar c : QStringLiteral("\\/:*?\"<>|")) name.remove(c);
    return name;
}

QString cHTTPFile::acceptedFolder(const QString& given) {
    const QString folder = given.trimmed();
    if (folder.size() < 2 || !QDir::isAbsolutePath(folder)) return QString();
    // never a network path
    if (folder.startsWith(QLatin1String("\\\\")) || folder.startsWith(QLatin1String("//"))) return QString();
#ifdef Q_OS_WIN
    if (folder.indexOf(QLatin1Char(':')) != 1) return QString();
#else
    if (folder.startsWith(QLatin1Char('\\'))) return QString();
#endif
    for (QChar c : QStringLiteral("\"|*?<>"))
        if (folder.contains(c)) return QString();
    return QDir::fromNativeSeparators(folder).endsWith(QLatin1Char('/')) ? folder
                                                                         : folder + QDir::separator();
}

bool cHTTPFile::validFileName(const QString& name) {
    for (QChar c : QStringLiteral("\\/\"|:*?<>"))
        if (name.contains(c)) return false;
    return !name.trimmed().isEmpty();
}

int cHTTPFile::openRemote(const QString& url) {
    // Without a session nothing is opened; Download notices through m_remoteOpen and reports
    // NoSession.
    if (!m_session) return Success;
    m_statusCode = 0;
    const QUrl u(url, QUrl::StrictMode);
    const QStringList schemes = m_protocols.split(QLatin1Char(','));
    // Ends the session, so the caller has to Connect again; m_closed is set here too because
    // Disconnect can return before reaching it.
    auto refuse = [this](int code) {
        Disconnect();
        m_closed = true;
        return code;
    };
    if (!u.isValid() || u.host().isEmpty() || !schemes.contains(u.scheme(), Qt::CaseInsensitive))
        return refuse(BadUrl);
    CURL* curl = curl_easy_init();
    if (!curl) return refuse(BadUrl);
    applyOptions(curl);
    const QByteArray bytes = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, bytes.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_statusCode = int(status);
    if (rc != CURLE_OK || status != 200) {
        m_errorText = rc != CURLE_OK ? curlText(rc, error) : QStringLiteral("HTTP %1").arg(status);
        curl_easy_cleanup(curl);
        // a length the server gave that is no number
        return refuse(rc == CURLE_WEIRD_SERVER_REPLY && status == 200 ? NoLength : BadUrl);
    }
    // The two text pointers belong to the curl handle, so they are copied into QString before the
    // cleanup.
    char* effective = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    m_url = effective ? QString::fromUtf8(effective) : url;
    const QString contentType = type ? QString::fromUtf8(type) : QStringLiteral("Unknown");
    curl_easy_cleanup(curl);
    m_name = nameFromUrl(m_url, contentType);
    m_size = length >= 0 ? qint64(length) : -1;
    m_position = 0;
    m_busy = m_closed = m_cancel = false;
    m_remoteOpen = true;
    return Success;
}

bool cHTTPFile::fail(int code) {
    emit DownloadFailed(code);
    Disconnect();
    return false;
}

bool cHTTPFile::takeBlock(const QByteArray& block) {
    // a cancel asked for during the last block
    if (m_cancel || !m_running) return false;
    // ReadWrite opens without truncating, so earlier blocks and a resumed part stay; m_position is
    // where this block goes. When continuing at 400, a full block moves it to 131472.
    QFile f(m_localPath);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(m_position) || f.write(block) != block.size()) {
        m_errorText = f.errorString();
        m_running->failCode = LocalWriteFailed;
        return false;
    }
    f.close();
    m_position += block.size();
    emit DownloadDataAvailable(block, m_position);
    return !m_cancel;
}

bool cHTTPFile::Download(bool overwrite, const QString& url, const QString& localPathName,
                         const QString& localFileName) {
    // A second call from a handler also ends the running download, since fail disconnects.
    if (m_busy) return fail(Busy);
    const int opened = openRemote(url);
    if (opened == BadUrl || opened == NoLength) return false;
    const QString folder = acceptedFolder(localPathName);
    const QString file = localFileName.trimmed().isEmpty() ? m_name : localFileName.trimmed();
    m_busy = true;
    // m_busy is reset by hand: without a session Disconnect would return before clearing it.
    if (!m_remoteOpen) {
        emit DownloadFailed(NoSession);
        m_busy = false;
        return false;
    }
    if (folder.isEmpty()) return fail(BadFolder);
    if (!QFileInfo(folder).isDir()) return fail(FolderMissing);
    if (!validFileName(file)) return fail(BadFileName);
    m_localFolder = folder;
    m_localFile = file;
    m_localPath = QDir(folder).filePath(file);

    // Where to continue: with 1000 remote bytes, a local file of 400 asks from byte 400, one of
    // 1000 is AlreadyComplete and one of 1200 is CannotContinue. An unknown remote length also
    // rules out continuing a file that is not empty.
    qint64 from = 0;
    const QFileInfo local(m_localPath);
    if (local.exists()) {
        if (overwrite) {
            if (!QFile::remove(m_localPath)) return fail(NotDeleted);
        } else {
            from = local.size();
            if (from == m_size) return fail(AlreadyComplete);
            if (from > 0 && (m_size < 0 || from > m_size)) return fail(CannotContinue);
        }
    }
    QFile create(m_localPath);
    if (!create.open(QIODevice::ReadWrite)) {
        m_errorText = create.errorString();
        return fail(LocalWriteFailed);
    }
    create.close();
    m_position = from;
    emit DownloadStart(m_localFile, m_size);

    CURL* curl = curl_easy_init();
    if (!curl) return fail(TransferFailed);
    applyOptions(curl);
    const QByteArray bytes = m_url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, bytes.constData());
    Transfer t;
    t.owner = this;
    t.curl = curl;
    t.resumeFrom = from;
    // takeBlock reports a write failure through this pointer; t lives on this stack frame, so the
    // pointer is reset before returning.
    m_running = &t;
    QEventLoop loop;
    bool done = false;
    // The finishing call is queued behind the blocks and runs on this thread, so loop and done are
    // touched by one thread and outlive the worker's use of them.
    std::thread worker([&] {
        t.run();
        QMetaObject::invokeMethod(
            this,
            [&] {
                done = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    if (!done) loop.exec();
    worker.join();
    curl_easy_cleanup(curl);
    m_running = nullptr;

    // failCode comes first: a failed write also sets stopped and would otherwise be told as a
    // cancel.
    if (t.failCode) return fail(t.failCode);
    if (t.stopped) {
        emit DownloadCancelled();
        Disconnect();
        return false;
    }
    // the server refused the range
    if (t.rc == CURLE_RANGE_ERROR) return fail(CannotContinue);
    if (t.rc != CURLE_OK) {
        m_errorText = curlText(t.rc, t.error);
        return fail(TransferFailed);
    }
    m_position = 0;
    emit DownloadCompleted();
    // m_busy falls after the signal, so a handler of DownloadCompleted cannot start the next
    // download; it has to wait for this call to return.
    m_busy = false;
    return true;
}

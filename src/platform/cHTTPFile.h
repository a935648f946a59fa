#pragma once
// One file at a time downloaded over HTTP into a local folder, in blocks of 131072 bytes, its
// progress told by signals; a shorter local file is continued by a range request when the
// server answers it with 206. The transfer runs on a worker thread; each block is written and
// told on the caller's thread, and the worker waits for it, so that Cancel, Disconnect or a
// second Download called from a handler act at the next block. Download returns when the
// transfer has ended (events are processed meanwhile).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class cHTTPFile : public QObject {
    Q_OBJECT
public:
    // Result and failure codes (single bits).
    enum Code {
        Success = 0,
        Unreachable = 2,           // the server of the URL cannot be reached
        BadUrl = 4,                // not valid, cannot be opened, or a status other than 200
        Busy = 8,                  // a download is running
        NoLength = 16,             // the length of the remote file cannot be read
        NoSession = 32,            // no connection (Connect) / no session open (Download)
        FolderMissing = 256,       // the local folder does not exist
        BadFolder = 512,           // no valid local folder
        BadFileName = 1024,        // no valid local file name
        NotDeleted = 2048,         // the local file could not be deleted for Overwrite
        CannotContinue = 4096,     // longer than the remote file, or no range answer
        AlreadyComplete = 8192,    // the local file is as long as the remote one
        LocalWriteFailed = 16384,  // the local file cannot be created or written
        TransferFailed = 32768,    // the transfer broke off
    };
    static constexpr qint64 kBlockSize = 131072;

    explicit cHTTPFile(QObject* parent = nullptr);
    ~cHTTPFile() override;

    // The final URL after redirections ("" before an open).
    QString Url() const { return m_url; }
    // Length of the remote file, -1 when unknown.
    qint64 Size() const { return m_size; }
    // The file name taken from the final URL.
    QString Name() const { return m_name; }
    bool StillReceiving() const { return m_busy; }
    // HTTP status of the last open, 0 when none was read.
    int StatusCode() const { return m_statusCode; }
    // The local folder (ending with a separator) and file name of the download.
    void GetLocalPath(QString& pathName, QString& fileName) const;
    // What went wrong in the last failed transfer, for messages.
    QString errorText() const { return m_errorText; }

    int Connect(const QString& url);
    void Disconnect();
    bool Download(bool overwrite, const QString& url, const QString& localPathName,
                  const QString& localFileName = QString());
    void Cancel();

    // Schemes allowed, also for redirections (default "http,https").
    void setProtocols(const QString& schemes) { m_protocols = schemes; }
    // Extra certificate authorities (PEM) for https, "" none.
    void setCaFile(const QString& path) { m_caFile = path; }

    // The name rule: after the URL's last "/", or host and path + ".html" for an HTML index.
    static QString nameFromUrl(const QString& url, const QString& contentType);
    // The local folder accepted ("" when not: a local absolute folder; a drive letter on Windows).
    static QString acceptedFolder(const QString& folder);
    static bool validFileName(const QString& name);

signals:
    void ConnectResult(int state);
    void Disconnected();
    void DownloadStart(const QString& fileName, qint64 fileSize);
    void DownloadDataAvailable(const QByteArray& data, qint64 currentFileSize);
    void DownloadCompleted();
    void DownloadCancelled();
    void DownloadFailed(int error);

private:
    struct Transfer;
    int openRemote(const QString& url);
    void applyOptions(void* curl) const;
    bool fail(int code);
    // Runs on the caller's thread for each block the worker read; false stops the transfer.
    bool takeBlock(const QByteArray& block);

    QString m_url, m_name;
    qint64 m_size = -1;
    int m_statusCode = 0;
    bool m_session = false;
    bool m_remoteOpen = false;
    bool m_closed = true;
    bool m_busy = false;
    bool m_cancel = false;
    qint64 m_position = 0;
    QString m_localPath, m_localFolder, m_localFile;
    QString m_protocols = QStringLiteral("http,https");
    QString m_caFile;
    QString m_errorText;
    Transfer* m_running = nullptr;
};

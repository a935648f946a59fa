#pragma once
// Files to and from an FTP server through libcurl: explicit TLS (AUTH TLS) with the server's
// certificate and name checked; a clear-text session only when the user allowed it.
#include <QString>

struct FtpsServer {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString caFile;           // certificates to trust besides the system's; empty: the system's only
    bool allowClear = false;  // the user's switch for a server without TLS
    bool createDirs = true;   // make missing folders of the remote path
    int blockSize = 0;        // bytes handed over at a time; 0 leaves it to the library
};

// How a transfer went.
struct FtpOutcome {
    enum class Failure { None, LocalFile, Transfer };
    Failure failure = Failure::None;
    int curlCode = 0;  // curl's error number (0 when it went)
    QString reason;    // the library's or the system's words (the password is never in them)
    bool ok() const { return failure == Failure::None; }
};

// Sends the local file as remotePath ("backup/zorim.zip"), making missing folders when asked.
FtpOutcome ftpPut(const FtpsServer& server, const QString& localFile, const QString& remotePath);
// Fetches remotePath into the local file; a failed fetch leaves no local file.
FtpOutcome ftpGet(const FtpsServer& server, const QString& remotePath, const QString& localFile);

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

// Uploads the local file as remotePath ("backup/zorim.zip"), making missing folders. "" when it
// went, else why not (in Korean, with curl's reason; the password is never in it).
// curlCode, when given, receives curl's error number (0 when it went).
QString ftpsUpload(const FtpsServer& server, const QString& localFile, const QString& remotePath,
                   int* curlCode = nullptr);
// Downloads remotePath into the local file.
QString ftpsDownload(const FtpsServer& server, const QString& remotePath, const QString& localFile);

#pragma once
// Backup files to and from the backup server, told in the program's words.
#include <QString>

#include "platform/FtpTransfer.h"

// Uploads the local file as remotePath ("backup/zorim.zip"), making missing folders. "" when it
// went, else why not (in Korean, with curl's reason; the password is never in it).
// curlCode, when given, receives curl's error number (0 when it went).
QString ftpsUpload(const FtpsServer& server, const QString& localFile, const QString& remotePath,
                   int* curlCode = nullptr);
// Downloads remotePath into the local file.
QString ftpsDownload(const FtpsServer& server, const QString& remotePath, const QString& localFile);

#pragma once
// The seal image of a member, uploaded to the e-tax service's FTP account (explicit TLS, passive
// mode, binary, 1,024-byte blocks) as "/" + registration number + the file's extension. Passive:
// libcurl's active mode does not encrypt the data connection it accepts (the server refuses it).
#include <QString>

struct FtpsServer;

// The FTP account of the settings (host of the service, FTP account, password from the secret
// store, the CA file and the switch of the database connection).
FtpsServer etaxFtpServer();

// Sends localPath as remoteFolder + "/" + remoteName (the local file's name when remoteName is
// empty); false after the message of what failed (curl's error number given as the reason).
bool ftpUpLoad(const FtpsServer& server, const QString& localPath, const QString& remoteFolder,
               const QString& remoteName);

// The checks (the number passed, unless skipped; a ".gif" file of at most 1,000,000 bytes)
// before any connection, then the upload; true when the file is on the server. With lowerCased
// the path is taken in lower case for the checks and the name on the server, while the file is
// read where it is (on a file system that tells cases apart the lower-cased path is no file).
bool sealUpLoad(const QString& regNo, const QString& imageFilePath, bool skipPassChecking,
                bool lowerCased = false);

#pragma once
// Replacing the zip-code database by a newer copy: the zip file is downloaded over HTTPS (the
// certificate checked), only its entry dbPost.db is taken, checked to open with table Post and
// its columns, and then put in place of the old file in one rename. Every file it writes lies in
// the target's folder; after any failure the old file stays as it was.
#include <QString>
#include <functional>

// Per-PC settings (section Config) of the refresh.
inline const QString kZipUpdateSection = QStringLiteral("Config");
inline const QString kZipUpdateUrlKey = QStringLiteral("우편번호업데이트주소");  // "" = not set
inline const QString kZipUpdateCaFileKey =
    QStringLiteral("우편번호업데이트CA파일");  // extra CA file, "" = none

struct ZipRefreshRequest {
    QString url;         // https address of the zip file
    QString caFile;      // extra certificate authorities (PEM), or ""
    QString targetPath;  // the dbPost.db to replace
    // Told the bytes received and expected (0 = unknown); false stops the download.
    std::function<bool(qint64 done, qint64 total)> progress;
};

struct ZipRefreshResult {
    bool ok = false;
    QString message;  // what the user is told
};

// The request from the settings, for the target file.
ZipRefreshRequest zipRefreshRequestFromSettings(const QString& targetPath);
ZipRefreshResult refreshZipcodeDb(const ZipRefreshRequest& request);

QString zipRefreshDoneText();
QString zipRefreshFailedText();
QString zipRefreshNoAddressText();

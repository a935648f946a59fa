/*
 * Turns the command line and the stored settings into what a run needs: a job kind, the local
 * paths and the server's login data. Nothing is cached here, so each call reads the settings
 * again. The server's password takes its own path through the secret store.
 */
#include "tools/backupjobs/BackupPlaces.h"

#include <QDir>

#include "common/BackupHandOver.h"
#include "common/Settings.h"
#include "platform/SecretStore.h"

namespace {
const QString kApp = QStringLiteral("Backup");
const QString kServer = QStringLiteral("Server");
const QString kSecretKey = QStringLiteral("Backup/Server");
QString get(const QString& section, const QString& key, const QString& def = QString()) {
    return getSetting(section, key, def, kApp);
}
}  // namespace

// The first known word decides and unknown ones are passed over, so {"x", " as ", "UNZIP"} gives
// AfterService. A word must match whole: "/AS" falls through to a disk backup.
BackupJobKind jobOfArguments(const QStringList& args) {
    for (const QString& a : args) {
        const QString w = a.trimmed().toUpper();
        if (w == QLatin1String("HDDAUTO")) return BackupJobKind::DiskAuto;
        if (w == QLatin1String("SERVERUP")) return BackupJobKind::Server;
        if (w == QLatin1String("AS")) return BackupJobKind::AfterService;
        if (w == QLatin1String("UNZIP")) return BackupJobKind::Restore;
    }
    return BackupJobKind::Disk;
}

QString BackupPlaces::afterServiceFolder() const { return QDir(backupFolder).filePath(QStringLiteral("AS")); }

BackupPlaces backupPlaces() {
    BackupPlaces p;
    // Cleaned first, since the database path and the default backup folder are both built on it:
    // D:/Books/ becomes D:/Books, then D:/Books/dbMain.db and D:/Books/Backup.
    p.dataFolder = QDir::cleanPath(QDir::fromNativeSeparators(backupDataFolder()));
    p.dbPath = QDir(p.dataFolder).filePath(QStringLiteral("dbMain.db"));
    p.backupFolder = get(QStringLiteral("Config"), QStringLiteral("BackupFolder"),
                         QDir(p.dataFolder).filePath(QStringLiteral("Backup")));
    return p;
}

FtpsServer backupServer() {
    FtpsServer s;
    s.host = get(kServer, QStringLiteral("Host"));
    s.port = get(kServer, QStringLiteral("Port"), QStringLiteral("21")).toInt();
    s.user = get(kServer, QStringLiteral("User"));
    s.caFile = get(kServer, QStringLiteral("CAFile"));
    // Only the exact text "1" turns this on; other text leaves it off.
    s.allowClear = get(kServer, QStringLiteral("AllowClear"), QStringLiteral("0")) == QLatin1String("1");
    s.password = secretStore().read(kSecretKey);
    return s;
}

QString backupServerFolder() { return get(kServer, QStringLiteral("Folder")); }

// Writes the keys that backupServer and backupServerFolder read, so a key renamed here must be
// renamed there.
void saveBackupServer(const FtpsServer& s, const QString& folder) {
    saveSetting(kServer, QStringLiteral("Host"), s.host, kApp);
    saveSetting(kServer, QStringLiteral("Port"), QString::number(s.port), kApp);
    saveSetting(kServer, QStringLiteral("User"), s.user, kApp);
    saveSetting(kServer, QStringLiteral("CAFile"), s.caFile, kApp);
    saveSetting(kServer, QStringLiteral("AllowClear"),
                s.allowClear ? QStringLiteral("1") : QStringLiteral("0"), kApp);
    saveSetting(kServer, QStringLiteral("Folder"), folder, kApp);
    secretStore().write(kSecretKey, s.password);
}

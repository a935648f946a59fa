#include "common/BackupHandOver.h"

#include "common/Settings.h"

namespace {
const QString kApp = QStringLiteral("Backup");
const QString kSection = QStringLiteral("DB경로");
const QString kKey = QStringLiteral("경로");
}  // namespace

void storeBackupDataFolder(const QString& folder) { saveSetting(kSection, kKey, folder, kApp); }

QString backupDataFolder() { return getSetting(kSection, kKey, QString(), kApp); }

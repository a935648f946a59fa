/*
 * Opens a new QSettings object per call, on an INI file when a test folder is set and in the
 * platform's store otherwise. The changed flag is process-wide and is moved by its own functions,
 * not by opening a store.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>

namespace {
QString g_testFolder;
bool g_changed = false;
}  // namespace

std::unique_ptr<QSettings> openSettingsStoreOf(const QString& appName) {
    if (!g_testFolder.isEmpty())
        return std::make_unique<QSettings>(QDir(g_testFolder).filePath(appName + QStringLiteral(".ini")),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorim"),
                                       appName);
}

void setSettingsFolderForTests(const QString& folder) { g_testFolder = folder; }

bool settingsChanged() { return g_changed; }

void clearSettingsChanged() { g_changed = false; }

void markSettingsChanged() { g_changed = true; }

#pragma once
// The per-PC settings store (the registry on Windows): one store per application name, its
// sections and keys below it. Tests keep it in a folder of their own instead.
#include <QString>
#include <memory>

class QSettings;

// The store of one application name.
std::unique_ptr<QSettings> openSettingsStoreOf(const QString& appName);

// Tests keep settings in a folder of their own (INI files there); empty restores the platform store.
void setSettingsFolderForTests(const QString& folder);
// True when the store was written since start-up (or since the last clearSettingsChanged()).
bool settingsChanged();
void clearSettingsChanged();
// Marks the store as written (for code that writes through the store itself).
void markSettingsChanged();

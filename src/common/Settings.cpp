#include "common/Settings.h"

#include <QDir>
#include <QSettings>

#include "common/AppState.h"

namespace {
QString g_testFolder;
bool g_changed = false;

QString appOf(const QString& appName) { return appName.isEmpty() ? appState().regAppName : appName; }

std::unique_ptr<QSettings> open(const QString& appName) {
    const QString app = appOf(appName);
    if (!g_testFolder.isEmpty()) {
        auto s = std::make_unique<QSettings>(QDir(g_testFolder).filePath(app + QStringLiteral(".ini")),
                                             QSettings::IniFormat);
        return s;
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorim"),
                                       app);
}

QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

QString getSetting(const QString& section, const QString& key, const QString& def, const QString& appName) {
    auto s = open(appName);
    return s->value(path(section, key), def).toString();
}

void saveSetting(const QString& section, const QString& key, const QString& value, const QString& appName) {
    auto s = open(appName);
    const QString p = path(section, key);
    if (!s->contains(p) || s->value(p).toString() != value) g_changed = true;
    s->setValue(p, value);
}

void deleteSetting(const QString& section, const QString& key, const QString& appName) {
    auto s = open(appName);
    s->remove(key.isEmpty() ? section : path(section, key));
    g_changed = true;
}

QStringList settingKeys(const QString& section, const QString& appName) {
    auto s = open(appName);
    s->beginGroup(section);
    QStringList k = s->childKeys();
    s->endGroup();
    return k;
}

QStringList settingSections(const QString& appName) {
    auto s = open(appName);
    return s->childGroups();
}

std::unique_ptr<QSettings> openSettingsStore(const QString& appName) { return open(appName); }

void markSettingsChanged() { g_changed = true; }

void setSettingsFolderForTests(const QString& folder) { g_testFolder = folder; }

bool settingsChanged() { return g_changed; }

void clearSettingsChanged() { g_changed = false; }

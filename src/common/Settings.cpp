#include "common/Settings.h"

#include <QSettings>

#include "common/AppState.h"

namespace {
QString appOf(const QString& appName) { return appName.isEmpty() ? appState().regAppName : appName; }

std::unique_ptr<QSettings> open(const QString& appName) { return openSettingsStoreOf(appOf(appName)); }

QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

QString getSetting(const QString& section, const QString& key, const QString& def, const QString& appName) {
    auto s = open(appName);
    return s->value(path(section, key), def).toString();
}

void saveSetting(const QString& section, const QString& key, const QString& value, const QString& appName) {
    auto s = open(appName);
    const QString p = path(section, key);
    if (!s->contains(p) || s->value(p).toString() != value) markSettingsChanged();
    s->setValue(p, value);
}

void deleteSetting(const QString& section, const QString& key, const QString& appName) {
    auto s = open(appName);
    s->remove(key.isEmpty() ? section : path(section, key));
    markSettingsChanged();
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

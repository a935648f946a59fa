#pragma once
// The program's settings in the per-PC store (platform/SettingsStore.h): sections and keys under
// an application name, the program's title unless another is given ("Zorim공통").
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/SettingsStore.h"

// The settings sections of most of the program's options and of the windows' choices.
inline const QString kConfigSection = QStringLiteral("Config");
inline const QString kConfigFormSection = QStringLiteral("Config_Form");

// The application name of the shared settings of the maker's products.
inline QString sharedAppName() { return QStringLiteral("Zorim공통"); }

QString getSetting(const QString& section, const QString& key, const QString& def = QString(),
                   const QString& appName = QString());
void saveSetting(const QString& section, const QString& key, const QString& value,
                 const QString& appName = QString());
void deleteSetting(const QString& section, const QString& key = QString(),
                   const QString& appName = QString());
// Keys of a section, in stored order.
QStringList settingKeys(const QString& section, const QString& appName = QString());
// Sections under an application name.
QStringList settingSections(const QString& appName = QString());

// The store of one application name (the program's title when empty), for code that walks it.
std::unique_ptr<QSettings> openSettingsStore(const QString& appName = QString());

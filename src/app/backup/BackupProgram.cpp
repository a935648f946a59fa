#include "BackupProgram.h"

#include <QApplication>

#include "common/Settings.h"
#include "common/widgets/Translations.h"

void setUpBackupProgram(QApplication& app) {
    installKoreanTranslations(app);
    if (const QString folder = qEnvironmentVariable("ZORIM_SETTINGS_FOLDER"); !folder.isEmpty())
        setSettingsFolderForTests(folder);
}

/*
 * Gives the program its Korean texts, icon and optional settings folder, and has to run before the
 * first settings are read, as main does.
 */
#include "BackupProgram.h"

#include <QApplication>

#include "common/Settings.h"
#include "common/widgets/ProgramIcon.h"
#include "common/widgets/Translations.h"

void setUpBackupProgram(QApplication& app) {
    installKoreanTranslations(app);
    useKoreanLocale();
    QApplication::setWindowIcon(programIcon());
    if (const QString folder = qEnvironmentVariable("ZORIM_SETTINGS_FOLDER"); !folder.isEmpty())
        setSettingsFolderForTests(folder);
}

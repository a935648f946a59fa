#include "BackupProgram.h"

#include <QApplication>
#include <QLocale>

#include "common/Settings.h"
#include "common/widgets/ProgramIcon.h"
#include "common/widgets/Translations.h"

void setUpBackupProgram(QApplication& app) {
    installKoreanTranslations(app);
    // dates and numbers of the standard dialogs in Korean, whatever the session's language
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    QApplication::setWindowIcon(programIcon());
    if (const QString folder = qEnvironmentVariable("ZORIM_SETTINGS_FOLDER"); !folder.isEmpty())
        setSettingsFolderForTests(folder);
}

#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in Korean, and the dates, numbers and
// calendars of Qt's widgets.
class QCoreApplication;

// Loads Qt's Korean translations into app; false when they are not installed.
bool installKoreanTranslations(QCoreApplication& app);

// Every calendar, date and number of a Qt widget in Korean, whatever the machine's locale.
void useKoreanLocale();

#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in Korean.
class QCoreApplication;

// Loads Qt's Korean translations into app; false when they are not installed.
bool installKoreanTranslations(QCoreApplication& app);

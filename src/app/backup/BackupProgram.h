#pragma once
// What the backup program sets up before its window: Qt's own texts (file dialogs, standard
// buttons) and their dates in Korean as in the business program, the program's icon, and the
// tests' settings folder when the environment names one (ZORIM_SETTINGS_FOLDER).
class QApplication;

void setUpBackupProgram(QApplication& app);

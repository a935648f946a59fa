#pragma once
// Where the data lives and the opening and closing of the program's databases.
#include <QString>

// The folder of the program's own files: the program's folder, or the user's application-data
// folder when the program's folder cannot be written. Sets AppState::programFolder.
QString locateProgramFolder();
// A new business database at the current version (the password's hash kept when one is set).
// False after the box; no file is left behind.
bool createMainDb(const QString& path, const QString& password);

#pragma once
// Where the data lives and the opening and closing of the program's databases.
#include <QString>

// The folder of the program's own files: the program's folder, or the user's application-data
// folder when the program's folder cannot be written. Sets AppState::programFolder.
QString locateProgramFolder();
// Locates the folders (DBS in the program folder on a stand-alone PC), creates dbMain.db when
// missing, opens it and the report scratch database. False (after a box) when one fails.
bool openDatabases();
// A new business database at the current version (the password's hash kept when one is set).
// False after the box; no file is left behind.
bool createMainDb(const QString& path, const QString& password);
// Closes and deletes the report scratch database, then closes the main one.
void closeDatabases();

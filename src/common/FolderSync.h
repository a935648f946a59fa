#pragma once
// Makes a rename into a folder durable: the folder's entries synced to the disk, as SQLite syncs
// its journal's folder, so that a power cut right after cannot take the rename back.
#include <QString>
#include <functional>

// Syncs the folder's entries (on Windows the file system journals them: nothing to do). False when
// the folder cannot be opened or synced; a rename made before stands either way.
bool syncFolder(const QString& folder);
// The same for the folder a file lies in.
bool syncFolderOf(const QString& file);
// Writes a file's data through to the disk, as a file to be renamed into place needs first. False
// when it cannot be opened or synced.
bool syncFileData(const QString& file);
// Called with each folder or file synced and its result (tests).
void setFolderSyncHookForTests(std::function<void(const QString& path, bool synced)> hook);

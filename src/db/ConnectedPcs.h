#pragma once
// Which PCs have a shared database open: every program that connects holds an OS lock on a file
// named after its computer in the folder <database file>.pcs beside the database. A program that
// ends, or dies, drops its lock, so only live PCs are counted.
#include <QString>

// This computer's name (the host name unless a test set another).
QString computerName();
void setComputerNameForTests(const QString& name);

// Folder of the lock files of a database file.
QString connectedPcsFolder(const QString& dbPath);
// Makes that folder when missing, so that every account that may write the database may make
// files in it (on POSIX: write and search for each class that may write the file, and the file's
// group where it can be given). False when it cannot be made.
bool makeConnectedPcsFolder(const QString& dbPath);
// Takes this PC's lock file for the database (a second program on the same PC takes a numbered one).
// False when the folder cannot be written; the database still opens.
bool registerConnectedPC(const QString& dbPath);
void releaseConnectedPC();

// Number of distinct computers holding a lock on the database (this PC counts), each name plus
// CR LF appended to listText. -1 when it cannot be told (no box), or after the failure box for a
// twelfth name (listText keeps the first eleven).
int getConnectedDBUsersNum(const QString& dbPath, QString& listText);

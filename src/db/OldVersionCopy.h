#pragma once
// A dated copy of the database file kept before the structure upgrade changes it.
#include <QString>

// Copies the files (full paths separated by U+0000) into a new folder
// <folder of the first file>/OldDB/yyyymmdd_hhmmss. True when every file was copied; otherwise
// "이전버전DB백업이 취소 되었습니다." is shown and the answer is false.
bool autoCopyOldVerDB(const QString& files);
// The folder that holds the dated copies of a database file.
QString oldVersionCopyFolder(const QString& databaseFile);

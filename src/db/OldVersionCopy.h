#pragma once
// A dated copy of the database file kept before the structure upgrade changes it.
#include <QString>

// Copies the files (full paths separated by U+0000) into a new folder
// <folder of the first file>/OldDB/yyyymmdd_hhmmss. The copy is made under another name and
// renamed when every file is in it, so a dated folder always holds a complete copy. With the
// version the files have (>= 0), it is noted in the copy and an earlier copy of that version is
// removed once the new one is complete: one copy per version. True when every file was copied;
// otherwise "이전버전DB백업이 취소 되었습니다." is shown, earlier copies stay and the answer is false.
bool autoCopyOldVerDB(const QString& files, int version = -1);
// The folder that holds the dated copies of a database file.
QString oldVersionCopyFolder(const QString& databaseFile);

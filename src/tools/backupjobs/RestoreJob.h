#pragma once
// A restore that never leaves a half-restored database nor replaces one a PC is using: the archive is
// unpacked into a new file beside the database and checked, the current file is kept as a dated copy (hard
// link or copy), and one rename within the folder puts the new file in place. Any failure changes nothing.
#include <QString>
#include <functional>

struct RestoreOptions {
    QString currentPassword;                  // the database password in use
    std::function<QString()> askPassword;     // asked when the backup's differs; "" gives up
    std::function<void(int step)> afterStep;  // called after each numbered step (test hook)
};

struct RestoreResult {
    bool ok = false;
    QString keptCopy;  // the dated copy of the database that was replaced
    QString error;     // why nothing was changed, in Korean
};

// The restore mark is held from the start to the end; the swap is made only when no PC holds the
// database right before it, and is synced to the folder. An account that may not replace the books
// (write the file, or, in a folder where only a file's owner renames it, own it or the folder) is
// refused first, with the file named; a swap that fails removes the dated copy again.
// Steps: 1 unpacked into the new file, 2 checked, 3 dated copy made, 4 no PC holds the database,
// 5 swapped in.
RestoreResult restoreDatabase(const QString& archive, const QString& dbPath,
                              const RestoreOptions& options = {});
// The new file a restore unpacks into, beside the database.
QString restoringFile(const QString& dbPath);
// Removes what a killed restore left behind, unless a restore runs now (the restore mark is taken
// for the look, so none starts meanwhile): the new file it unpacked into, and a dated copy that is
// a hard link of the books in use (made before the swap that did not come). The number removed.
int removeStaleRestoreFiles(const QString& dbPath);

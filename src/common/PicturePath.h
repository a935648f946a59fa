#pragma once
// Where a stored picture path is found when pictures are shared through one folder.
#include <QString>

// With a shared folder, a path outside it stands for the file of the same name in the folder;
// a path inside it (or any path without a shared folder, or an empty path) is kept as it is.
// Both "\" and "/" separate folders in the stored path.
QString mapPicturePath(const QString& path, const QString& sharedFolder);

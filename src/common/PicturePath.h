#pragma once
// Where a stored picture path is found when pictures are shared through one folder.
#include <QString>

// With a shared folder, a path outside it stands for the file of the same name in the folder;
// a path inside it (or any path without a shared folder, or an empty path) is kept as it is.
// Both "\" and "/" separate folders in the stored path.
QString mapPicturePath(const QString& path, const QString& sharedFolder);

// The existing file that path names inside folder: a relative path is taken inside the folder;
// "..", links and the separators are resolved first. "" when the file lies outside the folder,
// is missing or the folder is not given.
QString pictureFileInFolder(const QString& path, const QString& folder);

// The product-picture folder: the shared folder when pictures are shared, else DBS/상품이미지 of
// the program folder.
QString productPictureFolder();
// The picture file a stored product picture path stands for, only inside the product-picture
// folder; "" for a path outside it or a missing file.
QString productPictureFile(const QString& storedPath);

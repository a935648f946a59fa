#pragma once
// Picture and attached-file paths of products: the shared picture folder, path limits, the
// copy into the shared folder and the opening of an attached file.
#include <QString>

// The path in the shared picture folder while pictures are shared, else the path unchanged.
QString mapProductImagePath(const QString& path);

enum class ProductFileKind { Picture, Attachment };
// The refusal of a path too long to be kept (250 bytes, and the 100 characters of the picture
// columns); empty when it fits.
QString pathTooLongText(const QString& path, ProductFileKind kind);
// The warning about files kept inside the program folder while pictures are not shared;
// empty when none applies.
QString programFolderWarning(const QString& path, ProductFileKind kind);
// A picture outside the shared folder copied into it under a name no file there has yet;
// the path to keep. Throws std::runtime_error when the copy fails.
QString sharePicture(const QString& path);

// Opens the attached file with its program after asking; a program or script is refused.
// opener does the opening (the desktop's by default).
bool openAttachedFile(const QString& path, bool (*opener)(const QString&) = nullptr);

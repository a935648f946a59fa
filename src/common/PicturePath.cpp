/*
 * Finds the picture file for a stored path. productPictureFile picks the folder, maps the path
 * into it when pictures are shared, and then has pictureFileInFolder check that the result exists
 * inside that folder.
 */
#include "common/PicturePath.h"

#include <QDir>
#include <QFileInfo>

#include "common/AppState.h"

namespace {
QString normalised(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }
}  // namespace

QString mapPicturePath(const QString& path, const QString& sharedFolder) {
    if (path.isEmpty() || sharedFolder.isEmpty()) return path;
    if (path.startsWith(sharedFolder)) return path;
    // Replaced by hand because fromNativeSeparators converts "\" only on Windows.
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised(p).startsWith(normalised(sharedFolder) + QLatin1Char('/'), Qt::CaseInsensitive))
        return path;
    const int slash = int(p.lastIndexOf(QLatin1Char('/')));
    if (slash < 0) return path;
    // Only the file name is kept: "C:\photo\a.jpg" with the folder "//srv/pic" becomes
    // "//srv/pic/a.jpg".
    return QDir(sharedFolder).filePath(p.mid(slash + 1));
}

QString pictureFileInFolder(const QString& path, const QString& folder) {
    if (path.trimmed().isEmpty() || folder.isEmpty()) return QString();
    // canonicalFilePath is empty for a path that does not exist, so a missing folder ends here.
    const QString root = QFileInfo(QDir::fromNativeSeparators(folder)).canonicalFilePath();
    if (root.isEmpty()) return QString();
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo file(QDir::isRelativePath(p) ? QDir(root).filePath(p) : p);
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile()) return QString();
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    // Both sides are canonical, so "../a.jpg" has already left the folder. The added "/" keeps
    // "/pics2/a.jpg" from counting as inside "/pics".
    return real.startsWith(root + QLatin1Char('/'), cs) ? real : QString();
}

QString productPictureFolder() {
    const ProgramOptions& o = appState().options;
    if (o.shareProductPhotos() != 0) return o.productImageFolder();
    return QDir(appState().programFolder).filePath(QStringLiteral("DBS/상품이미지"));
}

QString productPictureFile(const QString& storedPath) {
    const ProgramOptions& o = appState().options;
    const QString folder = productPictureFolder();
    const QString path = o.shareProductPhotos() != 0 ? mapPicturePath(storedPath, folder) : storedPath;
    return pictureFileInFolder(path, folder);
}

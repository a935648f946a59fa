#include "common/PicturePath.h"

#include <QDir>

namespace {
QString normalised(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }
}  // namespace

QString mapPicturePath(const QString& path, const QString& sharedFolder) {
    if (path.isEmpty() || sharedFolder.isEmpty()) return path;
    if (path.startsWith(sharedFolder)) return path;
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised(p).startsWith(normalised(sharedFolder) + QLatin1Char('/'), Qt::CaseInsensitive))
        return path;
    const int slash = int(p.lastIndexOf(QLatin1Char('/')));
    if (slash < 0) return path;
    return QDir(sharedFolder).filePath(p.mid(slash + 1));
}

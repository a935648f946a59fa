/*
 * Replaces the caller's seal only by a successfully read picture or, for an empty path, by a null
 * one.
 */
#include "print/engine/PrnSeal.h"

#include <QFileInfo>
#include <QImageReader>

#include "common/messages.h"

void prnLoadSealImage(const QString& path, QImage& seal, const QString& form) {
    if (path.isEmpty()) {
        seal = QImage();
        return;
    }
    if (!QFileInfo::exists(path)) return;
    QImageReader reader(path);
    // Read into a local first, so a failure keeps the earlier seal.
    const QImage img = reader.read();
    if (img.isNull()) {
        msgInfo(QStringLiteral("Error 481 (%1) in procedure LoadSealImg of Form %2")
                    .arg(reader.errorString(), form));
        return;
    }
    seal = img;
}

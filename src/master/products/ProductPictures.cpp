/*
 * Works out where product pictures and attachments are kept, refuses or warns about unsuitable
 * paths, copies pictures into the shared folder and opens attachments. The sharing switch and the
 * folders are read from the application state at each call, so a changed setting takes effect at
 * once.
 */
#include "master/products/ProductPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/PicturePath.h"
#include "common/messages.h"
#include "common/widgets/ShellOpen.h"

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");
const int kMaxPathBytes = 250;
const int kPictureColumnChars = 100;

bool sharingPictures() { return appState().options.shareProductPhotos() != 0; }
QString sharedFolder() { return appState().options.productImageFolder(); }

QString normalised(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

bool isInside(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    // The added slash makes the match end at a folder boundary: "C:/Pics2/a.jpg" is not inside
    // "C:/Pics".
    const QString f = normalised(folder) + QLatin1Char('/');
    return normalised(path).startsWith(f, Qt::CaseInsensitive);
}

bool desktopOpen(const QString& path) { return shellOpen(nullptr, path); }

}  // namespace

QString mapProductImagePath(const QString& path) {
    return sharingPictures() ? mapPicturePath(path, sharedFolder()) : path;
}

QString pathTooLongText(const QString& path, ProductFileKind kind) {
    // Both limits apply to pictures, the byte limit first. 101 Latin letters pass the byte limit
    // but are refused for a picture, while an attachment may have them.
    const int bytes = lenB(path);
    if (bytes > kMaxPathBytes)
        return QStringLiteral("이미지 경로가 너무 깁니다. 최대 250자까지 허용됩니다. 현재길이:") +
               QString::number(bytes) + kCrLf2 + path;
    if (kind == ProductFileKind::Picture && path.size() > kPictureColumnChars)
        return QStringLiteral("이미지 경로가 너무 깁니다. 최대 100자까지 허용됩니다. 현재길이:") +
               QString::number(path.size()) + kCrLf2 + path;
    return QString();
}

QString programFolderWarning(const QString& path, ProductFileKind kind) {
    const QString program = appState().programFolder;
    if (sharingPictures() || !isInside(path, program)) return QString();
    const QString what =
        kind == ProductFileKind::Picture ? QStringLiteral("상품이미지") : QStringLiteral("상품 첨부파일");
    return QStringLiteral("프로그램 설치 폴더(") + QDir::toNativeSeparators(program) + QStringLiteral(")") +
           kCrLf2 + QStringLiteral("내에 ") + what +
           QStringLiteral(" 보관시 재설치(업그레이드) 도중 삭제됩니다.") + kCrLf2 +
           QStringLiteral("다른 경로에 저장하길 권장합니다.");
}

QString sharePicture(const QString& path) {
    const QString folder = sharedFolder();
    // A picture already in the shared folder keeps its path, so saving the product again does not
    // make another copy.
    if (!sharingPictures() || folder.isEmpty() || isInside(path, folder)) return path;
    const QFileInfo source(QDir::fromNativeSeparators(path));
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) throw std::runtime_error("shared picture folder missing");
    // If "a.jpg" is taken, "a_1.jpg" is tried, then "a_2.jpg". Only the last suffix is split off,
    // so "a.b.jpg" becomes "a.b_1.jpg".
    QString target = dir.filePath(source.fileName());
    // Another product's picture of the same name stays: the copy gets a number.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = dir.filePath(source.completeBaseName() + QStringLiteral("_%1").arg(n) +
                              (source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix()));
    // QFile::copy does not overwrite, so a file that took the name after the loop ends in the
    // exception, not in a lost picture.
    if (!QFile::copy(source.filePath(), target)) throw std::runtime_error("picture copy failed");
    return target;
}

bool openAttachedFile(const QString& path, bool (*opener)(const QString&)) {
    // isFile() is false for a folder and for a missing file, so both return false without a
    // message.
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (path.isEmpty() || !info.isFile()) return false;
    const OpenKind kind = openKind(info.absoluteFilePath());
    if (kind == OpenKind::Program) {
        msgWarn(QStringLiteral("실행파일이나 스크립트는 첨부파일로 열 수 없습니다.") + kCrLf2 + path);
        return false;
    }
    // The question depends on the kind of file, but only a yes leads on to the opener.
    const bool yes =
        kind == OpenKind::Document
            ? msgAsk(QStringLiteral("첨부파일을 여시겠습니까?") + kCrLf2 + path, QString(), true) == MsgYes
            : msgAsk(unknownKindQuestion(path), QString(), false) == MsgYes;
    if (!yes) return false;
    return (opener ? opener : desktopOpen)(path);
}

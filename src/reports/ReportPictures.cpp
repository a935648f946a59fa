/*
 * Turns a stored picture path into a state and a file, and puts the file's path into a grid cell
 * when the picture can be read. PictureCells::place asks ReportPictures::find, which keeps its
 * answers for the life of the object, failures included, so a later change on disk is seen only by
 * a new object.
 */
#include "reports/ReportPictures.h"

#include <QFileInfo>
#include <QImageReader>

#include "common/AppState.h"
#include "common/PicturePath.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"

PictureLookup ReportPictures::find(const QString& storedPath) {
    if (storedPath.trimmed().isEmpty()) return {};
    const auto seen = m_seen.constFind(storedPath);
    if (seen != m_seen.cend()) return *seen;
    PictureLookup out;
    const QString folder = productPictureFolder();
    if (appState().options.shareProductPhotos() != 0 && !QFileInfo(folder).isDir()) {
        out.state = PictureState::FolderGone;
    } else if (const QString file = productPictureFile(storedPath); !file.isEmpty()) {
        out.file = file;
        QImageReader reader(file);
        const QSize size = reader.canRead() ? reader.size() : QSize();
        // Size is judged before format, so an unreadable file over the byte limit counts as too
        // large. A picture of 6000 by 5000 is exactly 30,000,000 pixels and passes, as only more
        // is refused; qint64 keeps the product from overflowing int.
        if (QFileInfo(file).size() > kMaxPictureBytes ||
            (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels))
            out.state = PictureState::TooLarge;
        else if (!reader.canRead() || !size.isValid())
            out.state = PictureState::Unsupported;
        else
            out.state = PictureState::Ready;
    }
    m_seen.insert(storedPath, out);
    return out;
}

bool PictureCells::place(SpreadGrid& g, int col, int row, const QString& storedPath) {
    const PictureLookup p = m_lookup.find(storedPath);
    switch (p.state) {
        case PictureState::Ready:
            g.setText(col, row, p.file);
            return true;
        case PictureState::Unsupported:
            // Remembered by the file found, not by the stored path, so two paths leading to the
            // same file give one message.
            if (!m_told.contains(p.file)) msgInfo(pictureUnsupportedText(p.file));
            m_told.insert(p.file);
            return true;
        case PictureState::TooLarge:
            msgPlain(pictureMemoryText());
            return false;
        case PictureState::FolderGone:
            msgPlain(picturePathText());
            return false;
        case PictureState::None:
            return true;
    }
    return true;
}

QString pictureMemoryText() {
    return QStringLiteral(
        "컴퓨터의 메모리가 부족하여 상품의 이미지를 모두 가져올수 없습니다.\r\n"
        "모든 상품이미지 파일의 크기를 줄이시거나 리스트의 [이미지] 칼럼의 넓이를\r\n0으로 하시기 바랍니다.");
}

QString picturePathText() {
    return QStringLiteral(
        "이미지의 경로가 변경되었습니다.\r\n"
        "모든 상품이미지 경로를 재설정하시거나 리스트의 [이미지] 칼럼의 넓이를\r\n0으로 하시기 바랍니다.");
}

QString pictureUnsupportedText(const QString& path) {
    return path + QStringLiteral("\r\n\r\n파일은 프로그램에서 지원하지 않은 이미지 입니다.");
}

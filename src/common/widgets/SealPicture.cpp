/*
 * Keeps a seal picture in step with its saved path. pick and remove only store a new path and then
 * call LoadSealImg, which reads it back and fills both labels. The constructor loads nothing, so
 * the labels stay empty until LoadSealImg is called. Mouse and key events of the two labels arrive
 * through eventFilter, which enlarges, hides or removes the picture.
 */
#include "common/widgets/SealPicture.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "common/Dates.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"

SealPicture::SealPicture(QWidget* dialog, const Options& options)
    : QObject(dialog), m_dialog(dialog), m_options(options) {
    cmdSeal = new QPushButton(QStringLiteral("도장"), dialog);
    cmdSeal->setObjectName(QStringLiteral("cmdSeal"));
    // Otherwise a push button in a QDialog is an auto-default one, and Enter could open the file
    // chooser.
    cmdSeal->setAutoDefault(false);
    imgPic = new QLabel(dialog);
    imgPic->setObjectName(QStringLiteral("imgPic"));
    imgPic->setFixedSize(36, 36);
    imgPic->setFrameShape(QFrame::Box);
    imgPic->setScaledContents(true);
    imgPic->setToolTip(QStringLiteral("확대: 클릭"));
    imgPic->installEventFilter(this);
    picSign = new QLabel(dialog);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setFixedSize(160, 160);
    picSign->setFrameShape(QFrame::Box);
    picSign->setScaledContents(true);
    picSign->setAutoFillBackground(true);
    picSign->setToolTip(QStringLiteral("도장삭제: DEL키"));
    // A label takes no focus by default; without it the Delete key and the focus-out event would
    // not reach eventFilter.
    picSign->setFocusPolicy(Qt::StrongFocus);
    picSign->installEventFilter(this);
    picSign->hide();
    connect(cmdSeal, &QPushButton::clicked, this, [this] { pick(); });
}

bool SealPicture::loaded() const { return !picSign->pixmap().isNull(); }

// A file that exists but cannot be read shows the error box and leaves the previous picture,
// though m_path already holds the new path.
void SealPicture::LoadSealImg() {
    m_path = getStampImagePath(m_options.documentKind);
    if (m_path.isEmpty()) {
        picSign->clear();
    } else if (QFileInfo::exists(m_path)) {
        QImageReader reader(m_path);
        const QImage img = reader.read();
        if (img.isNull())
            showTrappedError(481, reader.errorString(), QStringLiteral("LoadSealImg"),
                             QStringLiteral("Form ") + m_options.form);
        else
            picSign->setPixmap(QPixmap::fromImage(img));
    }
    // Copies whatever picSign holds now, also after a failed load, so the small and the large
    // picture always match.
    imgPic->setPixmap(picSign->pixmap());
}

void SealPicture::pick() {
    const QString chosen = showOpenDialog(m_dialog, QStringLiteral("공급자도장 이미지(그림) 선택"), m_path);
    if (chosen.isEmpty()) return;
    saveStampImagePath(m_options.documentKind, chosen);
    LoadSealImg();
}

void SealPicture::remove() {
    if (msgAsk(QStringLiteral("공급자도장을 삭제하시겠습니까?\r\n삭제시 도장인쇄를 하지 않게 됩니다.\r\n"
                              "※도장파일이 삭제되지는 않습니다. 언제든지 재지정 가능합니다."),
               QStringLiteral("공급자도장 삭제")) != MsgYes)
        return;
    // An empty path makes the reload below clear both labels.
    saveStampImagePath(m_options.documentKind, QString());
    LoadSealImg();
    picSign->hide();
}

void SealPicture::showEnlarged() {
    if (m_options.overButton) {
        // over the button, kept inside the dialog
        const QPoint at = cmdSeal->mapTo(m_dialog, QPoint(0, 0));
        // With the picture 160 wide in a dialog 400 wide, a button at 300 gives x = 240. The inner
        // max keeps the upper bound at 0 in a dialog narrower than the picture, as std::clamp
        // needs bounds in order.
        const int x = std::clamp(at.x(), 0, std::max(0, m_dialog->width() - picSign->width()));
        const int y = std::clamp(at.y(), 0, std::max(0, m_dialog->height() - picSign->height()));
        picSign->move(x, y);
    }
    picSign->show();
    picSign->raise();
    // Comes after show, since a hidden widget cannot take the focus at once.
    picSign->setFocus();
}

bool SealPicture::eventFilter(QObject* o, QEvent* e) {
    if (o == imgPic && e->type() == QEvent::MouseButtonRelease) {
        showEnlarged();
        return true;
    }
    if (o == picSign) {
        if (e->type() == QEvent::MouseButtonRelease ||
            (e->type() == QEvent::FocusOut && m_options.hideOnFocusOut))
            picSign->hide();
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            remove();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

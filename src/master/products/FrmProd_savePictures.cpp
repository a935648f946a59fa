// The product window's pictures, attached file and colour.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/CharDialogs.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ProductCombos.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/Codes.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/products/FrmProd_save.h"
#include "master/products/ProductBarcodes.h"
#include "master/products/ProductHelp.h"
#include "master/products/ProductPictures.h"
#include "master/products/ProductValidation.h"
#include "services/Authority.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

// Keeps the six picture slots, the attached file and the colour of the product being edited. A
// slot number indexes both m_picPaths, which holds the path to be saved, and imgPic, which shows a
// scaled preview, so the two must change together. Choosing or removing a picture ends in
// setPicture, while DispRec fills the paths itself and has LoadProdImg draw them. Nothing here
// writes to the database: currentValues collects the paths, the colour and the attachment text
// when the record is saved.
void FrmProd_save::LoadProdImg() {
    for (int i = 0; i < 6; ++i) {
        if (m_picPaths[i].isEmpty()) {
            imgPic[i]->clear();
        } else if (QFileInfo::exists(mapProductImagePath(m_picPaths[i]))) {
            const QPixmap pix(mapProductImagePath(m_picPaths[i]));
            if (!pix.isNull()) imgPic[i]->setPixmap(pix.scaled(imgPic[i]->size(), Qt::KeepAspectRatio));
        }
    }
}

// Throws when the file can't be read as an image, so a call with a real path needs a try block, as
// in choosePicture. An empty path clears the slot and returns before the load, which is why
// removePicture can call it without one.
void FrmProd_save::setPicture(int slot, const QString& path) {
    m_picPaths[slot] = path;
    if (path.isEmpty()) {
        imgPic[slot]->clear();
        return;
    }
    const QPixmap pix(path);
    if (pix.isNull()) throw std::runtime_error("not a picture");
    imgPic[slot]->setPixmap(pix.scaled(imgPic[slot]->size(), Qt::KeepAspectRatio));
}

// m_color keeps the plain number, which is also what currentValues saves. Only the button's style
// sheet needs the #rrggbb form that name() gives.
void FrmProd_save::setColour(int colour) {
    m_color = colour;
    btnColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(colorFromBgr(colour).name()));
}

void FrmProd_save::choosePicture(int slot) {
    const QString path =
        chooseFile(this, QStringLiteral("상품 이미지(그림) 선택"), mapProductImagePath(m_picPaths[slot]),
                   QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
    if (path.isEmpty()) return;
    const QString tooLong = pathTooLongText(path, ProductFileKind::Picture);
    if (!tooLong.isEmpty()) {
        msgInfo(tooLong);
        return;
    }
    // The folder warning is only advice: the user reads it and the choice goes on. The length
    // checks before and after it do stop the choice.
    const QString warning = programFolderWarning(path, ProductFileKind::Picture);
    if (!warning.isEmpty()) msgInfo(warning);
    QString kept = path;
    try {
        kept = sharePicture(path);
    } catch (const std::exception& e) {
        showTrappedError(0, QString::fromUtf8(e.what()), QStringLiteral("btnPic_Click"), objectName());
        return;
    }
    // sharePicture may hand back another path than the one chosen, and that second path is the one
    // stored, so its length is checked again.
    const QString tooLongCopy = pathTooLongText(kept, ProductFileKind::Picture);
    if (!tooLongCopy.isEmpty()) {
        msgInfo(tooLongCopy);
        return;
    }
    try {
        setPicture(slot, kept);
    } catch (const std::exception& e) {
        showTrappedError(0, QString::fromUtf8(e.what()), QStringLiteral("btnPic_Click"), objectName());
    }
}

// Only the slot is emptied. The image file stays on disk, and the stored record keeps its picture
// until the window is saved.
void FrmProd_save::removePicture(int slot) {
    if (m_picPaths[slot].isEmpty()) {
        msgInfo(QStringLiteral("지정된 이미지가 없습니다."));
        return;
    }
    if (msgAsk(QStringLiteral(
                   "상품 이미지를 제거하시겠습니까?\r\n\r\n※이미지 원본파일이 삭제되지는 않으며, 언제든지 "
                   "재지정 가능합니다."),
               QStringLiteral("상품이미지 제거"), true) != MsgYes)
        return;
    setPicture(slot, QString());
}

// An empty slot acts as a shortcut to the file chooser.
void FrmProd_save::showPicture(int slot) {
    const QPixmap pix = imgPic[slot]->pixmap();
    if (pix.isNull()) {
        choosePicture(slot);
        return;
    }
    FrmImageZoom zoom(this);
    const QPixmap full(mapProductImagePath(m_picPaths[slot]));
    // The preview was scaled down to the label, so the file is read again for the zoom. If that
    // load gives nothing, the preview is shown instead.
    zoom.setPicture(full.isNull() ? pix : full);
    showModalOver(&zoom, this);
}

// The attachment has no member of its own: the text of its field is the value that openAttachment
// opens and currentValues saves.
void FrmProd_save::chooseAttachment() {
    const QString path =
        chooseFile(this, QStringLiteral("상품 첨부파일 선택"),
                   mapProductImagePath(field(Field::AttachedFile)->text()), QStringLiteral(" "));
    if (path.isEmpty()) return;
    const QString tooLong = pathTooLongText(path, ProductFileKind::Attachment);
    if (!tooLong.isEmpty()) {
        msgInfo(tooLong);
        return;
    }
    const QString warning = programFolderWarning(path, ProductFileKind::Attachment);
    if (!warning.isEmpty()) msgInfo(warning);
    field(Field::AttachedFile)->setText(path);
}

void FrmProd_save::openAttachment() { openAttachedFile(field(Field::AttachedFile)->text(), openFile); }

void FrmProd_save::chooseColor() {
    const int c = chooseColour(this, QStringLiteral("상품색상 선택"), m_color);
    // A negative result means no colour was chosen. The test must include 0, which is a valid
    // colour number.
    if (c >= 0) setColour(c);
}

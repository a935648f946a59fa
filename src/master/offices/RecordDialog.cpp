/*
 * Drives the steps around a record's boxes, while the derived class supplies saving, loading and
 * clearing. Both check boxes must exist and setBoxes must have run before wireSharedRules,
 * restoreAutoCode or SetFormMode, because these dereference the pointers. In edit mode the
 * disabled automatic-code box is what keeps onAutoCode from touching the code.
 */
#include "master/offices/RecordDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "controls/windows/FindDriver.h"

RecordDialog::RecordDialog(const FormSpec& spec, const QString& captionStem, QWidget* parent)
    : FormDialog(spec, parent), m_captionStem(captionStem) {}

void RecordDialog::SetFormMode(int mode, QWidget* opener, const QString& param, const QVariantMap& extra) {
    // A null opener leaves the one from an earlier call in place.
    if (opener) m_opener = opener;
    if (mode == 1) {
        m_mode = 1;
        setWindowTitle(m_captionStem + QStringLiteral(" - 『신규입력』"));
        if (!param.isEmpty()) m_boxes.name->setText(param);
    } else if (mode == 2) {
        m_mode = 2;
        setWindowTitle(m_captionStem + QStringLiteral(" - 『수정』"));
        m_boxes.code->setLocked(true);
        setTabStop(m_boxes.code, false);
        chkAutoCode->setEnabled(false);
        displayRecord(param);
    }
    // Either key shows the box, even "continueAdd" with the value false; "showContinue" alone
    // shows it unticked.
    if (extra.contains(QStringLiteral("continueAdd")) ||
        extra.value(QStringLiteral("showContinue")).toBool()) {
        chkContinueAdd->show();
        chkContinueAdd->setChecked(extra.value(QStringLiteral("continueAdd")).toBool());
    }
}

QString RecordDialog::autoCodeKey() const { return objectName() + QStringLiteral("_AutoCode"); }

void RecordDialog::restoreAutoCode() {
    {
        // With the signal blocked, the toggled handler does not run. onAutoCode is then called by
        // hand, since it must set up the code box even when the tick did not change.
        const QSignalBlocker quiet(chkAutoCode);
        chkAutoCode->setChecked(getSetting(QStringLiteral("Config"), autoCodeKey(), QStringLiteral("1")) ==
                                QLatin1String("1"));
    }
    onAutoCode(chkAutoCode->isChecked());
}

void RecordDialog::wireSharedRules(QPushButton* btnSave, QPushButton* btnClose, QPushButton* btnZipcode,
                                   HCText* afterZip) {
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnZipcode, &QPushButton::clicked, this, [this] { runZipLookup(); });
    connect(chkAutoCode, &QCheckBox::toggled, this, [this](bool on) {
        // Only a switch made while the dialog is on screen is stored as a setting.
        if (isVisible())
            saveSetting(QStringLiteral("Config"), autoCodeKey(),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
        onAutoCode(on);
    });
    connect(m_boxes.code, &HCText::keyPress, this, [this](int& key) {
        // Enter (13) still passes in edit mode, so the user can move on from the locked box.
        if (m_mode == 2 && key != 13) {
            key = 0;
            msgInfo(QStringLiteral("코드는 수정할 수 없습니다."));
        }
    });
    connect(m_boxes.zip, &HCText::change, this, [this] { m_boxes.address->setText(QString()); });
    connect(m_boxes.zip, &HCText::keyPress, this, [this, afterZip](int& key) {
        if (key != 13) return;
        key = 0;
        zipEntered(afterZip);
    });
}

void RecordDialog::onAutoCode(bool ticked) {
    // SetFormMode disables the switch in edit mode; without this return a ticked setting would
    // empty the code of the record being edited.
    if (!chkAutoCode->isEnabled()) return;
    HCText* code = m_boxes.code;
    code->setLocked(ticked);
    setTabStop(code, !ticked);
    if (ticked)
        code->setText(QString());
    else if (isVisible())
        code->txtBox()->setFocus();
}

void RecordDialog::zipEntered(HCText* next) {
    if (m_boxes.address->text().isEmpty() && !m_boxes.zip->text().isEmpty())
        runZipLookup();
    else
        focusBox(next);
}

void RecordDialog::runZipLookup() {
    QString post, address;
    if (searchZipcode(m_boxes.zip->text(), post, address)) {
        // The postal code goes in before the address: a change signal from its box empties the
        // address, so the reverse order could lose the address just found.
        m_boxes.zip->setText(post);
        m_boxes.address->setText(address);
        focusBox(m_boxes.detail);
    } else {
        focusBox(m_boxes.zip);
    }
}

void RecordDialog::afterSave() {
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    // A tick counts only while the box is shown; a hidden one closes the dialog.
    if (chkContinueAdd->isVisible() && chkContinueAdd->isChecked())
        clearFields();
    else
        close();
}

void RecordDialog::setTabStop(HCText* t, bool on) {
    // ClickFocus takes the box out of the Tab order but still lets a mouse click enter it.
    t->txtBox()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void RecordDialog::focusBox(HCText* t) { t->txtBox()->setFocus(); }

#pragma once
// The add and edit dialog the office and user lists share: the mode and its caption, the
// automatic code switch (remembered per PC), the postal-code lookup and the end of a save. The
// opener loads it, calls SetFormMode, shows it modally and reads AddedRec.
#include <QPointer>

#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"

class HCText;
class QCheckBox;
class QPushButton;

class RecordDialog : public FormDialog, public AddRecordForm {
    Q_OBJECT
public:
    // mode 1 new (param: a name to prefill), 2 edit (param: the code). extra: "showContinue"
    // shows "계속 등록하기(&N)", "continueAdd" shows and ticks it.
    void SetFormMode(int mode, QWidget* opener, const QString& param,
                     const QVariantMap& extra = QVariantMap()) override;
    // The code, U+0000 and the name of the last record added; "" until one is.
    QString AddedRec() const override { return m_addedRec; }
    int Mode() const { return m_mode; }
    // The save button's steps; true when the record was saved.
    virtual bool saveRecord() = 0;

    QCheckBox* chkAutoCode = nullptr;
    QCheckBox* chkContinueAdd = nullptr;

protected:
    // captionStem: "사업장(지점)" gives "사업장(지점) - 『신규입력』" and "... - 『수정』".
    RecordDialog(const FormSpec& spec, const QString& captionStem, QWidget* parent);

    // The boxes the shared steps use; the derived layout sets them.
    struct Boxes {
        HCText* code = nullptr;
        HCText* name = nullptr;
        HCText* zip = nullptr;
        HCText* address = nullptr;
        HCText* detail = nullptr;
    };
    void setBoxes(const Boxes& b) { m_boxes = b; }

    // Shows the stored record of the code (edit mode).
    virtual void displayRecord(const QString& code) = 0;
    // Empties the boxes for the next record.
    virtual void clearFields() = 0;

    // F2 and the save button save, the close button closes; the automatic code switch, the code
    // box refusing typing in edit mode, the postal code (a change empties the address, Enter
    // looks it up or moves to afterZip) and its lookup button.
    void wireSharedRules(QPushButton* btnSave, QPushButton* btnClose, QPushButton* btnZipcode,
                         HCText* afterZip);
    // The switch from its setting (without writing it back).
    void restoreAutoCode();
    void onAutoCode(bool ticked);
    // Enter in the postal-code box: the lookup when there is a code and no address yet, else
    // the focus to next.
    void zipEntered(HCText* next);
    void runZipLookup();
    // After a save: the notice, then the boxes emptied ("계속 등록하기") or the dialog closed.
    void afterSave();

    static void setTabStop(HCText* t, bool on);
    static void focusBox(HCText* t);

    int m_mode = 0;
    QPointer<QWidget> m_opener;
    QString m_addedRec;

private:
    QString autoCodeKey() const;
    QString m_captionStem;
    Boxes m_boxes;
};

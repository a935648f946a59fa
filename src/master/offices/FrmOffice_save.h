#pragma once
// "사업장(지점) 추가, 수정": adds an office or edits one. The opener loads it, calls
// SetFormMode, shows it modally and reads AddedRec. Every save is announced through
// officeSaved (the saved record and the mode: 1 added, 2 edited) and the record notices.
#include <QPointer>
#include <array>

#include "controls/FormFrame.h"
#include "master/offices/OfficeRecord.h"
#include "services/PickerProtocol.h"

class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;

// The text boxes, by the numbers the window has always given them.
enum class OfficeField {
    Code = 0, Name = 1, Ceo = 2, Tel1 = 3, Fax = 4, Hp = 5, RegNo = 6, Status = 7, Item = 8, Tel2 = 9,
    Zip = 10, Addr1 = 11, Addr2 = 12, Bigo = 13, Email = 14, EtaxCharge = 15, EtaxHp = 16, EtaxEmail = 17,
    SubNo = 18, Count = 19
};

class FrmOffice_save : public FormDialog, public AddRecordForm {
    Q_OBJECT
public:
    explicit FrmOffice_save(QWidget* parent = nullptr);

    // mode 1 new (param: a name to prefill), 2 edit (param: the code). extra: "showContinue"
    // shows "계속 등록하기(&N)", "continueAdd" shows and ticks it.
    void SetFormMode(int mode, QWidget* opener, const QString& param,
                     const QVariantMap& extra = QVariantMap()) override;
    // The code, U+0000 and the name of the last office added; "" until one is.
    QString AddedRec() const override { return m_addedRec; }
    int Mode() const { return m_mode; }

    OfficeRecord toRecord() const;
    void fromRecord(const OfficeRecord& r);
    // The save button's steps; true when the office was saved.
    bool saveRecord();

    HCText* field(OfficeField f) const { return htField[size_t(f)]; }

    std::array<HCText*, size_t(OfficeField::Count)> htField{};
    QComboBox* cboGroup = nullptr;
    QCheckBox* chkAutoCode = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QPushButton* btnZipcode = nullptr;
    QPushButton* btnGroup = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void officeSaved(const OfficeRecord& saved, int mode);

private:
    void buildLayout();
    void wireRules();
    void fillGroups();
    void DispRec(int code);
    void clearFields();
    void onAutoCode(bool ticked);
    bool onCodeLeft();
    bool onRegNoLeft();
    void onZipEnter();
    void runZipLookup();
    void focusField(OfficeField f);

    int m_mode = 0;
    QPointer<QWidget> m_opener;
    QString m_addedRec;
};

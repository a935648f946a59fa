#pragma once
// "사업장(지점) 추가, 수정": adds an office or edits one. Every save is announced through
// officeSaved (the saved record and the mode: 1 added, 2 edited) and the record notices.
#include <array>

#include "master/offices/OfficeRecord.h"
#include "master/offices/RecordDialog.h"

class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;

// The text boxes, by the numbers the window has always given them.
enum class OfficeField {
    Code = 0,
    Name = 1,
    Ceo = 2,
    Tel1 = 3,
    Fax = 4,
    Hp = 5,
    RegNo = 6,
    Status = 7,
    Item = 8,
    Tel2 = 9,
    Zip = 10,
    Addr1 = 11,
    Addr2 = 12,
    Bigo = 13,
    Email = 14,
    EtaxCharge = 15,
    EtaxHp = 16,
    EtaxEmail = 17,
    SubNo = 18,
    Count = 19
};

class FrmOffice_save : public RecordDialog {
    Q_OBJECT
public:
    explicit FrmOffice_save(QWidget* parent = nullptr);

    OfficeRecord toRecord() const;
    void fromRecord(const OfficeRecord& r);
    // The save button's steps; true when the office was saved.
    bool saveRecord() override;

    HCText* field(OfficeField f) const { return htField[size_t(f)]; }

    std::array<HCText*, size_t(OfficeField::Count)> htField{};
    QComboBox* cboGroup = nullptr;
    QPushButton* btnZipcode = nullptr;
    QPushButton* btnGroup = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void officeSaved(const OfficeRecord& saved, int mode);

protected:
    void displayRecord(const QString& code) override;
    void clearFields() override;

private:
    void buildLayout();
    void wireRules();
    void fillGroups();
    void DispRec(int code);
    bool onCodeLeft();
    bool onRegNoLeft();
    void focusField(OfficeField f);
};

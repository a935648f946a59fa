#pragma once
// "사용자 추가, 수정": adds a user (the administrator only) or edits one (others: only their own
// mobile phone, password and PDA flag). Every save is announced through userSaved and the
// notices.
// A typed password is stored protected; the stored one is never shown.
#include <array>

#include "master/offices/RecordDialog.h"
#include "master/offices/UserRecord.h"

class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;

enum class UserField {
    Code = 0,
    LoginId = 1,
    Name = 2,
    Tel = 3,
    Hp = 5,
    Serial = 6,
    Password = 7,
    Zip = 10,
    Addr1 = 11,
    Addr2 = 12,
    Bigo = 13,
    Count = 14
};

class FrmLUser_save : public RecordDialog {
    Q_OBJECT
public:
    explicit FrmLUser_save(QWidget* parent = nullptr);

    UserRecord toRecord() const;
    void fromRecord(const UserRecord& r);
    bool saveRecord() override;

    HCText* field(UserField f) const { return htField[size_t(f)]; }

    std::array<HCText*, size_t(UserField::Count)> htField{};
    QComboBox* cmbBPlace = nullptr;
    QComboBox* hcmbSHouse = nullptr;
    QCheckBox* chkPDA = nullptr;
    QCheckBox* chkHidden = nullptr;
    QPushButton* btnZipcode = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void userSaved(const UserRecord& saved, int mode);

protected:
    void displayRecord(const QString& code) override { DispRec(code); }
    void clearFields() override;

private:
    void buildLayout();
    void wireRules();
    void fillCombos();
    void DispRec(const QString& code);
    void RestrictFields();
    void onCodeLeft();
    void focusField(UserField f);
};

#pragma once
// "사용자 추가, 수정": adds a user (the administrator only) or edits one (others: only their own
// mobile phone, password and PDA flag). The opener loads it, calls SetFormMode, shows it
// modally and reads AddedRec; every save is announced through userSaved and the notices.
// A typed password is stored protected; the stored one is never shown.
#include <QPointer>
#include <array>

#include "controls/FormFrame.h"
#include "master/offices/UserRecord.h"
#include "services/PickerProtocol.h"

class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;

enum class UserField {
    Code = 0, LoginId = 1, Name = 2, Tel = 3, Hp = 5, Serial = 6, Password = 7, Zip = 10, Addr1 = 11, Addr2 = 12,
    Bigo = 13, Count = 14
};

class FrmLUser_save : public FormDialog, public AddRecordForm {
    Q_OBJECT
public:
    explicit FrmLUser_save(QWidget* parent = nullptr);

    // mode 1 new (param: a name to prefill), 2 edit (param: the code). extra: "showContinue",
    // "continueAdd" as for the other dialogs.
    void SetFormMode(int mode, QWidget* opener, const QString& param,
                     const QVariantMap& extra = QVariantMap()) override;
    QString AddedRec() const override { return m_addedRec; }

    UserRecord toRecord() const;
    void fromRecord(const UserRecord& r);
    bool saveRecord();

    HCText* field(UserField f) const { return htField[size_t(f)]; }

    std::array<HCText*, size_t(UserField::Count)> htField{};
    QComboBox* cmbBPlace = nullptr;
    QComboBox* hcmbSHouse = nullptr;
    QCheckBox* chkAutoCode = nullptr;
    QCheckBox* chkPDA = nullptr;
    QCheckBox* chkHidden = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QPushButton* btnZipcode = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void userSaved(const UserRecord& saved, int mode);

private:
    void buildLayout();
    void wireRules();
    void fillCombos();
    void DispRec(const QString& code);
    void RestrictFields();
    void clearFields();
    void onAutoCode(bool ticked);
    void onCodeLeft();
    void runZipLookup();
    void focusField(UserField f);

    int m_mode = 0;
    QPointer<QWidget> m_opener;
    QString m_addedRec;
};

#pragma once
// "거래처 추가, 수정": registers a new customer or changes one. The opener loads it, calls
// SetFormMode, shows it modally, reads AddedRec and deletes it. Every save is announced through
// customerSaved (the saved record and the mode: 1 added, 2 edited) and the record-change notices.
#include <QDialog>
#include <QPointer>
#include <array>

#include "controls/windows/PickerProtocol.h"
#include "master/customers/CustomerOptions.h"
#include "master/customers/CustomerRecord.h"

class FrmCust_addTel;
class HCCombo;
class HCDate;
class HCText;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class ucFindBox;

// The text boxes, by the numbers the window has always given them.
enum class CustField {
    Code = 0,
    Name = 1,
    Ceo = 2,
    Tel = 3,
    Fax = 4,
    Hp = 5,
    RegNo = 6,
    Status = 7,
    Item = 8,
    SaleDc = 9,
    Zip = 10,
    Addr1 = 11,
    Addr2 = 12,
    Bigo = 13,
    Limit = 14,
    BaseBuy = 15,
    Alias = 16,
    CurBuy = 17,
    BaseSale = 18,
    LoginId = 19,
    CurSale = 20,
    LoginPwd = 21,
    EndRate = 22,
    Email = 23,
    BillDay = 24,
    Code2 = 25,
    EtaxCharge = 26,
    EtaxHp = 27,
    EtaxEmail = 28,
    Count = 29
};

class FrmCust_save : public QDialog, public AddRecordForm {
    Q_OBJECT
public:
    explicit FrmCust_save(QWidget* parent = nullptr);
    ~FrmCust_save() override;

    // mode 1 new (param: a firm name to prefill), 2 edit (param: the code). extra:
    // "customerType" the kind of a new customer, "outsourcing" ticks "외주 거래처",
    // "showContinue" shows "계속 등록하기(&N)", "continueAdd" shows and ticks it.
    void SetFormMode(int mode, QWidget* opener, const QString& param,
                     const QVariantMap& extra = QVariantMap()) override;
    // The code, U+0000 and the firm name of the last customer added; "" until one is.
    QString AddedRec() const override { return m_addedRec; }
    int Mode() const { return m_mode; }

    // The record as the boxes hold it, and the boxes from a record.
    CustomerRecord toRecord() const;
    void fromRecord(const CustomerRecord& r);
    // The save button's steps; true when the customer was saved.
    bool saveRecord();

    HCText* field(CustField f) const { return htField[size_t(f)]; }

    std::array<HCText*, size_t(CustField::Count)> htField{};
    HCCombo* cmbField = nullptr;  // kind
    QComboBox* cmbVATType = nullptr;
    HCCombo* cmbBPlace = nullptr;  // office
    HCDate* hdField[2] = {};       // opening and closing date
    QComboBox* cmbMultyBonus = nullptr;
    QComboBox* cmbMiSu = nullptr;
    QComboBox* cmbMultyPrice = nullptr;
    QComboBox* cboGroup = nullptr;
    QComboBox* cmbBBook = nullptr;
    QComboBox* cmbWhatCode = nullptr;
    ucFindBox* fbUser = nullptr;
    QCheckBox* chkAutoCode = nullptr;
    QCheckBox* chkSkipCode = nullptr;
    QCheckBox* chkPrnBillPriceEdit = nullptr;
    QCheckBox* chkCustShare = nullptr;
    QCheckBox* chkHidden = nullptr;
    QCheckBox* chkSaleStop = nullptr;
    QCheckBox* chkFreeLimit = nullptr;
    QCheckBox* chkOutMake = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QPlainTextEdit* txtBigo = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QToolButton*, 14> bntHelpmark{};
    QPushButton* btnTelAdd = nullptr;
    QPushButton* btnZipcode = nullptr;
    QToolButton* btnMemo = nullptr;
    QPushButton* btnAccount = nullptr;  // the bank-book cover
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;
    FrmCust_addTel* addTel = nullptr;

signals:
    void customerSaved(const CustomerRecord& saved, int mode);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // FrmCust_saveLayout.cpp
    void buildLayout();
    QLabel* label(int index, const QString& text);
    // FrmCust_save.cpp
    void loadForm();
    void fillCombos();
    void DispRec(const QString& code);
    void ClearRec();
    void firstActivation();
    // FrmCust_saveRules.cpp
    void wireRules();
    void applyKindRules();
    void onAutoCode(bool ticked);
    void onSkipCode(bool ticked);
    void onCodeKey();
    bool onCodeLeft();
    void onNameLeft();
    bool onRegNoLeft();
    void onZipEnter();
    void runZipLookup();
    void showHelp(int index);
    void showExtraPhones();
    void printCover();
    void ShowMemoBox(bool shown);
    void focusField(CustField f);

    CustomerOptions m_options;
    int m_mode = 0;
    QPointer<QWidget> m_opener;
    QString m_addedRec;
    CustomerRecord m_loaded;   // what the boxes do not show comes back from here
    QString m_completePrefix;  // the typed code whose tail the save draws, "" for none
    bool m_firstActivation = true;
    bool m_loading = true;
    int m_fullHeight = 0;
    std::array<QLabel*, 30> pnlLabel{};
};

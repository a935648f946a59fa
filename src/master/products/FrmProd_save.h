#pragma once
// "품목 추가, 수정": adds a new product, edits one or copies one into a new product. The opener
// loads it, calls SetFormMode, shows it modally, reads AddedRec and deletes it. Every save goes
// through the product store, which announces it; the lists refresh from the stored product.
#include <QPointer>
#include <array>
#include <functional>

#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"
#include "master/products/ProductRecord.h"
#include "master/products/ProductStore.h"

class HCCombo;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class ucFindBox;
class FrmProd_save : public FormDialog, public AddRecordForm {
    Q_OBJECT
public:
    explicit FrmProd_save(QWidget* parent = nullptr);
    ~FrmProd_save() override;

    // mode 1 new (param: the name), 2 edit, 3 copy (param: the product code). extra:
    // "classCode" the class of a new product; "showContinue" true shows "계속 등록하기(&N)",
    // "continueAdd" true shows and ticks it.
    void SetFormMode(int mode, QWidget* opener, const QString& param,
                     const QVariantMap& extra = QVariantMap()) override;
    QString AddedRec() const override { return m_addedRec; }
    int Mode() const { return m_mode; }
    // The label record of the last barcode-print save.
    QString barcodeLabel() const { return m_barcodeLabel; }

    // The values in the fields, as the save would store them.
    ProductRecord currentValues() const;
    QString classCode() const;
    QString classText() const;

    // The text fields. The values are the indexes of htField, which the layout file and the
    // tests know by name ("htField(4)"); the five extra barcodes follow MoreBarcode.
    enum class Field : int {
        Code = 0,
        Barcode = 1,
        Name = 2,
        Size = 3,
        BuyPrice = 4,
        SalePrice = 5,
        Maker = 6,
        SafeQty = 7,
        Code2 = 8,
        Memo = 9,
        PackQty = 10,
        MoreBarcode = 11,
        BasePrice = 16,
        BuyPricePct = 17,
        SalePricePct = 18,
        SafeQtyMax = 19,
        BuyRate = 20,
        ColorText = 21,
        SellingPrice = 22,
        AttachedFile = 23,
    };
    static constexpr int FieldCount = 24;
    static constexpr int MoreBarcodeCount = 5;
    HCText* field(Field f) const { return htField[size_t(f)]; }
    HCText* moreBarcode(int i) const { return htField[size_t(Field::MoreBarcode) + size_t(i)]; }

    // Controls, named as the openers and the tests know them.
    HCCombo* cmbField = nullptr;
    std::array<HCText*, FieldCount> htField{};
    std::array<QCheckBox*, 2> chkAutoCode{};  // 0 code, 1 barcode
    std::array<QCheckBox*, 4> chkSkipCode{};  // 0 barcode, 1 management code, 2 memo, 3 supplier
    QCheckBox* chkBCodeChkDGT = nullptr;
    QComboBox* cmbVatType = nullptr;
    QComboBox* cmbUnit = nullptr;
    QComboBox* cmbLoadPlace = nullptr;
    QComboBox* cboQlty = nullptr;
    ucFindBox* fbCust = nullptr;  // main supplier
    ucFindBox* fbUser = nullptr;  // person in charge
    QCheckBox* chkHidden = nullptr;
    QCheckBox* chkNoInvn = nullptr;
    QCheckBox* chkOnLineHide = nullptr;
    QCheckBox* chkKeepData = nullptr;
    QCheckBox* chkHidePrice = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QCheckBox* chkAllOffice = nullptr;
    std::array<QRadioButton*, 2> optIME{};
    std::array<QLabel*, 6> imgPic{};
    std::array<QPushButton*, 6> btnPic{};
    std::array<QPushButton*, 6> btnPicDel{};
    std::array<QToolButton*, 9> bntHelpmark{};
    std::array<QToolButton*, 3> btSPChars{};
    QPushButton* btnColor = nullptr;
    QPushButton* btnAddBarcode = nullptr;
    QPushButton* btnAddFileSet = nullptr;
    QPushButton* btnAddFileOpen = nullptr;
    QPushButton* btnQlty = nullptr;
    QPushButton* btnBasePrice = nullptr;
    QPushButton* btnBCodePrn = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblSalePrice = nullptr;
    QLabel* lblBuyPrice = nullptr;
    QLabel* lblCode2 = nullptr;
    QLabel* lblNorm = nullptr;

    // Picture paths of the six slots and the colour (red + 256 green + 65536 blue).
    QString picturePath(int slot) const { return m_picPaths[slot]; }
    int colour() const { return m_color; }

    // The file, colour and open actions (tests replace them).
    std::function<QString(QWidget*, const QString& title, const QString& file, const QString& filter)>
        chooseFile;
    std::function<int(QWidget*, const QString& title, int colour)> chooseColour;
    bool (*openFile)(const QString&) = nullptr;

    // The save button's steps; true when the product was saved.
    bool saveRecord();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildLayout();
    void loadForm();
    void wireOptions();
    void applyBusinessType();
    void setupBarcodeControls();
    void ClearEntryFields();
    void DispRec(const QString& code);
    void LoadProdImg();
    bool RecSave();

    void onAutoCode(bool ticked);
    void onAutoBarcode(bool ticked);
    void onSkip(int index, bool ticked);
    void onFieldKey(Field f, int& key);
    void onFieldLeft(Field f);
    void onHidePrice(bool ticked);
    void onLoadPlaceLeft();
    void onBarcodePrint();
    void choosePicture(int slot);
    void removePicture(int slot);
    void showPicture(int slot);
    void chooseAttachment();
    void openAttachment();
    void chooseColor();
    void setColour(int colour);
    void setPicture(int slot, const QString& path);
    void focusControl(QWidget* w);
    bool visibleNow() const { return isVisible(); }

    int m_mode = 0;
    QString m_addedRec;
    QString m_barcodeLabel;
    bool m_barCodePrint = false;
    bool m_loading = true;
    QString m_defaultUnit;
    QString m_loadPlaceAtFocus;
    ProductSaveContext m_ctx;
    int m_loadedKind = 1;
    int m_loadedQcode = 1;
    std::array<QString, 6> m_picPaths;
    int m_color = 16777215;
    QString m_baseCaption;
};

#pragma once
// "상품 관리": the product list window. The small classes of one medium class on the left
// (added, renamed and deleted in place), the products of the chosen class on the right; add,
// edit and copy open the product window; every product saved anywhere comes back through the
// record-change notices into SyncUpdateProd.
#include <array>

#include "common/RecordNotices.h"
#include "controls/FormFrame.h"
#include "master/products/ProductGrid.h"

class HCCombo;
class HCLimit;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmProd_admin : public FormWindow {
    Q_OBJECT
public:
    explicit FrmProd_admin(QWidget* parent = nullptr);
    ~FrmProd_admin() override;

    // Product grid columns
    enum PCol {
        PClassCode = 1,
        PClassName,
        PCode,
        PCode2,
        PBarcode,
        PName,
        PNorm,
        PUnit,
        PPackQnt,
        PColor,
        PSalePrice,
        PBuyPrice,
        PMargin,
        PSafeQnt,
        PSafeQntMax,
        PLoadPlace,
        PMemo,
        PVat,
        PVatValue,
        PPic1,
        PPic6 = PPic1 + 5,
        PStockKind,
        POnlineHidden,
        PColCount = POnlineHidden
    };
    // Class grid columns
    enum CCol { CPath = 1, CName, CListView, CCode, CColCount = CCode };

    // A product saved (added or copied, edited): its row is brought up to date from the stored
    // product, appended when added, removed when it left the shown class.
    void SyncUpdateProd(const RecordChange& change);
    // The same with the stored product already read.
    void syncRow(const ProductRow& p, ChangeMode mode, bool bProdSet);

    // Reloads the class grid; reloads the products of the active class.
    void DispClassList();
    void DispProdList(const QString& classCode);
    // The class code of a class row (-2 = the active row), "" when none.
    QString GetClassCode(int row) const;
    // The product code of a product row (-2 = the active row), "" when none.
    QString GetProdCode(int row) const;

    QFrame* pnlTop = nullptr;
    QFrame* pnlBottom = nullptr;
    QCheckBox* chkHidePrice = nullptr;
    QCheckBox* chkShowHidden = nullptr;
    QLabel* lblRecCount[2] = {};
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    HCLimit* hclimit = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QPushButton* btnProdSetSave = nullptr;
    QPushButton* btnDataImp = nullptr;
    QPushButton* btnBaseInvn = nullptr;
    QLineEdit* txtBasicUnit = nullptr;
    QPushButton* btnShopManage = nullptr;
    // The find fields over the list, indexes of htField.
    enum class Filter : int { Size = 0, Name = 1, Memo = 2 };
    HCText* htField[3] = {};
    HCText* filterField(Filter f) const { return htField[int(f)]; }
    SpreadGrid* spCList = nullptr;
    HCCombo* hcClass[2] = {};
    SpreadGrid* spPList = nullptr;
    QComboBox* cmbYear = nullptr;
    QCheckBox* chkAllPList = nullptr;
    QCheckBox* ChkAll = nullptr;
    HCText* htName = nullptr;
    QComboBox* cmbFindOP = nullptr;
    QComboBox* cmbFindKey = nullptr;
    QPushButton* btnPQuery = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnProdDel = nullptr;
    QPushButton* btnRecCopy = nullptr;
    QPushButton* btnCRefresh = nullptr;
    QPushButton* btnPClsDel = nullptr;

private:
    bool m_classesRead = false;  // the class list holds what the books have
    void buildControls();
    void setSpreadDesign();
    void initControls();
    void fillFindKey();
    void fillClassCombos();
    void refillMediumCombo();
    QString classPathPrefix() const;
    void dispRecCount(bool all, const QString& classCode);
    void addClassBlankRow();
    void onClassEditMode(int col, int row, int mode, bool changed);
    void deleteClass();
    void onAllClassesToggled(bool on);
    void onHidePriceToggled(bool on);
    void query();
    void printList();
    void exportList();

    void recAdd();
    void procRecEditOrCopy(int mode);
    void prodDelete();
    void openBaseInvn();
    void openDataImport();
    void openSaveWindow(int mode, const QString& classCode, const QString& param, bool continueAdd,
                        QWidget* anchor);

    QString m_oldClassText;
};

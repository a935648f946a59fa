#pragma once
// "상품 검색": the product picker of slips, estimates and the product find boxes.
#include <QDialog>
#include <array>

#include "common/RecordNotices.h"
#include "controls/windows/PickerProtocol.h"
#include "master/products/ProductAnswer.h"
#include "master/products/ProductGrid.h"
#include "master/products/ProductPickerGrid.h"
#include "master/products/ProductPickerQuery.h"

class FrmFindFldList;
class HCCombo;
class HCLimit;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class SpreadGrid;

class FrmProd_sel : public QDialog, public FindPicker {
    Q_OBJECT
public:
    explicit FrmProd_sel(QWidget* parent = nullptr);
    ~FrmProd_sel() override;

    int FindRecords(const QString& sFWord, const QString& param = QString()) override;
    QString Result() const override { return m_result; }
    // A product saved (added or copied, edited), told by the record-change notices: its row is
    // brought up to date from the stored product.
    void SyncUpdateProd(const RecordChange& change);
    void Refresh_SheetP(const QString& classCode);
    // The same with the stored product already read.
    void applySavedProduct(const ProductRow& p, ChangeMode mode, bool bProdSet);

    // The remembered choices of the picker live for the whole run; tests start afresh.
    static void resetRemembered();

    HCLimit* hclimit = nullptr;
    // The find fields over the list, indexes of htField.
    enum class Filter : int { Size = 0, Name = 1, Memo = 2, LoadPlace = 3 };
    std::array<HCText*, 4> htField{};
    HCText* filterField(Filter f) const { return htField[size_t(f)]; }
    QCheckBox* chkHideImage = nullptr;
    QCheckBox* chkHidePrice = nullptr;
    QCheckBox* chkSetOnly = nullptr;
    QPushButton* btnClose = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QComboBox* cmbCodeType = nullptr;
    QCheckBox* chkAllPList = nullptr;
    QComboBox* cmbYear = nullptr;
    HCText* txtinput = nullptr;
    QPushButton* btnShowFindFld = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnRecCopy = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    std::array<HCCombo*, 2> hcClass{};
    SpreadGrid* spCList = nullptr;
    SpreadGrid* spPList = nullptr;
    QWidget* pnlPicture = nullptr;
    std::array<QLabel*, 6> imgPic{};
    FrmFindFldList* findFields = nullptr;

    bool multiSelect() const { return m_params.multiSelect; }
    const PickerSearchParams& searchParams() const { return m_params; }
    const PickerFilterSwitches& filterSwitches() const { return m_filters; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildControls();
    void loadForm();
    void setUpGrids();
    void addSearchFields();
    void fillClassLevel(int box, int level, const QString& prefix);
    ProductPickerFilter currentFilter(const QString& classCode) const;

    void refreshSheetC();
    QString getClassCode(int row) const;
    void markPreProduct(const QString& word);
    void markPrePrice();
    void loadProdImg(int row);
    void splitBoxQtyOfRow(int row);
    QString makeResultRec(int row);
    void procRecEditOrCopy(int mode);

    void select();
    void addProduct();
    void refreshActiveClass();
    void setAllClasses(bool on);
    void searchEntered();
    void onCheckClicked(int row);
    void onQtyEdited(int col, int row);
    void setRowChecked(int row, bool on);
    void zoomPicture(int index);
    void applyCodeKind();
    void applyHidePrice(bool hide);
    void applyHideImage(bool hide);

    QString m_result;
    PickerSearchParams m_params;
    PickerFilterSwitches m_filters;
    bool m_marksOn = false, m_marksAll = false, m_priceChangeOn = false;
    bool m_stockPerStorehouse = false;
    bool m_basePrices = false;
    QString m_caption;
    QWidget* m_classPanel = nullptr;
};

// Registers FrmProd_sel with the window registry.
void registerProductPicker();

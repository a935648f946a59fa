#pragma once
// "기초재고 관리": the opening stock of the user's office in one storehouse, typed product by
// product into the grid; the current stock follows every quantity change.
#include <QWidget>

class HCCombo;
class HCLimit;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpreadGrid;

class FrmInvnBase_spr : public QWidget {
    Q_OBJECT
public:
    explicit FrmInvnBase_spr(QWidget* parent = nullptr);
    ~FrmInvnBase_spr() override;

    // Grid columns
    enum Col {
        ColCode = 1,
        ColCode2,
        ColBarcode,
        ColName,
        ColNorm,
        ColMemo,
        ColQty,
        ColPrice,
        ColCurQty,
        ColBaseCode,
        ColRealCode,
        ColCount = ColRealCode
    };

    QCheckBox* chkShowCurInvn = nullptr;  // "현재고 보기"
    QCheckBox* chkEditLock = nullptr;     // "수정시 묻기"
    QLabel* lblCount = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    HCLimit* hclimit = nullptr;
    HCCombo* hcmbPCls = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    HCText* htName = nullptr;
    QComboBox* cmbFindKey = nullptr;
    QComboBox* cmbFindOP = nullptr;
    QPushButton* btnQuery = nullptr;
    SpreadGrid* spList = nullptr;

    // Fills the grid for the chosen class, storehouse and search.
    void refreshOpeningStock();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setupStockGrid();
    void fillSearchKeys();
    void showProductCount();
    void showCurrentStockColumn(bool show);
    void printList();
    void exportList();
    void onEditMode(int col, int row, int mode, bool changed);
    int storehouse() const;

    QString m_oldText;
    double m_oldNumber = 0;
    QRect m_openedGeometry;
    bool m_loaded = false;
};

#pragma once
// "다중인센티브관리": one row per product of the user's office with some of its own fields, editable
// in place, and five columns per incentive level (method, input value, calculated value, rate,
// stored row code). Every cell is stored the moment its edit ends; a new basis price re-derives
// the row's levels.
#include <QString>
#include <vector>

#include "controls/FormFrame.h"
#include "master/products/IncentiveStore.h"

class HCCombo;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmProd_MBonus : public FormWindow {
    Q_OBJECT
public:
    enum Col { CCode = 1, CName, CNorm, CCode2, CBuy, CSale, CBase, CBarcode, CSafe, CUnit, CFirstLevel };
    // Offsets inside a level's five columns.
    static constexpr int LMethod = 0, LInput = 1, LValue = 2, LRate = 3, LRowCode = 4;

    explicit FrmProd_MBonus(QWidget* parent = nullptr);
    ~FrmProd_MBonus() override;

    void DispList();
    // Stores cell (col, row) whose new text is newText; true when it keeps it.
    bool RecSave(int col, int row, const QString& oldText, const QString& newText);
    void CalcLevelValue(int row, int firstCol);
    // The first column of a level, 0 when it has none.
    int GetLevelColumn(int levelCode) const;
    int basisColumn() const { return m_basisCol; }

    // bulk operations
    void batchFill();
    void copyFromBaseOffice();
    void openLevelNames();
    void printList();
    void exportList();

    HCText* htName = nullptr;
    QComboBox* cmbFindKey = nullptr;
    QComboBox* cmbFindOP = nullptr;
    HCCombo* hcClass[3] = {};
    ucFindBox* fbCust = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QPushButton* btnQuery = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkTypeLock = nullptr;
    QCheckBox* chkMPctHide = nullptr;
    QCheckBox* chkMResultHide = nullptr;
    QCheckBox* chkMTypeSimp = nullptr;
    QCheckBox* chkMSelectType = nullptr;
    QComboBox* cmbDefMType = nullptr;
    QComboBox* cmbBasePrice = nullptr;
    QPushButton* btnPriceName = nullptr;
    QPushButton* btnPriceSame = nullptr;
    QPushButton* btnBatch = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

private:
    void buildControls();
    void connectControls();
    void initListGrid();
    void restoreSettings();
    void SetLevelColumns();
    void setLevelColHidden(bool hidden, int offset);
    void setLevelColLocked(bool locked);
    void fillClassCombo(int level, bool firstChosen);
    double basisOf(int row) const;
    void onClassClicked(int level);
    void onEditMode(int col, int row, int mode, bool changed);
    void onBasisChosen(int index);
    bool saveProductCell(int col, int row, const QString& oldText, const QString& newText);
    bool saveLevelCell(int col, int row, const QString& newText);
    int methodOf(int row, int firstCol) const;
    QStringList methodItems() const;
    IncentiveStore store() const;

    std::vector<IncentiveLevel> m_levels;
    int m_basisCol = CBuy;
    QString m_oldText;
    bool m_classGuard = false;
    bool m_basisGuard = false;
};

/*
 * Declares a settings dialog whose widgets are public raw pointers, null until code assigns them,
 * and whose settings are keyed by CommonRow. Private bindings tie a check box, a button set or a
 * list to one row, while a set holds the rows reported as changed. Outside code can read that set
 * through marks() but cannot alter it. The saving step plugs into OptionsDialog by overriding
 * applyMarked.
 */
#pragma once
// "환경설정(공통)": the settings every PC of the database shares. A click marks its group;
// Apply writes the marked groups in order; closing with changes pending asks first.
#include <QSet>
#include <array>

#include "settings/CommonOptions.h"
#include "settings/OptionsDialog.h"

// Forward declarations are enough for pointer members; code that calls into these widgets must
// include their real headers.
class HCCombo;
class HCText;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmOptions : public OptionsDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    // The braces null every slot, so the unused ones, 2 and 7, stay null; a loop over the whole
    // array must test before it dereferences.
    std::array<QGroupBox*, 10> Frame1{};  // indexes 0, 1, 3, 4, 5, 6, 8, 9 are used
    std::array<QGroupBox*, 4> Frame2{};   // indexes 1, 2, 3 are used
    QGroupBox* fraPicFrame = nullptr;
    QGroupBox* fraSpecial = nullptr;
    QGroupBox* fraOnlineOrd = nullptr;

    std::array<QComboBox*, 3> cmbDecNum{};
    std::array<QLabel*, 3> lblDecNum{};
    std::array<QRadioButton*, 3> optTaxCalcType{};
    std::array<QRadioButton*, 2> OptSpecPri{};
    QComboBox* cmbSPriceType = nullptr;
    std::array<QRadioButton*, 2> OptSpecDC{};
    std::array<QRadioButton*, 4> optMPriCalcType{};
    QComboBox* cmbDecRnd = nullptr;
    std::array<QCheckBox*, 4> chkAdminAllow{};
    QCheckBox* chkReadOnly = nullptr;
    QCheckBox* chkEditLog = nullptr;
    QCheckBox* chkBoxInput = nullptr;
    QCheckBox* chkUseBoxBCode = nullptr;
    QComboBox* cmbBarcodeLen = nullptr;

    std::array<QCheckBox*, 2> chkCngBasicUnit{};
    QCheckBox* chkOnlyViewMine = nullptr;
    QCheckBox* chkProdCharge = nullptr;
    HCText* htQntLimit = nullptr;
    QCheckBox* chkUserSHouse = nullptr;
    std::array<QCheckBox*, 2> chkStockAlert{};
    std::array<QCheckBox*, 2> chkVornAddOrd{};
    QCheckBox* chkStockShare = nullptr;
    QPushButton* bntHelpmark1 = nullptr;
    QCheckBox* chkJunk = nullptr;
    HCCombo* hcmbSHouse = nullptr;
    QLabel* lblJunk = nullptr;
    std::array<QRadioButton*, 2> OptPriceType{};
    QCheckBox* chkPriceType = nullptr;
    std::array<QRadioButton*, 2> OptDCType{};
    std::array<QRadioButton*, 2> OptDCBatch{};
    std::array<QLineEdit*, 3> txtFrame{};
    QCheckBox* chkBuyConst = nullptr;
    QCheckBox* chkSetAutoMake = nullptr;
    QCheckBox* chkOrdLimit = nullptr;
    QCheckBox* chkOrdHanDoHide = nullptr;
    QCheckBox* chkOrdBuyAuto = nullptr;
    QCheckBox* chkOnOrdSPPrice = nullptr;
    QCheckBox* ChkOnOrd = nullptr;
    QCheckBox* chkOnOrdHidePrice = nullptr;
    QCheckBox* chkOrderAlarm = nullptr;
    QCheckBox* chkBoxUse = nullptr;
    QCheckBox* chkCustPClass = nullptr;
    QCheckBox* chkHideOrdMisu = nullptr;

    QPushButton* btnInit = nullptr;

    // Groups marked as changed since the load or the last Apply.
    const QSet<CommonRow>& marks() const { return m_marks; }

private:
    // A control bound to one row: a check box, a set of option buttons or a list.
    struct Binding {
        CommonRow row;
        // Stays null unless set, so test it before use.
        QCheckBox* check = nullptr;
        // chooseOption picks by index in such a list, so the order of the buttons carries meaning.
        QList<QAbstractButton*> options;
        QComboBox* list = nullptr;
    };

    void buildPageGeneral(QWidget* page);
    void buildPageSlips(QWidget* page);
    void bindControls();
    void loadForm();
    void readValue();
    void chooseOption(const QList<QAbstractButton*>& group, int index);
    // Const, so gathering the state cannot clear marks or change m_loaded.
    CommonOptionState collect() const;
    void markChanged(CommonRow row);
    bool applyMarked() override;

    CommonOptions m_options;
    CommonOptionState m_loaded;
    QList<Binding> m_bindings;
    // A repeated click leaves one entry. QSet iterates in no defined order, so the order of
    // writing has to come from elsewhere.
    QSet<CommonRow> m_marks;
};

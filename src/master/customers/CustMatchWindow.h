#pragma once
// The window shared by the customer-product and customer-class assignments: a customer (or
// several) and a side, a filtered list, and a tick column "등록" whose every tick is stored and
// every untick deleted at once. A tick that cannot be stored (or an untick that cannot be
// deleted) goes back and says so.
#include <QString>

#include "controls/FormFrame.h"
#include "master/customers/CustomerMatch.h"

class HCCombo;
class HCText;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class Recordset;
class SpreadGrid;
class ucFindBox;

class CustMatchWindow : public FormWindow {
    Q_OBJECT
public:
    struct Spec {
        FormSpec form;
        MatchKind kind;
        int tickCol;           // the "등록" column
        int keyCol;            // the product or class code
        int classLevels;       // class combos: 3 (big, medium, small) or 2
        bool supplierBox;      // the main-supplier filter
        QString orderSection;  // registry section of the sort order
    };

    CustMatchWindow(const Spec& spec, QWidget* parent);
    ~CustMatchWindow() override;

    void DispMatchList();
    // The side chosen: 0 purchases, 1 sales.
    int side() const;

    QRadioButton* optSaleBuy[2] = {};
    ucFindBox* fbCust = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QComboBox* cmbState = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkAllSelect = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    HCCombo* hcClass[3] = {};
    ucFindBox* fbCust_Buy = nullptr;
    HCText* htName = nullptr;
    QComboBox* cmbFindOP = nullptr;
    QComboBox* cmbFindKey = nullptr;
    SpreadGrid* spList = nullptr;

protected:
    // The grid's columns and cell types (after the list preset).
    virtual void designGrid() = 0;
    virtual void fillFindKey() = 0;
    // Fills row r from record i of the list.
    virtual void fillRow(int r, const Recordset& rs, int i) = 0;
    // Called once the derived window is complete.
    void finishLoad();

private:
    void buildControls();
    void connectControls();
    void fillOfficeCombo();
    void fillClassCombo(int level, bool firstChosen);
    void onClassClicked(int level);
    void query();
    void sideChosen();
    void onTick(int row, bool on);
    void setTick(int row, bool on);
    void colourRow(int row, bool on);
    bool recSave(int row);
    bool recDelete(int row);
    void tickAll(bool on);
    void toggleRows(int row, int row2);
    void printList();
    void exportList();
    QString customerFilter() const;
    QStringList chosenCustomers(bool& multiple) const;

    Spec m_spec;
    bool m_filling = false;
    bool m_classGuard = false;
};

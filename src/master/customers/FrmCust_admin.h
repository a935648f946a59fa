#pragma once
// "거래처 관리": the customer list window. The customers of one kind with their balance,
// narrowed by office, search column and hidden flag, counted per kind; add and edit through the
// customer window, multi-row delete, print and spreadsheet export. Saves and removals of
// customers anywhere come back through the record-change notices and change single rows.
#include "controls/FormFrame.h"
#include "master/customers/CustomerAdminList.h"

class HCCombo;
class HCLimit;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
struct RecordChange;

class FrmCust_admin : public FormWindow {
    Q_OBJECT
public:
    explicit FrmCust_admin(QWidget* parent = nullptr);
    ~FrmCust_admin() override;

    // The list query and the counts.
    void DispCustList();
    void DispRecordCount();
    // A customer saved (1 added, 2 edited): its row comes in, changes or leaves the list.
    void SyncUpdateCust(const QString& code, int eUpdateMode);
    // The code of a row (-2 = the active row), "" when the grid is empty.
    QString GetCustCode(int row) const;
    int kind() const { return m_kind; }

    QRadioButton* optPart[3] = {};
    QCheckBox* chkViewCName = nullptr;
    QCheckBox* chkShowHidden = nullptr;
    HCCombo* hcmbBPlace = nullptr;
    QComboBox* cmbFindKey = nullptr;
    QComboBox* cmbFindOP = nullptr;
    HCText* htName = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    HCLimit* hclimit = nullptr;
    QPushButton* btnQuery = nullptr;
    SpreadGrid* spList = nullptr;
    QCheckBox* chkAll = nullptr;
    QLabel* lblRecCount = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnDM = nullptr;
    QPushButton* btnSMS = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnDataImp = nullptr;
    QPushButton* btnDataExp = nullptr;  // not offered
    QPushButton* btnClose = nullptr;
    QPushButton* btnBasePoint = nullptr;
    QPushButton* btnProFile = nullptr;
    QPushButton* btnPrintProFile = nullptr;
    QWidget* pnlTop = nullptr;
    QWidget* pnlBottom = nullptr;

private:
    void buildControls();
    void connectControls();
    void loadForm();
    void fillOffices();
    void fillFindKey();
    int officeFilter() const;
    void applyNameColumn(bool company);
    int gridRowOf(const QString& code) const;
    void onSaved(const RecordChange& change);
    void onRemoved(const RecordChange& change);

    void recAdd();
    void recEdit();
    void recDelete();
    void sendToLabels();
    void sendSms();
    void printList();
    void exportList();

    int m_kind = -1;
    bool m_deleting = false;
};

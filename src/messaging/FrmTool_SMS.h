#pragma once
// "문자, 음성, 팩스 전송": customers chosen by side, person in charge and one of five filters,
// listed with their numbers, ticked and handed to the SMS sender or the fax and voice sender.
// Nothing is written to the database.
#include "controls/FormFrame.h"
#include "messaging/SmsTargetList.h"

class HCDateAdv;
class HCTerm;
class HCText;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadGrid;
class ucFindBox;
struct SpreadKey;

class FrmTool_SMS : public FormWindow {
    Q_OBJECT
public:
    enum Col { Tick = 1, Name, Numbers, Mobile, Note, ColCount = Note };

    explicit FrmTool_SMS(QWidget* parent = nullptr);
    ~FrmTool_SMS() override;

    // Builds the query from the controls and refills the grid.
    void Refresh_Sheet();
    // The filter the controls make.
    SmsTargetFilter currentFilter() const;
    // The number of ticked rows, read from the grid.
    int tickedCount() const;

    QRadioButton* optCustType[2] = {};  // 0 매입, 1 매출
    QCheckBox* chkPhoneType[3] = {};    // 핸드폰, 일반전화, 팩스
    QComboBox* cboGroup = nullptr;
    ucFindBox* fbUser = nullptr;
    QRadioButton* optFilter[5] = {};
    ucFindBox* fbCust = nullptr;
    HCText* htField0 = nullptr;
    HCTerm* hmDate = nullptr;
    HCTerm* htTerm = nullptr;
    HCDateAdv* hdDate = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QLabel* lblCountRec = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnSend[2] = {};
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

private:
    void buildControls();
    void connectControls();
    void setUpGrid();
    void sideChosen();
    void filterChosen(int index);
    void send(int index);
    void toggle(int row);
    void toggleRows(int row, int row2);
    void tickAll(bool on);
    void gridKey(SpreadKey& k);
    // The count and the row colours from the tick cells of rows row..row2.
    void ticksChanged(int row, int row2);
    void showCount();
    int side() const;
    int filterIndex() const;

    bool m_batch = false;     // many ticks at once: one update at the end
    bool m_painting = false;  // the row colours being set
};

#pragma once
// The frame the office and user list windows share: the top strip (count, row limit, print,
// export, close), the search strip (word, field, mode, query, add, edit, delete) and the grid,
// with the list windows' key map: F2 add, F3 / Shift+F3 / Ctrl+F3 to the search controls, F4
// delete, F5 query, F7 print, F8 export; Enter or a double-click in the grid edits.
#include <QList>
#include <QPair>

#include "controls/FormFrame.h"

class HCLimit;
class HCText;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class SpreadGrid;

class AdminListWindow : public FormWindow {
    Q_OBJECT
public:
    // Runs the search and puts the focus into the grid when it has rows.
    void query();

    QWidget* pnlTop = nullptr;
    QWidget* pnlBottom = nullptr;
    QLabel* lblRecCount = nullptr;
    HCLimit* hclimit = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    HCText* htName = nullptr;
    QComboBox* cmbFindKey = nullptr;
    QComboBox* cmbFindOP = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnRecDel = nullptr;
    SpreadGrid* spList = nullptr;

protected:
    // keys: shown text and searched columns of the search field list; selected: the one chosen.
    AdminListWindow(const FormSpec& spec, const QList<QPair<QString, QString>>& keys, int selected,
                    QWidget* parent = nullptr);
    // Call at the end of the derived constructor, once the grid is set up.
    void finishSetUp();

    virtual void refreshList() = 0;
    virtual void addRecord() = 0;
    virtual void editRecord() = 0;
    virtual void deleteRecord() = 0;
    virtual void printList() = 0;
    void exportList();

    QHBoxLayout* topStrip() const { return m_top; }
    // The active row of the grid before a refill, and where it goes after it: column 2 of the
    // remembered row when it still exists, else row 1.
    int rememberRow() const;
    void restoreRow(int remembered);
    // The searched columns of the chosen field.
    QString findColumns() const;

private:
    QHBoxLayout* m_top = nullptr;
};

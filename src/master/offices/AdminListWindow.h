#pragma once
// The frame the office and user list windows share: the top strip (count, row limit, print,
// export, close), the search strip (word, field, mode, query, add, edit, delete) and the grid,
// with the list windows' key map: F2 add, F3 / Shift+F3 / Ctrl+F3 to the search controls, F4
// delete, F5 query, F7 print, F8 export; Enter or a double-click in the grid edits.
#include <QList>
#include <QPair>
#include <functional>
#include <memory>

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
    // The number of records the top strip shows. Throws DbError.
    virtual qint64 recordCount() = 0;
    void exportList();

    // The refill of the grid: the wait pointer, redraw off, fill (which writes the rows, answers
    // their count and reports its own failures), the remembered row, the "nothing found" notice.
    void refillGrid(const std::function<int()>& fill);
    // The count label from recordCount (a failed count is reported).
    void showCount();
    // The active row; 0 after telling the user missing when the grid has none.
    int activeRowOr(const QString& missing) const;
    // The delete command: the active row after the question; remove answers true when its record
    // went, and the row goes with it.
    void deleteActiveRow(const std::function<bool(int row)>& remove);
    // The print preview of the grid under the title (landscape off, half-inch margins).
    void printGrid(const QString& title);
    // The add and edit dialog beside a strip, modal; deleted afterwards, the focus back to the grid.
    void runDialog(std::unique_ptr<QWidget> dialog, QWidget* strip);
    // The row a save writes back: mode 1 a new last row (and the count again), else the active
    // row; 0 for none. activateRow then moves the active cell there.
    int savedRow(int eUpdateMode);
    void activateRow(int row);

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

#pragma once
// The frame of the three note processing windows (maturity, discount, dishonour): the filter
// strip, the pending or processed view of the received notes of the user's office, the tick
// column with its counter in the heading, the processing and undo loop (one transaction per note,
// a closing notice with the counts), print, export and keys. Each window gives its columns, its
// state conditions and its own statements.
#include <QList>
#include <QString>

#include "controls/FormFrame.h"
#include "money/NoteProcessStore.h"

class HCTerm;
class HCText;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class SpreadGrid;

class NoteProcessWindow : public FormWindow {
    Q_OBJECT
public:
    struct Column {
        const char* header;  // UTF-8
        double width;
        const char* field;  // b. billnote, c. customer
        bool amount = false;
    };

    // Fills the list from the filters.
    void QueryNotes();
    bool processedView() const;
    // The number in the tick heading.
    int tickCount() const;
    // Ticks or unticks a row as the user does; the counter follows.
    void setTick(int row, bool on);
    QString noteCode(int row) const;

    QWidget* pnlTop = nullptr;
    QWidget* pnlTop2 = nullptr;
    QWidget* pnlList = nullptr;
    QLabel* lblPeriod = nullptr;
    HCTerm* hmDate = nullptr;
    HCText* htNoteNo = nullptr;
    QCheckBox* chkSucced = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkAllSel = nullptr;
    QPushButton* btnProc[2] = {nullptr, nullptr};
    SpreadGrid* spList = nullptr;

protected:
    NoteProcessWindow(const FormSpec& spec, const QString& viewCaption, const QString& procCaption,
                      const QString& undoCaption, QWidget* parent);
    // The columns from 2 on, the note number's column and the active column after a query; then
    // the grid preset.
    void setColumns(const QList<Column>& cols, int codeCol, int activeCol);
    // The window's own fields go into the second strip, after the processing buttons.
    QHBoxLayout* fieldStrip() const { return m_fields; }
    // Room for a field in the top strip, after the view switch.
    QHBoxLayout* topFieldStrip() const { return m_topFields; }
    // The layout file and the first view; called last by each window's constructor.
    void finishSetUp();

    virtual QString dateColumn(bool processed) const;
    // The condition on b.outtype of the view.
    virtual QString stateCondition(bool processed) const = 0;
    // Checks before the question of the processing; false stops.
    virtual bool checkProcessing(const QList<int>&) { return true; }
    // Checks after the question of the processing; false stops.
    virtual bool checkAfterQuestion() { return true; }
    // Questions before the undo; false stops.
    virtual bool prepareUndo(const QList<int>&) { return true; }
    virtual NoteResult processRow(int row) = 0;
    virtual NoteResult undoRow(int row) = 0;
    virtual void viewChanged(bool) {}
    // The period label of the print header.
    virtual QString periodLabel() const;

    NoteProcessStore store() const;
    int columnOf(const char* field) const;

private:
    void buildControls(const QString& viewCaption, const QString& procCaption, const QString& undoCaption);
    void connectControls();
    void query();
    void runProcessing(int index);
    void onTickChanged(int row);
    void toggleTick(int row);
    void printList();
    void exportList();
    QList<int> tickedRows() const;

    QHBoxLayout* m_fields = nullptr;
    QHBoxLayout* m_topFields = nullptr;
    QList<Column> m_cols;
    int m_codeCol = 2;
    int m_activeCol = 3;
};

// "처리 N건, 실패 M건" and why a note can fail.
QString noteProcessCountsText(int done, int failed);

#pragma once
// The frame the office and user pickers share (the picker protocol): FindRecords fills the
// list and answers its count, one match setting Result at once; shown modally the window lets
// the user search again (Enter in the search box), add or edit a record through its dialog and
// choose a row (선택, Enter or a double-click), which sets Result to code U+0000 name.
#include <QList>

#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"
#include "grid/PickerFrame.h"
#include "master/offices/OfficeList.h"

class FrmFindFldList;
class HCLimit;
class QLineEdit;
class QPushButton;
class SpreadGrid;

struct PickerField {
    const char* caption;  // UTF-8
    const char* columns;
    const char* op;
};

class PickerWindow : public FormDialog, public FindPicker {
    Q_OBJECT
public:
    int FindRecords(const QString& sFWord, const QString& param = QString()) override;
    QString Result() const override { return m_result; }
    void Refresh_Sheet();

    QWidget* pnlTop = nullptr;
    QLineEdit* txtInput = nullptr;
    QPushButton* btnShowFindFld = nullptr;
    HCLimit* hclimit = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;
    FrmFindFldList* findFields = nullptr;

protected:
    // defaults: the positions of the fields ticked while nothing is remembered.
    PickerWindow(const FormSpec& spec, const QList<PickerField>& fields, const QList<int>& defaults,
                 QWidget* parent = nullptr);
    // Fills the grid for the word and the ticked fields; answers the row count. Reports a
    // failed query itself (the list stays empty).
    virtual int fillList(const QString& word, const QList<SearchField>& fields, int rowLimit) = 0;
    // Opens the dialog: 1 add, 2 edit the active row's record.
    virtual void openEditor(int mode) = 0;
    // The row's answer: code and name columns.
    virtual QString answerOfRow(int row) const;

    // After a save: 1 appends a row, else the active row; answers it (0 for none).
    int writeBackRow(int eUpdateMode);

private:
    void choose();
    PickerFrame* m_picker = nullptr;
    QString m_result;
};

#pragma once
// "계정선택/관리": the account picker and manager of the cash book. Result is the code, one
// blank and the name of the chosen account.
#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"
#include "grid/PickerFrame.h"

class QPushButton;
class QRadioButton;
class SpreadGrid;

class FrmAcnt_sel : public FormDialog, public FindPicker {
    Q_OBJECT
public:
    explicit FrmAcnt_sel(QWidget* parent = nullptr);
    int FindRecords(const QString& sFWord, const QString& param = QString()) override;
    QString Result() const override { return m_result; }
    void SyncUpdateACNT(int code, const QString& name, int gubun, int eUpdateMode);

    enum Col { ColSection = 1, ColCode, ColName };
    QWidget* pnlTop = nullptr;
    QRadioButton* optGubun[3] = {};
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnRecDel = nullptr;
    SpreadGrid* spList = nullptr;

private:
    void refresh();
    void choose();
    void openEditor(int mode);
    void deleteAccount();
    // The texts of one account row; the answer of a row: code, a blank, name.
    void fillAccountRow(int row, int code, const QString& name, int section);
    QString answerOfRow(int row) const;
    PickerFrame* m_picker = nullptr;
    QString m_result;
    QString m_word;
};

#pragma once
// "어음 검색": the note picker. Notes held by the firm are searched first; when none matches the
// user may search every note. Result: code, amount, publisher, expiredate, bigo and part of
// the chosen note joined by U+0000.
#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"

class FrmFindFldList;
class HCLimit;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmBNote_sel : public FormDialog, public FindPicker {
    Q_OBJECT
public:
    explicit FrmBNote_sel(QWidget* parent = nullptr);
    int FindRecords(const QString& sFWord, const QString& param = QString()) override;
    QString Result() const override { return m_result; }
    int Refresh_Sheet();

    QLineEdit* txtInput = nullptr;
    QPushButton* btnShowFindFld = nullptr;
    HCLimit* hclimit = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;
    FrmFindFldList* findFields = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void choose();
    QString answerOfRow(int row) const;
    QString m_result;
    int m_side = 2;
};

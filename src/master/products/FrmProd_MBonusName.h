#pragma once
// "다중인센티브 명칭관리": the incentive levels' names, added and renamed in a grid; the row
// without a code at the end takes a new level.
#include "controls/FormFrame.h"

class QCheckBox;
class QPushButton;
class SpreadGrid;

class FrmProd_MBonusName : public FormDialog {
    Q_OBJECT
public:
    enum Col { CName = 1, CCode, CColCount = CCode };

    explicit FrmProd_MBonusName(QWidget* parent = nullptr);
    void loadList();

    QCheckBox* chkEditLock = nullptr;
    SpreadGrid* spList = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void onEditMode(int col, int row, int mode, bool changed);

    QString m_oldText;
};

#pragma once
// "받을어음 부도처리": received notes, held or handed over, marked dishonoured on a chosen date;
// the undo gives a note back its state before: handed over on the date of the payment settled by
// it, or held. No cash-book line.
#include "money/NoteProcessWindow.h"

class HCDate;

class FrmSlip_bill_budo : public NoteProcessWindow {
    Q_OBJECT
public:
    explicit FrmSlip_bill_budo(QWidget* parent = nullptr);

    HCDate* hdField[1] = {nullptr};

protected:
    QString stateCondition(bool processed) const override;
    NoteResult processRow(int row) override;
    NoteResult undoRow(int row) override;
};

#pragma once
// "받을어음 만기처리": received notes cashed at maturity (held -> matured on their maturity date),
// with a cash-book income line of the face amount when "경비 자동입력" is ticked.
#include "money/NoteProcessWindow.h"

class NoteCashFields;
class QFrame;

class FrmSlip_bill_due : public NoteProcessWindow {
    Q_OBJECT
public:
    explicit FrmSlip_bill_due(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    NoteCashFields* cash = nullptr;

protected:
    QString stateCondition(bool processed) const override;
    bool checkAfterQuestion() override;
    bool prepareUndo(const QList<int>& rows) override;
    NoteResult processRow(int row) override;
    NoteResult undoRow(int row) override;
    void viewChanged(bool processed) override;

private:
    NoteCashChoice m_choice;
    QStringList m_deleteAll;
};

#pragma once
// "받을어음 할인처리": received notes discounted at a bank (held -> discounted on the discount
// date): the fee by a yearly rate over the days to maturity, the net proceeds and the fee text on
// the note, and a cash-book income line of the net proceeds when "경비 자동입력" is ticked.
#include "money/NoteProcessWindow.h"

class HCDate;
class HCText;
class NoteCashFields;
class QComboBox;
class QFrame;
class QLabel;

class FrmSlip_bill_dc : public NoteProcessWindow {
    Q_OBJECT
public:
    explicit FrmSlip_bill_dc(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    NoteCashFields* cash = nullptr;
    HCDate* hdField[1] = {nullptr};
    HCText* htField[2] = {nullptr, nullptr};  // rate, bank
    QComboBox* cmbWonUp = nullptr;
    QLabel* lblBank = nullptr;

protected:
    QString dateColumn(bool processed) const override;
    QString stateCondition(bool processed) const override;
    bool checkProcessing(const QList<int>& rows) override;
    bool checkAfterQuestion() override;
    bool prepareUndo(const QList<int>& rows) override;
    NoteResult processRow(int row) override;
    NoteResult undoRow(int row) override;
    void viewChanged(bool processed) override;

private:
    void buildFields();
    void loadSettings();
    NoteCashChoice m_choice;
    NoteDiscount m_discount;
    QStringList m_deleteAll;
};

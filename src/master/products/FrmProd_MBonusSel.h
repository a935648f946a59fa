#pragma once
// "다중인센티브 선택": the numbered multiple prices of one product and side, with each price's
// name, rule, stored value and unit price; the caller reads the unit price of the chosen row.
#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"

class QLabel;
class QPushButton;
class SpreadGrid;

class FrmProd_MBonusSel : public FormDialog, public MultiPriceForm {
    Q_OBJECT
public:
    enum Col { CName = 1, CSign, CValue, CPrice, CColCount = CPrice };

    explicit FrmProd_MBonusSel(QWidget* parent = nullptr);

    // The user's office.
    int FindRecords(int midx, const QString& prodCode, int busiMode);
    int FindRecords(int midx, const QString& prodCode, int busiMode, int office) override;
    double Result() const override { return m_result; }
    bool chosen() const override { return m_chosen; }
    // Reloads the rule, value and price columns of the stored product and side.
    void Refresh_Sheet();

    QPushButton* btnClose = nullptr;
    QPushButton* btnSel = nullptr;
    SpreadGrid* spList = nullptr;
    QLabel* lblPName = nullptr;
    QLabel* lblPriceName = nullptr;
    QLabel* lblPrice = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void choose();

    int m_side = 1;
    int m_office = 1;
    QString m_prodCode;
    double m_result = 0;
    bool m_chosen = false;
};

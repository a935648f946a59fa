#pragma once
// "특별단가 리스트": the special prices or special discounts of one side by their first day of
// validity, with the deletion of single rows.
#include "reports/other/PriceListFrame.h"
#include "reports/other/SpecPriceStore.h"

class FrmRPT_spec_price : public PriceListFrame {
    Q_OBJECT
public:
    explicit FrmRPT_spec_price(QWidget* parent = nullptr);
    ~FrmRPT_spec_price() override;

    // busiMode 0 purchases, 1 sales; iMode 0 special prices, else special discounts.
    void InitForm(int busiMode, int iMode);
    SpecPriceFilter currentFilter() const;
    void Delete_Record();

    QPushButton* btnRecDel = nullptr;

protected:
    void runQuery() override;
    void printList() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // grid columns
    enum Col { PCode = 1, PName, PNorm, CCode, Alias, Amount, SDate, EDate, Key, Count = Key };
    void fillRows(const std::vector<SpecPriceRecord>& rows, int active);
    void Init_Sheet();

    int m_side = 1;
    bool m_discounts = false;
};

QString specPriceDeleteQuestion();
QString specPriceNotDeletedText();

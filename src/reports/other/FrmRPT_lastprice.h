#pragma once
// "상품별 거래처별 최종단가표": every product and customer of one side that traded in the period,
// with the date of their last deal and that deal's price and quantity.
#include "reports/other/LastPriceQuery.h"
#include "reports/other/PriceListFrame.h"

class QRadioButton;

class FrmRPT_lastprice : public PriceListFrame {
    Q_OBJECT
public:
    explicit FrmRPT_lastprice(QWidget* parent = nullptr);
    ~FrmRPT_lastprice() override;

    int chosenSide() const;
    LastPriceFilter currentFilter() const;
    // The print title: the caption and the side of the rows shown.
    QString printTitle() const;

    QRadioButton* Option1[2] = {nullptr, nullptr};  // 0 "매입", 1 "매출"

protected:
    void runQuery() override;
    void printList() override;

private:
    // grid columns
    enum Col { PCode = 1, PName, PNorm, CCode, Alias, Price, LastDate, Qnt, Count = Qnt };
    void fillRows(const std::vector<LastPriceRecord>& rows, int active);
    void Init_Sheet();

    int m_shownSide = 1;
};

#pragma once
// "거래처 상품 지정": which products are assigned to a customer (or several), per side.
#include "master/customers/CustMatchWindow.h"

class FrmCust_ProdMatch : public CustMatchWindow {
    Q_OBJECT
public:
    enum Col { CCode = 1, CCode2, CBarcode, CName, CNorm, CMemo, CBuy, CSale, CTick, CColCount = CTick };
    explicit FrmCust_ProdMatch(QWidget* parent = nullptr);

protected:
    void designGrid() override;
    void fillFindKey() override;
    void fillRow(int r, const Recordset& rs, int i) override;
};

// "거래처 상품 소분류 지정": which small product classes are assigned to a customer, per side.
class FrmCust_PClassMatch : public CustMatchWindow {
    Q_OBJECT
public:
    enum Col { CBigName = 1, CMediumName, CName, CTick, CCode, CColCount = CCode };
    explicit FrmCust_PClassMatch(QWidget* parent = nullptr);

protected:
    void designGrid() override;
    void fillFindKey() override;
    void fillRow(int r, const Recordset& rs, int i) override;
};

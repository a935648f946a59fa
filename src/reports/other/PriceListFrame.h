#pragma once
// The frame the last-price list and the special price list share: period, customer and product
// above the grid of product, customer and price columns, the filter line of the printout.
#include <QStringList>

#include "reports/ReportFrame.h"

class HCTerm;
class QFrame;
class QHBoxLayout;

class PriceListFrame : public ReportFrame {
    Q_OBJECT
public:
    QFrame* pnlTop = nullptr;
    HCTerm* hmDate = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbProd = nullptr;

    // "( 기간: from ~ to, 거래처: .., 상품: .. )"
    QString filterLine() const;

protected:
    PriceListFrame(const ReportSpec& spec, QWidget* parent);
    // Controls before the period (the side options).
    QHBoxLayout* leadingControls() const { return m_leading; }
    // The row of the frame buttons.
    QHBoxLayout* buttonRow() const { return m_buttons; }
    // The product columns 1 to 3 merged, the customer columns 4 (hidden) and 5, the price in 6.
    void setupPriceGrid(int cols, const QString& priceHeader);

private:
    QHBoxLayout* m_leading = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};

#pragma once
// The multiple-price picker of a product ("FrmProd_MBonusSel"), as its callers see it.
#include <QString>

namespace wn {
inline const QString MultiPricePicker = QStringLiteral("FrmProd_MBonusSel");
}

class MultiPriceForm {
public:
    virtual ~MultiPriceForm() = default;
    // Fills the prices of the product for the side in the user's office, the cursor on price
    // midx; answers the number of prices of the side.
    virtual int FindRecords(int midx, const QString& pcode, int busiMode) = 0;
    // The chosen unit price; 0 when the window was closed without a choice.
    virtual double Result() const = 0;
};

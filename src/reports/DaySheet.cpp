/*
 * Sets up a day sheet's grid from the program options and one stored setting, addressing columns
 * through DayColumns so that sheets with different column orders can share it.
 */
#include "reports/DaySheet.h"

#include "common/AppState.h"
#include "common/Settings.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"

void setProductCodeColumns(SpreadGrid& g, int base, int code2, int barcode, bool hideAll) {
    const int bits = hideAll ? 0
                             : getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"),
                                          QStringLiteral("0"))
                                   .toInt();
    // The bits add up: 5 shows the base code and, while barcodes are used, the barcode, and hides
    // the second code. A text that is no number reads 0 and hides all three.
    if (base) g.setColHidden(base, !(bits & 1));
    if (code2) g.setColHidden(code2, !(bits & 2));
    if (barcode) g.setColHidden(barcode, !((bits & 4) && appState().options.useBarcode()));
}

void designDaySheet(SpreadGrid& g, const DayColumns& k, std::initializer_list<int> merged) {
    const ProgramOptions& o = appState().options;
    for (int c : merged) g.setColMerge(c, SpreadMerge::Restricted);
    setNumberCell(g, k.qty, o.qtyDecimals(), true, -1, true);
    setNumberCell(g, k.boxes, 0, true, -1, true);
    setNumberCell(g, k.pieces, 0, true, -1, true);
    setNumberCell(g, k.price, o.priceDecimals(), true, -1, true);
    for (int c : {k.amount, k.tax, k.dc, k.total}) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    if (o.sumSalesMemo()) setNumberCell(g, k.memo, 0, true, -1, true);
    if (o.useBoxes() == 0) {
        // The width is added to the present one, so a second call on the same grid would widen
        // both columns again.
        g.setColWidth(k.name, g.colWidth(k.name) + 2);
        g.setColWidth(k.norm, g.colWidth(k.norm) + 2);
        g.setColHidden(k.boxes, true);
        g.setColHidden(k.pieces, true);
    }
}

/*
 * Copies a stored product into one row of a product grid and finds the row that holds a given
 * code. The caller passes the column numbers, so one fill serves grids with different columns:
 * each write in fillRow first checks that its column number is above 0, and a product value
 * without a column is skipped.
 */
#include "master/products/ProductGrid.h"

#include "common/Colors.h"
#include "grid/SpreadGrid.h"

void fillRow(SpreadGrid& g, int row, const ProductRow& p, const ProductColumns& c) {
    const ProductRecord& r = p.record;
    auto text = [&](int col, const QString& t) {
        if (col > 0) g.setText(col, row, t);
    };
    auto number = [&](int col, double v) {
        if (col > 0) g.setValue(col, row, v);
    };
    text(c.classCode, r.classcode);
    text(c.className, p.className);
    text(c.code, r.code);
    text(c.code2, r.code2);
    text(c.barcode, r.bcode);
    text(c.name, r.name);
    text(c.norm, r.norm);
    text(c.unit, r.unit);
    number(c.salePrice, r.saleprice);
    number(c.buyPrice, r.buyprice);
    text(c.memo, r.bigo);
    text(c.vat, r.taxmode == 0 ? QStringLiteral("면세") : QStringLiteral("과세"));
    number(c.vatValue, r.taxmode == 0 ? 0 : 1);
    if (c.firstPicture > 0)
        for (int k = 0; k < 6; ++k) g.setText(c.firstPicture + k, row, r.pics[size_t(k)]);
    number(c.packQnt, r.packqnt);
    number(c.safeQnt, r.safeqnt);
    number(c.safeQntMax, r.safeqntmax);
    text(c.loadPlace, r.loadplace);
    text(c.stockKind, QString::number(r.bmanage));
    text(c.onlineHidden, r.onlinehidden != 0 ? QStringLiteral("1") : QString());
    if (c.color > 0) {
        // Red is the lowest byte, so 255 gives pure red. Text and background get the same colour,
        // which makes the square show as a plain block.
        const QColor colour = colorFromBgr(r.color);
        g.setForeColor(c.color, row, colour);
        g.setBackColor(c.color, row, colour);
        // A cell that already has text keeps it; only its colours change.
        if (g.getText(c.color, row).isEmpty()) g.setText(c.color, row, QStringLiteral("■"));
    }
}

int findProductRow(const SpreadGrid& g, int codeCol, const QString& code) {
    // Row 0 holds the headers, so 0 is free to mean not found. The first match wins.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.getText(codeCol, r) == code) return r;
    return 0;
}

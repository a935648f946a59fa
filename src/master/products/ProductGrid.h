#pragma once
// One product row of the product grids (the list window's and the picker's): the columns a grid
// has, and the one fill of a row from the stored product that the lists' refresh uses.
#include <QString>

#include "master/products/ProductRecord.h"

class SpreadGrid;

// A product as the lists show it: the stored record and the name of its class.
struct ProductRow {
    ProductRecord record;
    QString className;
};

// Columns of a product grid; 0 where the grid has none (or hides it, as the purchase price).
struct ProductColumns {
    int classCode = 0, className = 0, code = 0, code2 = 0, barcode = 0, name = 0, norm = 0, unit = 0;
    int salePrice = 0, buyPrice = 0, memo = 0, vat = 0, vatValue = 0, firstPicture = 0;
    int packQnt = 0, safeQnt = 0, safeQntMax = 0, loadPlace = 0, stockKind = 0, onlineHidden = 0;
    int color = 0;
};

// Writes the product into the row, each column the grid has: texts, numbers, the tax kind
// ("면세" / "과세" and 0 / 1), the six picture paths, the stock kind (0, 1, 2 set product),
// "1" for a product hidden on line, and the colour square.
void fillRow(SpreadGrid& g, int row, const ProductRow& p, const ProductColumns& c);
// The row whose code column holds the code, 0 when none.
int findProductRow(const SpreadGrid& g, int codeCol, const QString& code);

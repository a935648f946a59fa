#pragma once
// The by-product tab's rows from its read lines, in one pass: data rows in query order, a
// "[소 계]" row after each product's run (split kinds, or every kind while provisional sales are
// in use; a run of one row only under the one-row choice; none when all rows are one product)
// and the "[합 계]" row last. Quantity, supply, VAT and total of kind 2 lines stay out of every
// sum; their discount and boxes count.
#include "reports/sales/GroupedRows.h"
#include "reports/sales/ProductQuery.h"

namespace product {
// grid columns from 1
enum Col : int {
    Code = 1,
    Code2,
    Barcode,
    Name,
    Norm,
    Picture,
    CCode,
    Customer,
    Date,
    Price,
    Boxes,
    Qty,
    Unit,
    Amount,
    Tax,
    Dc,
    Total,
    Count = Total
};
}  // namespace product

struct ProductRowOptions {
    int kind = product::Products;
    bool useBoxes = false;
    bool provisional = false;
    bool oneLineSubtotal = false;
};

// The summed columns: quantity and amounts, and the boxes when boxes are used.
std::vector<int> productSumColumns(bool useBoxes);
// Rows' cell[Picture] holds the stored picture path, for the window to look up.
std::vector<SheetRow> productRows(const std::vector<ProductLine>& lines, const ProductRowOptions& o);

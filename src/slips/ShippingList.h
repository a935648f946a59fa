#pragma once
// The shipping list "출고 List": the ticked slip lines gathered into a grid of seven columns and
// printed on A4 in centimetres, 8 rows a page with the totals on the last page, page 1 shown in
// the page preview first.
#include <QString>

class QWidget;
class SpreadGrid;

namespace shipcol {
enum Col : int { No = 1, Name, Picture, Qnt, Price, Amount, Memo, Count = Memo };
}

inline constexpr int kShipRowsPerPage = 8;

struct ShippingDecimals {
    int qty = 0, price = 0, amount = 0;
};

// What the heading of every page shows.
struct ShippingHeading {
    QString customer;  // the customer box's text
    QString dealDate;  // "YYYY-MM-DD"
};

struct ShippingTotals {
    double qty = 0, amount = 0;
};

// Columns, titles and number cells of the shipping-list grid.
void setupShippingGrid(SpreadGrid& list, const ShippingDecimals& d);
// Refills the shipping-list grid from the ticked lines of the slip grid, in grid order.
void fillShippingGrid(SpreadGrid& list, const SpreadGrid& slip, const ShippingDecimals& d);

// Draws one page from the first rows of the grid onto the job's output and adds them to the
// totals; the last page (8 rows or fewer left) also gets the totals band.
void printCatalogForm(const SpreadGrid& list, const ShippingHeading& h, const ShippingDecimals& d,
                      ShippingTotals& totals);
// The whole print: page 1 in the preview over owner, then, when the user prints there, every
// page on the A4 plain-paper printer; the printed rows leave the grid.
void printShippingList(SpreadGrid& list, const ShippingHeading& h, const ShippingDecimals& d, QWidget* owner);

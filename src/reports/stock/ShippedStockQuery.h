#pragma once
// The shipped-products stock: per product and storehouse the quantity that left on the sales lines
// of a period beside the current stock of the chosen offices. No widget.
#include <QString>
#include <optional>
#include <vector>

#include "common/BoxPieces.h"

class Connection;

struct ShippedStockFilter {
    QString from, to;  // "YYYY-MM-DD", both included
    int office = 0;    // 0: every office
    int storehouse = 0;
    QString pcode;        // a chosen product: no name, class or location condition
    QString namePattern;  // a LIKE pattern as typed
    QString classPath;    // the class and those below it
    QString loadPlace;    // the location in the user's office, compared without case
    int userOffice = 1;
};

struct ShippedStockLine {
    QString clscode, clsname, pcode, pname, norm, unit;
    int scode = 0;
    QString sname;
    double packqnt = 0, outqnt = 0, curqnt = 0;
};

// Each quantity is summed on its own before the two meet, so several offices neither repeat nor
// average a stock row. Throws DbError.
std::vector<ShippedStockLine> readShippedStock(Connection& db, const ShippedStockFilter& f);

enum class StockRowKind { Data, Subtotal, Total };

struct ShippedStockRow {
    StockRowKind kind = StockRowKind::Data;
    ShippedStockLine line;
    std::optional<BoxPieces> boxes;
};

// The data rows and the total row ("[합 계]"); nothing at all for no line.
std::vector<ShippedStockRow> shippedStockRows(const std::vector<ShippedStockLine>& lines, bool useBoxes);

#pragma once
// The daily stock report's rows from the built working rows: one row per product and
// storehouse (and unit cost), the display filters, unit costs, boxes and pieces, values at the
// base prices, "[분류계]" and "[소 계]" subtotals and the "[합 계]" total row. No database, no widget.
#include <QString>
#include <optional>
#include <vector>

#include "common/BoxPieces.h"
#include "reports/stock/InvnFilter.h"

// One working row joined with its product copy and its storehouse.
struct InvnLine {
    QString clscode, clsname, code, code2, bcode, name, norm, pic1, loadplace, salecharge;
    int manage = 0;
    double packqnt = 0, buyprice = 0, saleprice = 0;
    int scode = 0;
    QString sname;
    double price = 0, pre = 0, in = 0, out = 0, cur = 0, amount = 0;
};

enum class InvnRowKind { Data, ClassSubtotal, ProductSubtotal, Total };

struct InvnRow {
    InvnRowKind kind = InvnRowKind::Data;
    QString clscode, clsname, code, code2, bcode, name, norm, pic1, loadplace, sname;
    int scode = 0;
    double pre = 0, in = 0, out = 0, cur = 0;
    std::optional<BoxPieces> boxes;
    double cost = 0, amount = 0, buyprice = 0, buyValue = 0, saleprice = 0, saleValue = 0, packqnt = 0;
    bool isSubtotal() const { return kind != InvnRowKind::Data; }
};

std::vector<InvnRow> invnRows(const std::vector<InvnLine>& lines, const InvnShow& show);

// What a saved new adjustment changes in its report row (and in the total row).
struct InvnAdjustment {
    QString date;  // "YYYY-MM-DD"
    int storehouse = 0;
    double qty = 0, price = 0;
};
struct InvnAdjustEffect {
    bool applies = false;
    double pre = 0, in = 0, out = 0, cur = 0, amount = 0;
};
// Nothing for an adjustment after the period or of another storehouse or cost; before the
// period it is carried forward, else received (positive) or issued (negative).
InvnAdjustEffect invnAdjustEffect(const InvnAdjustment& a, int rowStorehouse, double rowCost,
                                  const QString& start, const QString& end);

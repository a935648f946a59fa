/*
 * Turns lines from the by-date query into grid rows: byDateRows picks the run key and label column
 * for the kind and hands dataRow to dayRows, which calls it for the lines. The same kByDateColumns
 * map serves the cells and the summed columns.
 */
#include "reports/sales/ByDateRows.h"

#include "reports/RowCell.h"

using namespace bydate;

namespace {
DateRow dataRow(const DateLine& l, const ByDateRowOptions& o) {
    DateRow r;
    r.lineKind = l.gatype;
    auto& c = r.cell;
    c[Date] = l.dealdate;
    if (o.kind == 2) {
        c[CCode] = QStringLiteral(" ");
        c[Customer] = o.customerText.isEmpty() ? QStringLiteral("집계") : o.customerText;
    } else {
        c[CCode] = l.ccode;
        c[CompSn] = blankIfEmpty(l.compsn);
        c[Customer] = l.compalias;
    }
    c[Storehouse] = o.kind == 0 ? o.storehouses.value(l.scode) : QStringLiteral("집계");
    dayAmountCells(c, kByDateColumns, l, o.sign);
    // A customer group has no single product, so it returns before the product cells.
    if (o.kind == 1) {
        c[Name] = firstOfCount(l.firstName, l.count);
        return r;
    }
    dayProductCells(c, kByDateColumns, l, o);
    if (o.kind == 0) {
        c[Price] = l.price;
        dayMemoCell(c, kByDateColumns, l.prnbigo, o);
        c[Time] = timeText(l.dealtime);
        c[RowKey] = l.code;
    } else if (l.qnt != 0) {
        // Price with tax per unit: amount 10000, tax 1000 and quantity 10 give 1100. The test
        // avoids dividing by zero.
        c[Price] = (l.amount + l.tax) / l.qnt;
    }
    return r;
}
}  // namespace

std::vector<int> byDateSumCols(const ByDateRowOptions& o) { return daySumCols(kByDateColumns, o); }

std::vector<DateRow> byDateRows(const std::vector<DateLine>& lines, const ByDateRowOptions& o) {
    if (lines.empty() || o.kind < 0 || o.kind > 3) return {};
    return dayRows<DateRow>(
        lines, kByDateColumns, o, o.kind == 0 ? Name : Customer,
        [&](const DateLine& l) { return o.kind == 0 ? l.dealdate + QChar(0) + l.ccode : l.dealdate; },
        [&](const DateLine& l) { return dataRow(l, o); });
}

#pragma once
// The by-date tab's rows from its lines, in one pass: data rows in query order, a subtotal after
// each run of one day (of one day and customer for single lines) and the total row last.
// Cells of provisional lines kept out of the sums: kind 1 the quantity, kind 2 the amounts.
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "reports/DayRows.h"
#include "reports/sales/ByDateQuery.h"

namespace bydate {
enum Col : int {
    Date = 1,
    CCode,
    CompSn,
    Customer,
    Storehouse,
    PCode,
    Code2,
    Barcode,
    Name,
    Norm,
    Unit,
    Boxes,
    Pieces,
    Qty,
    Price,
    Amount,
    Tax,
    Dc,
    Total,
    Memo,
    Time,
    RowKey,
    Count = RowKey
};
}

enum class DateRowKind { Data, Subtotal, Total };

struct DateRow {
    DateRowKind kind = DateRowKind::Data;
    int lineKind = 0;
    // by column; an invalid value leaves the cell empty, a double is a number cell
    std::array<QVariant, bydate::Count + 1> cell;
};

// Where the by-date tab keeps what the by-date rules fill.
inline constexpr DayColumns kByDateColumns{
    bydate::Date,   bydate::Customer, bydate::PCode, bydate::Code2,  bydate::Barcode, bydate::Name,
    bydate::Norm,   bydate::Unit,     bydate::Boxes, bydate::Pieces, bydate::Qty,     bydate::Price,
    bydate::Amount, bydate::Tax,      bydate::Dc,    bydate::Total,  bydate::Memo};

struct ByDateRowOptions : DayRowOptions {
    int kind = 0;
};

std::vector<DateRow> byDateRows(const std::vector<DateLine>& lines, const ByDateRowOptions& o);
// The summed columns of the total and subtotal rows.
std::vector<int> byDateSumCols(const ByDateRowOptions& o);

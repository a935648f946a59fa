#pragma once
// The delivery report's rows from its lines, in one pass, on the by-date tab's rules: data rows in
// query order, a subtotal after each run of one day (of one day and customer for single lines)
// and the total row last.
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "reports/DayRows.h"
#include "reports/other/DeliverQuery.h"

namespace deliver {
enum Col : int {
    Tick = 1,
    Date,
    CCode,
    CompSn,
    Customer,
    Recipient,
    RecipientAlias,
    Zip,
    Address,
    Phone,
    Mobile,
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
    Person,
    Memo,
    FreightPay,
    DeliveryKind,
    Message,
    Time,
    RowKey,
    PersonAddress,
    PersonPhone,
    PersonMobile,
    PersonZip,
    Count = PersonZip
};
}

enum class DeliverRowKind { Data, Subtotal, Total };

struct DeliverRow {
    DeliverRowKind kind = DeliverRowKind::Data;
    int lineKind = 0;
    int printOx = -1;  // detail rows: the waybill mark, which colours the row
    // by column; an empty cell stays empty
    std::array<RowCell, deliver::Count + 1> cell;
};

// Where the delivery report keeps what the by-date rules fill.
inline constexpr DayColumns kDeliverColumns{
    deliver::Date,   deliver::Customer, deliver::PCode, deliver::Code2,  deliver::Barcode, deliver::Name,
    deliver::Norm,   deliver::Unit,     deliver::Boxes, deliver::Pieces, deliver::Qty,     deliver::Price,
    deliver::Amount, deliver::Tax,      deliver::Dc,    deliver::Total,  deliver::Memo};

struct DeliverRowOptions : DayRowOptions {
    int sumType = 0;
};

std::vector<DeliverRow> deliverRows(const std::vector<DeliverLine>& lines, const DeliverRowOptions& o);
// The summed columns of the total and subtotal rows.
std::vector<int> deliverSumCols(const DeliverRowOptions& o);

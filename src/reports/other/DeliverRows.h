#pragma once
// The delivery report's rows from its lines, in one pass, on the by-date tab's rules: data rows in
// query order, a subtotal after each run of one day (of one day and customer for single lines)
// and the total row last. Cells of provisional lines are kept out of the sums: kind 1 the
// quantity, kind 2 the supply amount, VAT and total.
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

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
    // by column; an invalid value leaves the cell empty, a double is a number cell
    std::array<QVariant, deliver::Count + 1> cell;
};

struct DeliverRowOptions {
    int sumType = 0;
    double sign = 1;  // -1 for the returns-only list
    bool useBoxes = false;
    bool sumMemo = false;
    bool oneLineSubtotal = false;
    QString customerText;  // the customer box, shown by the product sum
    QHash<int, QString> storehouses;
};

std::vector<DeliverRow> deliverRows(const std::vector<DeliverLine>& lines, const DeliverRowOptions& o);
// The summed columns of the total and subtotal rows.
std::vector<int> deliverSumCols(const DeliverRowOptions& o);

/*
 * Carries values between a grid row and a SlipRow, tells which stored field a column changes, and
 * splits a quantity into boxes and pieces. Two tables pair a column with a SlipRow member: reading
 * goes through every entry, writing back only through those marked shown. Values that need
 * trimming, converting or computing are handled one by one beside the table loops.
 */
#include "slips/edit/SlipRowIO.h"

#include <cmath>

#include "common/Rounding.h"
#include "slips/edit/SlipColumns.h"

using namespace slipcol;

QString slipRowDealDate(const SlipEditHost& h, int row) {
    // Day 7 in month 2024-03 gives 2024-03-07. A blank or non-numeric day becomes 00 without an
    // error, so the result is not necessarily a real date.
    const int day = h.text(Day, row).trimmed().toInt();
    return h.slipMonth() + QLatin1Char('-') + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

namespace {
// The cells that hold one member of the row each; shown: written back by showSlipRow.
template <typename T>
struct Cell {
    int col;
    // A pointer to member, so one loop can fill or show different members of a row.
    T SlipRow::*field;
    bool shown;
};
using TextCell = Cell<QString>;
using NumberCell = Cell<double>;

// The entries from DeName + 1 to DeName + 5 need these columns to stay next to each other in this
// order; slipFieldOfColumn counts on the same layout.
const TextCell kTextCells[] = {
    {ChargeCode, &SlipRow::chargeCode, true},
    {PCode, &SlipRow::productCode, true},
    {PName, &SlipRow::productName, true},
    {Norm, &SlipRow::spec, true},
    {Unit, &SlipRow::unit, false},
    {Time, &SlipRow::time, true},
    {RegUser, &SlipRow::regUser, true},
    {Memo, &SlipRow::memo, true},
    {ReceiptType, &SlipRow::freightPay, false},
    {DeliverType, &SlipRow::delivery, false},
    {Message, &SlipRow::message, false},
    {DeName, &SlipRow::deName, false},
    {DeName + 1, &SlipRow::deNick, false},
    {DeName + 2, &SlipRow::deZip, false},
    {DeName + 3, &SlipRow::deAddr1, false},
    {DeName + 4, &SlipRow::deAddr2, false},
    {DeName + 5, &SlipRow::deTel, false},
    {DeHp, &SlipRow::deHp, false},
};

const NumberCell kNumberCells[] = {
    {Cartage, &SlipRow::fare, true},
    {FrameWidth, &SlipRow::frameWidth, false},
    {FrameHeight, &SlipRow::frameHeight, false},
    {Perimeter, &SlipRow::perimeter, false},
    {PackQnt, &SlipRow::packQty, false},
    {Box, &SlipRow::boxes, true},
    {Piece, &SlipRow::pieces, true},
    {Qnt, &SlipRow::quantity, true},
    {Weight, &SlipRow::weight, true},
    {Price, &SlipRow::price, true},
    {Amount, &SlipRow::amount, true},
    {Tax, &SlipRow::tax, true},
    {Dc, &SlipRow::dc, true},
};
}  // namespace

SlipRow readSlipRow(const SlipEditHost& h, int row) {
    SlipRow r;
    for (const TextCell& c : kTextCells) r.*c.field = h.text(c.col, row);
    for (const NumberCell& c : kNumberCells) r.*c.field = h.number(c.col, row);
    r.code = h.text(SaleNo, row).trimmed();
    r.kind = h.lineKind(row);
    r.dealDate = slipRowDealDate(h, row);
    r.chargeName = h.text(Charge, row);
    r.siteCode = qint64(h.number(SiteCode, row));
    r.carCode = qint64(h.number(CarCode, row));
    // Keeps an empty cell apart from a typed 0, which the number alone may not show.
    r.quantityBlank = h.text(Qnt, row).trimmed().isEmpty();
    // Computed from the row's own cells: 1000 + 100 - 50 gives 1050.
    r.total = r.amount + r.tax - r.dc;
    r.storehouse = int(h.number(SCode, row));
    return r;
}

void showSlipRow(SlipEditHost& h, int row, const SlipRow& r) {
    h.setText(SaleNo, row, r.code);
    // Only a full yyyy-MM-dd date has its day in the last two characters; with any other length
    // the Day cell keeps its text.
    if (r.dealDate.size() == 10) h.setText(Day, row, r.dealDate.right(2));
    for (const TextCell& c : kTextCells)
        if (c.shown) h.setText(c.col, row, r.*c.field);
    for (const NumberCell& c : kNumberCells)
        if (c.shown) h.setNumber(c.col, row, r.*c.field);
    // A charge code that comes without a name leaves the name in the grid; with no code at all the
    // cell is cleared.
    if (!r.chargeName.isEmpty() || r.chargeCode.isEmpty()) h.setText(Charge, row, r.chargeName);
    h.setText(SCode, row, QString::number(r.storehouse));
}

std::optional<SlipField> slipFieldOfColumn(int col) {
    switch (col) {
        case Kind:
            return SlipField::Kind;
        case Day:
            return SlipField::Day;
        case Charge:
            return SlipField::Person;
        case Site:
            return SlipField::Site;
        case Car:
            return SlipField::Car;
        case Cartage:
            return SlipField::Fare;
        case PName:
            return SlipField::Product;
        case FrameWidth:
            return SlipField::FrameWidth;
        case FrameHeight:
            return SlipField::FrameHeight;
        case Norm:
            return SlipField::Spec;
        // Boxes and pieces are only another view of the quantity, so an edit in any of the three
        // is saved as a quantity change.
        case Box:
        case Piece:
        case Qnt:
            return SlipField::Quantity;
        case Weight:
            return SlipField::Weight;
        case PriceRate:
        case Price:
            return SlipField::Price;
        case Amount:
            return SlipField::Amount;
        case Tax:
            return SlipField::Tax;
        case Dc:
            return SlipField::Discount;
        case ReceiptType:
            return SlipField::FreightPay;
        case DeliverType:
            return SlipField::Delivery;
        case Message:
            return SlipField::Message;
        case DeName:
            return SlipField::RecvName;
        case DeName + 1:
            return SlipField::RecvNick;
        case DeName + 2:
            return SlipField::RecvZip;
        case DeName + 3:
            return SlipField::RecvAddr1;
        case DeName + 4:
            return SlipField::RecvAddr2;
        case DeName + 5:
            return SlipField::RecvTel;
        case DeHp:
            return SlipField::RecvHp;
        default:
            return std::nullopt;
    }
}

void splitBoxPieces(SlipEditHost& h, int row, bool force, const SlipEditOptions& o) {
    if (!o.useBoxes || (!force && o.boxDirectInput == 1)) return;
    const double pack = h.number(PackQnt, row), qty = h.number(Qnt, row);
    // Without a usable pack size the whole quantity counts as pieces.
    if (pack < 1) {
        h.setNumber(Box, row, 0);
        h.setNumber(Piece, row, qty);
    } else if (pack == 1) {
        // The quantity goes over unrounded here, so 2.5 stays 2.5 boxes.
        h.setNumber(Box, row, qty);
        h.setNumber(Piece, row, 0);
    } else if (qty == 0) {
        h.setNumber(Box, row, 0);
        h.setNumber(Piece, row, 0);
    } else {
        // Both are made whole first; pack is above 1 here, so p is at least 1 and the division is
        // defined. A quantity of 25 in packs of 10 gives 2 boxes and 5 pieces, and -25 gives -2
        // and -5, because trunc and fmod both cut towards zero.
        const double q = roundHalfEven(qty), p = roundHalfEven(pack);
        h.setNumber(Box, row, std::trunc(q / p));
        h.setNumber(Piece, row, std::fmod(q, p));
    }
}

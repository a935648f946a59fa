#include "slips/edit/SlipRowIO.h"

#include <cmath>

#include "common/Rounding.h"
#include "slips/SlipColumns.h"

using namespace slipcol;

QString slipRowDealDate(const SlipEditHost& h, int row) {
    const int day = h.text(Day, row).trimmed().toInt();
    return h.slipMonth() + QLatin1Char('-') + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

SlipRow readSlipRow(const SlipEditHost& h, int row) {
    SlipRow r;
    r.code = h.text(SaleNo, row).trimmed();
    r.kind = h.lineKind(row);
    r.dealDate = slipRowDealDate(h, row);
    r.chargeCode = h.text(ChargeCode, row);
    r.chargeName = h.text(Charge, row);
    r.siteCode = qint64(h.number(SiteCode, row));
    r.carCode = qint64(h.number(CarCode, row));
    r.fare = h.number(Cartage, row);
    r.productCode = h.text(PCode, row);
    r.productName = h.text(PName, row);
    r.frameWidth = h.number(FrameWidth, row);
    r.frameHeight = h.number(FrameHeight, row);
    r.perimeter = h.number(Perimeter, row);
    r.spec = h.text(Norm, row);
    r.packQty = h.number(PackQnt, row);
    r.boxes = h.number(Box, row);
    r.pieces = h.number(Piece, row);
    r.quantity = h.number(Qnt, row);
    r.quantityBlank = h.text(Qnt, row).trimmed().isEmpty();
    r.unit = h.text(Unit, row);
    r.weight = h.number(Weight, row);
    r.price = h.number(Price, row);
    r.amount = h.number(Amount, row);
    r.tax = h.number(Tax, row);
    r.dc = h.number(Dc, row);
    r.total = r.amount + r.tax - r.dc;
    r.time = h.text(Time, row);
    r.regUser = h.text(RegUser, row);
    r.memo = h.text(Memo, row);
    r.storehouse = int(h.number(SCode, row));
    r.freightPay = h.text(ReceiptType, row);
    r.delivery = h.text(DeliverType, row);
    r.message = h.text(Message, row);
    QString* de[] = {&r.deName, &r.deNick, &r.deZip, &r.deAddr1, &r.deAddr2, &r.deTel, &r.deHp};
    for (int i = 0; i < 7; ++i) *de[i] = h.text(DeName + i, row);
    return r;
}

void showSlipRow(SlipEditHost& h, int row, const SlipRow& r) {
    h.setText(SaleNo, row, r.code);
    if (r.dealDate.size() == 10) h.setText(Day, row, r.dealDate.right(2));
    h.setText(ChargeCode, row, r.chargeCode);
    if (!r.chargeName.isEmpty() || r.chargeCode.isEmpty()) h.setText(Charge, row, r.chargeName);
    h.setNumber(Cartage, row, r.fare);
    h.setText(PCode, row, r.productCode);
    h.setText(PName, row, r.productName);
    h.setText(Norm, row, r.spec);
    h.setNumber(Box, row, r.boxes);
    h.setNumber(Piece, row, r.pieces);
    h.setNumber(Qnt, row, r.quantity);
    h.setNumber(Weight, row, r.weight);
    h.setNumber(Price, row, r.price);
    h.setNumber(Amount, row, r.amount);
    h.setNumber(Tax, row, r.tax);
    h.setNumber(Dc, row, r.dc);
    h.setText(Time, row, r.time);
    h.setText(RegUser, row, r.regUser);
    h.setText(Memo, row, r.memo);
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
    if (pack < 1) {
        h.setNumber(Box, row, 0);
        h.setNumber(Piece, row, qty);
    } else if (pack == 1) {
        h.setNumber(Box, row, qty);
        h.setNumber(Piece, row, 0);
    } else if (qty == 0) {
        h.setNumber(Box, row, 0);
        h.setNumber(Piece, row, 0);
    } else {
        const double q = roundHalfEven(qty), p = roundHalfEven(pack);
        h.setNumber(Box, row, std::trunc(q / p));
        h.setNumber(Piece, row, std::fmod(q, p));
    }
}

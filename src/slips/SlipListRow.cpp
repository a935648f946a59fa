/*
 * Turns one listed line into the cells of a grid row. The context decides which optional columns
 * are filled, and the lookups supply names for the charge, site and car codes. Columns that are
 * not set keep the default cell of SlipGridRow.
 */
#include "slips/SlipListRow.h"

#include <cmath>

#include "common/CodeLists.h"
#include "common/Val.h"

QString formatDealNo(const QString& no) {
    if (no.isEmpty()) return QStringLiteral(" ");
    // Twelve characters are cut 6-4-2: "240105000312" gives "240105-0003-12".
    return no.left(6) + QLatin1Char('-') + no.mid(6, 4) + QLatin1Char('-') + no.mid(10, 2);
}

QString formatDealTime(const QString& hhmm) {
    const qint64 v = qint64(std::llround(val(hhmm)));
    // Padding to four digits makes "905" into "09:05"; a negative value shows as "00:00".
    const QString digits = QStringLiteral("%1").arg(v < 0 ? 0 : v, 4, 10, QLatin1Char('0'));
    return digits.left(digits.size() - 2) + QLatin1Char(':') + digits.right(2);
}

bool splitFrameNorm(const QString& norm, double& width, double& height) {
    const qsizetype x = norm.indexOf(QLatin1Char('x'));
    // Without a lower-case x the outputs are left untouched. "900x2100" gives 900 and 2100.
    if (x < 0) return false;
    width = val(norm.left(x));
    height = val(norm.mid(x + 1));
    return true;
}

bool framePerimeterMarked(double perimeter, double minimum, double maximum) {
    // The limits themselves count as marked.
    return perimeter <= minimum || perimeter >= maximum;
}

SlipGridRow slipGridRow(const SlipListLine& l, const SlipRowContext& ctx, const SlipLookups& names) {
    using namespace slipcol;
    SlipGridRow g;
    auto set = [&](int c, const QString& t) { g.cell[size_t(c)] = SlipCell::txt(t); };
    auto num = [&](int c, double v) { g.cell[size_t(c)] = SlipCell::num(v); };
    if (!l.taxlistno.isEmpty()) set(V, QStringLiteral("○"));
    if (ctx.useProvisionalSales) {
        const QStringList kinds = lineKindItems();
        set(Kind, l.gatype >= 0 && l.gatype < kinds.size() ? kinds[l.gatype] : QString());
        // Kinds other than 1 and 2 become 0 here, even where the text column shows a name for
        // them.
        g.lineKind = l.gatype == 1 || l.gatype == 2 ? l.gatype : 0;
    }
    set(DealNo, formatDealNo(l.deallistno));
    set(Day, l.dealdate.right(2));
    set(ChargeCode, l.charge);
    set(Charge, l.charge.isEmpty() ? QString() : names.users.value(l.charge));
    set(SiteCode, QString::number(l.gcode));
    // Code 0, an unknown code and a switched-off option all end as a single space in the cell.
    const QString site = ctx.useConstructionSites && l.gcode != 0 ? names.sites.value(l.gcode) : QString();
    set(Site, site.isEmpty() ? QStringLiteral(" ") : site);
    set(CarCode, QString::number(l.delcarcode));
    const QString car = ctx.useDeliveryCar && l.delcarcode != 0 ? names.cars.value(l.delcarcode) : QString();
    set(Car, car.isEmpty() ? QStringLiteral(" ") : car);
    num(Cartage, l.cartage);
    set(PCode, l.pcode);
    set(Code2, l.code2);
    set(Barcode, l.bcode);
    set(PName, l.pname);
    g.boldName = !l.prnbigo.trimmed().isEmpty();
    double w = 0, h = 0;
    if (ctx.businessType == 1 && splitFrameNorm(l.pnorm, w, h)) {
        num(FrameWidth, w);
        num(FrameHeight, h);
    }
    set(Norm, l.pnorm);
    num(PackQnt, l.packqnt);
    if (ctx.useBoxes && l.packqnt >= 1) {
        // Boxes are derived from the quantity here: 25 in packs of 10 gives 2 boxes and 5 pieces,
        // and -25 gives -2 and -5. The test for packqnt of at least 1 keeps the divisor from being
        // 0. With direct input the stored counts are shown instead.
        if (ctx.boxDirectInput == 0) {
            const qint64 q = std::llround(l.qnt), pack = std::llround(l.packqnt);
            const qint64 boxes = q / pack;
            num(Box, double(boxes));
            num(Piece, double(q % pack));
        } else {
            num(Box, l.boxqnt);
            num(Piece, l.piceqnt);
        }
    } else {
        // Without box counting the whole quantity goes to Piece and Box stays unset.
        num(Piece, l.qnt);
    }
    num(Qnt, l.qnt);
    set(Unit, l.unit);
    num(Weight, l.weight);
    if (ctx.businessType == 3) num(ListPrice, l.listPrice);
    num(Price, l.price);
    num(Amount, l.amount);
    num(Tax, l.tax);
    num(Dc, l.dc);
    num(Total, l.amount + l.tax - l.dc);
    set(Time, formatDealTime(l.dealtime));
    set(RegUser, l.regucode);
    set(Memo, l.prnbigo);
    set(SaleNo, l.code);
    set(SCode, QString::number(l.scode));
    set(TaxNo, l.taxlistno);
    if (ctx.side == 1 && ctx.businessType == 17) {
        set(ReceiptType, freightPayKindText(l.receipttype));
        set(DeliverType, deliveryKindText(l.delivertype));
        set(Message, l.message);
        const QString* de[] = {&l.dename, &l.denick, &l.dezip, &l.deaddr1, &l.deaddr2, &l.detel, &l.dehp};
        // The seven columns from DeName on must be consecutive and in the order of this array.
        for (int i = 0; i < 7; ++i) set(DeName + i, *de[i]);
    }
    set(Picture, l.pic1);
    return g;
}

#include "reports/other/DeliverRows.h"

#include "common/BoxPieces.h"
#include "common/CodeLists.h"
#include "reports/sales/ByDateRows.h"

using namespace deliver;

namespace {
QString blankIfEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }
QString joined(const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; }

// The sums of a run or of all rows, leaving out the cells of provisional lines.
struct Sums {
    std::array<double, Count + 1> v{};
    void add(const DeliverRow& r, const std::vector<int>& cols) {
        for (int c : cols) {
            if (r.lineKind == 1 && c == Qty) continue;
            if (r.lineKind == 2 && (c == Amount || c == Tax || c == Total)) continue;
            const QVariant& x = r.cell[size_t(c)];
            if (x.typeId() == QMetaType::Double) v[size_t(c)] += x.toDouble();
        }
    }
};

DeliverRow sumRow(DeliverRowKind kind, const Sums& s, const std::vector<int>& cols) {
    DeliverRow r;
    r.kind = kind;
    for (int c : cols) r.cell[size_t(c)] = s.v[size_t(c)];
    return r;
}

void productCells(DeliverRow& r, const DeliverLine& l, const DeliverRowOptions& o) {
    auto& c = r.cell;
    c[PCode] = l.pcode;
    c[Code2] = l.code2;
    c[Barcode] = l.bcode;
    c[Name] = l.pname;
    c[Norm] = l.pnorm;
    c[Unit] = l.unit;
    if (o.useBoxes && l.packqnt > 0)
        if (const auto bp = boxesAndPieces(l.qnt, l.packqnt)) {
            c[Boxes] = double(bp->boxes) * o.sign;
            c[Pieces] = double(bp->pieces) * o.sign;
        }
}

void amountCells(DeliverRow& r, const DeliverLine& l, double k) {
    auto& c = r.cell;
    c[Qty] = l.qnt * k;
    c[Amount] = l.amount * k;
    c[Tax] = l.tax * k;
    c[Dc] = l.dc;
    c[Total] = l.total * k;
}

DeliverRow detailRow(const DeliverLine& l, const DeliverRowOptions& o) {
    DeliverRow r;
    r.lineKind = l.gatype;
    r.printOx = l.printOx;
    auto& c = r.cell;
    c[Date] = l.dealdate;
    c[CCode] = l.ccode;
    c[CompSn] = blankIfEmpty(l.compsn);
    c[Customer] = l.compname;
    c[Recipient] = l.dename;
    c[RecipientAlias] = l.denick;
    c[Zip] = l.dezip;
    c[Address] = joined(l.deaddr1, l.deaddr2);
    c[Phone] = l.detel;
    c[Mobile] = l.dehp;
    c[Storehouse] = o.storehouses.value(l.scode);
    productCells(r, l, o);
    amountCells(r, l, o.sign);
    c[Price] = l.price;
    c[Person] = l.uname;
    if (o.sumMemo) {
        bool ok = false;
        const double m = l.prnbigo.toDouble(&ok);
        if (ok) c[Memo] = m;
    } else {
        c[Memo] = l.prnbigo;
    }
    c[FreightPay] = freightPayKindText(l.receipttype);
    c[DeliveryKind] = deliveryKindText(l.delivertype);
    c[Message] = l.message;
    c[Time] = timeText(l.dealtime);
    c[RowKey] = l.code;
    if (l.hasPerson) {
        c[PersonAddress] = joined(l.uaddr1, l.uaddr2);
        c[PersonPhone] = l.utel;
        c[PersonMobile] = l.uhp;
        c[PersonZip] = l.uzip;
    }
    return r;
}

DeliverRow groupRow(const DeliverLine& l, const DeliverRowOptions& o) {
    DeliverRow r;
    r.lineKind = l.gatype;
    auto& c = r.cell;
    c[Date] = l.dealdate;
    c[Storehouse] = QStringLiteral("집계");
    if (o.sumType == 2) {
        c[CCode] = QStringLiteral(" ");
        c[Customer] = o.customerText.isEmpty() ? QStringLiteral("집계") : o.customerText;
    } else {
        c[CCode] = l.ccode;
        c[CompSn] = blankIfEmpty(l.compsn);
        c[Customer] = l.compname;
        c[RecipientAlias] = l.compalias;
        c[Address] = joined(l.caddr1, l.caddr2);
        c[Phone] = l.ctel;
        c[Mobile] = l.chp;
        c[Person] = l.uname;
    }
    amountCells(r, l, o.sign);
    if (o.sumType == 1) {
        QString name = l.firstName;
        if (l.count > 1) name += QStringLiteral(" 외 ") + QString::number(l.count - 1) + QStringLiteral("건");
        c[Name] = name;
        return r;
    }
    productCells(r, l, o);
    if (l.qnt != 0) c[Price] = (l.amount + l.tax) / l.qnt;
    return r;
}
}  // namespace

std::vector<int> deliverSumCols(const DeliverRowOptions& o) {
    std::vector<int> cols{Qty, Amount, Tax, Dc, Total};
    if (o.useBoxes) cols.insert(cols.end(), {Boxes, Pieces});
    if (o.sumMemo) cols.push_back(Memo);
    return cols;
}

std::vector<DeliverRow> deliverRows(const std::vector<DeliverLine>& lines, const DeliverRowOptions& o) {
    std::vector<DeliverRow> out;
    if (lines.empty() || o.sumType < 0 || o.sumType > 3) return out;
    const std::vector<int> cols = deliverSumCols(o);
    const bool detail = o.sumType == 0;
    const int captionCol = detail ? Name : Customer;
    auto keyOf = [&](const DeliverLine& l) { return detail ? l.dealdate + QChar(0) + l.ccode : l.dealdate; };
    out.reserve(lines.size() + lines.size() / 2 + 1);
    Sums all, run;
    int runRows = 0;
    bool oneRun = true;
    QString runKey;
    auto closeRun = [&](bool last) {
        // one run over all rows: the total row stands for it
        if (runRows == 0 || (last && oneRun)) return;
        if (runRows >= 2 || o.oneLineSubtotal) {
            DeliverRow s = sumRow(DeliverRowKind::Subtotal, run, cols);
            s.cell[size_t(captionCol)] = QStringLiteral("[소 계]");
            out.push_back(std::move(s));
        }
    };
    for (const DeliverLine& l : lines) {
        const QString key = keyOf(l);
        if (runRows > 0 && key != runKey) {
            oneRun = false;
            closeRun(false);
            run = Sums{};
            runRows = 0;
        }
        runKey = key;
        DeliverRow r = detail ? detailRow(l, o) : groupRow(l, o);
        run.add(r, cols);
        all.add(r, cols);
        ++runRows;
        out.push_back(std::move(r));
    }
    closeRun(true);
    DeliverRow t = sumRow(DeliverRowKind::Total, all, cols);
    t.cell[Date] = QStringLiteral("[합 계]");
    if (all.v[Qty] != 0) t.cell[Price] = all.v[Total] / all.v[Qty];
    out.push_back(std::move(t));
    return out;
}

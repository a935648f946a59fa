#include "reports/sales/ByDateRows.h"

#include "common/BoxPieces.h"

using namespace bydate;

namespace {
QString blankIfEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

// The sums of a run or of all rows, leaving out the cells of provisional lines.
struct Sums {
    std::array<double, Count + 1> v{};
    void add(const DateRow& r, const std::vector<int>& cols) {
        for (int c : cols) {
            if (r.lineKind == 1 && c == Qty) continue;
            if (r.lineKind == 2 && (c == Amount || c == Tax || c == Total)) continue;
            const QVariant& x = r.cell[size_t(c)];
            if (x.typeId() == QMetaType::Double) v[size_t(c)] += x.toDouble();
        }
    }
};

DateRow sumRow(DateRowKind kind, const Sums& s, const std::vector<int>& cols) {
    DateRow r;
    r.kind = kind;
    for (int c : cols) r.cell[size_t(c)] = s.v[size_t(c)];
    return r;
}

DateRow dataRow(const DateLine& l, const ByDateRowOptions& o) {
    DateRow r;
    r.lineKind = l.gatype;
    auto& c = r.cell;
    const double k = o.sign;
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
    c[Qty] = l.qnt * k;
    c[Amount] = l.amount * k;
    c[Tax] = l.tax * k;
    c[Dc] = l.dc;
    c[Total] = l.total * k;
    if (o.kind == 1) {
        QString name = l.firstName;
        if (l.count > 1) name += QStringLiteral(" 외 ") + QString::number(l.count - 1) + QStringLiteral("건");
        c[Name] = name;
        return r;
    }
    c[PCode] = l.pcode;
    c[Code2] = l.code2;
    c[Barcode] = l.bcode;
    c[Name] = l.pname;
    c[Norm] = l.pnorm;
    c[Unit] = l.unit;
    if (o.useBoxes && l.packqnt > 0)
        if (const auto bp = boxesAndPieces(l.qnt, l.packqnt)) {
            c[Boxes] = double(bp->boxes) * k;
            c[Pieces] = double(bp->pieces) * k;
        }
    if (o.kind == 0) {
        c[Price] = l.price;
        if (o.sumMemo) {
            bool ok = false;
            const double m = l.prnbigo.toDouble(&ok);
            if (ok) c[Memo] = m;
        } else {
            c[Memo] = l.prnbigo;
        }
        c[Time] = timeText(l.dealtime);
        c[RowKey] = l.code;
    } else if (l.qnt != 0) {
        c[Price] = (l.amount + l.tax) / l.qnt;
    }
    return r;
}
}  // namespace

QString timeText(const QString& hhmm) {
    const QString t = hhmm.rightJustified(4, QLatin1Char(' '), true);
    return t.left(2) + QLatin1Char(':') + t.mid(2);
}

std::vector<int> byDateSumCols(const ByDateRowOptions& o) {
    std::vector<int> cols{Qty, Amount, Tax, Dc, Total};
    if (o.useBoxes) cols.insert(cols.end(), {Boxes, Pieces});
    if (o.sumMemo) cols.push_back(Memo);
    return cols;
}

std::vector<DateRow> byDateRows(const std::vector<DateLine>& lines, const ByDateRowOptions& o) {
    std::vector<DateRow> out;
    if (lines.empty() || o.kind < 0 || o.kind > 3) return out;
    const std::vector<int> cols = byDateSumCols(o);
    const int captionCol = o.kind == 0 ? Name : Customer;
    auto keyOf = [&](const DateLine& l) {
        return o.kind == 0 ? l.dealdate + QChar(0) + l.ccode : l.dealdate;
    };
    out.reserve(lines.size() + lines.size() / 2 + 1);
    Sums all, run;
    int runRows = 0;
    bool oneRun = true;
    QString runKey;
    auto closeRun = [&](bool last) {
        if (runRows == 0) return;
        // one run over all rows: the total row stands for it
        if (last && oneRun) return;
        if (runRows >= 2 || (o.oneLineSubtotal && runRows >= 1)) {
            DateRow s = sumRow(DateRowKind::Subtotal, run, cols);
            s.cell[size_t(captionCol)] = QStringLiteral("[소 계]");
            out.push_back(std::move(s));
        }
    };
    for (const DateLine& l : lines) {
        const QString key = keyOf(l);
        if (runRows > 0 && key != runKey) {
            oneRun = false;
            closeRun(false);
            run = Sums{};
            runRows = 0;
        }
        runKey = key;
        DateRow r = dataRow(l, o);
        run.add(r, cols);
        all.add(r, cols);
        ++runRows;
        out.push_back(std::move(r));
    }
    closeRun(true);
    DateRow t = sumRow(DateRowKind::Total, all, cols);
    t.cell[Date] = QStringLiteral("[합 계]");
    const double qty = all.v[Qty];
    if (qty != 0) t.cell[Price] = all.v[Total] / qty;
    out.push_back(std::move(t));
    return out;
}

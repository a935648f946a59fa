#include "reports/sales/ProductRows.h"

#include <algorithm>

#include "common/BoxPieces.h"

using namespace product;

namespace {
bool keptOutOfSums(int lineKind, int col) {
    return lineKind == 2 && (col == Qty || col == Amount || col == Tax || col == Total);
}

SheetRow dataRow(const ProductLine& l, const ProductRowOptions& o) {
    SheetRow r;
    r.lineKind = l.gatype;
    r.cell.resize(size_t(Count + 1));
    auto& c = r.cell;
    c[Code] = l.pcode;
    c[Code2] = l.code2;
    c[Barcode] = l.bcode;
    c[Name] = l.pname;
    c[Norm] = l.pnorm;
    if (!l.pic1.isEmpty()) c[Picture] = l.pic1;
    switch (o.kind) {
        case PerCustomer:
            c[CCode] = l.ccode;
            c[Customer] = l.compalias;
            break;
        case PerDay:
        case PerMonth:
            c[Date] = l.sdate;
            break;
        case PerPrice:
            c[Price] = l.price;
            break;
        default:
            break;
    }
    c[Unit] = l.unit;
    c[Qty] = l.qnt;
    if (o.useBoxes && l.packqnt > 0)
        if (const auto b = wholeBoxes(l.qnt, l.packqnt)) c[Boxes] = double(*b);
    c[Amount] = l.amount;
    c[Tax] = l.tax;
    c[Dc] = l.dc;
    c[Total] = l.total;
    return r;
}
}  // namespace

std::vector<int> productSumColumns(bool useBoxes) {
    std::vector<int> s{Qty, Amount, Tax, Dc, Total};
    if (useBoxes) s.push_back(Boxes);
    return s;
}

std::vector<SheetRow> productRows(const std::vector<ProductLine>& lines, const ProductRowOptions& o) {
    std::vector<SheetRow> out;
    if (lines.empty()) return out;
    const std::vector<int> sums = productSumColumns(o.useBoxes);
    const bool oneProduct = std::all_of(lines.begin(), lines.end(),
                                        [&](const ProductLine& l) { return l.pcode == lines.front().pcode; });
    const bool subtotals = (o.kind != Products || o.provisional) && lines.size() >= 2 && !oneProduct;
    out.reserve(lines.size() * (subtotals ? 2 : 1) + 1);
    std::vector<double> all(size_t(Count + 1), 0.0), run(all);
    int runRows = 0;
    auto add = [&](std::vector<double>& to, const SheetRow& r) {
        for (int c : sums) {
            const QVariant& x = r.cell[size_t(c)];
            if (!keptOutOfSums(r.lineKind, c) && x.typeId() == QMetaType::Double)
                to[size_t(c)] += x.toDouble();
        }
    };
    auto closeRun = [&] {
        if (!subtotals || runRows == 0 || (runRows < 2 && !o.oneLineSubtotal)) return;
        SheetRow t;
        t.kind = SheetRowKind::Subtotal;
        t.cell.resize(size_t(Count + 1));
        t.cell[Norm] = QStringLiteral("[소 계]");
        for (int c : sums) t.cell[size_t(c)] = run[size_t(c)];
        out.push_back(std::move(t));
    };
    QString runKey;
    for (const ProductLine& l : lines) {
        if (runRows > 0 && l.pcode != runKey) {
            closeRun();
            std::fill(run.begin(), run.end(), 0.0);
            runRows = 0;
        }
        runKey = l.pcode;
        SheetRow r = dataRow(l, o);
        add(run, r);
        add(all, r);
        ++runRows;
        out.push_back(std::move(r));
    }
    closeRun();
    SheetRow t;
    t.kind = SheetRowKind::Total;
    t.cell.resize(size_t(Count + 1));
    t.cell[Name] = QStringLiteral("[합 계]");
    for (int c : sums) t.cell[size_t(c)] = all[size_t(c)];
    out.push_back(std::move(t));
    return out;
}

/*
 * Turns product lines into sheet rows while keeping two sets of sums by column, one for the
 * current run of equal product codes and one for the whole list. A run is closed when the code
 * changes and once more after the last line, before the total row is added. Runs depend on
 * adjacent lines, so the input must arrive already sorted.
 */
#include "reports/sales/ProductRows.h"

#include <algorithm>

#include "common/BoxPieces.h"

using namespace product;

namespace {
// The discount and box columns are not named here, so they are summed for kind 2 as well.
bool keptOutOfSums(int lineKind, int col) {
    return lineKind == 2 &&
           (col == product::Qty || col == product::Amount || col == product::Tax || col == product::Total);
}

SheetRow dataRow(const ProductLine& l, const ProductRowOptions& o) {
    SheetRow r;
    r.lineKind = l.gatype;
    // One cell more than there are columns, so that the column numbers, which start at 1, index
    // directly; cell 0 stays unused.
    r.cell.resize(size_t(product::Count + 1));
    auto& c = r.cell;
    c[Code] = l.pcode;
    c[product::Code2] = l.code2;
    c[product::Barcode] = l.bcode;
    c[product::Name] = l.pname;
    c[product::Norm] = l.pnorm;
    if (!l.pic1.isEmpty()) c[Picture] = l.pic1;
    switch (o.kind) {
        case PerCustomer:
            c[product::CCode] = l.ccode;
            c[product::Customer] = l.compalias;
            break;
        case PerDay:
        case PerMonth:
            c[product::Date] = l.sdate;
            break;
        case PerPrice:
            c[product::Price] = l.price;
            break;
        default:
            break;
    }
    c[product::Unit] = l.unit;
    c[product::Qty] = l.qnt;
    // Without a pack quantity above zero, or when wholeBoxes gives no value, the cell stays empty
    // and adds nothing to the sums.
    if (o.useBoxes && l.packqnt > 0)
        if (const auto b = wholeBoxes(l.qnt, l.packqnt)) c[product::Boxes] = double(*b);
    c[product::Amount] = l.amount;
    c[product::Tax] = l.tax;
    c[product::Dc] = l.dc;
    c[product::Total] = l.total;
    return r;
}
}  // namespace

std::vector<int> productSumColumns(bool useBoxes) {
    std::vector<int> s{product::Qty, product::Amount, product::Tax, product::Dc, product::Total};
    if (useBoxes) s.push_back(product::Boxes);
    return s;
}

std::vector<SheetRow> productRows(const std::vector<ProductLine>& lines, const ProductRowOptions& o) {
    std::vector<SheetRow> out;
    if (lines.empty()) return out;
    const std::vector<int> sums = productSumColumns(o.useBoxes);
    const bool oneProduct = std::all_of(lines.begin(), lines.end(),
                                        [&](const ProductLine& l) { return l.pcode == lines.front().pcode; });
    // With a single product a subtotal would only repeat the total row.
    const bool subtotals = (o.kind != Products || o.provisional) && lines.size() >= 2 && !oneProduct;
    // The upper bound is one subtotal for each line plus the total: 3 lines reserve 7 rows.
    out.reserve(lines.size() * (subtotals ? 2 : 1) + 1);
    std::vector<double> all(size_t(product::Count + 1), 0.0), run(all);
    int runRows = 0;
    auto add = [&](std::vector<double>& to, const SheetRow& r) {
        for (int c : sums) {
            const RowCell& x = r.cell[size_t(c)];
            if (!keptOutOfSums(r.lineKind, c) && isNumberCell(x)) to[size_t(c)] += x.number();
        }
    };
    auto closeRun = [&] {
        // A run of one row gets a subtotal only under the one-row choice; runRows of 0 means there
        // is nothing to close.
        if (!subtotals || runRows == 0 || (runRows < 2 && !o.oneLineSubtotal)) return;
        SheetRow t;
        t.kind = SheetRowKind::Subtotal;
        t.cell.resize(size_t(product::Count + 1));
        t.cell[product::Norm] = QStringLiteral("[소 계]");
        for (int c : sums) t.cell[size_t(c)] = run[size_t(c)];
        out.push_back(std::move(t));
    };
    QString runKey;
    for (const ProductLine& l : lines) {
        // The old run must be closed and cleared before this line is added, or its numbers would
        // fall into the previous product's subtotal.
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
    // No later line ends the last run, so it is closed here, ahead of the total.
    closeRun();
    SheetRow t;
    t.kind = SheetRowKind::Total;
    t.cell.resize(size_t(product::Count + 1));
    t.cell[product::Name] = QStringLiteral("[합 계]");
    for (int c : sums) t.cell[size_t(c)] = all[size_t(c)];
    out.push_back(std::move(t));
    return out;
}

#include "reports/sales/GroupedRows.h"

#include <algorithm>

using namespace sales;

namespace {
QString blankIfEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

void byCustomer(const GroupedLine& l, const SheetRowOptions& o, std::vector<QVariant>& c) {
    const double k = o.sign;
    c[1] = l.key[2];
    c[2] = l.key[0];
    if (o.mode == 1)
        for (int i = 0; i < 4; ++i) c[size_t(3 + i)] = l.key[size_t(3 + i)];
    if (o.mode >= 2) c[7] = l.key[3];
    c[8] = l.qnt * k;
    c[9] = l.amount * k;
    c[10] = l.tax * k;
    c[11] = l.dc;
    c[12] = l.total * k;
}

void byPerson(const GroupedLine& l, const SheetRowOptions& o, std::vector<QVariant>& c) {
    const QString& code = l.key[1];
    c[1] = code;
    c[2] = code.isEmpty() ? QStringLiteral("미지정") : l.key[0];
    c[3] = o.mode == 1 || o.mode == 5 ? l.key[2] : o.customerLabel;
    const int prod = o.mode == 2 ? 2 : o.mode == 5 ? 5 : -1;
    if (prod >= 0)
        for (int i = 0; i < 4; ++i) c[size_t(4 + i)] = l.key[size_t(prod + i)];
    if (o.mode == 3 || o.mode == 4) c[8] = l.key[2];
    c[9] = l.qnt;
    c[10] = l.amount;
    c[11] = l.tax;
    c[12] = l.dc;
    c[13] = l.total;
    if (o.incentive) c[14] = l.bonus;
}

void byClass(const GroupedLine& l, const SheetRowOptions& o, std::vector<QVariant>& c) {
    c[1] = l.key[0];
    c[2] = l.key[1];
    if (o.summary) {
        c[6] = QStringLiteral("전체");
    } else {
        for (int i = 0; i < 5; ++i) c[size_t(3 + i)] = l.key[size_t(2 + i)];
        c[9] = l.key[7];
    }
    c[8] = l.qnt;
    c[10] = l.amount;
    c[11] = l.tax;
    c[12] = l.dc;
    c[13] = l.total;
}

void byClassCustomer(const GroupedLine& l, std::vector<QVariant>& c) {
    for (int i = 0; i < 7; ++i) c[size_t(1 + i)] = l.key[size_t(i)];
    for (int i : {4, 5, 7}) c[size_t(i)] = blankIfEmpty(l.key[size_t(i - 1)]);
    // a missing unit stays empty, an empty one shows a blank
    if (!l.keyNull[7]) c[11] = blankIfEmpty(l.key[7]);
    c[8] = l.key[8];
    c[9] = l.key[9];
    c[10] = l.qnt;
    c[12] = l.amount;
    c[13] = l.tax;
    c[14] = l.dc;
    c[15] = l.total;
}

void byGroup(const GroupedLine& l, std::vector<QVariant>& c) {
    c[1] = l.key[0];
    c[2] = l.key[1];
    c[3] = l.qnt;
    c[4] = l.amount;
    c[5] = l.tax;
    c[6] = l.dc;
    c[7] = l.total;
}

struct Sums {
    std::vector<double> v;
    explicit Sums(int cols) : v(size_t(cols + 1), 0.0) {}
    void add(const SheetRow& r, const SheetLayout& s) {
        for (int c : s.sumCols) {
            if (r.lineKind == 2 && (c == s.qtyCol || std::find(s.amountCols.begin(), s.amountCols.end(), c) !=
                                                         s.amountCols.end()))
                continue;
            const QVariant& x = r.cell[size_t(c)];
            if (x.typeId() == QMetaType::Double) v[size_t(c)] += x.toDouble();
        }
    }
};
}  // namespace

namespace {
SheetLayout layout(int cols, int qty, std::vector<int> amounts, std::vector<int> sums, int caption,
                   bool subtotals, int key, int subCaption) {
    SheetLayout s;
    s.cols = cols;
    s.qtyCol = qty;
    s.amountCols = std::move(amounts);
    s.sumCols = std::move(sums);
    s.totalCaptionCol = caption;
    s.subtotals = subtotals;
    s.keyCol = key;
    s.subCaptionCol = subCaption;
    return s;
}
}  // namespace

SheetLayout sheetLayout(const SheetRowOptions& o) {
    SheetLayout s;
    switch (o.tab) {
        case ByCustomer:
            s = layout(12, 8, {9, 10, 12}, {8, 9, 10, 11, 12}, 2, o.mode != 0 || o.provisional, 1, 2);
            break;
        case ByPerson:
            s = layout(14, 9, {10, 11, 13}, {9, 10, 11, 12, 13}, 2, o.mode != 0 || o.provisional, 1, 2);
            if (o.incentive) s.sumCols.push_back(14);
            break;
        case ByClass:
            s = layout(13, 8, {10, 11, 13}, {8, 10, 11, 12, 13}, 1, !o.summary || o.provisional, 1, 1);
            s.writeKey = true;
            s.copyCols = {2};
            break;
        case ByClassCustomer:
            s = layout(15, 10, {12, 13, 15}, {10, 12, 13, 14, 15}, 1, true, 3, 9);
            s.writeKey = true;
            s.copyCols = {1, 2, 3, 4, 5, 6, 7};
            break;
        case ByGroup:
            s = layout(7, 3, {4, 5, 7}, {3, 4, 5, 6, 7}, 1, o.provisional, 1, 2);
            break;
        default:
            break;
    }
    s.subCaption = o.tab == ByClassCustomer ? QStringLiteral("[상품계]") : QStringLiteral("[소 계]");
    return s;
}

std::vector<SheetRow> groupedRows(const std::vector<GroupedLine>& lines, const SheetRowOptions& o) {
    std::vector<SheetRow> out;
    const SheetLayout s = sheetLayout(o);
    if (lines.empty() || s.cols == 0) return out;
    const bool subtotals = s.subtotals && lines.size() >= 2;
    out.reserve(lines.size() + (subtotals ? lines.size() / 2 : 0) + 1);
    Sums all(s.cols), run(s.cols);
    int runRows = 0;
    QString runKey;
    auto closeRun = [&] {
        if (!subtotals || runRows == 0) return;
        if (runRows < 2 && !(o.oneLineSubtotal && runRows == 1)) return;
        if (runKey.contains(QStringLiteral("[전기이월]"))) return;
        const SheetRow& last = out.back();
        SheetRow t;
        t.kind = SheetRowKind::Subtotal;
        t.cell.resize(size_t(s.cols + 1));
        if (s.writeKey) t.cell[size_t(s.keyCol)] = runKey;
        for (int c : s.copyCols) t.cell[size_t(c)] = last.cell[size_t(c)];
        t.cell[size_t(s.subCaptionCol)] = s.subCaption;
        for (int c : s.sumCols) t.cell[size_t(c)] = run.v[size_t(c)];
        out.push_back(std::move(t));
    };
    for (const GroupedLine& l : lines) {
        SheetRow r;
        r.lineKind = l.gatype;
        r.cell.resize(size_t(s.cols + 1));
        switch (o.tab) {
            case ByCustomer:
                byCustomer(l, o, r.cell);
                break;
            case ByPerson:
                byPerson(l, o, r.cell);
                break;
            case ByClass:
                byClass(l, o, r.cell);
                break;
            case ByClassCustomer:
                byClassCustomer(l, r.cell);
                break;
            default:
                byGroup(l, r.cell);
                break;
        }
        const QString key = r.cell[size_t(s.keyCol)].toString();
        if (runRows > 0 && key != runKey) {
            closeRun();
            run = Sums(s.cols);
            runRows = 0;
        }
        runKey = key;
        run.add(r, s);
        all.add(r, s);
        ++runRows;
        out.push_back(std::move(r));
    }
    closeRun();
    SheetRow t;
    t.kind = SheetRowKind::Total;
    t.cell.resize(size_t(s.cols + 1));
    t.cell[size_t(s.totalCaptionCol)] = QStringLiteral("[합 계]");
    for (int c : s.sumCols) t.cell[size_t(c)] = all.v[size_t(c)];
    out.push_back(std::move(t));
    return out;
}

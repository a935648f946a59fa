/*
 * Lays grouped lines out as sheet rows and adds subtotals and a grand total. sheetLayout says
 * which columns are summed, which one marks a run and where captions go; the fill functions must
 * put their cells in those same columns. GroupedRowBuilder takes lines in sorted order through
 * add, which closes a run when the key cell changes, and finish closes the last run and gives the
 * total. Columns count from 1, so a row holds cols + 1 cells and these functions leave cell 0
 * alone.
 */
#include "reports/sales/GroupedRows.h"

#include <algorithm>
#include <utility>

using namespace sales;

namespace {
// The sign is applied to quantity, amount, tax and total, while dc is written as read. Cells a
// mode does not use are left alone, which works because the mode stays the same for a builder's
// whole life.
void byCustomer(const GroupedLine& l, const SheetRowOptions& o, std::vector<RowCell>& c) {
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

void byPerson(const GroupedLine& l, const SheetRowOptions& o, std::vector<RowCell>& c) {
    const QString& code = l.key[1];
    c[1] = code;
    // A line without a person code gets a fixed caption in place of the name.
    c[2] = code.isEmpty() ? QStringLiteral("미지정") : l.key[0];
    c[3] = o.mode == 1 || o.mode == 5 ? l.key[2] : o.customerLabel;
    // Index of the first product key: 2 right after name and code, or 5 when three customer keys
    // come between. In mode 5, keys 5 to 8 land in columns 4 to 7.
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

void byClass(const GroupedLine& l, const SheetRowOptions& o, std::vector<RowCell>& c) {
    c[1] = l.key[0];
    c[2] = l.key[1];
    if (o.summary) {
        c[6] = QStringLiteral("전체");
    } else {
        // Product keys 2 to 6 fill columns 3 to 7; the unit goes to 9 because column 8 holds the
        // quantity.
        for (int i = 0; i < 5; ++i) c[size_t(3 + i)] = l.key[size_t(2 + i)];
        c[9] = l.key[7];
    }
    c[8] = l.qnt;
    c[10] = l.amount;
    c[11] = l.tax;
    c[12] = l.dc;
    c[13] = l.total;
}

void byClassCustomer(const GroupedLine& l, std::vector<RowCell>& c) {
    for (int i = 0; i < 7; ++i) c[size_t(1 + i)] = l.key[size_t(i)];
    // Column i was filled from key i - 1, so this revisits the second code, the bcode and the
    // norm.
    for (int i : {4, 5, 7}) c[size_t(i)] = blankIfEmpty(l.key[size_t(i - 1)]);
    // a missing unit stays empty, an empty one shows a blank
    if (!l.keyNull[7])
        c[11] = blankIfEmpty(l.key[7]);
    else
        c[11] = RowCell();
    c[8] = l.key[8];
    c[9] = l.key[9];
    c[10] = l.qnt;
    c[12] = l.amount;
    c[13] = l.tax;
    c[14] = l.dc;
    c[15] = l.total;
}

void byGroup(const GroupedLine& l, std::vector<RowCell>& c) {
    c[1] = l.key[0];
    c[2] = l.key[1];
    c[3] = l.qnt;
    c[4] = l.amount;
    c[5] = l.tax;
    c[6] = l.dc;
    c[7] = l.total;
}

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

// A tab without a case, such as Monthly, keeps the default layout, which groupedRows checks for by
// cols == 0. Column numbers here change together with the fill functions above.
SheetLayout sheetLayout(const SheetRowOptions& o) {
    SheetLayout s;
    switch (o.tab) {
        case ByCustomer:
            // In mode 0 the detail is already one row per customer and kind, so subtotals appear
            // only for provisional sheets. dc, column 11, is summed but is not among the amount
            // columns, which matters in sum.
            s = layout(12, 8, {9, 10, 12}, {8, 9, 10, 11, 12}, 2, o.mode != 0 || o.provisional, 1, 2);
            break;
        case ByPerson:
            s = layout(14, 9, {10, 11, 13}, {9, 10, 11, 12, 13}, 2, o.mode != 0 || o.provisional, 1, 2);
            // Column 14 is not an amount column either, so the incentive of kind 2 lines still
            // counts.
            if (o.incentive) s.sumCols.push_back(14);
            break;
        case ByClass:
            s = layout(13, 8, {10, 11, 13}, {8, 10, 11, 12, 13}, 1, !o.summary || o.provisional, 1, 1);
            s.writeKey = true;
            s.copyCols = {2};
            break;
        case ByClassCustomer:
            // Runs follow the product code in column 3. The subtotal repeats class and product
            // texts, and its caption takes the customer name's column.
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

// m_all takes its size from m_layout and m_run is copied from m_all, so the class has to declare
// them in this order.
GroupedRowBuilder::GroupedRowBuilder(const SheetRowOptions& o)
    : m_o(o),
      m_layout(sheetLayout(o)),
      m_all(size_t(m_layout.cols + 1), 0.0),
      m_run(m_all),
      m_copied(m_layout.copyCols.size()) {}

// For kind 2 lines the quantity and amount columns are skipped. A customer row with qnt 3, amount
// 100, tax 10, dc 5 and total 110 then adds just the 5. Cells that hold no number are passed over.
void GroupedRowBuilder::sum(const SheetRow& r, std::vector<double>& to) const {
    const SheetLayout& s = m_layout;
    for (int c : s.sumCols) {
        if (r.lineKind == 2 &&
            (c == s.qtyCol || std::find(s.amountCols.begin(), s.amountCols.end(), c) != s.amountCols.end()))
            continue;
        const RowCell& x = r.cell[size_t(c)];
        if (isNumberCell(x)) to[size_t(c)] += x.number();
    }
}

bool GroupedRowBuilder::closeRun(SheetRow& t, bool twoRows) {
    const SheetLayout& s = m_layout;
    // Count and sums are reset before the checks, so a run that gets no subtotal cannot leak into
    // the next one. t is left untouched when the result is false.
    const int rows = std::exchange(m_runRows, 0);
    const std::vector<double> run = std::exchange(m_run, std::vector<double>(m_all.size(), 0.0));
    if (!s.subtotals || rows == 0 || !twoRows) return false;
    // A run of one row gets a subtotal only with oneLineSubtotal.
    if (rows < 2 && !(m_o.oneLineSubtotal && rows == 1)) return false;
    if (m_runKey.contains(QStringLiteral("[전기이월]"))) return false;
    t = SheetRow();
    t.kind = SheetRowKind::Subtotal;
    t.cell.resize(size_t(s.cols + 1));
    if (s.writeKey) t.cell[size_t(s.keyCol)] = m_runKey;
    for (size_t i = 0; i < s.copyCols.size(); ++i) t.cell[size_t(s.copyCols[i])] = m_copied[i];
    // Written after the key and the copied texts, so the caption wins where they share a column.
    t.cell[size_t(s.subCaptionCol)] = s.subCaption;
    for (int c : s.sumCols) t.cell[size_t(c)] = run[size_t(c)];
    return true;
}

// Returns true when subtotal was filled; it belongs before the row just added. Lines must arrive
// sorted by the key column, or one key yields several runs. The tab needs a layout with columns.
bool GroupedRowBuilder::add(const GroupedLine& l, SheetRow& subtotal) {
    const SheetLayout& s = m_layout;
    // made in the storage of the row before the last one: a tab's rows set the same cells on
    // every line (and empty those they leave out), so the cells are only overwritten
    SheetRow& r = m_next;
    r.kind = SheetRowKind::Data;
    r.lineKind = l.gatype;
    if (r.cell.size() != size_t(s.cols + 1)) r.cell.assign(size_t(s.cols + 1), RowCell());
    switch (m_o.tab) {
        case ByCustomer:
            byCustomer(l, m_o, r.cell);
            break;
        case ByPerson:
            byPerson(l, m_o, r.cell);
            break;
        case ByClass:
            byClass(l, m_o, r.cell);
            break;
        case ByClassCustomer:
            byClassCustomer(l, r.cell);
            break;
        default:
            byGroup(l, r.cell);
            break;
    }
    QString key = cellText(r.cell[size_t(s.keyCol)]);
    // a run closed before this row: two data rows at least
    const bool closed = m_runRows > 0 && key != m_runKey && closeRun(subtotal, true);
    m_runKey = std::move(key);
    for (size_t i = 0; i < s.copyCols.size(); ++i) m_copied[i] = r.cell[size_t(s.copyCols[i])];
    sum(r, m_run);
    sum(r, m_all);
    ++m_runRows;
    ++m_dataRows;
    // The new row becomes m_last, and the older one's storage is free for the next line.
    std::swap(m_last, m_next);
    return closed;
}

bool GroupedRowBuilder::finish(SheetRow& subtotal, SheetRow& total) {
    // With a single data row on the whole sheet no subtotal is made, even with oneLineSubtotal, as
    // the total would repeat it.
    const bool closed = closeRun(subtotal, m_dataRows >= 2);
    total = SheetRow();
    total.kind = SheetRowKind::Total;
    total.cell.resize(size_t(m_layout.cols + 1));
    total.cell[size_t(m_layout.totalCaptionCol)] = QStringLiteral("[합 계]");
    for (int c : m_layout.sumCols) total.cell[size_t(c)] = m_all[size_t(c)];
    return closed;
}

// Lines with keys A, A, B give A, A, subtotal, B, total when subtotals are on; B's single row gets
// its own subtotal only with oneLineSubtotal. No lines means no total row either.
std::vector<SheetRow> groupedRows(const std::vector<GroupedLine>& lines, const SheetRowOptions& o) {
    std::vector<SheetRow> out;
    if (lines.empty() || sheetLayout(o).cols == 0) return out;
    GroupedRowBuilder b(o);
    out.reserve(lines.size() + lines.size() / 2 + 1);
    SheetRow subtotal, total;
    for (const GroupedLine& l : lines) {
        // Moving from subtotal is fine, as closeRun assigns a fresh row before filling it again.
        if (b.add(l, subtotal)) out.push_back(std::move(subtotal));
        out.push_back(b.last());
    }
    if (b.finish(subtotal, total)) out.push_back(std::move(subtotal));
    out.push_back(std::move(total));
    return out;
}

/*
 * Lays out the invoice list grid, fills it with lines and sum rows, and reads the user's edits
 * back. fillTaxIssueList builds the row vector and returns it; the caller must keep that vector
 * unchanged in order, because each grid row's id is an index into it and readTaxIssueRow finds its
 * row that way. setupTaxIssueGrid comes first, since filling relies on its column count and cell
 * types. Grid columns and rows count from 1, the vector from 0.
 */
#include "taxinvoice/issue/TaxIssueGrid.h"

#include "common/ProgramOptions.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"

using tax::Col;
using tax::col;

namespace {
// Columns written as numbers instead of text by fillTaxIssueRow. A new numeric column has to be
// added here as well as in the setup.
bool isNumberCol(Col c) {
    switch (c) {
        case Col::Qnt:
        case Col::Price:
        case Col::Supply:
        case Col::Vat:
        case Col::Total:
        case Col::Blank:
            return true;
        default:
            return false;
    }
}

// (plain numbers: GCC takes a reset std::optional for a maybe-uninitialized one)
struct Sums {
    // Tells "no line has a quantity" from a sum of 0: quantities 5 and -5 give a subtotal of 0,
    // while lines without any quantity leave the cell empty.
    bool anyQnt = false;
    double qnt = 0, supply = 0, vat = 0, total = 0;
    void add(const TaxIssueRow& r) {
        if (r.qnt) {
            anyQnt = true;
            qnt += *r.qnt;
        }
        supply += r.supply;
        vat += r.vat;
        total += r.total;
    }
};

// The caption goes into the customer name, so it shows in that column.
TaxIssueRow sumRow(TaxIssueRow::Kind kind, const QString& caption, const Sums& s) {
    TaxIssueRow r;
    r.kind = kind;
    r.custName = caption;
    // Cleared explicitly so that a sum row carries no date, serial or invoice code that could pass
    // for an issued line.
    r.issueDate = r.serial = r.invoiceCode = QString();
    r.qnt = s.anyQnt ? std::optional<double>(s.qnt) : std::nullopt;
    r.supply = s.supply;
    r.vat = s.vat;
    r.total = s.total;
    return r;
}
}  // namespace

void setupTaxIssueGrid(SpreadGrid& g, const ProgramOptions& o) {
    g.setMaxCols(tax::kColCount);
    g.setMaxRows(0);
    listSpreadDesign(g, col(Col::Mark), true, false);
    setSpreadColumns(
        g, {{" ", 3.25},        {"업체코드", 7},     {"거래처", 15}, {"발행일", 10.5}, {"일련번호", 7},
            {"거래일자", 10.5}, {"상품명/규격", 16}, {"단위", 5},    {"수량", 5},      {"단가", 7},
            {"공급가액", 9},    {"부가세", 8},       {"합계액", 9},  {"비고", 10},     {"발행구분", 8},
            {"etaxno1", 8},     {"etaxno2", 8},      {"전표NO", 12}, {"공란수", 6},    {"계산서번호", 12},
            {"권", 4.5},        {"호", 4.5},         {"PNAME", 8},   {"PNORM", 8},     {"공사코드", 8}});
    // Row -1 addresses the whole column, which is needed here because the grid has no rows yet.
    g.setCellType(col(Col::Mark), -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    setNumberCell(g, col(Col::Qnt), o.qtyDecimals(), true);
    setNumberCell(g, col(Col::Price), o.priceDecimals(), true);
    for (Col c : {Col::Supply, Col::Vat, Col::Total}) setNumberCell(g, col(c), o.amountDecimals(), true);
    setIntegerColumn(g, col(Col::Blank), true);
    // the issued state, the service's numbers and what the making reads stay out of sight
    for (Col c : {Col::State, Col::ETaxNo1, Col::ETaxNo2, Col::Key, Col::Blank, Col::PName, Col::PNorm,
                  Col::SiteCode})
        g.setColHidden(col(c), true);
    setTaxIssueEditable(g, true);
    g.setText(col(Col::Mark), 0, QStringLiteral("0"));
}

void setTaxIssueEditable(SpreadGrid& g, bool editable) {
    // Relies on the enum keeping Item to Remark contiguous; a column inserted between them becomes
    // editable too.
    for (int c = col(Col::Item); c <= col(Col::Remark); ++c) {
        g.setLock(c, -1, !editable);
        g.setBackColor(c, -1, editable ? taxEditableColor() : QColor(Qt::white));
    }
}

// Doesn't test the kind of row, so a sum row passed in would lose its colour; fillTaxIssueList
// calls it for Line rows only. The whole row is painted white before the green block, which
// removes the yellow left by an earlier tick.
void colourTaxIssueRow(SpreadGrid& g, int row, bool ticked, bool editable) {
    if (ticked) {
        g.setBlockBackColor(1, row, tax::kColCount, row, taxTickedColor());
        return;
    }
    g.setBlockBackColor(1, row, tax::kColCount, row, Qt::white);
    if (editable) g.setBlockBackColor(col(Col::Item), row, col(Col::Remark), row, taxEditableColor());
}

void fillTaxIssueRow(SpreadGrid& g, int row, const TaxIssueRow& r) {
    for (int c = 1; c <= tax::kColCount; ++c) {
        const Col k = Col(c);
        const QVariant v = r.cell(k);
        // An invalid value means the row has none, and is shown as an empty cell, not as 0.
        if (!v.isValid())
            g.setText(c, row, QString());
        else if (isNumberCol(k))
            g.setValue(c, row, v.toDouble());
        else
            g.setText(c, row, v.toString());
    }
}

// Groups are runs of neighbouring lines with the same key, so the lines must arrive ordered by it:
// keys A, B, A make three groups. An empty list gives no rows at all, not even a total.
std::vector<TaxIssueRow> fillTaxIssueList(SpreadGrid& g, std::vector<TaxIssueRow> lines, bool issuedView,
                                          const ProgramOptions& o) {
    const Col key = issuedView ? Col::InvoiceCode : Col::CustCode;
    // inGroup must exceed this: with the option at 1 a single line gets a subtotal, otherwise a
    // group needs two lines.
    const size_t minimum = o.showOneLineSubtotal() == 1 ? 0 : 1;
    std::vector<TaxIssueRow> rows;
    if (!lines.empty()) {
        // Worst case is a subtotal after every line plus the total: 3 lines need 7 rows.
        rows.reserve(lines.size() * 2 + 1);
        Sums total, group;
        size_t inGroup = 0;
        int groups = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const TaxIssueRow& r = lines[i];
            rows.push_back(r);
            total.add(r);
            group.add(r);
            ++inGroup;
            const bool last = i + 1 == lines.size();
            // Testing last first keeps lines[i + 1] within the vector. Example with keys A, A, B
            // and a minimum of 1: A closes at its second line with a subtotal, B has one line and
            // gets none, so the list is A, A, subtotal, B, total.
            if (last || lines[i + 1].cell(key) != r.cell(key)) {
                ++groups;
                // two rows at least, and no subtotal when the whole list is one group
                if (lines.size() >= 2 && inGroup > minimum && !(last && groups == 1))
                    rows.push_back(sumRow(TaxIssueRow::Kind::SubTotal, QStringLiteral("[소 계]"), group));
                // Reset at every group end, even when no subtotal was written, or the skipped
                // amounts would run into the next group.
                group = Sums();
                inGroup = 0;
            }
        }
        rows.push_back(sumRow(TaxIssueRow::Kind::Total, QStringLiteral("[합 계]"), total));
    }
    // The earlier redraw state is put back at the end, so a caller that had already switched
    // drawing off keeps it off.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    g.setMaxRows(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        fillTaxIssueRow(g, row, rows[i]);
        g.setRowId(row, QString::number(i));
        if (rows[i].kind == TaxIssueRow::Kind::Line) {
            colourTaxIssueRow(g, row, false, !issuedView);
            continue;
        }
        const bool isTotal = rows[i].kind == TaxIssueRow::Kind::Total;
        g.setBlockBackColor(1, row, tax::kColCount, row, isTotal ? totalRowColor() : subTotalRowColor());
        g.setBlockBold(1, row, tax::kColCount, row, true);
        g.setBlockLock(1, row, tax::kColCount, row, true);
        // Replaces the column's check box, so a sum row offers nothing to tick.
        g.setCellType(col(Col::Mark), row, SpreadCellType::edit());
        if (isTotal) g.setRowPinned(row, true);
    }
    g.setRedraw(redraw);
    return rows;
}

// The grid position can't serve as the index once the user has sorted, hence the row id. An id
// that isn't a number, or lies beyond the vector, gives -1.
int taxIssueRowIndex(const SpreadGrid& g, int row, const std::vector<TaxIssueRow>& rows) {
    if (row < 1 || row > g.maxRows()) return -1;
    bool ok = false;
    const int i = g.rowId(row).toInt(&ok);
    return ok && i >= 0 && size_t(i) < rows.size() ? i : -1;
}

TaxIssueRow readTaxIssueRow(const SpreadGrid& g, int row, const std::vector<TaxIssueRow>& rows) {
    const int i = taxIssueRowIndex(g, row, rows);
    if (i < 0) {
        TaxIssueRow none;
        // An unknown row answers as a Total, so code that accepts only Line rows passes over it.
        none.kind = TaxIssueRow::Kind::Total;
        return none;
    }
    // Works on a copy; the caller's vector keeps the values from the fill.
    TaxIssueRow r = rows[size_t(i)];
    r.ticked = g.getText(col(Col::Mark), row) == QLatin1String("1");
    // Sum rows keep their calculated figures, as only lines are edited.
    if (r.kind != TaxIssueRow::Kind::Line) return r;
    // The text is tested before the number is read, so a cleared quantity or price stays missing
    // instead of becoming 0. The three amounts can't be missing and fall back to 0.
    auto number = [&](Col c) -> std::optional<double> {
        if (g.getValue(col(c), row).trimmed().isEmpty()) return std::nullopt;
        return g.getNumber(col(c), row);
    };
    r.item = g.getText(col(Col::Item), row);
    r.unit = g.getText(col(Col::Unit), row);
    r.qnt = number(Col::Qnt);
    r.price = number(Col::Price);
    r.supply = number(Col::Supply).value_or(0);
    r.vat = number(Col::Vat).value_or(0);
    r.total = number(Col::Total).value_or(0);
    r.remark = g.getText(col(Col::Remark), row);
    return r;
}

// Writes these five cells only, leaving the tick and the user's edits in the row as they are; a
// full fillTaxIssueRow would overwrite the edited cells from r.
void writeMadeCells(SpreadGrid& g, int row, const TaxIssueRow& r) {
    g.setText(col(Col::InvoiceCode), row, r.invoiceCode);
    g.setText(col(Col::IssueDate), row, r.issueDate);
    g.setText(col(Col::Serial), row, r.serial);
    g.setText(col(Col::Book), row, r.book);
    g.setText(col(Col::Issue), row, r.issue);
}

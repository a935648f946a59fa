#pragma once
// The grouped tabs' rows from their read lines, in one pass: data rows in query order, the
// subtotal rows of each group (at least two rows, or one under the one-row choice; none when
// fewer than two data rows) and the total row last. Quantity and amounts of provisional-sale
// lines (kind 2) are kept out of every sum; their discount counts.
#include <QString>
#include <vector>

#include "reports/RowCell.h"
#include "reports/sales/GroupedQuery.h"

enum class SheetRowKind { Data, Subtotal, Total };

struct SheetRow {
    SheetRowKind kind = SheetRowKind::Data;
    int lineKind = 0;
    // by column from 1, in the grid's own cells: an empty one leaves the grid's cell empty
    std::vector<RowCell> cell;
};

struct SheetRowOptions {
    int tab = sales::ByCustomer;
    int mode = 0;
    bool summary = false;  // by sub-class: one row per class
    double sign = 1;       // per customer: -1 for the returns-only list
    bool provisional = false;
    bool oneLineSubtotal = false;
    bool incentive = false;
    QString customerLabel;  // per person: the customer box, "전체" or empty
};

// What the tab's grid shows of its rows.
struct SheetLayout {
    int cols = 0;
    int qtyCol = 0;
    std::vector<int> amountCols;  // supply, VAT and total: in parentheses on kind 2 rows
    std::vector<int> sumCols;
    int totalCaptionCol = 1;
    bool subtotals = false;
    int keyCol = 1, subCaptionCol = 1;
    QString subCaption;
    bool writeKey = false;
    std::vector<int> copyCols;  // copied from the group's last row
};

SheetLayout sheetLayout(const SheetRowOptions& o);

// The rows made one line at a time, so that none but the last needs to be kept: each line gives
// its data row (last()), after the subtotal of the run it ends where one is due.
class GroupedRowBuilder {
public:
    explicit GroupedRowBuilder(const SheetRowOptions& o);
    const SheetLayout& layout() const { return m_layout; }
    // The line's data row made; true when `subtotal` was set to the row before it.
    bool add(const GroupedLine& l, SheetRow& subtotal);
    const SheetRow& last() const { return m_last; }
    // The same, for its cells to be moved out: the builder keeps what a subtotal copies of it.
    SheetRow& takeLast() { return m_last; }
    int dataRows() const { return m_dataRows; }
    // After the last line: true when `subtotal` was set to the last run's; `total` is the total row.
    bool finish(SheetRow& subtotal, SheetRow& total);

private:
    void sum(const SheetRow& r, std::vector<double>& to) const;
    bool closeRun(SheetRow& t, bool twoRows);

    SheetRowOptions m_o;
    SheetLayout m_layout;
    std::vector<double> m_all, m_run;  // by column
    int m_runRows = 0, m_dataRows = 0;
    QString m_runKey;
    SheetRow m_last, m_next;
    std::vector<RowCell> m_copied;  // the last row's cells a subtotal copies, by copyCols
};

std::vector<SheetRow> groupedRows(const std::vector<GroupedLine>& lines, const SheetRowOptions& o);

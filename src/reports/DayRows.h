#pragma once
// The by-date tab's row rules, for every sheet that lists sales lines its way (the by-date tab,
// the delivery report): the product and amount cells of a line, the summed columns, and the run
// of rows with a subtotal after each run of one key and the total row last. Cells of
// provisional lines are kept out of the sums: kind 1 the quantity, kind 2 the supply amount, VAT
// and total. A sheet names its own columns and makes its own rows' other cells.
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

#include "common/BoxPieces.h"
#include "reports/RowCell.h"

class ProgramOptions;

struct DayRowOptions {
    double sign = 1;  // -1 for the returns-only list
    bool useBoxes = false;
    bool sumMemo = false;
    bool oneLineSubtotal = false;
    QString customerText;  // the customer box, shown by the product kind
    QHash<int, QString> storehouses;
};

// The options as the program's options and a window's choices give them: the returns choice
// (2 the returns only), the customer box's text and the storehouse names.
DayRowOptions dayRowOptions(const ProgramOptions& p, int returns, const QString& customerText,
                            const QHash<int, QString>& storehouses);

// Where a sheet keeps what the rules fill.
struct DayColumns {
    int date, customer, pcode, code2, barcode, name, norm, unit, boxes, pieces, qty, price, amount, tax, dc,
        total, memo;
};

// The summed columns of the total and subtotal rows.
std::vector<int> daySumCols(const DayColumns& k, const DayRowOptions& o);
// "0930" -> "09:30"; a shorter text is filled with blanks from the left.
QString timeText(const QString& hhmm);
// A summed product's name: the first line's, with the number of the other lines.
QString firstOfCount(const QString& firstName, int count);

// The line's product, with its boxes and pieces when boxes are used.
template <class Cells, class Line>
void dayProductCells(Cells& c, const DayColumns& k, const Line& l, const DayRowOptions& o) {
    c[size_t(k.pcode)] = l.pcode;
    c[size_t(k.code2)] = l.code2;
    c[size_t(k.barcode)] = l.bcode;
    c[size_t(k.name)] = l.pname;
    c[size_t(k.norm)] = l.pnorm;
    c[size_t(k.unit)] = l.unit;
    if (o.useBoxes && l.packqnt > 0)
        if (const auto bp = boxesAndPieces(l.qnt, l.packqnt)) {
            c[size_t(k.boxes)] = double(bp->boxes) * o.sign;
            c[size_t(k.pieces)] = double(bp->pieces) * o.sign;
        }
}

// Quantity and amounts with the list's sign; the discount as it is.
template <class Cells, class Line>
void dayAmountCells(Cells& c, const DayColumns& k, const Line& l, double sign) {
    c[size_t(k.qty)] = l.qnt * sign;
    c[size_t(k.amount)] = l.amount * sign;
    c[size_t(k.tax)] = l.tax * sign;
    c[size_t(k.dc)] = l.dc;
    c[size_t(k.total)] = l.total * sign;
}

// A line's memo: a number when memos are summed and it is one, else the text.
template <class Cells>
void dayMemoCell(Cells& c, const DayColumns& k, const QString& memo, const DayRowOptions& o) {
    if (!o.sumMemo) {
        c[size_t(k.memo)] = memo;
        return;
    }
    bool ok = false;
    const double m = memo.toDouble(&ok);
    if (ok) c[size_t(k.memo)] = m;
}

// The rows of the lines in their order: `make(line)` makes a data row, `keyOf(line)` its run's
// key. A run of two rows or more (of one under the one-row choice) is followed by a "[소 계]" row
// captioned in captionCol, unless that run holds every row: the total row stands for it.
// The total row, last, has "[합 계]" in the date column and the average price of all rows.
template <class Row, class Line, class KeyOf, class Make>
std::vector<Row> dayRows(const std::vector<Line>& lines, const DayColumns& k, const DayRowOptions& o,
                         int captionCol, KeyOf&& keyOf, Make&& make) {
    using Kind = decltype(Row::kind);
    std::vector<Row> out;
    const std::vector<int> cols = daySumCols(k, o);
    const size_t width = Row{}.cell.size();
    // the sums of a run or of all rows, leaving out the cells of provisional lines
    auto add = [&](std::vector<double>& to, const Row& r) {
        for (int c : cols) {
            if (r.lineKind == 1 && c == k.qty) continue;
            if (r.lineKind == 2 && (c == k.amount || c == k.tax || c == k.total)) continue;
            const auto& x = r.cell[size_t(c)];
            if (isNumberCell(x)) to[size_t(c)] += cellNumber(x);
        }
    };
    auto sumRow = [&](Kind kind, const std::vector<double>& s) {
        Row r;
        r.kind = kind;
        for (int c : cols) r.cell[size_t(c)] = s[size_t(c)];
        return r;
    };
    out.reserve(lines.size() + lines.size() / 2 + 1);
    std::vector<double> all(width, 0.0), run(width, 0.0);
    int runRows = 0;
    bool oneRun = true;
    QString runKey;
    auto closeRun = [&](bool last) {
        if (runRows == 0 || (last && oneRun)) return;
        if (runRows >= 2 || o.oneLineSubtotal) {
            Row s = sumRow(Kind::Subtotal, run);
            s.cell[size_t(captionCol)] = QStringLiteral("[소 계]");
            out.push_back(std::move(s));
        }
    };
    for (const Line& l : lines) {
        QString key = keyOf(l);
        if (runRows > 0 && key != runKey) {
            oneRun = false;
            closeRun(false);
            std::fill(run.begin(), run.end(), 0.0);
            runRows = 0;
        }
        runKey = std::move(key);
        Row r = make(l);
        add(run, r);
        add(all, r);
        ++runRows;
        out.push_back(std::move(r));
    }
    closeRun(true);
    Row t = sumRow(Kind::Total, all);
    t.cell[size_t(k.date)] = QStringLiteral("[합 계]");
    if (all[size_t(k.qty)] != 0) t.cell[size_t(k.price)] = all[size_t(k.total)] / all[size_t(k.qty)];
    out.push_back(std::move(t));
    return out;
}

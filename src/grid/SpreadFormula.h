#pragma once
// R1C1 formulas of the grid: numbers, cell references (R1C8 absolute, RC30 and
// R[-1]C[2] relative; a sign only inside brackets), + - * / with parentheses and SUM over ranges.
// text() writes a form parse() reads back.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class SpreadFormula {
public:
    // nullptr when the text is not a formula this grid understands; error then says why
    // (nesting too deep, a cell number or a number too large, an unclosed parenthesis ...).
    static std::shared_ptr<SpreadFormula> parse(const QString& text, QString* error = nullptr);

    using CellValue = std::function<double(int col, int row)>;
    // The cells the grid has: columns 1..cols, rows 1..rows.
    struct Extent {
        int cols = 0, rows = 0;
    };
    // Evaluates for the cell (col, row); NaN when a division by zero occurs. A range reads only
    // the cells of the extent; a formula whose ranges together would read more cells than the
    // extent holds is refused with NaN, so no formula costs more than one pass over the grid.
    double eval(int col, int row, const CellValue& cell, Extent extent) const;

    // True when some reference names a fixed row (sums of a total row).
    bool hasAbsoluteRows() const;
    // Moves fixed row references after rows were inserted (count > 0) or deleted
    // (count < 0) at row 'at'; a range keeps covering the rows it covered.
    void shiftRows(int at, int count);
    QString text() const;

private:
    struct Ref {
        int row = 0, col = 0;
        bool rowAbs = false, colAbs = false;
    };
    struct Node {
        enum Op { Num, Cell, Sum, Add, Sub, Mul, Div, Neg } op = Num;
        double num = 0;
        Ref a, b;                   // Cell: a; Sum ranges: a..b
        int left = -1, right = -1;  // operands; Sum: first range node index chain via right
    };
    std::vector<Node> m_nodes;
    int m_root = -1;

    friend class SpreadFormulaParser;
    struct EvalContext;
    double evalNode(int n, const EvalContext& at) const;
    QString nodeText(int n) const;
    static QString refText(const Ref& r);
};

// SpreadGrid: rows and columns (count, widths, hiding, ids, insert, delete,
// move), spans and merging, search and sort.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "grid/SpreadGrid.h"
#include "grid/SpreadHeaderView.h"
#include "grid/SpreadModel.h"

// Keeps the structure of rows and columns in the model, counted from 1, and carries it over to the
// table view, which counts from 0. Most setters change the model first and the view only outside
// bulk mode; after a bulk change applyViewState catches the view up. Inserting and deleting keep
// the row count, whereas takeRow and putRow change it and pass ownership of the row data. Spans
// are stored with their row and laid onto the view again by applySpans when rows shift. Searching
// reads through getText, and sorting runs as a bulk change.
int SpreadGrid::maxRows() const { return int(m_model->rows.size()); }
int SpreadGrid::maxCols() const { return int(m_model->cols.size()); }

void SpreadGrid::setMaxRows(int n) {
    int before = maxRows();
    m_model->setRowCount(n);
    if (n > before && !m_model->bulk()) {
        for (int r = before + 1; r <= maxRows(); ++r)
            QTableView::setRowHeight(r - 1, rowPixels(m_defaultRowHeight));
    }
    // Keeps the active row inside the grid: with row 8 active, shrinking from 10 to 5 rows makes
    // it 5.
    if (m_activeRow > maxRows()) m_activeRow = maxRows();
}

// New columns get their pixel width from the stored width in characters: 10 characters of 7 pixels
// plus 4 make 74. When the count shrinks the loop does not run.
void SpreadGrid::setMaxCols(int n) {
    int before = maxCols();
    m_model->setColCount(n);
    if (!m_model->bulk())
        for (int c = before + 1; c <= maxCols(); ++c)
            setColumnWidth(c - 1, qRound(m_model->cols[size_t(c - 1)].width * charWidth()) + 4);
    if (m_activeCol > maxCols()) m_activeCol = maxCols();
    updateFrozen();
}

// Returns the last row with content, not the number of filled rows: content in rows 1 and 7 alone
// gives 7. A row may store fewer cells than there are columns, so the loop runs over what is
// stored.
int SpreadGrid::dataRowCnt() const {
    for (int r = maxRows(); r >= 1; --r) {
        const SpreadRowData* d = m_model->row(r);
        for (int c = 1; c <= int(d->cells.size()); ++c)
            if (!m_model->isEmptyCell(c, r)) return r;
    }
    return 0;
}

int SpreadGrid::dataColCnt() const {
    int best = 0;
    for (int r = 1; r <= maxRows(); ++r) {
        const SpreadRowData* d = m_model->row(r);
        // Searches from the right and stops at the best column so far. Once best is 4, a row with
        // three stored cells is not examined at all.
        for (int c = int(d->cells.size()); c > best; --c)
            if (!m_model->isEmptyCell(c, r)) {
                best = c;
                break;
            }
    }
    return best;
}

// ---- columns ----

void SpreadGrid::setColWidth(int col, double chars) {
    // The row header's width lives only in the view; the model has no column 0 to keep it in.
    if (col == 0) {
        verticalHeader()->setFixedWidth(qRound(chars * charWidth()) + 4);
        return;
    }
    auto apply = [&](int c) {
        m_model->cols[size_t(c - 1)].width = chars;
        // A width set from code cancels the mark of a column sized by the user, so
        // fitFiguresToRoom may widen it again.
        m_userSized.remove(c);
        if (!m_model->bulk()) setColumnWidth(c - 1, qRound(chars * charWidth()) + 4);
    };
    if (col == -1)
        for (int c = 1; c <= maxCols(); ++c) apply(c);
    else if (m_model->col(col))
        apply(col);
    updateFrozen();
}

// For column 0 this undoes the pixel formula: (74 - 4) / 7 gives 10. For the others it is the
// stored width, which can differ from what the view shows after fitting.
double SpreadGrid::colWidth(int col) const {
    if (col == 0) return (verticalHeader()->width() - 4) / charWidth();
    const SpreadColumnData* cd = m_model->col(col);
    return cd ? cd->width : 0;
}

// Measures each shown cell in its own font. Cells merged with the one above or spanning several
// columns are passed over, since their text does not have to fit this column alone.
void SpreadGrid::fitColWidth(int col) {
    if (!m_model->col(col) || isColumnHidden(col - 1)) return;
    qreal widest = 0;
    for (int r = 1; r <= maxRows(); ++r) {
        if (m_model->mergedWithAbove(col, r) || isRowHidden(r - 1)) continue;
        const QString t = m_model->displayText(col, r);
        if (t.isEmpty() || columnSpan(r - 1, col - 1) > 1) continue;
        widest = std::max(widest, QFontMetricsF(m_model->fontAt(col, r), this).horizontalAdvance(t));
    }
    // With no text to measure the column keeps its width. Otherwise it is rounded up, so 61.2
    // becomes 62 + 5 = 67, and only the view is changed, not the width in the model.
    if (widest > 0)
        setColumnWidth(col - 1, int(std::ceil(widest)) + 5);  // the cell's margins and its grid line
}

void SpreadGrid::setRowHeaderWidth(int chars) { setColWidth(0, chars); }

// Column -1 applies the flag to every column. In bulk mode only the model's flag is set.
void SpreadGrid::setColHidden(int col, bool hidden) {
    auto apply = [&](int c) {
        m_model->cols[size_t(c - 1)].hidden = hidden;
        if (!m_model->bulk()) setColumnHidden(c - 1, hidden);
    };
    if (col == -1)
        for (int c = 1; c <= maxCols(); ++c) apply(c);
    else if (m_model->col(col))
        apply(col);
    updateFrozen();
}

bool SpreadGrid::colHidden(int col) const {
    const SpreadColumnData* cd = m_model->col(col);
    return cd && cd->hidden;
}

void SpreadGrid::setColId(int col, const QString& id) {
    if (SpreadColumnData* cd = m_model->col(col)) cd->id = id;
}
QString SpreadGrid::colId(int col) const {
    const SpreadColumnData* cd = m_model->col(col);
    return cd ? cd->id : QString();
}
// With duplicate ids the leftmost column wins; -1 means not found.
int SpreadGrid::colById(const QString& id) const {
    for (int c = 1; c <= maxCols(); ++c)
        if (m_model->cols[size_t(c - 1)].id == id) return c;
    return -1;
}

void SpreadGrid::setColMerge(int col, SpreadMerge m) {
    if (SpreadColumnData* cd = m_model->col(col)) cd->merge = m;
    viewport()->update();
}
SpreadMerge SpreadGrid::colMerge(int col) const {
    const SpreadColumnData* cd = m_model->col(col);
    return cd ? cd->merge : SpreadMerge::None;
}

// ---- rows ----

void SpreadGrid::setRowHeight(int row, double points) {
    // Row 0 sets the height of one header row, not of the whole header, which may have several.
    if (row == 0) {
        m_headerRowHeight = points;
        m_colHeader->setRowPixels(rowPixels(points));
        updateGeometries();
        return;
    }
    if (row == -1) {
        m_defaultRowHeight = points;
        // Clears the individual heights, so that rowHeight falls back to the new default for every
        // row.
        for (auto& d : m_model->rows) d->height = -1;
        verticalHeader()->setDefaultSectionSize(rowPixels(points));
        // The header follows the default only as long as it has no height of its own.
        if (m_headerRowHeight <= 0) m_colHeader->setRowPixels(rowPixels(points));
        return;
    }
    if (SpreadRowData* d = m_model->row(row)) {
        d->height = float(points);
        if (!m_model->bulk()) QTableView::setRowHeight(row - 1, rowPixels(points));
    }
}

double SpreadGrid::rowHeight(int row) const {
    if (row == 0) return m_headerRowHeight > 0 ? m_headerRowHeight : m_defaultRowHeight;
    const SpreadRowData* d = m_model->row(row);
    return d && d->height > 0 ? d->height : m_defaultRowHeight;
}

void SpreadGrid::setRowHiddenFlag(int row, bool hidden) {
    auto apply = [&](int r) {
        m_model->rows[size_t(r - 1)]->hidden = hidden;
        if (!m_model->bulk()) QTableView::setRowHidden(r - 1, hidden);
    };
    if (row == -1)
        for (int r = 1; r <= maxRows(); ++r) apply(r);
    else if (m_model->row(row))
        apply(row);
}

bool SpreadGrid::rowHiddenFlag(int row) const {
    const SpreadRowData* d = m_model->row(row);
    return d && d->hidden;
}

void SpreadGrid::setRowId(int row, const QString& id) {
    if (SpreadRowData* d = m_model->row(row)) d->x().id = id;
}
QString SpreadGrid::rowId(int row) const {
    const SpreadRowData* d = m_model->row(row);
    return d ? d->id() : QString();
}

void SpreadGrid::setRowPageBreak(int row, bool on) {
    if (SpreadRowData* d = m_model->row(row)) d->pageBreak = on;
}
bool SpreadGrid::rowPageBreak(int row) const {
    const SpreadRowData* d = m_model->row(row);
    return d && d->pageBreak;
}

void SpreadGrid::setRowPinned(int row, bool pinned) {
    if (SpreadRowData* d = m_model->row(row)) d->pinned = pinned;
}
bool SpreadGrid::rowPinned(int row) const {
    const SpreadRowData* d = m_model->row(row);
    return d && d->pinned;
}
void SpreadGrid::setPinLastRow(bool on) { m_pinLast = on; }
bool SpreadGrid::pinLastRow() const { return m_pinLast; }

// Inserts blank rows without growing the grid, so the contents of the last n rows are lost.
void SpreadGrid::insertRows(int row, int n) {
    if (n <= 0 || !m_model->row(row)) return;
    // Limits n to the rows from here to the end: 5 rows at row 9 of 10 become 2. The model then
    // grows to 12 rows and drops rows 11 and 12.
    n = std::min(n, maxRows() - row + 1);
    int count = maxRows();
    m_model->insertRowsAt(row, n);
    m_model->removeRowsAt(count + 1, n);  // the row count stays: the last rows fall off
    if (!m_model->bulk()) {
        for (int r = row; r < row + n; ++r) QTableView::setRowHeight(r - 1, rowPixels(m_defaultRowHeight));
        // Shifted rows take their spans with them, so the view's spans are rebuilt from the row
        // data.
        applySpans();
        m_model->recalcAbsolute();
        m_model->changedAll();
    }
    // The active row moves down with its contents: with row 5 active, two rows inserted at row 3
    // make it 7, at most the last row.
    if (m_activeRow >= row) m_activeRow = std::min(m_activeRow + n, maxRows());
}

void SpreadGrid::deleteRows(int row, int n) {
    if (n <= 0 || !m_model->row(row)) return;
    // Cuts the range at the last row: 5 rows from row 9 of 10 give last = 10 and n = 2.
    int last = std::min(maxRows(), row + n - 1);
    n = last - row + 1;
    m_model->removeRowsAt(row, n);
    // maxRows() is read after the removal, so with 8 rows left the blanks go in at row 9.
    m_model->insertRowsAt(maxRows() + 1, n);  // blank rows take their place at the end
    if (!m_model->bulk()) {
        for (int r = maxRows() - n + 1; r <= maxRows(); ++r)
            QTableView::setRowHeight(r - 1, rowPixels(m_defaultRowHeight));
        applySpans();
        m_model->recalcAbsolute();
        m_model->changedAll();
    }
}

// Moves a block so that it lands just before the row that had the number to when the call was
// made. Values past the end append it.
void SpreadGrid::moveRows(int from, int n, int to) {
    if (n <= 0 || !m_model->row(from) || to < 1) return;
    n = std::min(n, maxRows() - from + 1);
    bool b = m_model->bulk();
    // Begins a bulk change only when none is running; otherwise the outer caller ends it and
    // updates the view.
    if (!b) m_model->beginBulk();
    std::vector<std::unique_ptr<SpreadRowData>> moving;
    moving.reserve(size_t(n));
    // Takes from the same position each time, because the following row moves up into it.
    for (int i = 0; i < n; ++i) moving.push_back(m_model->takeRowAt(from));
    // Moving down has to allow for the rows already taken out: from 2, n 3, to 8 gives 5, and the
    // block ends right before the old row 8. A target inside the block, such as 4, gives 2 and
    // changes nothing.
    int at = to > from ? std::max(from, to - n) : to;
    at = std::min(at, maxRows() + 1);
    for (int i = 0; i < n; ++i) m_model->putRowAt(at + i, std::move(moving[size_t(i)]));
    if (!b) {
        m_model->endBulk();
        applyViewState();
    }
}

// Removes the row and hands its data to the caller, who owns it from then on. The grid has one row
// fewer until putRow gives one back.
std::unique_ptr<SpreadRowData> SpreadGrid::takeRow(int row) {
    auto d = m_model->takeRowAt(row);
    if (d && !m_model->bulk()) applySpans();
    return d;
}

void SpreadGrid::putRow(int row, std::unique_ptr<SpreadRowData> data) {
    if (!data) return;
    // Any number is accepted: 0 or less inserts at the top, and anything beyond the end appends.
    row = std::clamp(row, 1, maxRows() + 1);
    m_model->putRowAt(row, std::move(data));
    if (!m_model->bulk()) {
        // The row brings its own settings, so these go onto the view before the spans are rebuilt
        // and the formulas recalculated.
        applyRowState(row);
        applySpans();
        m_model->recalcAll();
        m_model->changedAll();
    }
}

// ---- spans ----

void SpreadGrid::addCellSpan(int col, int row, int cols, int rows) {
    SpreadRowData* d = m_model->row(row);
    if (!d || col < 1) return;
    // A row keeps at most one span per starting column, so an older one is removed before the new
    // one is stored.
    removeCellSpan(col, row);
    d->x().spans.push_back({col, std::max(1, cols), std::max(1, rows)});
    // setSpan takes rows before columns, the reverse of this method's parameters.
    if (!m_model->bulk()) setSpan(row - 1, col - 1, std::max(1, rows), std::max(1, cols));
}

void SpreadGrid::removeCellSpan(int col, int row) {
    SpreadRowData* d = m_model->row(row);
    if (!d) return;
    auto it = std::find_if(d->x().spans.begin(), d->x().spans.end(),
                           [col](const SpreadSpan& s) { return s.col == col; });
    if (it == d->x().spans.end()) return;
    d->x().spans.erase(it);
    // A span of 1 by 1 takes the merged area off the view.
    if (!m_model->bulk()) setSpan(row - 1, col - 1, 1, 1);
}

std::vector<SpreadSpanBlock> SpreadGrid::cellSpans() const {
    std::vector<SpreadSpanBlock> out;
    for (int r = 1; r <= maxRows(); ++r)
        for (const SpreadSpan& s : m_model->rows[size_t(r - 1)]->spans())
            out.push_back({s.col, r, s.cols, s.rows});
    return out;
}

std::vector<SpreadSpanBlock> SpreadGrid::headerSpans() const {
    std::vector<SpreadSpanBlock> out;
    for (const SpreadHeaderSpan& s : m_model->headerSpans)
        out.push_back({s.col, s.headerRow, s.cols, s.rows});
    return out;
}

// The view's spans are tied to positions while the stored ones travel with their rows, so the old
// ones must be cleared before the stored ones are set.
void SpreadGrid::applySpans() {
    clearSpans();
    for (int r = 1; r <= maxRows(); ++r)
        for (const SpreadSpan& s : m_model->rows[size_t(r - 1)]->spans())
            setSpan(r - 1, s.col - 1, s.rows, s.cols);
}

// ---- search ----

namespace {
bool matches(const QString& cell, const QString& word, bool whole) {
    return whole ? cell.compare(word, Qt::CaseInsensitive) == 0 : cell.contains(word, Qt::CaseInsensitive);
}
}  // namespace

// The search starts after col0, so passing the last hit finds the next one: 0 starts at column 1,
// and 4 continues at column 5. A negative col1 means up to the last column; -1 is returned when
// nothing matches.
int SpreadGrid::searchRow(int row, int col0, int col1, const QString& text, bool wholeCell) const {
    if (!m_model->row(row)) return -1;
    col1 = std::min(col1 < 0 ? maxCols() : col1, maxCols());
    for (int c = std::max(col0 + 1, 1); c <= col1; ++c)
        if (matches(getText(c, row), text, wholeCell)) return c;
    return -1;
}

// The same search down a column, with row0 left out and a negative row1 meaning the last row. It
// compares the displayed text from getText, ignoring case.
int SpreadGrid::searchCol(int col, int row0, int row1, const QString& text, bool wholeCell) const {
    if (!m_model->col(col)) return -1;
    row1 = std::min(row1 < 0 ? maxRows() : row1, maxRows());
    for (int r = std::max(row0 + 1, 1); r <= row1; ++r)
        if (matches(getText(col, r), text, wholeCell)) return r;
    return -1;
}

// ---- sort ----

void SpreadGrid::setUserColAction(bool sortable) { m_sortable = sortable; }
bool SpreadGrid::userColAction() const { return m_sortable; }

void SpreadGrid::sortByCol(int col, bool ascending) {
    if (!m_model->col(col)) return;
    int activeId = m_activeRow;
    // The row is remembered by the address of its data, because its number changes in the sort.
    // This needs sortBy to move the row objects around rather than copy them.
    SpreadRowData* activeData = m_model->row(activeId);
    bool b = m_model->bulk();
    if (!b) m_model->beginBulk();
    m_model->sortBy(col, ascending, m_pinLast);
    if (!b) {
        m_model->endBulk();
        // The view was not kept up to date during the bulk change, so heights, hidden rows and
        // spans have to be applied to the new order.
        applyViewState();
    }
    // the active cell follows its row
    for (int r = 1; r <= maxRows() && activeData; ++r)
        if (m_model->rows[size_t(r - 1)].get() == activeData) {
            m_activeRow = r;
            break;
        }
    // Inside an outer bulk change only the number is updated; the view's current cell is left
    // alone.
    if (!b) syncActive();
}

void SpreadGrid::onHeaderClicked(int section) {
    // With fewer than two rows there is nothing to order, and neither signal is sent.
    if (!m_sortable || maxRows() < 2) return;
    int col = section + 1;
    // A second click on the same column turns the direction round, while another column starts
    // ascending: column 3, 3, 5 sorts up, down, up.
    m_sortAsc = col == m_sortCol ? !m_sortAsc : true;
    m_sortCol = col;
    // Sent after the new column and direction are recorded but before any row moves, so a listener
    // still sees the old order.
    emit beforeUserSort(col);
    sortByCol(col, m_sortAsc);
    emit afterUserSort(col);
}

// SpreadGrid: cell texts, values, formulas, tags and formats.
#include <algorithm>

#include "grid/SpreadGrid.h"
#include "grid/SpreadHeaderView.h"
#include "grid/SpreadModel.h"

// Serves cell contents, formats and header texts by 1-based column and row numbers, where 0
// addresses the headers and -1 a whole row, a whole column or the sheet. Content writes go to the
// model's store functions and, when something was stored, on to afterValueChange, which announces
// either the row or the whole grid. Text and number reads call ensureCalc for the row before they
// fetch the result. The format setters for cells and blocks end in setFmt, which picks the widest
// record that fits the coordinates and stamps the value. Several writers skip their signals while
// the model is in bulk mode.
template <class F>
void SpreadGrid::forRange(int col, int row, int col2, int row2, F f) {
    // Only the first coordinate is tested for -1, and the second is then ignored: (-1, 3, -1, 3)
    // visits row 3 from column 1 to the last one.
    int c1 = col == -1 ? 1 : col, c2 = col == -1 ? maxCols() : col2;
    int r1 = row == -1 ? 1 : row, r2 = row == -1 ? maxRows() : row2;
    // Corners may come in either order, so columns 5 to 2 are walked as 2 to 5. The swap has to
    // precede the clamping, which treats c1 as the lower and c2 as the upper end.
    if (c1 > c2) std::swap(c1, c2);
    if (r1 > r2) std::swap(r1, r2);
    // After clamping, a range wholly outside the cells is empty and f is not called: column 0
    // gives c1 = 1 and c2 = 0. Header coordinates therefore never reach f.
    c1 = std::max(c1, 1);
    r1 = std::max(r1, 1);
    c2 = std::min(c2, maxCols());
    r2 = std::min(r2, maxRows());
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) f(c, r);
}

// Chooses where a format value is kept: one record for the sheet, a column or a row when the range
// is exactly that, otherwise one record per cell. Colouring column 2 with row -1 writes a single
// column record, while columns 2 to 4 with row -1 write to every cell of the three columns.
template <class T>
void SpreadGrid::setFmt(int col, int row, int col2, int row2, T v, FmtSlot<T> SpreadFmt::*field) {
    SpreadModel& m = *m_model;
    // The stamp is drawn once per call, so all cells of a block carry the same one.
    quint32 st = m.nextStamp();
    auto put = [&](SpreadFmt& f) { f.*field = FmtSlot<T>{v, st}; };
    // An unknown column such as 99 with row -1 fails the column test and falls through to
    // forRange, which clamps the range to nothing. Nothing is written then, though cellsChanged
    // still runs.
    bool single = col == col2 && row == row2;
    if (single && col == -1 && row == -1)
        put(m.sheetFmt);
    else if (single && row == -1 && m.col(col))
        put(m.col(col)->fmt);
    else if (single && col == -1 && m.row(row)) {
        SpreadRowData* d = m.row(row);
        std::unique_ptr<SpreadFmt>& f = d->fmt;
        // A row has no format record until its first row-wide format, so code that reads d->fmt
        // must allow for null.
        if (!f) f = std::make_unique<SpreadFmt>();
        put(*f);
    } else {
        forRange(col, row, col2, row2, [&](int c, int r) { put(m.extra(m.row(r), c, true)->fmt); });
    }
    cellsChanged(col, row, col2, row2);
}

// A -1 in the first corner has no bounded block to report, so the whole grid is announced instead.
void SpreadGrid::cellsChanged(int col, int row, int col2, int row2) {
    if (col == -1 || row == -1)
        m_model->changedAll();
    else
        m_model->changed(col, row, col2, row2);
}

// Works by row: the column plays no part. When the model holds absolute formulas, a value may feed
// cells in other rows, so announcing just its own row would leave those showing old results.
void SpreadGrid::afterValueChange(int col, int row) {
    m_model->valueChanged(row);
    if (m_model->hasAbsoluteFormulas())
        m_model->changedAll();
    else
        m_model->changedRow(row);
    Q_UNUSED(col);
}

// Row 0 is tested before column 0, so (0, 0) is the corner text. For the other column headers only
// the first header row is read; headerText reaches the further ones.
QString SpreadGrid::getText(int col, int row) const {
    if (row == 0) {
        if (col == 0) return m_model->cornerText;
        return headerText(col, 0);
    }
    if (col == 0) {
        const SpreadRowData* d = m_model->row(row);
        return d ? d->header() : QString();
    }
    // Has to come before displayText, which could otherwise hand out a formula result from before
    // the last write.
    m_model->ensureCalc(row);
    return m_model->displayText(col, row);
}

void SpreadGrid::setText(int col, int row, const QString& text) {
    if (row == 0) {
        if (col == 0) {
            m_model->cornerText = text;
            paintCorner();
        } else {
            setHeaderText(col, 0, text);
        }
        return;
    }
    if (col == 0) {
        if (SpreadRowData* d = m_model->row(row)) {
            d->x().header = text;
            // Qt counts header sections from 0, hence row - 1. In bulk mode the text is stored but
            // not announced.
            if (!m_model->bulk()) emit m_model->headerDataChanged(Qt::Vertical, row - 1, row - 1);
        }
        return;
    }
    // When storeText reports false, neither recalculation nor repaint follows.
    if (m_model->storeText(col, row, text)) afterValueChange(col, row);
}

// Has no header branches, unlike getText: row 0 and column 0 are passed to the model as they are.
QString SpreadGrid::getValue(int col, int row) const {
    m_model->ensureCalc(row);
    return m_model->valueText(col, row);
}

double SpreadGrid::getNumber(int col, int row) const {
    m_model->ensureCalc(row);
    return m_model->number(col, row);
}

void SpreadGrid::setValue(int col, int row, double v) {
    // storeNumber gives no result to test here, so positions outside the cells, headers included,
    // are turned away beforehand and without any notice.
    if (!m_model->row(row) || col < 1 || col > maxCols()) return;
    m_model->storeNumber(col, row, v);
    afterValueChange(col, row);
}

// The row is stored in one go and announced once, not cell by cell. The 1 has no effect, since
// afterValueChange ignores its column.
void SpreadGrid::setRowCells(int row, const QVariant* cells, int lastCol) {
    if (m_model->storeRowCells(row, cells, lastCol)) afterValueChange(1, row);
}
void SpreadGrid::setRowCells(int row, const SpreadCell* cells, int lastCol) {
    if (m_model->storeRowCells(row, cells, lastCol)) afterValueChange(1, row);
}
// The array is not const here, unlike in setRowCells: the model may change it, so callers should
// not rely on its contents afterwards.
void SpreadGrid::takeRowCells(int row, SpreadCell* cells, int lastCol) {
    if (m_model->takeRowCells(row, cells, lastCol)) afterValueChange(1, row);
}

// Resets just the cells that are already stored; asking with false avoids creating blank ones
// merely to clear them. In bulk mode the recalculation and the repaint are left out.
void SpreadGrid::clearText(int col, int row, int col2, int row2) {
    forRange(col, row, col2, row2, [this](int c, int r) {
        if (SpreadCell* x = m_model->cell(c, r, false)) *x = SpreadCell();
    });
    if (m_model->bulk()) return;
    // The block can span many rows, so everything is recalculated, and this happens before the
    // announcement so that repainting reads new results.
    m_model->recalcAll();
    cellsChanged(col, row, col2, row2);
}

// Row -1 sets the formula for the whole column instead of one cell.
void SpreadGrid::setFormula(int col, int row, const QString& formula) {
    if (row == -1)
        m_model->setColumnFormula(col, formula);
    else
        m_model->setCellFormula(col, row, formula);
    if (!m_model->bulk()) m_model->changedAll();
}

QString SpreadGrid::formula(int col, int row) const { return m_model->formulaText(col, row); }

void SpreadGrid::recalc() {
    m_model->recalcAll();
    m_model->changedAll();
}

void SpreadGrid::setValueNotice(int col, int row) { m_model->watchValue(col, row); }
void SpreadGrid::addValueNotice(int col, int row) { m_model->addWatchedValue(col, row); }

QString SpreadGrid::cellTag(int col, int row) const {
    const SpreadCellExtra* e = m_model->extra(m_model->row(row), col);
    return e ? e->tag : QString();
}

void SpreadGrid::setCellTag(int col, int row, const QString& tag) {
    SpreadRowData* d = m_model->row(row);
    if (!d || col < 0 || col > maxCols()) return;
    // An empty tag clears an existing record but does not ask for a new one, so untagged cells
    // cost nothing. Column 0 is accepted, which lets a row header carry a tag.
    if (SpreadCellExtra* e = m_model->extra(d, col, !tag.isEmpty())) e->tag = tag;
}

// ---- formats ----

void SpreadGrid::setCellType(int col, int row, const SpreadCellType& t) {
    // The format holds an index into the model's cell types, not the type itself. It is narrowed
    // to 16 bits, so indexes must stay at or below 32767.
    qint16 i = qint16(m_model->typeIndex(t));
    setFmt(col, row, col, row, i, &SpreadFmt::type);
}

SpreadCellType SpreadGrid::cellType(int col, int row) const { return m_model->typeAt(col, row); }
void SpreadGrid::setHAlign(int col, int row, SpreadAlign a) {
    setFmt(col, row, col, row, a, &SpreadFmt::hAlign);
}
void SpreadGrid::setVAlign(int col, int row, SpreadAlign a) {
    setFmt(col, row, col, row, a, &SpreadFmt::vAlign);
}
SpreadAlign SpreadGrid::hAlign(int col, int row) const { return m_model->hAlignAt(col, row); }
void SpreadGrid::setLock(int col, int row, bool lock) { setFmt(col, row, col, row, lock, &SpreadFmt::lock); }
bool SpreadGrid::isLocked(int col, int row) const { return m_model->lockAt(col, row); }

// An invalid colour is stored as 0. That cannot be mistaken for an opaque colour, whose alpha is
// 255: opaque black is 0xff000000.
void SpreadGrid::setBackColor(int col, int row, const QColor& c) {
    setFmt(col, row, col, row, QRgb(c.isValid() ? c.rgba() : 0), &SpreadFmt::back);
}
void SpreadGrid::setForeColor(int col, int row, const QColor& c) {
    setFmt(col, row, col, row, QRgb(c.isValid() ? c.rgba() : 0), &SpreadFmt::fore);
}

// Turns a missing colour into white, so callers always get a valid one; foreColor passes the
// model's answer on unchanged.
QColor SpreadGrid::backColor(int col, int row) const {
    QColor c = m_model->backAt(col, row);
    return c.isValid() ? c : QColor(Qt::white);
}
QColor SpreadGrid::foreColor(int col, int row) const { return m_model->foreAt(col, row); }
void SpreadGrid::setFontBold(int col, int row, bool bold) {
    setFmt(col, row, col, row, bold, &SpreadFmt::bold);
}
bool SpreadGrid::fontBold(int col, int row) const { return m_model->boldAt(col, row); }

void SpreadGrid::setFontSize(int col, int row, double points) {
    // There is one font size for all headers, whatever the column. setFmt could not store it,
    // because forRange never visits row 0.
    if (row == 0) {
        m_model->headerFontSize = points;
        m_colHeader->viewport()->update();
        return;
    }
    setFmt(col, row, col, row, float(points), &SpreadFmt::fontSize);
}

// A size of 0 or less means that none was set, and the grid's own font size is given instead.
double SpreadGrid::fontSize(int col, int row) const {
    if (row == 0) return m_model->headerFontSize > 0 ? m_model->headerFontSize : gridFont().pointSizeF();
    float s = m_model->fontSizeAt(col, row);
    return s > 0 ? s : gridFont().pointSizeF();
}

void SpreadGrid::setBlockBackColor(int col, int row, int col2, int row2, const QColor& c) {
    setFmt(col, row, col2, row2, QRgb(c.isValid() ? c.rgba() : 0), &SpreadFmt::back);
}
void SpreadGrid::setBlockForeColor(int col, int row, int col2, int row2, const QColor& c) {
    setFmt(col, row, col2, row2, QRgb(c.isValid() ? c.rgba() : 0), &SpreadFmt::fore);
}
void SpreadGrid::setBlockLock(int col, int row, int col2, int row2, bool lock) {
    setFmt(col, row, col2, row2, lock, &SpreadFmt::lock);
}
void SpreadGrid::setBlockBold(int col, int row, int col2, int row2, bool bold) {
    setFmt(col, row, col2, row2, bold, &SpreadFmt::bold);
}

void SpreadGrid::setOddEvenRowColor(const QColor& oddBack, const QColor& oddFore, const QColor& evenBack,
                                    const QColor& evenFore) {
    m_model->oddBack = oddBack;
    m_model->oddFore = oddFore;
    m_model->evenBack = evenBack;
    m_model->evenFore = evenFore;
    m_model->changedAll();
}

void SpreadGrid::setSelBackColor(const QColor& c) {
    m_selBack = c;
    viewport()->update();
}
QColor SpreadGrid::selBackColor() const { return m_selBack; }

void SpreadGrid::setOwnColourCell(int col, int row) {
    m_ownColourCol = col;
    m_ownColourRow = row;
    viewport()->update();
}

void SpreadGrid::setShadowColor(const QColor& back, const QColor& text) {
    for (SpreadHeaderView* h : {m_colHeader, m_rowHeader}) {
        h->back = back;
        h->text = text;
        h->viewport()->update();
    }
}
// Reading one header is enough, because setShadowColor gives both the same colours.
QColor SpreadGrid::shadowColor() const { return m_colHeader->back; }
QColor SpreadGrid::shadowText() const { return m_colHeader->text; }
void SpreadGrid::setLockedBackColor(const QColor& c) { m_lockedBack = c; }

// ---- headers ----

void SpreadGrid::setColHeaderRows(int n) {
    m_model->headerRows = std::max(1, n);
    // Until the header has a height of its own it follows the default row height. The pixels are
    // set before updateGeometries, which lays the view out around the header's new size.
    m_colHeader->setRowPixels(rowPixels(m_headerRowHeight > 0 ? m_headerRowHeight : m_defaultRowHeight));
    updateGeometries();
}
int SpreadGrid::colHeaderRows() const { return m_model->headerRows; }

// Fills the list with empty texts up to the wanted row: setting header row 2 on an empty list
// leaves three entries, the first two empty.
void SpreadGrid::setHeaderText(int col, int headerRow, const QString& text) {
    SpreadColumnData* cd = m_model->col(col);
    if (!cd || headerRow < 0) return;
    while (cd->headers.size() <= headerRow) cd->headers << QString();
    cd->headers[headerRow] = text;
    if (!m_model->bulk()) emit m_model->headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    m_colHeader->viewport()->update();
}

// value() yields an empty string for a header row that was not filled, so no range check is
// needed.
QString SpreadGrid::headerText(int col, int headerRow) const {
    const SpreadColumnData* cd = m_model->col(col);
    return cd ? cd->headers.value(headerRow) : QString();
}

void SpreadGrid::addHeaderSpan(int col, int headerRow, int cols, int rows) {
    m_model->headerSpans.push_back({col, headerRow, std::max(1, cols), std::max(1, rows)});
    m_colHeader->viewport()->update();
}

// SpreadGrid: the view: active cell, selection, keys and mouse,
// drawing on and off, frozen columns.
#include "grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <utility>

#include "grid/FigureFit.h"
#include "grid/SpreadDelegate.h"
#include "grid/SpreadHeaderView.h"
#include "grid/SpreadModel.h"

// Wires the view to its model, headers and delegate. The model counts rows and columns from 0,
// while the grid's own methods and signals count from 1, with 0 for none; the conversions by one
// throughout the class come from this.
SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent), m_model(new SpreadModel(this)) {
    m_colHeader = new SpreadHeaderView(Qt::Horizontal, m_model, this);
    m_rowHeader = new SpreadHeaderView(Qt::Vertical, m_model, this);
    setHorizontalHeader(m_colHeader);
    setVerticalHeader(m_rowHeader);
    setModel(m_model);
    m_delegate = new SpreadDelegate(this);
    setItemDelegate(m_delegate);
    m_model->baseFont = font();
    // One pixel is also the least that rowPixels() gives.
    m_rowHeader->setMinimumSectionSize(1);
    m_rowHeader->setDefaultSectionSize(rowPixels(m_defaultRowHeight));
    m_rowHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_colHeader->setRowPixels(rowPixels(m_defaultRowHeight));
    m_colHeader->setMinimumSectionSize(0);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    connect(m_colHeader, &QHeaderView::sectionClicked, this, &SpreadGrid::onHeaderClicked);
    connect(m_model, &SpreadModel::watchedValueChanged, this, &SpreadGrid::valueNotice);
    // Changes of content or shape, like the size changes below, lead to markFigureFit(), because
    // whether a figure fits its column depends on both.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { markFigureFit(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { markFigureFit(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { markFigureFit(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { markFigureFit(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { markFigureFit(); });
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this] { markFigureFit(); });
    connect(m_colHeader, &QHeaderView::sectionResized, this, &SpreadGrid::onSectionResized);
    // a double-click on a column's right border fits it to its widest text, all rows counted
    disconnect(m_colHeader, SIGNAL(sectionHandleDoubleClicked(int)), this, SLOT(resizeColumnToContents(int)));
    connect(m_colHeader, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int section) { fitColWidth(section + 1); });
    // The table's corner button has no text of its own here, so a label is laid over it. The label
    // lets the mouse through, and clicks still reach the button.
    if (auto* corner = findChild<QAbstractButton*>()) {
        m_cornerLabel = new QLabel(corner);
        m_cornerLabel->setAlignment(Qt::AlignCenter);
        m_cornerLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    applySelectionMode();
}

SpreadGrid::~SpreadGrid() = default;

// Column widths are stored in widths of the digit 0 in the base font. The lower bound of 1 keeps
// the division in onSectionResized() from meeting zero.
double SpreadGrid::charWidth() const {
    return std::max(1.0, QFontMetricsF(m_model->baseFont).horizontalAdvance(QLatin1Char('0')));
}

// A point is 1/72 inch: at 96 dots per inch, 15 points give 20 pixels.
int SpreadGrid::rowPixels(double points) const { return std::max(1, qRound(points * logicalDpiY() / 72.0)); }

void SpreadGrid::paintCorner() {
    if (!m_cornerLabel) return;
    m_cornerLabel->setText(m_model->cornerText);
    // the row header is at least as wide as the corner's text
    const int need = m_cornerLabel->fontMetrics().horizontalAdvance(m_model->cornerText) + 6;
    // The minimum only grows; a shorter corner text later does not narrow the header.
    if (verticalHeader()->minimumWidth() < need) verticalHeader()->setMinimumWidth(need);
    m_cornerLabel->resize(m_cornerLabel->parentWidget()->size());
}

void SpreadGrid::updateGeometries() {
    QTableView::updateGeometries();
    paintCorner();
    updateFrozen();
}

void SpreadGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    markFigureFit();
    updateFrozen();
}

// ---- active cell ----

int SpreadGrid::activeCol() const { return m_activeCol; }
int SpreadGrid::activeRow() const { return m_activeRow; }

// Column or row 0 means no active cell, which is also all that an empty grid allows. During bulk
// work only the numbers are kept; setRedraw(true) brings the view in line through syncActive().
// leaveCell is not sent for moves made here.
void SpreadGrid::setActiveCell(int col, int row) {
    m_activeCol = std::clamp(col, 0, maxCols());
    m_activeRow = std::clamp(row, 0, maxRows());
    if (!m_model->bulk()) syncActive();
}

void SpreadGrid::syncActive() {
    // While this is set, requestMove() agrees without emitting leaveCell, so moves made by the
    // program cannot be refused.
    m_inMove = true;
    if (m_activeCol >= 1 && m_activeRow >= 1) {
        QModelIndex i = m_model->index(m_activeRow - 1, m_activeCol - 1);
        auto cmd = selectionBehavior() == SelectRows
                       ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                       : QItemSelectionModel::ClearAndSelect;
        selectionModel()->setCurrentIndex(i, cmd);
        scrollTo(i);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    m_inMove = false;
}

// Asks the leaveCell handlers whether the active cell may be left for (col, row). The answer comes
// back through the cancel reference and is read right after the emit, so a handler must be
// connected directly, not queued.
bool SpreadGrid::requestMove(int col, int row) {
    if (m_inMove) return true;
    bool cancel = false;
    emit leaveCell(m_activeCol, m_activeRow, col, row, cancel);
    return !cancel;
}

QModelIndex SpreadGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex cur = currentIndex();
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid() || !cur.isValid() || next == cur) return next;
    // The base class has only computed the target so far, so a refusal needs no undoing. The
    // current index is read afresh because the leaveCell handler may itself have moved to another
    // cell.
    if (!requestMove(next.column() + 1, next.row() + 1)) return currentIndex();
    return next;
}

void SpreadGrid::moveBy(CursorAction a) {
    QModelIndex before = currentIndex();
    QModelIndex n = moveCursor(a, Qt::NoModifier);
    // Nothing is set when the move was refused, when there is nowhere to go, or when a handler has
    // already changed the current cell to the one returned.
    if (n.isValid() && n != before && n != currentIndex())
        selectionModel()->setCurrentIndex(n, QItemSelectionModel::ClearAndSelect);
}

// ---- selection ----

void SpreadGrid::applySelectionMode() {
    switch (m_opMode) {
        case SpreadOperation::SingleSelect:
            setSelectionBehavior(SelectRows);
            setSelectionMode(SingleSelection);
            break;
        case SpreadOperation::MultiSelect:
            setSelectionBehavior(SelectRows);
            setSelectionMode(MultiSelection);
            break;
        case SpreadOperation::ExtendedSelect:
            setSelectionBehavior(SelectRows);
            setSelectionMode(ExtendedSelection);
            break;
        default:
            // The remaining modes, RowMode among them, allow more than one cell or row only when
            // block options are set.
            setSelectionBehavior(m_opMode == SpreadOperation::RowMode ? SelectRows : SelectItems);
            setSelectionMode(m_blockOptions ? ExtendedSelection : SingleSelection);
    }
    updateEditable();
}

// The three row-picking modes lock editing just as ReadOnly does. RowMode selects rows too but
// stays editable. Must run again whenever the operation mode changes, hence the call at the end of
// applySelectionMode().
void SpreadGrid::updateEditable() {
    m_model->readOnly =
        m_readOnly || m_opMode == SpreadOperation::ReadOnly || m_opMode == SpreadOperation::SingleSelect ||
        m_opMode == SpreadOperation::MultiSelect || m_opMode == SpreadOperation::ExtendedSelect;
}

void SpreadGrid::setOperationMode(SpreadOperation m) {
    m_opMode = m;
    applySelectionMode();
}
SpreadOperation SpreadGrid::operationMode() const { return m_opMode; }

void SpreadGrid::setSelectBlockOptions(int options) {
    m_blockOptions = options;
    applySelectionMode();
}
int SpreadGrid::selectBlockOptions() const { return m_blockOptions; }

// Gives the smallest block around everything selected, so separate picks at (1, 1) and (3, 4) come
// out as columns 1 to 3, rows 1 to 4. Returns false and leaves the arguments untouched when
// nothing is selected.
bool SpreadGrid::selection(int& col, int& row, int& col2, int& row2) const {
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty()) return false;
    int c1 = INT_MAX, r1 = INT_MAX, c2 = -1, r2 = -1;
    for (const QItemSelectionRange& rg : sel) {
        c1 = std::min(c1, rg.left() + 1);
        r1 = std::min(r1, rg.top() + 1);
        c2 = std::max(c2, rg.right() + 1);
        r2 = std::max(r2, rg.bottom() + 1);
    }
    // With a single row every cell would fill its column, so "all rows" needs at least two; the
    // same goes for columns.
    bool allRows = r1 == 1 && r2 == maxRows() && maxRows() > 1;
    bool allCols = c1 == 1 && c2 == maxCols() && maxCols() > 1;
    col = c1;
    row = r1;
    col2 = c2;
    row2 = r2;
    // Whole columns are reported with rows -1: column 2 of a 5 by 100 grid gives (2, -1, 2, -1).
    // Whole rows get columns -1, except where the mode selects rows anyway. If the entire grid is
    // selected, the real numbers stay.
    if (allRows && !allCols)
        row = row2 = -1;
    else if (allCols && !allRows && selectionBehavior() != SelectRows)
        col = col2 = -1;
    return true;
}

// Takes the -1 convention of selection(): -1 as first column or row means all of them, and the
// second value is then ignored. Other numbers are clamped to the grid. The selection is replaced,
// but the active cell does not move.
void SpreadGrid::setSelBlock(int col, int row, int col2, int row2) {
    if (maxRows() == 0 || maxCols() == 0) return;
    int c1 = col == -1 ? 1 : col, c2 = col == -1 ? maxCols() : col2;
    int r1 = row == -1 ? 1 : row, r2 = row == -1 ? maxRows() : row2;
    c1 = std::clamp(c1, 1, maxCols());
    c2 = std::clamp(c2, 1, maxCols());
    r1 = std::clamp(r1, 1, maxRows());
    r2 = std::clamp(r2, 1, maxRows());
    QItemSelection s(m_model->index(r1 - 1, c1 - 1), m_model->index(r2 - 1, c2 - 1));
    selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void SpreadGrid::clearSelection() { selectionModel()->clearSelection(); }

bool SpreadGrid::isRowSelected(int row) const {
    if (!m_model->row(row)) return false;
    // Where the mode selects whole rows, the first cell is enough to stand for its row.
    return selectionModel()->isRowSelected(row - 1, {}) ||
           (selectionBehavior() == SelectRows && selectionModel()->isSelected(m_model->index(row - 1, 0)));
}

std::vector<int> SpreadGrid::selectedRows() const {
    std::vector<int> out;
    for (const QModelIndex& i : selectionModel()->selectedRows()) out.push_back(i.row() + 1);
    // The selection model lists rows in the order of its ranges, not by number.
    std::sort(out.begin(), out.end());
    return out;
}

// Adds the row to the selection or takes it out; other selected rows stay as they are.
void SpreadGrid::selectRow(int row, bool on) {
    if (!m_model->row(row) || maxCols() == 0) return;
    QItemSelection s(m_model->index(row - 1, 0), m_model->index(row - 1, maxCols() - 1));
    selectionModel()->select(s, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void SpreadGrid::emitBlockSelected() {
    int c, r, c2, r2;
    if (!selection(c, r, c2, r2)) return;
    if (c == c2 && r == r2) return;
    emit blockSelected(c, r, c2, r2);
}

// ---- keys and mouse ----

bool SpreadGrid::eventFilter(QObject* o, QEvent* e) {
    if (m_editorKeys && e->type() == QEvent::KeyPress && o->isWidgetType() && state() == EditingState) {
        auto* ke = static_cast<QKeyEvent*>(e);
        SpreadKey k{ke->key(), ke->modifiers(), ke->text(), false};
        emit keyDown(k);
        if (k.consumed) return true;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            SpreadKey p{13, ke->modifiers(), ke->text(), false};
            emit keyPressed(p);
            if (p.consumed) return true;
        }
    }
    return QTableView::eventFilter(o, e);
}

void SpreadGrid::inputMethodEvent(QInputMethodEvent* e) {
    // a composition begun outside an editor is a key of its own; the editor opens with it
    // unless the handler consumes it
    const QString text = e->commitString().isEmpty() ? e->preeditString() : e->commitString();
    if (state() != EditingState && !text.isEmpty()) {
        SpreadKey k{kImeComposingKey, Qt::NoModifier, text, false};
        emit keyDown(k);
        if (k.consumed) {
            e->accept();
            return;
        }
    }
    QTableView::inputMethodEvent(e);
}

// Works in steps, and each may end the event: keyDown, keyPressed, the space bar on check boxes
// and buttons, paste, Enter, and last the table's own handling. Handlers therefore see a key
// before the grid acts on it.
void SpreadGrid::keyPressEvent(QKeyEvent* e) {
    // a key that the open editor let through was reported by its filter already
    QWidget* focus = QApplication::focusWidget();
    const bool reported =
        m_editorKeys && state() == EditingState && focus && focus != this && isAncestorOf(focus);
    SpreadKey k{e->key(), e->modifiers(), e->text(), false};
    if (!reported) emit keyDown(k);
    if (k.consumed) {
        e->accept();
        return;
    }
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // keyPressed carries a character code and is sent only for Enter and printable text, so arrows
    // and function keys give keyDown alone. Enter is 13 whatever text the event holds.
    if (!reported && (enter || (!e->text().isEmpty() && e->text()[0].isPrint()))) {
        SpreadKey p{enter ? 13 : int(e->text()[0].unicode()), e->modifiers(), e->text(), false};
        emit keyPressed(p);
        if (p.consumed) {
            e->accept();
            return;
        }
    }
    QModelIndex cur = currentIndex();
    // Read-only grids and locked cells skip the space bar actions; the key then goes on to the
    // steps below.
    if (cur.isValid() && !m_model->readOnly && !m_model->lockAt(cur.column() + 1, cur.row() + 1)) {
        SpreadCellKind kind = m_model->typeAt(cur.column() + 1, cur.row() + 1).kind;
        if (e->key() == Qt::Key_Space && kind == SpreadCellKind::CheckBox) {
            toggleCheck(cur.column() + 1, cur.row() + 1);
            return;
        }
        if (e->key() == Qt::Key_Space && kind == SpreadCellKind::Button) {
            emit buttonClicked(cur.column() + 1, cur.row() + 1, 1);
            return;
        }
    }
    // a paste into a cell that is not being edited goes in as typing would: the editor opens
    // and takes it
    if (!reported && e->matches(QKeySequence::Paste) && state() != EditingState && cur.isValid() &&
        (m_model->flags(cur) & Qt::ItemIsEditable) && edit(cur, AnyKeyPressed, e)) {
        e->accept();
        return;
    }
    // Outside an editor Enter ends here in every case, so the table's own handling of it does not
    // run. In a read-only grid it is accepted without moving.
    if (enter && state() != EditingState && cur.isValid()) {
        if (!m_model->readOnly) {
            if (m_enterAction == SpreadEnterAction::Next)
                moveBy(MoveNext);
            else if (m_enterAction == SpreadEnterAction::Down)
                moveBy(MoveDown);
        }
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

// The mouse steps shared by the grid and its frozen overlays (each passes the cell under the
// mouse in its own view).
bool SpreadGrid::pressAllowed(const QModelIndex& i, Qt::MouseButton button) {
    if (i.isValid() && i != currentIndex()) {
        m_mouseMove = true;
        const bool allowed = requestMove(i.column() + 1, i.row() + 1);
        m_mouseMove = false;
        if (!allowed) return false;
    }
    // Remembered until the left button is released, so that released() reports a block only after
    // a press that was let through.
    m_selecting = button == Qt::LeftButton;
    return true;
}

void SpreadGrid::pressed(const QModelIndex& i, Qt::MouseButton button) {
    if (!i.isValid() || button != Qt::LeftButton) return;
    int c = i.column() + 1, r = i.row() + 1;
    // Sent for locked and read-only cells too. Lock and type are looked up afterwards, so a change
    // made by the handler already counts for this click.
    emit cellClicked(c, r);
    if (m_model->readOnly || m_model->lockAt(c, r)) return;
    SpreadCellKind kind = m_model->typeAt(c, r).kind;
    if (kind == SpreadCellKind::CheckBox)
        toggleCheck(c, r);
    else if (kind == SpreadCellKind::Button)
        emit buttonClicked(c, r, 1);
}

void SpreadGrid::released(const QModelIndex& i, Qt::MouseButton button, const QPoint& globalPos) {
    // A right click outside the cells is reported as cell (0, 0).
    if (button == Qt::RightButton)
        emit rightClicked(i.isValid() ? i.column() + 1 : 0, i.isValid() ? i.row() + 1 : 0, globalPos);
    if (button == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        emitBlockSelected();
    }
}

void SpreadGrid::doubleClicked(const QModelIndex& i) {
    if (i.isValid()) emit dblClick(i.column() + 1, i.row() + 1);
}

void SpreadGrid::mousePressEvent(QMouseEvent* e) {
    // The cell is looked up before the base class runs, as its handling can scroll the view and
    // put another cell under the mouse. The order is: ask, let the table move and select, then
    // report the click.
    const QModelIndex i = indexAt(e->position().toPoint());
    if (!pressAllowed(i, e->button())) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
    pressed(i, e->button());
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    released(indexAt(e->position().toPoint()), e->button(), e->globalPosition().toPoint());
}

void SpreadGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // dblClick goes out first; the base class may then open an editor, as double-click is one of
    // the edit triggers.
    doubleClicked(indexAt(e->position().toPoint()));
    QTableView::mouseDoubleClickEvent(e);
}

bool SpreadGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) markFigureFit();  // a scroll bar came or went
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        QModelIndex i = indexAt(he->pos());
        if (i.isValid()) {
            int c = i.column() + 1, r = i.row() + 1;
            QString t = getText(c, r);
            QFontMetrics fm(m_model->fontAt(c, r));
            // a figure that does not fit shows whole in its tip, also where tips are off
            if (!t.isEmpty() && fm.horizontalAdvance(t) > visualRect(i).width() - 4 &&
                (m_textTip || looksLikeFigure(t))) {
                QToolTip::showText(he->globalPos(), t, viewport());
                return true;
            }
        }
        // Tool tip events end here even when no tip is shown, so the base class does not look for
        // one.
        QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(e);
}

// Scrolling within the same first row and column is not reported. The new position is stored
// before the signal goes out, so a handler that scrolls again compares against current values.
void SpreadGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    int l = leftCol(), t = topRow();
    if (l != m_lastLeft || t != m_lastTop) {
        int ol = m_lastLeft, ot = m_lastTop;
        m_lastLeft = l;
        m_lastTop = t;
        emit topLeftChange(ol, ot, l, t);
    }
}

// Takes a width dragged by the user back into the model. Widths that the grid sets itself arrive
// here as well and have to be filtered out, or they would count as the user's.
void SpreadGrid::onSectionResized(int section, int, int newSize) {
    if (m_fitting) return;  // widened into free room: the column keeps its own width
    markFigureFit();
    if (m_model->bulk() || !m_model->col(section + 1)) return;
    // Hiding a column resizes it to 0; its stored width must survive for when it is shown again.
    if (m_colHeader->isSectionHidden(section) || newSize == 0) return;
    // The reverse of the sum in applyViewState(): with digits 7 pixels wide, 88 pixels less 4 make
    // 12 characters. Below 4 pixels the result is negative and is stored as 0.
    double chars = std::round((newSize - 4) / charWidth() * 100) / 100;
    SpreadColumnData& cd = m_model->cols[size_t(section)];
    // A stored width that already leads to this pixel size means the change came from the model.
    if (qRound(cd.width * charWidth()) + 4 == newSize) return;  // our own setting
    cd.width = std::max(0.0, chars);
    m_userSized.insert(section + 1);
    updateFrozen();
    emit colWidthChanged(section + 1, section + 1);
}

// ---- drawing ----

void SpreadGrid::setRedraw(bool on) {
    if (on == m_redraw) return;
    m_redraw = on;
    if (!on) {
        setUpdatesEnabled(false);
        m_model->beginBulk();
        return;
    }
    // Sizes, hiding and spans are applied while painting is still off, so the grid is drawn once
    // in its final state. syncActive() then makes up for the setActiveCell() calls made meanwhile.
    m_model->endBulk();
    markFigureFit();
    applyViewState();
    setUpdatesEnabled(true);
    syncActive();
    viewport()->update();
}

bool SpreadGrid::redraw() const { return m_redraw; }

void SpreadGrid::applyRowState(int row) {
    const SpreadRowData* d = m_model->row(row);
    if (!d) return;
    // A height of 0 stands for the default. The default is written back only where the row differs
    // from it.
    if (d->height > 0)
        QTableView::setRowHeight(row - 1, rowPixels(d->height));
    else if (verticalHeader()->sectionSize(row - 1) != verticalHeader()->defaultSectionSize())
        QTableView::setRowHeight(row - 1, verticalHeader()->defaultSectionSize());
    if (d->hidden != isRowHidden(row - 1)) QTableView::setRowHidden(row - 1, d->hidden);
    // The frozen overlay is a view with row sizes of its own, so it has to be given the same
    // height and hiding or its rows would drift from the main ones.
    if (m_frozen) {
        m_frozen->setRowHeight(row - 1, QTableView::rowHeight(row - 1));
        m_frozen->setRowHidden(row - 1, d->hidden);
    }
}

void SpreadGrid::applyViewState() {
    for (int c = 1; c <= maxCols(); ++c) {
        const SpreadColumnData& cd = m_model->cols[size_t(c - 1)];
        setColumnWidth(c - 1, qRound(cd.width * charWidth()) + 4);
        setColumnHidden(c - 1, cd.hidden);
    }
    for (int r = 1; r <= maxRows(); ++r) {
        const SpreadRowData* d = m_model->rows[size_t(r - 1)].get();
        // Visible rows of default height are passed over, which spares large grids the work; with
        // a frozen overlay every row is applied.
        if (d->height > 0 || d->hidden || m_frozen) applyRowState(r);
    }
    applySpans();
    updateFrozen();
}

// ---- scrolling ----

int SpreadGrid::topRow() const {
    int r = rowAt(0);
    return r < 0 ? (maxRows() ? 1 : 0) : r + 1;
}

int SpreadGrid::leftCol() const {
    int c = columnAt(0);
    return c < 0 ? (maxCols() ? 1 : 0) : c + 1;
}

void SpreadGrid::setTopRow(int row) {
    if (!m_model->row(row) || maxCols() == 0) return;
    // Aims at the leftmost visible column, so that only the vertical position changes.
    scrollTo(m_model->index(row - 1, std::max(0, leftCol() - 1)), PositionAtTop);
}

void SpreadGrid::showCell(int col, int row, int position) {
    if (!m_model->row(row) || !m_model->col(col)) return;
    QModelIndex i = m_model->index(row - 1, col - 1);
    // Position 6 puts the cell at the bottom of the view; every other value puts it at the top.
    scrollTo(i, position == 6 ? PositionAtBottom : PositionAtTop);
}

void SpreadGrid::setGridFontSize(double points) {
    setFontSize(-1, -1, points);
    setFontSize(-1, 0, points);
}

QFont SpreadGrid::gridFont() const { return m_model->baseFont; }

void SpreadGrid::setRowHeadersShow(bool show) { verticalHeader()->setVisible(show); }
// Asks for hidden rather than visible, since a header also counts as not visible while the grid
// itself has not been shown yet.
bool SpreadGrid::rowHeadersShow() const { return !verticalHeader()->isHidden(); }
void SpreadGrid::setColHeadersShow(bool show) { horizontalHeader()->setVisible(show); }

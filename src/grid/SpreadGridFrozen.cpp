// SpreadGrid: frozen columns and rows. Overlay views over the same model stay in place
// while the grid scrolls: the first columns at the left, the first rows at the top and,
// with both, their shared corner.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "grid/SpreadDelegate.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHeaderView.h"
#include "grid/SpreadModel.h"

namespace {
// Hands the wheel over an overlay to the grid, so that the overlay never scrolls by itself.
class WheelToGrid : public QObject {
public:
    // The parent owns the filter; the target is only pointed to and has to outlive it.
    WheelToGrid(QWidget* target, QObject* parent) : QObject(parent), m_target(target) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        // sendEvent delivers at once. Returning true afterwards keeps the overlay from handling
        // the same wheel turn a second time.
        QCoreApplication::sendEvent(m_target, e);
        return true;
    }

private:
    QWidget* m_target;
};
}  // namespace

// A frozen overlay: its mouse presses, releases and double clicks act as the grid's own.
class SpreadOverlayView : public QTableView {
public:
    // The grid is also the Qt parent, so it deletes the overlay and m_grid stays valid for the
    // overlay's life.
    explicit SpreadOverlayView(SpreadGrid* grid) : QTableView(grid), m_grid(grid) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (!m_grid->pressAllowed(i, e->button())) {
            // A refused press is accepted because an ignored mouse event would travel on to the
            // parent widget, which is the grid.
            e->accept();
            return;
        }
        QTableView::mousePressEvent(e);
        // Comes after the base handler, so the grid acts on a current cell and selection that the
        // press has already updated. The index was taken beforehand, at the place the user saw.
        m_grid->pressed(i, e->button());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTableView::mouseReleaseEvent(e);
        m_grid->released(indexAt(e->position().toPoint()), e->button(), e->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Here the grid is told first and the base handler follows, the reverse of the order for a
        // press.
        m_grid->doubleClicked(indexAt(e->position().toPoint()));
        QTableView::mouseDoubleClickEvent(e);
    }

private:
    SpreadGrid* m_grid;
};

// Builds an overlay that shares the grid's model, selection and delegate but has headers of its
// own. Size, position, visibility and column widths come later from updateFrozen.
QTableView* SpreadGrid::makeOverlay(bool colHeader, bool rowHeader) {
    auto* v = new SpreadOverlayView(this);
    v->setModel(m_model);
    // Must follow setModel, which installs a fresh selection model. Sharing the grid's one makes a
    // click in the overlay move the grid's current cell.
    v->setSelectionModel(selectionModel());
    v->setItemDelegate(m_delegate);
    // Without focus or edit triggers the overlay opens no editor by itself; keyboard and editing
    // stay with the grid.
    v->setFocusPolicy(Qt::NoFocus);
    v->setEditTriggers(NoEditTriggers);
    // Each header is replaced before it is configured, as the settings belong to the header object
    // and would be lost with the old one.
    v->setHorizontalHeader(new SpreadHeaderView(Qt::Horizontal, m_model, v));
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setVisible(colHeader);
    v->setVerticalHeader(new SpreadHeaderView(Qt::Vertical, m_model, v));
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets very low or nearly collapsed rows keep the grid's exact height; a larger minimum would
    // push the overlay's rows out of line.
    v->verticalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setVisible(rowHeader);
    // The bars are hidden but still hold the scroll position, which the connections and
    // updateFrozen set.
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setFrameShape(QFrame::NoFrame);
    v->setWordWrap(false);
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->viewport()->installEventFilter(new WheelToGrid(viewport(), v));
    return v;
}

// The overlay is created on first use and then kept: going back to 0 merely hides it through
// updateFrozen, so the connections are made once.
void SpreadGrid::setColsFrozen(int n) {
    m_frozenCols = std::max(0, n);
    if (m_frozenCols > 0 && !m_frozen) {
        m_frozen = makeOverlay(true, false);
        // The vertical bars drive each other. This does not loop, because setValue emits nothing
        // when the value is unchanged.
        connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
        applyViewState();
    }
    updateFrozen();
}

int SpreadGrid::colsFrozen() const { return m_frozenCols; }

void SpreadGrid::setRowsFrozen(int n) {
    m_frozenRows = std::max(0, n);
    if (m_frozenRows > 0 && !m_frozenTop) {
        m_frozenTop = makeOverlay(false, true);
        // One direction is enough here: this overlay follows the grid sideways and its vertical
        // position is held at 0.
        connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, m_frozenTop->horizontalScrollBar(),
                &QAbstractSlider::setValue);
    }
    updateFrozen();
}

int SpreadGrid::rowsFrozen() const { return m_frozenRows; }

// Adds up the pixel heights of the frozen rows that show: three rows of 20 with the middle one
// hidden give 40. QTableView::rowHeight is named outright because the grid's own rowHeight takes
// 1-based rows and returns points.
int SpreadGrid::frozenRowsHeight() const {
    int h = 0;
    for (int r = 0; r < std::min(m_frozenRows, maxRows()); ++r)
        if (!isRowHidden(r)) h += QTableView::rowHeight(r);
    return h;
}

void SpreadGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || index.row() < m_frozenRows || !m_frozenTop || !m_frozenTop->isVisible()) return;
    // A row scrolled in under the frozen rows is brought down below them.
    const int cover = frozenRowsHeight();
    // Steps back until the row clears the cover. With a cover of 40, a row at 20 and steps of one
    // 20 pixel row, a single step puts it at 40. The test against the minimum ends the loop when
    // no more scrolling is possible.
    QScrollBar* sb = verticalScrollBar();
    while (sb->value() > sb->minimum() && rowViewportPosition(index.row()) < cover)
        sb->setValue(sb->value() - 1);
}

// Brings the overlays in line with the grid's headers, widths, hidden columns and viewport. It has
// to run again after any of these change, which is why the column setters end with it.
void SpreadGrid::updateFrozen() {
    if (!m_frozen && !m_frozenTop) return;
    const int fw = frameWidth();
    const int rowHeaderW = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    const int colHeaderH = horizontalHeader()->isHidden() ? 0 : m_colHeader->height();
    // The wanted counts stay in the members and are only limited here, so freezing 5 columns of a
    // 3 column grid takes full effect once columns are added.
    const int frozenCols = std::min(m_frozenCols, maxCols());
    const int frozenRows = std::min(m_frozenRows, maxRows());

    // Columns below upTo as the grid shows them, the rest hidden; header colours as the grid's.
    auto syncView = [&](QTableView* v, int upTo) {
        // The casts rely on makeOverlay, which gives each overlay SpreadHeaderView headers.
        auto* ch = static_cast<SpreadHeaderView*>(v->horizontalHeader());
        auto* rh = static_cast<SpreadHeaderView*>(v->verticalHeader());
        for (SpreadHeaderView* h : {ch, rh}) {
            h->back = m_colHeader->back;
            h->text = m_colHeader->text;
        }
        // The grid header's height is shared out among its rows: 60 pixels over 3 header rows give
        // 20 each.
        ch->setRowPixels(m_colHeader->height() / std::max(1, m_model->headerRows));
        ch->setFixedHeight(m_colHeader->height());
        rh->setFixedWidth(rowHeaderW);
        rh->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        int w = 0;
        for (int c = 0; c < maxCols(); ++c) {
            const bool show = c < upTo && !isColumnHidden(c);
            v->setColumnHidden(c, !show);
            if (!show) continue;
            v->setColumnWidth(c, columnWidth(c));
            // Only shown columns count towards the returned width: 80, a hidden one and 50 give
            // 130.
            w += columnWidth(c);
        }
        return w;
    };
    // The frozen rows as the grid shows them.
    auto syncRows = [&](QTableView* v) {
        for (int r = 0; r < frozenRows; ++r) {
            v->setRowHeight(r, QTableView::rowHeight(r));
            v->setRowHidden(r, isRowHidden(r));
        }
    };

    const int rowsH = frozenRowsHeight();
    if (m_frozenTop) {
        m_frozenTop->setVisible(frozenRows > 0);
        if (frozenRows > 0) {
            syncView(m_frozenTop, maxCols());
            syncRows(m_frozenTop);
            m_frozenTop->verticalHeader()->setVisible(rowHeaderW > 0);
            // This overlay has no column header, so it starts below the grid's, yet it covers the
            // row header. With a frame of 1, a row header of 40, a column header of 24 and a
            // viewport of 600 it lies at (1, 25) and is 640 wide.
            m_frozenTop->setGeometry(fw, fw + colHeaderH, rowHeaderW + viewport()->width(), rowsH);
            m_frozenTop->verticalScrollBar()->setValue(0);
            m_frozenTop->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
            m_frozenTop->raise();
        }
    }
    int colsW = 0;
    if (m_frozen) {
        m_frozen->setVisible(frozenCols > 0);
        if (frozenCols > 0) {
            colsW = syncView(m_frozen, frozenCols);
            // Starts to the right of the row header but at the top, since it shows its own column
            // header: with the same numbers at (41, 1). Row heights are not copied here, unlike
            // for the other two overlays.
            m_frozen->setGeometry(rowHeaderW + fw, fw, colsW, viewport()->height() + colHeaderH);
            m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
            m_frozen->raise();
        }
    }
    const bool corner = frozenCols > 0 && frozenRows > 0;
    // Needed only when both directions are frozen. It is raised last, so it lies over the other
    // two where they cross.
    if (corner && !m_frozenCorner) m_frozenCorner = makeOverlay(true, false);
    if (m_frozenCorner) {
        m_frozenCorner->setVisible(corner);
        if (corner) {
            syncView(m_frozenCorner, frozenCols);
            syncRows(m_frozenCorner);
            m_frozenCorner->horizontalHeader()->setVisible(colHeaderH > 0);
            // Uses colsW from the step above, so the frozen columns must be handled before the
            // corner.
            m_frozenCorner->setGeometry(rowHeaderW + fw, fw, colsW, colHeaderH + rowsH);
            m_frozenCorner->verticalScrollBar()->setValue(0);
            m_frozenCorner->raise();
        }
    }
}

// SpreadGrid: figure columns widened into the room the grid's view leaves free, before the grid
// paints, so that their figures show whole where the view allows it. A column keeps its own
// width where its figures fit, or where the user has sized it.
#include <QFontMetricsF>
#include <QHeaderView>
#include <cmath>

#include "grid/FigureFit.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadModel.h"

void SpreadGrid::markFigureFit() {
    if (m_fitting) return;
    m_fitDirty = true;
    viewport()->update();
}

void SpreadGrid::followColumnWidths(SpreadGrid* main) {
    m_widthsOf = main;
    if (main)
        connect(main->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { markFigureFit(); });
    markFigureFit();
}

int SpreadGrid::ownColumnPixels(int col) const {
    return qRound(m_model->cols[size_t(col - 1)].width * charWidth()) + 4;
}

int SpreadGrid::widestFigurePixels(int col) const {
    // a wider figure has at least nearly as many characters: only those are measured
    qsizetype longest = 0;
    std::vector<int> rows;
    for (int r = 1; r <= maxRows(); ++r) {
        if (isRowHidden(r - 1) || m_model->mergedWithAbove(col, r) || columnSpan(r - 1, col - 1) > 1)
            continue;
        const QString t = m_model->displayText(col, r);
        if (t.size() + 1 < longest || !looksLikeFigure(t)) continue;
        longest = std::max(longest, t.size());
        rows.push_back(r);
    }
    qreal widest = 0;
    for (int r : rows) {
        const QString t = m_model->displayText(col, r);
        if (t.size() + 1 < longest) continue;
        widest = std::max(widest, QFontMetricsF(m_model->fontAt(col, r), this).horizontalAdvance(t));
    }
    return widest > 0 ? int(std::ceil(widest)) + 5 : 0;  // the cell's margins and its grid line
}

void SpreadGrid::fitFiguresToRoom() {
    if (m_model->bulk() || !m_redraw) return;
    m_fitDirty = false;
    const int n = maxCols();
    std::vector<int> sizes(size_t(n), 0);
    if (m_widthsOf && m_widthsOf->maxCols() == n) {
        for (int c = 1; c <= n; ++c) sizes[size_t(c - 1)] = m_widthsOf->columnWidth(c - 1);
    } else {
        int spare = viewport()->width();
        for (int c = 1; c <= n; ++c) {
            if (isColumnHidden(c - 1)) continue;
            sizes[size_t(c - 1)] = ownColumnPixels(c);
            spare -= sizes[size_t(c - 1)];
        }
        for (int c = 1; c <= n && spare > 0; ++c) {
            if (isColumnHidden(c - 1) || m_userSized.contains(c) || sizes[size_t(c - 1)] <= 4) continue;
            const int more = std::min(spare, widestFigurePixels(c) - sizes[size_t(c - 1)]);
            if (more <= 0) continue;
            sizes[size_t(c - 1)] += more;
            spare -= more;
        }
    }
    bool changed = false;
    m_fitting = true;
    for (int c = 1; c <= n; ++c) {
        if (isColumnHidden(c - 1) || columnWidth(c - 1) == sizes[size_t(c - 1)]) continue;
        setColumnWidth(c - 1, sizes[size_t(c - 1)]);
        changed = true;
    }
    m_fitting = false;
    if (changed) updateFrozen();
}

void SpreadGrid::paintEvent(QPaintEvent* e) {
    if (m_fitDirty) fitFiguresToRoom();
    QTableView::paintEvent(e);
}

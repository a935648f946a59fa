#pragma once
// The mouse on a grid as a person uses it: a cell's place, a click on a column's header, a drag
// from cell to cell, a drag of a column's right border; and a column found by its caption.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QRect>
#include <QTest>

#include "grid/SpreadGrid.h"

// The place of cell (col, row) in the grid's viewport, scrolled into sight first.
inline QRect gridCellRect(SpreadGrid& g, int col, int row) {
    g.showCell(col, row, 0);
    return g.visualRect(g.model()->index(row - 1, col - 1));
}

// The middle of column col's header section, in the header's viewport.
inline QPoint headerPoint(SpreadGrid& g, int col) {
    QHeaderView* h = g.horizontalHeader();
    return {h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) / 2, h->height() / 2};
}

// A left click on column col's header (a sort, where the grid sorts).
inline void clickHeader(SpreadGrid& g, int col) {
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint(g, col));
}

// A move with the left button held (QTest::mouseMove carries no button).
inline void moveHeld(QWidget* w, const QPoint& to) {
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A drag with the left button from cell (col, row) to cell (col2, row2).
inline void dragCells(SpreadGrid& g, int col, int row, int col2, int row2) {
    QWidget* vp = g.viewport();
    const QPoint a = gridCellRect(g, col, row).center(), b = gridCellRect(g, col2, row2).center();
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    moveHeld(vp, b);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
}

// A drag of column col's right border in the header until the column is width pixels wide.
inline void dragColumnBorder(SpreadGrid& g, int col, int width) {
    QHeaderView* h = g.horizontalHeader();
    QWidget* vp = h->viewport();
    const int y = h->height() / 2;
    const QPoint a(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) - 1, y);
    const QPoint b(a.x() + width - h->sectionSize(col - 1), y);
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    moveHeld(vp, b);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
}

// The column whose caption (header row 0) is caption, or 0.
inline int columnOfCaption(const SpreadGrid& g, const QString& caption) {
    for (int c = 1; c <= g.maxCols(); ++c)
        if (g.getText(c, 0) == caption) return c;
    return 0;
}

/*
 * Switches off permanent edit mode and swallows key, mouse button and wheel events on the grid and
 * its viewport until the object is destroyed.
 */
#include "slips/GridHold.h"

#include <QEvent>

#include "grid/SpreadGrid.h"

// The mode is remembered before it is cleared, so an inner hold restores false and the outer one
// restores true.
GridHold::GridHold(SpreadGrid& grid) : m_grid(grid), m_permanent(grid.editModePermanent()) {
    m_grid.setEditModePermanent(false);
    m_grid.installEventFilter(this);
    m_grid.viewport()->installEventFilter(this);
}

GridHold::~GridHold() {
    m_grid.viewport()->removeEventFilter(this);
    m_grid.removeEventFilter(this);
    m_grid.setEditModePermanent(m_permanent);
}

bool GridHold::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            e->accept();
            return true;
        default:
            return false;
    }
}

/*
 * Moves a child widget within its parent by the mouse: an event filter turns a left press into a
 * drag state, follows the mouse while it lasts and reports the final place on release.
 */
#include "controls/FrameDrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

FrameDrag::FrameDrag(QWidget* frame, std::function<void(const QPoint&)> dropped)
    : QObject(frame), m_frame(frame), m_dropped(std::move(dropped)) {
    frame->installEventFilter(this);
}

bool FrameDrag::eventFilter(QObject* o, QEvent* e) {
    if (o != m_frame) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton) return false;
            m_grip = me->position().toPoint();
            m_dragging = true;
            return true;
        }
        case QEvent::MouseMove:
            if (!m_dragging) return false;
            // Mouse positions are relative to the moving frame itself: gripped at (5, 5), a mouse
            // at (8, 5) moves it 3 pixels right.
            m_frame->move(m_frame->pos() + static_cast<QMouseEvent*>(e)->position().toPoint() - m_grip);
            return true;
        case QEvent::MouseButtonRelease:
            if (!m_dragging || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
            m_dragging = false;
            if (m_dropped) m_dropped(m_frame->pos());
            return true;
        default:
            return false;
    }
}

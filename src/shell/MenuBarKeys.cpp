/*
 * Filters the events of the whole application and keeps one flag, set by an arrow key in a menu of
 * the bar and cleared by a mouse press, a closing key or the bar losing its active action.
 */
#include "shell/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

MenuBarKeys::MenuBarKeys(QMenuBar* bar) : QObject(bar), m_bar(bar) { qApp->installEventFilter(this); }

MenuBarKeys::~MenuBarKeys() {
    if (qApp) qApp->removeEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        m_walking = false;
        return false;
    }
    // Keys sent on below pass through this filter again with the bar as receiver; letting them
    // through here prevents endless recursion.
    if (e->type() != QEvent::KeyPress || o == m_bar) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right;
    if (auto* menu = qobject_cast<QMenu*>(o)) {
        // a walk starts from a menu of this bar
        if (arrow && m_bar->actions().contains(menu->menuAction())) m_walking = true;
        return false;
    }
    QAction* current = m_bar->activeAction();
    if (!m_walking || !current || current->menu() || QApplication::activePopupWidget()) {
        if (!current) m_walking = false;
        return false;
    }
    if (!arrow && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    if (!arrow) m_walking = false;
    QCoreApplication::sendEvent(m_bar, e);
    // Consumed, so the window does not handle the same key too.
    return true;
}

/*
 * Filters the events of the whole application for as long as the object lives, and takes the
 * ShortcutOverride of a program key away before the focused box can accept it.
 */
#include "shell/ShortcutsOverBoxes.h"

#include <QApplication>
#include <QKeyEvent>

ShortcutsOverBoxes::ShortcutsOverBoxes(const QSet<QKeyCombination>& keys, QObject* parent)
    : QObject(parent), m_keys(keys) {
    qApp->installEventFilter(this);
}

ShortcutsOverBoxes::~ShortcutsOverBoxes() {
    if (qApp) qApp->removeEventFilter(this);
}

bool ShortcutsOverBoxes::isProgramKey(const QKeyEvent& e) const {
    const int key = e.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return true;
    // The keypad flag is removed, so Ctrl+5 on the number pad matches a stored Ctrl+5.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    return m_keys.contains(QKeyCombination(mods, Qt::Key(key)));
}

bool ShortcutsOverBoxes::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride || !isProgramKey(*static_cast<QKeyEvent*>(e)))
        return QObject::eventFilter(o, e);
    // left unclaimed: the shortcut map tries the window's shortcuts first
    e->ignore();
    return true;
}

#include "controls/FocusChain.h"

#include <QWidget>

QWidget* nextTabStop(QWidget* from, bool forward) {
    if (!from) return nullptr;
    QWidget* win = from->window();
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w->window() != win || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(win)) return w;
    }
}

bool moveFocus(QWidget* from, bool forward) {
    QWidget* w = nextTabStop(from, forward);
    if (!w) return false;
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

#include "common/widgets/WindowPlace.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>

#include "common/Twips.h"
#include "platform/widgets/WindowFrame.h"

namespace {
// The widget that carries the window frame: the MDI sub-window of an MDI child, else the form.
QWidget* placeFrameOf(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form;
}

// The frame a window manager draws around a window of the program: that of any framed window
// shown (none known without one, or where windows have no frame).
QMargins knownFrameMargins() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible()) continue;
        const QRect f = t->frameGeometry(), g = t->geometry();
        if (f != g)
            return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                            f.bottom() - g.bottom());
    }
    return {};
}

// The rectangle the window takes on the screen with its frame. A new window is not framed yet:
// it is placed by its frame's corner and takes the frame of the program's framed windows.
QRect outerGeometry(QWidget* frame) {
    const QRect f = frame->frameGeometry();
    if (!frame->isWindow() || f != frame->geometry()) return f;
    const Qt::WindowType type = frame->windowType();
    if ((frame->windowFlags() & Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip ||
        type == Qt::SplashScreen)
        return f;
    const QMargins m = knownFrameMargins();
    return QRect(frame->pos(), frame->size().grownBy(m));
}

QRect screenRect(QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void placeFormNearControl(QWidget* form, QWidget* control, int hAlign, int vAlign, int dx, int dy) {
    if (!form) return;
    QWidget* frame = placeFrameOf(form);
    const QRect outer = outerGeometry(frame);
    const int fw = outer.width();
    const int fh = outer.height();
    int x = 0, y = 0;
    if (!control) {
        const QRect s = screenRect(frame);
        x = s.left() + (s.width() - fw) / 2;
        y = s.top() + (s.height() - fh) / 2;
    } else {
        QPoint c = control->mapToGlobal(QPoint(0, 0));
        // An MDI child is placed in the coordinates of its area.
        if (!frame->isWindow() && frame->parentWidget()) c = frame->parentWidget()->mapFromGlobal(c);
        const int cw = control->width(), ch = control->height();
        switch (hAlign) {
            case 0:
                x = c.x();
                break;
            case 1:
                x = c.x() - fw + cw;
                break;
            case 2:
                x = c.x() - (fw - cw) / 2;
                break;
            default:
                x = 0;
        }
        switch (vAlign) {
            case 3:
                y = c.y() + ch;
                break;
            case 4:
                y = c.y() - fh;
                break;
            case 5:
                y = c.y() - (fh - ch) / 2;
                break;
            case 6:
                y = c.y();
                break;
            default:
                y = 0;
        }
    }
    frame->move(x + twipsToPixelsX(dx), y + twipsToPixelsY(dy));
    keepOnScreen(form);
}

void centreWindowOn(QWidget* window, const QPoint& centre) {
    if (!window) return;
    // the frame the window manager states, which Qt may not have taken in yet
    if (const std::optional<QMargins> m = windowManagerFrame(window)) {
        const QSize outer = window->size().grownBy(*m);
        const QPoint inner =
            centre - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(m->left(), m->top());
        window->move(window->pos() + inner - window->geometry().topLeft());
        return;
    }
    const QRect f = window->frameGeometry();
    if (f != window->geometry()) {
        window->move(centre - QPoint(f.width() / 2, f.height() / 2));  // moves the frame
        return;
    }
    const QMargins m = knownFrameMargins();
    const QSize outer = window->size().grownBy(m);
    window->move(centre - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(m.left(), m.top()));
}

void keepOnScreen(QWidget* form) {
    if (!form) return;
    QWidget* frame = placeFrameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    // an MDI child stays inside its area, a window of its own on its screen
    QRect room;
    if (QWidget* area = frame->parentWidget(); area && !frame->isWindow()) {
        room = area->rect();
    } else {
        QScreen* s = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
        room = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    const QRect f = outerGeometry(frame);
    // up or left just as far as needed, never past the top or left edge
    const int x = std::max(room.left(), std::min(f.left(), room.right() + 1 - f.width()));
    const int y = std::max(room.top(), std::min(f.top(), room.bottom() + 1 - f.height()));
    if (x != f.left() || y != f.top()) frame->move(frame->pos() + QPoint(x - f.left(), y - f.top()));
}

void keepFormActive(QWidget* form) {
    auto* sub = form && form->isVisible() ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    if (!sub || !sub->mdiArea()) return;  // a window of its own keeps its place
    const QPointer<QWidget> focus = form->focusWidget();
    // never activates a window: another window the user went to stays active
    auto activate = [form = QPointer<QWidget>(form), frame = QPointer<QMdiSubWindow>(sub), focus] {
        if (!form || !frame || !form->isVisible() || !frame->mdiArea()) return;
        if (frame->mdiArea()->activeSubWindow() != frame) frame->mdiArea()->setActiveSubWindow(frame);
        QWidget* f = focus && focus->isVisible() && form->isAncestorOf(focus) ? focus.data() : form.data();
        if (QApplication::focusWidget() != f) f->setFocus(Qt::OtherFocusReason);
    };
    activate();
    // again once the events of the run are handled: the main window reactivated by them hands
    // its focus back to the form, not to a window that took it meanwhile
    QMetaObject::invokeMethod(sub, activate, Qt::QueuedConnection);
}

void keepWhollyInside(QWidget* form) {
    if (!form) return;
    QWidget* frame = placeFrameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    QWidget* area = frame->isWindow() ? nullptr : frame->parentWidget();
    if (!area) {
        fitOnScreen(frame);
        return;
    }
    const QSize room = area->size();
    const QSize fitted = frame->size().boundedTo(room);
    if (fitted != frame->size()) frame->resize(fitted);
    keepOnScreen(form);
}

void fitOnScreen(QWidget* window) {
    if (!window || !window->isWindow() || window->isMaximized() || window->isMinimized()) return;
    const QRect outer = outerGeometry(window);
    QScreen* s = QGuiApplication::screenAt(outer.center());
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    const QSize frame = outer.size() - window->size();
    const QSize inner(std::min(window->width(), room.width() - frame.width()),
                      std::min(window->height(), room.height() - frame.height()));
    if (inner != window->size()) window->resize(inner);
    const int x =
        std::max(room.left(), std::min(outer.left(), room.right() + 1 - inner.width() - frame.width()));
    const int y =
        std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - inner.height() - frame.height()));
    if (x != outer.left() || y != outer.top())
        window->move(window->pos() + QPoint(x - outer.left(), y - outer.top()));
}

bool canResizeForm(QWidget* form, int minWidthTwips, int minHeightTwips) {
    if (!form) return false;
    QWidget* frame = placeFrameOf(form);
    const bool ok = !frame->isMinimized() && form->width() > 0 && form->height() > 0;
    if (frame->isMaximized() || !ok) return ok;
    const int minW = twipsToPixelsX(minWidthTwips < 0 ? 4635 : minWidthTwips);
    const int minH = twipsToPixelsY(minHeightTwips < 0 ? 5000 : minHeightTwips);
    const int w = std::max(frame->width(), minW);
    const int h = std::max(frame->height(), minH);
    if (w != frame->width() || h != frame->height()) frame->resize(w, h);
    return ok;
}

void fitFormHeight(QWidget* form) {
    if (!form) return;
    QWidget* frame = placeFrameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    if (QLayout* l = form->layout()) l->activate();
    const int wanted =
        form->hasHeightForWidth() ? form->heightForWidth(form->width()) : form->sizeHint().height();
    const int delta = std::max(wanted, form->minimumSizeHint().height()) - form->height();
    if (delta != 0) frame->resize(frame->width(), frame->height() + delta);
}

namespace {
// A box the user types into: a text field, a list or a number box, not read-only.
bool takesTyping(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}
bool insideItemView(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}
}  // namespace

void formFocus(QWidget* form) {
    if (!form) return;
    const bool opening = !form->isVisible();
    // the control the window itself gave the focus, before its frame puts the focus anywhere
    QWidget* chosen = form->focusWidget();
    QWidget* frame = placeFrameOf(form);
    frame->show();
    form->show();
    if (frame->isMinimized()) frame->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        frame->raise();
        frame->activateWindow();
    }
    // a window brought to the front again keeps the control it had, a new one the box it gave
    // the focus as it was activated
    QWidget* now = QApplication::focusWidget();
    if (now && now != form && form->isAncestorOf(now) &&
        (!opening || (takesTyping(now) && !insideItemView(now, form))))
        return;
    keyFocusTarget(form, chosen)->setFocus(Qt::OtherFocusReason);
}

QWidget* keyFocusTarget(QWidget* form, QWidget* chosen) {
    if (!form || form->focusProxy()) return form;
    auto usable = [form](QWidget* w) {
        return w && w != form && form->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(form);
    };
    // a box the window chose, else its first box in the tab order (outside its grids), else the
    // control it chose, else its first control
    if (usable(chosen) && takesTyping(chosen) && !insideItemView(chosen, form)) return chosen;
    QWidget* first = nullptr;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        if (!usable(w) || !(w->focusPolicy() & Qt::TabFocus) || insideItemView(w, form)) continue;
        if (takesTyping(w)) return w;
        if (!first) first = w;
    }
    if (usable(chosen)) return chosen;
    return first ? first : form;
}

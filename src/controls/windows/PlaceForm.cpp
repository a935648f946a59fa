#include "controls/windows/PlaceForm.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "platform/widgets/WindowFrame.h"

namespace {
// At the first show, a form still where it was put centres its MDI frame, whose width (edges,
// least size) is only known then.
class CentreFrameOnShow : public QObject {
public:
    CentreFrameOnShow(QWidget* form, QPoint placed) : QObject(form), m_placed(placed) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* form = static_cast<QWidget*>(o);
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        if (frame && frame->mdiArea() && frame->pos() == m_placed)
            frame->move(std::max(0, (frame->mdiArea()->viewport()->width() - frame->width()) / 2), 0);
        deleteLater();
        form->removeEventFilter(this);
        return false;
    }

private:
    QPoint m_placed;
};

// Centres a form over an area (or its screen's free area) at its show, again once the window
// manager has framed it, and again when the area changes size or place, as long as the form stays
// where it was put (its inner area, which framing leaves in place).
class CentreOverOnShow : public QObject {
public:
    CentreOverOnShow(QWidget* form, QWidget* area) : QObject(form), m_form(form), m_area(area) {
        if (area) {
            area->installEventFilter(this);
            if (area->window() != area) area->window()->installEventFilter(this);
        }
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (o == m_form && t == QEvent::Show) {
            centre();
            // A window manager may frame it without moving it: its first exposure tells.
            if (m_form->isWindow() && m_form->windowHandle())
                m_form->windowHandle()->installEventFilter(this);
            // Qt may keep a frame read before the window manager drew it: the window manager's
            // own statement of the frame places it again.
            if (m_form->isWindow() && !m_watched) {
                m_watched = true;
                watchWindowManagerFrame(m_form, [this] {
                    if (m_form->isVisible() && m_form->geometry().topLeft() == m_placed) centre();
                });
            }
        } else if (!m_form->isVisible() || m_form->geometry().topLeft() != m_placed) {
            // not shown, or moved away by the user
        } else if (((o == m_form && t == QEvent::Move) ||
                    (o == m_form->windowHandle() && t == QEvent::Expose)) &&
                   !m_framed) {
            if (m_form->frameGeometry() != m_form->geometry()) centre();  // its frame is known now
        } else if (o != m_form && m_area && (t == QEvent::Resize || t == QEvent::Move)) {
            centre();
        }
        return false;
    }

private:
    void centre() {
        QRect over;
        if (m_area)
            over = QRect(m_area->mapToGlobal(QPoint(0, 0)), m_area->size());
        else if (QScreen* s = m_form->screen())
            over = s->availableGeometry();
        if (over.isEmpty()) return;
        m_framed = m_form->frameGeometry() != m_form->geometry() || windowManagerFrame(m_form).has_value();
        if (m_form->isWindow() || !m_form->parentWidget()) {
            centreWindowOn(m_form, over.center());
        } else {
            const QPoint at = over.center() - QPoint(m_form->width() / 2, m_form->height() / 2);
            m_form->move(m_form->parentWidget()->mapFromGlobal(at));
        }
        m_placed = m_form->geometry().topLeft();
    }
    QWidget* m_form;
    QPointer<QWidget> m_area;
    QPoint m_placed;
    bool m_framed = false;
    bool m_watched = false;
};
}  // namespace

void centreOverOnShow(QWidget* form, QWidget* area) {
    if (form && area) form->installEventFilter(new CentreOverOnShow(form, area));
}

void centreOnScreenOnShow(QWidget* form) {
    if (form) form->installEventFilter(new CentreOverOnShow(form, nullptr));
}

void placeAtTopCentre(QWidget* form) {
    auto* main = qobject_cast<QMainWindow*>(mainWindow());
    if (!form || !main || !main->centralWidget()) return;
    QWidget* inner = main->findChild<QMdiArea*>();
    if (!inner) inner = main->centralWidget();
    form->move(std::max(0, (inner->width() - form->width()) / 2), 0);
    form->installEventFilter(new CentreFrameOnShow(form, form->pos()));
}

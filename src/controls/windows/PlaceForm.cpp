#include "controls/windows/PlaceForm.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

#include "controls/windows/ModalOver.h"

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

class CentreOverOnShow : public QObject {
public:
    CentreOverOnShow(QWidget* form, QWidget* area) : QObject(form), m_form(form), m_area(area) {
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // at the show, and again when the area changes size under a window the user left in place
        if ((o == m_form && e->type() == QEvent::Show) ||
            (o == m_area && e->type() == QEvent::Resize && m_form->isVisible() && m_form->pos() == m_placed))
            centre();
        return false;
    }

private:
    void centre() {
        if (!m_area) return;
        const QPoint c = m_area->mapToGlobal(m_area->rect().center());
        const QPoint at =
            c - QPoint(m_form->frameGeometry().width() / 2, m_form->frameGeometry().height() / 2);
        m_form->move(
            m_form->isWindow() || !m_form->parentWidget() ? at : m_form->parentWidget()->mapFromGlobal(at));
        m_placed = m_form->pos();
    }
    QWidget* m_form;
    QPointer<QWidget> m_area;
    QPoint m_placed;
};
}  // namespace

void centreOverOnShow(QWidget* form, QWidget* area) {
    if (form && area) form->installEventFilter(new CentreOverOnShow(form, area));
}

void placeAtTopCentre(QWidget* form) {
    auto* main = qobject_cast<QMainWindow*>(mainWindow());
    if (!form || !main || !main->centralWidget()) return;
    QWidget* inner = main->findChild<QMdiArea*>();
    if (!inner) inner = main->centralWidget();
    form->move(std::max(0, (inner->width() - form->width()) / 2), 0);
    form->installEventFilter(new CentreFrameOnShow(form, form->pos()));
}

#include "controls/windows/ModalOver.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>

#include "common/widgets/WindowPlace.h"

namespace {
std::function<QWidget*()>& provider() {
    static std::function<QWidget*()> p;
    return p;
}

// Ends the loop when the watched window is hidden (closed windows are hidden too).
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : m_loop(loop) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};
}  // namespace

void setMainWindowProvider(std::function<QWidget*()> p) { provider() = std::move(p); }

QWidget* mainWindow() { return provider() ? provider()() : nullptr; }

void showModalOver(QWidget* form, QWidget* owner) {
    if (!form) return;
    QWidget* o = owner ? owner->window() : mainWindow();
    if (o == form) o = nullptr;

    QPointer<QWidget> guard(form);
    QWidget* oldParent = form->parentWidget();
    const Qt::WindowFlags oldFlags = form->windowFlags();
    const Qt::WindowModality oldModality = form->windowModality();
    const QPoint pos = form->pos();
    // a form that never chose its place opens centred over its owner
    const bool placed = form->testAttribute(Qt::WA_Moved);
    const bool reparent = o && oldParent != o;
    if (reparent) {
        form->setParent(o, (oldFlags & ~Qt::WindowType_Mask) | Qt::Dialog);
        if (placed) form->move(pos);
    }
    if (!placed && !qobject_cast<QDialog*>(form)) {
        // dialogs centre themselves; other forms are centred here
        if (!form->testAttribute(Qt::WA_Resized)) form->adjustSize();
        const QRect ref = o ? o->frameGeometry() : form->screen()->availableGeometry();
        form->move(ref.center() - QPoint(form->width() / 2, form->height() / 2));
    }
    // the keys start in the form's first box (or the box it chose) once it is active
    if (QWidget* to = keyFocusTarget(form, form->focusWidget()); to != form)
        to->setFocus(Qt::OtherFocusReason);
    if (auto* dlg = qobject_cast<QDialog*>(form)) {
        dlg->exec();
    } else {
        form->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        HideWatcher watcher(loop);
        form->installEventFilter(&watcher);
        QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
        form->show();
        if (guard && form->isVisible()) loop.exec();
        if (guard) form->removeEventFilter(&watcher);
    }
    if (!guard) return;
    form->setWindowModality(oldModality);
    if (reparent) {
        form->setParent(oldParent, oldFlags);
        if (placed) form->move(pos);
    }
}

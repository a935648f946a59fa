#include "common/widgets/MdiChild.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "common/widgets/WindowPlace.h"

namespace {
// Closes the frame once its window was closed from inside (the window hides itself), and
// closes the window on an Esc its controls left unused.
class FrameCloser : public QObject {
public:
    FrameCloser(QMdiSubWindow* frame, QWidget* window) : QObject(frame), m_frame(frame), m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_window && e->type() == QEvent::KeyPress) {
            // Esc that no control of the window used closes it, as its close button does
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                m_window->close();
                return true;
            }
        }
        if (o == m_window && e->type() == QEvent::Hide) {
            // queued: a frame closing itself hides its window too, and is gone by then
            QPointer<QWidget> w(m_window);
            QMetaObject::invokeMethod(
                m_frame,
                [f = m_frame, w] {
                    if (w && w->isHidden() && f->isVisible() && !f->isMinimized() && !f->isShaded())
                        f->close();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QMdiSubWindow* m_frame;
    QWidget* m_window;
};
}  // namespace

QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window) {
    // the window's size and place stand for its frame's (as the layout file stores them)
    const QSize size = window->size();
    const QPoint at = window->pos();
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const bool placed = window->testAttribute(Qt::WA_Moved);
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(window->windowTitle());
    if (sized) frame->resize(size);
    // never smaller than its controls need side by side (the frame's title and edges added)
    QSize least = frame->minimumSizeHint();
    const QSize inner = frame->layout() ? frame->layout()->minimumSize() : QSize();
    if (window->minimumSizeHint().isValid() && inner.isValid())
        least = least.expandedTo(window->minimumSizeHint() + (least - inner));
    frame->resize(frame->size().expandedTo(least));
    if (placed) frame->move(at);
    new FrameCloser(frame, window);
    return frame;
}

void openBeside(QWidget* window, QWidget* beside) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* sub = beside ? qobject_cast<QMdiSubWindow*>(beside->parentWidget()) : nullptr;
    if (sub && sub->mdiArea())
        addMdiChild(sub->mdiArea(), window);
    else if (beside)
        window->setParent(beside->window(), Qt::Window);
    formFocus(window);
}

#include "common/widgets/EnterMovesOn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
class EnterMovesOnFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // seen as the key reaches the window: no control on the way used it
        if (e->type() != QEvent::KeyPress || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        return enterMovesOn(static_cast<QWidget*>(o), *static_cast<QKeyEvent*>(e));
    }
};
}  // namespace

void installEnterMovesOn() {
    static EnterMovesOnFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new EnterMovesOnFilter(qApp);
    qApp->installEventFilter(filter);
}

bool enterMovesOn(QWidget* window, const QKeyEvent& e) {
    if ((e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) ||
        (e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QWidget* box = QApplication::focusWidget();
    if (!box || box->window() != window ||
        !(qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box) || qobject_cast<QComboBox*>(box)))
        return false;
    for (const QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible()) return false;
    // the move Tab makes, the window's own order included
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &tab);
    return true;
}

#include "common/widgets/FormHelpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"

namespace {
// As Tab: a part that hands its focus to another (an editable list's box) is passed over.
bool takesTabFocus(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(window) && w->window() == window;
}
}  // namespace

void setKeyFocus(QWidget* w, Qt::FocusReason reason) {
    if (!w) return;
    // as after Tab: the style draws the mark of the control with the focus
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(reason);
}

void focusNextControl(QWidget* from, bool forward) {
    if (!from) return;
    QWidget* window = from->window();
    QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
    while (w && w != from && !takesTabFocus(w, window))
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w && w != from) setKeyFocus(w, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool keyMovesFocus(QWidget* from, int key, int forwardKey, int backKey) {
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == forwardKey;
    if (!forward && key != backKey) return false;
    focusNextControl(from, forward);
    return true;
}

bool enterAsTab(QWidget* from, int key) { return keyMovesFocus(from, key, Qt::Key_Down, Qt::Key_Up); }

bool EnterAsTabFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        if (w && mods == Qt::NoModifier && enterAsTab(w, ke->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

void installEnterAsTab(QWidget* window) {
    if (!window) return;
    auto* filter = window->findChild<EnterAsTabFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter) filter = new EnterAsTabFilter(window);
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // The editor inside a spin box or an editable combo gets the keys of its owner.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        e->installEventFilter(filter);
    }
    for (QAbstractSpinBox* s : window->findChildren<QAbstractSpinBox*>()) s->installEventFilter(filter);
}

void selectAllText() {
    QWidget* w = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
}

QString controlText(const QWidget* control) {
    if (!control) return {};
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->text();
    if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    return control->property("text").toString();
}

bool checkRequired(QWidget* control, const QString& label, bool zeroIsEmpty) {
    const QString text = controlText(control);
    const bool empty = text.isEmpty() || (zeroIsEmpty && text == QLatin1String("0"));
    if (!empty) return false;
    msgInfo(label.isEmpty() ? QStringLiteral("필수 입력사항을 입력하지 않았습니다.")
                            : QStringLiteral("[") + label + QStringLiteral("]은(는) 필수 입력 사항입니다."),
            QStringLiteral("필수입력"));
    if (control && control->isEnabled() && control->isVisible()) control->setFocus(Qt::OtherFocusReason);
    return true;
}

void closeFormsExcept(const QString& name) {
    const QString keep = name.toUpper();
    QList<QPointer<QWidget>> doomed;
    for (QWidget* w : loadedForms())
        if (!w->objectName().isEmpty() && w->objectName().toUpper() != keep) doomed << QPointer<QWidget>(w);
    for (const QPointer<QWidget>& w : doomed) {
        if (!w) continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        else
            w->close();
    }
}

void buildPopupMenu(QMenu* menu, const QStringList& items) {
    bool disableNext = false;
    for (const QString& item : items) {
        if (item == QLatin1String("-")) {
            menu->addSeparator();
        } else if (item == QLatin1String("X")) {
            disableNext = true;
        } else {
            QAction* a = menu->addAction(item.mid(2));
            a->setData(item.left(2).toInt());
            if (disableNext) a->setEnabled(false);
            disableNext = false;
        }
    }
}

int showPopupMenu(QWidget* owner, const QStringList& items) {
    QMenu menu(owner);
    buildPopupMenu(&menu, items);
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts.at(i);
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        if (paren >= 0) name = name.left(paren).trimmed();
        out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (out.isEmpty() && !filter.isEmpty()) out << filter;
    return out.join(QStringLiteral(";;"));
}

QString showOpenDialog(QWidget* parent, const QString& title, const QString& fileName,
                       const QString& filter) {
    QString& last = appState().lastOpenFolder;
    if (last.isEmpty() || !QFileInfo(last).isDir()) last = appState().programFolder;
    QFileDialog dlg(
        parent, title, last,
        qtFileFilter(filter.isEmpty() ? QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif")
                                      : filter));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (!fileName.isEmpty()) dlg.selectFile(QFileInfo(fileName).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    QString path = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    last = QFileInfo(dlg.selectedFiles().constFirst()).absolutePath();
    return path;
}

int showColorDialog(QWidget* parent, const QString& title, int colour) {
    QColorDialog dlg(colorFromBgr(colour), parent);
    dlg.setWindowTitle(title);
    if (dlg.exec() != QDialog::Accepted) return -1;
    return bgrFromColor(dlg.selectedColor());
}

namespace {
class WheelHook : public QObject {
public:
    QPointer<QWidget> window;
    MouseWheelTarget target;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Wheel && target) {
            auto* we = static_cast<QWheelEvent*>(event);
            int keys = 0;
            if (we->modifiers() & Qt::ShiftModifier) keys |= 0x4;
            if (we->modifiers() & Qt::ControlModifier) keys |= 0x8;
            if (we->buttons() & Qt::LeftButton) keys |= 0x1;
            if (we->buttons() & Qt::RightButton) keys |= 0x2;
            if (we->buttons() & Qt::MiddleButton) keys |= 0x10;
            const QPoint g = we->globalPosition().toPoint();
            target(keys, we->angleDelta().y(), g.x(), g.y());
        }
        return false;  // the window still gets the wheel
    }
};

WheelHook& wheelHook() {
    static WheelHook hook;
    return hook;
}
}  // namespace

void hookMouseWheel(QWidget* window, MouseWheelTarget target) {
    unhookMouseWheel();
    if (!window) return;
    WheelHook& h = wheelHook();
    h.window = window;
    h.target = std::move(target);
    window->installEventFilter(&h);
}

void unhookMouseWheel() {
    WheelHook& h = wheelHook();
    if (h.window) h.window->removeEventFilter(&h);
    h.window = nullptr;
    h.target = nullptr;
}

void disconnectChildren(QObject* window) {
    for (QObject* child : window->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, window, nullptr);
}

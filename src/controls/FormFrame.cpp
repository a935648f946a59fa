#include "controls/FormFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "common/CommandScope.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/LayoutFile.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "services/Authority.h"

FormFrame::FormFrame(QWidget* window, const FormSpec& spec)
    : QObject(window), m_window(window), m_spec(spec) {
    window->setObjectName(spec.name);
    if (!spec.title.isEmpty()) window->setWindowTitle(spec.title);
    window->installEventFilter(this);
}

void FormFrame::loadLayout(bool positionOnly, const QString& suffix) {
    m_positionOnly = positionOnly;
    m_layoutSuffix = suffix;
    loadFormIni(m_window, positionOnly, suffix);
    m_layoutLoaded = true;
    m_openedGeometry = m_window->geometry();
}

void FormFrame::addKey(const QKeySequence& key, std::function<void()> action) {
    auto* s = new QShortcut(key, m_window);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(s, &QShortcut::activated, m_window, std::move(action));
}

void FormFrame::disconnectChildren() { ::disconnectChildren(m_window); }

bool FormFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == m_window) {
        if (e->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            firstShown();
        } else if (e->type() == QEvent::Close && m_layoutLoaded && m_window->geometry() != m_openedGeometry) {
            saveFormIni(m_window, m_layoutSuffix);
        }
    }
    return QObject::eventFilter(o, e);
}

void FormFrame::firstShown() {
    if (m_firstShow) m_firstShow();
    keepOnScreen(m_window);
    // The check runs once the window is on screen, so that a refusal shows over it.
    QPointer<QWidget> w(m_window);
    // part of the command that opened the window
    QTimer::singleShot(0, this, [this, w, command = CommandScope::current()] {
        if (!w) return;
        const CommandScope opening(command);
        // an MDI area places a new frame of its own as it shows
        keepOnScreen(m_window);
        // placed on screen by now: a move or resize from here on is the user's
        if (m_layoutLoaded) m_openedGeometry = m_window->geometry();
        checkAccess();
    });
}

void FormFrame::checkAccess() {
    if (!m_spec.rightsKey.isEmpty() && !passAuthority(m_spec.rightsKey, m_spec.rightsCaption)) {
        m_window->close();
        return;
    }
    if (m_granted && m_window->isVisible()) m_granted();
}

FormWindow::FormWindow(const FormSpec& spec, QWidget* parent)
    : QWidget(parent), m_frame(new FormFrame(this, spec)) {}

FormWindow::~FormWindow() { m_frame->disconnectChildren(); }

FormDialog::FormDialog(const FormSpec& spec, QWidget* parent)
    : QDialog(parent), m_frame(new FormFrame(this, spec)) {}

FormDialog::~FormDialog() { m_frame->disconnectChildren(); }

QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

void runDialogBeside(std::unique_ptr<QWidget> dialog, QWidget* strip, QWidget* owner, QWidget* focusAfter) {
    placeFormNearControl(dialog.get(), strip, 2, 3);
    showModalOver(dialog.get(), owner);
    dialog.reset();
    if (focusAfter) focusAfter->setFocus();
}

#include "controls/SelectOnEntry.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "controls/FocusColour.h"

SelectOnEntry::SelectOnEntry(QLineEdit* box) : QObject(box), m_box(box) {}

void SelectOnEntry::install(QLineEdit* box) {
    if (!box) return;
    auto* f = new SelectOnEntry(box);
    box->installEventFilter(f);
    // an editable combo box takes the focus for its line edit
    if (QWidget* proxy = box->focusProxy()) proxy->installEventFilter(f);
}

void SelectOnEntry::installWhileHolding(QLineEdit* box, const QString& text) {
    if (!box || text.isEmpty()) return;
    auto* f = new SelectOnEntry(box);
    f->m_only = text;
    box->installEventFilter(f);
}

bool SelectOnEntry::eventFilter(QObject* o, QEvent* e) {
    if (o != m_box && o != m_box->focusProxy()) return false;
    if (!m_only.isEmpty() && m_box->text() != m_only) {
        m_byMouse = false;
        return false;
    }
    switch (e->type()) {
        case QEvent::FocusIn:
            if (m_only.isEmpty() && !isControlFocusChange(e)) break;
            m_byMouse = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
            m_box->selectAll();
            break;
        case QEvent::FocusOut:
            m_byMouse = false;
            break;
        case QEvent::MouseButtonRelease:
            // the press put the caret at the click; a drag that chose part of the text keeps it
            if (m_byMouse && !m_box->hasSelectedText()) m_box->selectAll();
            m_byMouse = false;
            break;
        default:
            break;
    }
    return false;
}

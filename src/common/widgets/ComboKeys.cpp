#include "common/widgets/ComboKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/widgets/ComboHelpers.h"

namespace {
class ComboKeys : public QObject {
public:
    ComboKeys(QComboBox* combo, bool listOnFocus) : QObject(combo), m_combo(combo), m_list(listOnFocus) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // on from the combo's own text box, which follows the combo in the focus chain
            const bool back = k->key() == Qt::Key_Left;
            QWidget* from = m_combo;
            if (!back && m_combo->lineEdit()) from = m_combo->lineEdit();
            if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && cmbEnterAsTab(from, k->key()))
                return true;
        } else if (e->type() == QEvent::FocusIn && m_list && o == m_combo) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::OtherFocusReason)
                QMetaObject::invokeMethod(
                    m_combo,
                    [c = m_combo] {
                        if (c->hasFocus() && !c->view()->isVisible()) c->showPopup();
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    QComboBox* m_combo;
    bool m_list;
};
}  // namespace

void useComboKeys(QComboBox* combo, bool listOnFocus) {
    if (!combo) return;
    auto* keys = new ComboKeys(combo, listOnFocus);
    combo->installEventFilter(keys);
    if (QLineEdit* text = combo->lineEdit()) text->installEventFilter(keys);
}

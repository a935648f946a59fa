#include "common/widgets/FocusMarks.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTabBar>

namespace {
// The option of a control with the focus, drawn as after a move by the keys while it lasts.
class AsByTheKeys {
public:
    explicit AsByTheKeys(const QStyleOption* opt) : m_opt(const_cast<QStyleOption*>(opt)) {
        if (m_opt && (m_opt->state & QStyle::State_HasFocus) &&
            !(m_opt->state & QStyle::State_KeyboardFocusChange))
            m_opt->state |= QStyle::State_KeyboardFocusChange;
        else
            m_opt = nullptr;
    }
    ~AsByTheKeys() {
        if (m_opt) m_opt->state &= ~QStyle::State_KeyboardFocusChange;
    }
    AsByTheKeys(const AsByTheKeys&) = delete;
    AsByTheKeys& operator=(const AsByTheKeys&) = delete;

private:
    QStyleOption* m_opt;
};
}  // namespace

void FocusMarkStyle::polish(QWidget* w) {
    QProxyStyle::polish(w);
    if (auto* bar = qobject_cast<QTabBar*>(w)) bar->setFocusPolicy(Qt::StrongFocus);
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                   const QWidget* w) const {
    AsByTheKeys keys(opt);
    QProxyStyle::drawPrimitive(pe, opt, p, w);
    // a text shown read-only has no caret: its frame takes the mark
    if (pe == PE_Frame && opt && (opt->state & State_HasFocus) &&
        qobject_cast<const QAbstractScrollArea*>(w)) {
        QStyleOptionFocusRect mark;
        mark.QStyleOption::operator=(*opt);
        proxy()->drawPrimitive(PE_FrameFocusRect, &mark, p, w);
    }
}

void FocusMarkStyle::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                                 const QWidget* w) const {
    AsByTheKeys keys(opt);
    QProxyStyle::drawControl(ce, opt, p, w);
}

void FocusMarkStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                        const QWidget* w) const {
    AsByTheKeys keys(opt);
    QProxyStyle::drawComplexControl(cc, opt, p, w);
}

void installFocusMarks() {
    if (!qApp || qobject_cast<FocusMarkStyle*>(QApplication::style())) return;
    QApplication::setStyle(new FocusMarkStyle);
}

#pragma once
// Focus colouring of the own input controls: with the effect on, the box takes the focus
// colour while it has the focus and turns white when it leaves.
#include <QFocusEvent>

#include "controls/VbColor.h"

// A focus change between controls, not the window being activated or a popup opening.
inline bool isControlFocusChange(const QEvent* e) {
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

class FocusColour {
public:
    bool on() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    quint32 colour() const { return m_colour; }
    void setColour(quint32 c) { m_colour = c; }

    // paint(colour) with the focus colour when on.
    template <class Paint>
    void enter(Paint&& paint) const {
        if (m_on) paint(m_colour);
    }
    // When on: white becomes the control's back colour and is painted.
    template <class Paint>
    void leave(quint32& backColor, Paint&& paint) const {
        if (!m_on) return;
        backColor = VbWhite;
        paint(VbWhite);
    }

private:
    bool m_on = false;
    quint32 m_colour = VbFocusPeach;
};

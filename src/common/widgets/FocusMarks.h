#pragma once
// Every control that holds the focus shows the style's focus mark (combos, check boxes, radio
// buttons, tab bars, date boxes, grid cells), however the focus came to it: by the keys, by a
// click or by the window giving it its first control (the style itself draws the mark only after
// a move by the keys). A click on a tab gives the tab bar the focus, so that Left and Right then
// move the tabs.
#include <QProxyStyle>

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;
    void polish(QWidget* w) override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
};

// Makes the program's style mark the focus (once).
void installFocusMarks();

#pragma once
// Colours as the stored integers: red + 256 x green + 65536 x blue; with the top bit
// set, a system colour (0x80000005 window background, 0x80000008 window text,
// 0x8000000F button face).
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "common/Colors.h"

inline constexpr quint32 VbWindowBack = 0x80000005u;
inline constexpr quint32 VbWindowText = 0x80000008u;
inline constexpr quint32 VbButtonFace = 0x8000000Fu;
inline constexpr quint32 VbWhite = 16777215u;
inline constexpr quint32 VbDisabledGrey = 14737632u;  // 224, 224, 224
inline constexpr quint32 VbFocusPeach = 12640511u;    // 255, 224, 192

inline QColor vbColor(quint32 c, const QPalette& pal = QPalette()) {
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
            case 0x05:
                return pal.color(QPalette::Base);
            case 0x08:
                return pal.color(QPalette::Text);
            case 0x0F:
                return pal.color(QPalette::Button);
            default:
                return pal.color(QPalette::Window);
        }
    }
    return colorFromBgr(int(c));
}

// Sets the background (Base) of a widget's palette.
inline void setBackColor(QWidget* w, QColor c, QPalette::ColorRole role = QPalette::Base) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

#pragma once
// Colours as stored in settings and tables: red + 256 x green + 65536 x blue.
#include <QColor>

inline QColor colorFromBgr(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline int bgrFromColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

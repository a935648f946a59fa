#pragma once
// A cell of a report's row model in the grid's own 8 bytes: a text, a number or nothing (an
// empty text is nothing too, which the grid's new rows show alike). The grid takes the rows'
// texts without copying them. Beside it, the same questions asked of a QVariant cell, for the
// row models that keep those.
#include <QString>
#include <QVariant>

#include "grid/SpreadCell.h"

class RowCell : public SpreadCell {
public:
    RowCell() = default;
    RowCell(const QString& text) { setText(text); }
    RowCell(double v) { setNumber(v); }
    RowCell& operator=(const QString& text) {
        setText(text);
        return *this;
    }
    RowCell& operator=(double v) {
        setNumber(v);
        return *this;
    }
};

// An empty text as one blank (a text cell, where an empty one would leave the grid's cell as it
// is); the blank is one string that the cells given it share.
inline QString blankIfEmpty(const QString& s) {
    static const QString blank(QLatin1Char(' '));
    return s.isEmpty() ? blank : s;
}

inline bool isNumberCell(const SpreadCell& c) { return c.kind() == SpreadCell::Number; }
inline double cellNumber(const SpreadCell& c) { return c.kind() == SpreadCell::Number ? c.number() : 0.0; }
inline QString cellText(const SpreadCell& c) {
    switch (c.kind()) {
        case SpreadCell::Text:
            return c.text();
        case SpreadCell::Number:
            return QVariant(c.number()).toString();
        default:
            return QString();
    }
}

inline bool isNumberCell(const QVariant& v) { return v.typeId() == QMetaType::Double; }
inline double cellNumber(const QVariant& v) { return v.toDouble(); }
inline QString cellText(const QVariant& v) { return v.toString(); }

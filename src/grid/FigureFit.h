#pragma once
// How a grid draws a figure (a number as text) in a cell: whole in the cell's font, whole in a
// font stepped down to a floor, or, where neither fits, as a spreadsheet does: the cell filled
// with "#". A figure is never drawn with digits cut off.
#include <QFont>
#include <QString>

class QPaintDevice;

// The smallest type a figure is stepped down to, in points.
inline constexpr double kFigureFloorPoints = 7.0;

struct FigureFit {
    QString text;  // the figure, or "###" filling the room
    QFont font;    // the cell's font, or a smaller one
    bool overflow = false;
    bool stepped = false;
};

// A text that reads as a number: signs, brackets, digits with separators, decimals, a percent sign.
bool looksLikeFigure(const QString& text);

// How text is drawn in font into room pixels wide on device (the screen where null).
FigureFit fitFigure(const QString& text, const QFont& font, qreal room, const QPaintDevice* device);

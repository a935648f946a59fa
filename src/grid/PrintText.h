#pragma once
// Text drawing of the grid print. Words are drawn one by one and the blanks
// between them left as gaps: some Korean fonts (NanumGothic) give the blank the
// glyph of the control characters, and a PDF file would then hand out U+0001
// for every blank to anyone copying or searching its text.
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The single-line text at a baseline point, in the painter's font.
void drawPrintText(QPainter& p, const QPointF& baseline, const QString& text);
// The text in a rectangle with Qt alignment flags, clipped to it when too wide.
void drawPrintText(QPainter& p, const QRectF& r, int flags, const QString& text);

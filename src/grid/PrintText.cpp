/*
 * Draws text word by word and leaves blanks as measured gaps. The rectangle version works out a
 * baseline point from the flags and passes it to the baseline version.
 */
#include "grid/PrintText.h"

#include <QFontMetricsF>
#include <QPainter>

void drawPrintText(QPainter& p, const QPointF& baseline, const QString& text) {
    if (!text.contains(QLatin1Char(' '))) {
        p.drawText(baseline, text);
        return;
    }
    const QFontMetricsF fm(p.font(), p.device());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = text.indexOf(QLatin1Char(' '), i);
        if (end < 0) end = text.size();
        // Each start is measured from the whole text to its left, blanks included: in "ab cd" the
        // second word starts at the width of "ab ".
        p.drawText(QPointF(baseline.x() + fm.horizontalAdvance(text.left(i)), baseline.y()),
                   text.mid(i, end - i));
        i = end;
    }
}

void drawPrintText(QPainter& p, const QRectF& r, int flags, const QString& text) {
    // Text with line breaks is left to Qt, since the code below places a single line.
    if (!text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'))) {
        p.drawText(r, flags, text);
        return;
    }
    const QFontMetricsF fm(p.font(), p.device());
    const double width = fm.horizontalAdvance(text);
    double x = r.left();
    if (flags & Qt::AlignRight)
        x = r.right() - width;
    else if (flags & Qt::AlignHCenter)
        x = r.center().x() - width / 2;
    double y = r.center().y() - fm.height() / 2 + fm.ascent();
    if (flags & Qt::AlignTop)
        y = r.top() + fm.ascent();
    else if (flags & Qt::AlignBottom)
        y = r.bottom() - fm.descent();
    const bool clip = width > r.width() || fm.height() > r.height();
    if (clip) {
        p.save();
        // Intersecting keeps a clip the caller has already set.
        p.setClipRect(r, Qt::IntersectClip);
    }
    drawPrintText(p, QPointF(x, y), text);
    if (clip) p.restore();
}

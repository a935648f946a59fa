/*
 * Draws the program's icon in code at six sizes, so it needs no image file.
 */
#include "common/widgets/ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x5f, 0xa8));
        // Corner and letter scale with the size: at 48 the radius is 8 and the letter 36 pixels.
        const qreal r = size / 6.0;
        p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
        QFont f(QStringLiteral("NanumGothic"));
        f.setBold(true);
        f.setPixelSize(size * 3 / 4);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("Z"));
        // Painting ends before the icon takes the pixmap.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

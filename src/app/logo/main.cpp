// Draws the program's default logo of the main window's background (Image/mainbg.jpg): a blue
// mark with the program's name on the default background colour, so that it fits either as a
// tile or centred. Run at build time: zorim-mainlogo <output file>.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QColor paper(0xF1, 0xF1, 0xF1);  // the default background colour
    const QColor mark(0x6F, 0x9B, 0xC4), name(0x8C, 0x9A, 0xA8);
    QImage img(320, 96, QImage::Format_RGB32);
    img.fill(paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // the mark: a rounded square with a white Z cut as a band
    const QRectF box(20, 20, 56, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(box, 12, 12);
    QPainterPath z;
    z.moveTo(box.left() + 12, box.top() + 12);
    z.lineTo(box.right() - 12, box.top() + 12);
    z.lineTo(box.right() - 12, box.top() + 20);
    z.lineTo(box.left() + 24, box.bottom() - 20);
    z.lineTo(box.right() - 12, box.bottom() - 20);
    z.lineTo(box.right() - 12, box.bottom() - 12);
    z.lineTo(box.left() + 12, box.bottom() - 12);
    z.lineTo(box.left() + 12, box.bottom() - 20);
    z.lineTo(box.right() - 24, box.top() + 20);
    z.lineTo(box.left() + 12, box.top() + 20);
    z.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(z);
    // the name beside it
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(name);
    p.drawText(QRectF(90, 18, 220, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorim"));
    f.setPixelSize(20);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(90, 48, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("판매관리"));
    p.end();
    return img.save(QString::fromLocal8Bit(argv[1]), "JPG", 92) ? 0 : 1;
}

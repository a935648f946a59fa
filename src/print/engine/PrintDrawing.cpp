// The drawing operations of the print engine: character grid, absolute and form positions.
#include <QStringList>
#include <cmath>

#include "common/KoreanText.h"
#include "common/messages.h"
#include "print/engine/PrintEngine.h"

namespace {
const QString kDrawingModule = QStringLiteral("Module modVBPrint");
// Converts a measured text width to columns when prnText centres or right-aligns. It differs from
// the 15 columns an inch of gridX, so the two are not interchangeable.
constexpr double kColumnsPerInchOfText = 14.284;

PrnJob& job() { return prnJob(); }
// The job's output, or nullptr when there is no job or a preview is past page 1.
PrnOutput* drawingOutput() {
    PrnJob& j = job();
    if (!j.prnOutput || (j.prnToPrinter == 0 && j.prnPageNo > 1)) return nullptr;
    return j.prnOutput;
}
bool boldFor(bool bold) { return job().prnToPrinter == 1 && bold; }
// On the printer a width of 0 still gives a pen of 1; on a preview a width of 3 becomes 2.
int penFor(int width) { return job().prnToPrinter == 1 ? std::max(1, width) : previewPenWidth(width); }
// Column 30 with a left margin of 0.5 lies at 30 / 15 + 0.5 = 2.5 inches.
double gridX(double x) { return x / 15 + job().prnLeftMargin; }
double gridY(double y) { return y / 6 + job().prnTopMargin; }
void invalidColour(const char* procedure) {
    showTrappedError(380, QStringLiteral("Invalid property value"), QString::fromLatin1(procedure),
                     kDrawingModule);
}
bool validColour(qint32 colour) { return colour >= 0 && colour <= 0xFFFFFF; }

QString trimmedRight(QString s) {
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}
}  // namespace

// Each coordinate is judged alone: 0 keeps that position and does not mean the margin edge. It
// takes the job's output directly, so the position also moves on preview pages where drawing is
// suppressed.
void prnMoveTo(double y, double x) {
    PrnOutput* out = job().prnOutput;
    if (!out) return;
    if (y != 0) out->setCurrentY(gridY(y));
    if (x != 0) out->setCurrentX(gridX(x));
}

void prnText(double y, double x, const QString& text, int fontSize, bool bold, int align, double rightX) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    // Size and weight are set before the width is measured, since alignment depends on the font
    // the text is printed in.
    if (fontSize != 0) out->setFontSize(fontSize);
    out->setFontBold(boldFor(bold));
    // With both coordinates 0 the text continues at the current position and align has no effect.
    // Otherwise, for x 10, rightX 40 and a text 12 columns wide, centring starts at 10 + (30 - 12)
    // / 2 = 19 and right alignment at 40 - 12 = 28.
    if (y != 0 || x != 0) {
        const double w = align == 1 || align == 2 ? out->textWidth(text) * kColumnsPerInchOfText : 0;
        if (align == 0) prnMoveTo(y, x);
        if (align == 1) prnMoveTo(y, x + (rightX - x - w) / 2);
        if (align == 2) prnMoveTo(y, rightX - w);
    }
    out->print(text);
}

void prnTextTwoLines(const QString& text, int bytesPerLine, double y, double x) {
    const QStringList pieces = splitKeepingCount(text, bytesPerLine, 2);
    // A single piece sits 0.2 lines below y; two pieces go to y - 0.3 and y + 0.7, one grid line
    // apart. value(0) gives an empty text if there are no pieces.
    if (pieces.size() < 2) {
        prnText(y + 0.2, x, pieces.value(0), 0, false, 0);
        return;
    }
    prnText(y - 0.3, x, pieces.at(0), 0, false, 0);
    prnText(y + 0.7, x, pieces.at(1), 0, false, 0);
}

void prnTextLines(const QString& text, double y, double x, int maxLines) {
    if (text.isEmpty()) return;
    const QStringList pieces = text.split(QStringLiteral("\r\n"));
    // The height in inches times 6 gives grid lines, and the factor 6.6 adds a tenth as spacing: a
    // height of 0.125 inch steps 0.825 lines. It is measured in the font already set, so callers
    // choose the font first.
    const double h = prnTextHeight(QStringLiteral("가"));
    for (int i = 0; i < pieces.size(); ++i) {
        prnText(y + i * 6.6 * h, x, pieces.at(i), 0, false, 0);
        // A maxLines of 0 never equals i + 1, so all lines are printed.
        if (maxLines == i + 1) break;
    }
}

void prnLine(double y1, double x1, double y2, double x2, int width, qint32 colour, bool box) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    out->setDrawWidth(penFor(width));
    const double ax = gridX(x1 + 0.5), ay = gridY(y1 + 0.5), bx = gridX(x2 + 0.5), by = gridY(y2 + 0.5);
    if (box)
        out->box(ax, ay, bx, by, colour, false);
    else
        out->line(ax, ay, bx, by, colour);
}

void prnPicture(const QImage& picture, double y, double x, double width, double height) {
    // on a preview a picture past page 1 stays off page 1 as every other drawing does
    PrnOutput* out = drawingOutput();
    if (!out) return;
    // Only the corner is converted from the grid; width and height go through unchanged, in the
    // output's scale units.
    out->paintPicture(picture, gridX(x), gridY(y), width, height);
}

void printTextAbs(double x, double y, const QString& text, qint32 colour, int fontSize, bool bold,
                  const QString& fontName, int align) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    // A refused colour is reported, but the text is still drawn with the colour the output has.
    if (!out->setForeColor(colour)) invalidColour("PrintText_abs");
    if (fontSize > 0) out->setFontSize(fontSize);
    if (!fontName.isEmpty()) out->setFontName(fontName);
    out->setFontBold(boldFor(bold));
    // align decides which part of the text x names: its left edge, centre (1) or right edge (2).
    // At x 5 a text 2 units wide starts at 5, 4 or 3.
    const double d = align == 1 ? out->textWidth(text) / 2 : align == 2 ? out->textWidth(text) : 0;
    out->setCurrentX(job().prnLeftMargin + x - d);
    out->setCurrentY(job().prnTopMargin + y);
    out->print(text);
}

// Splits the text at CRLF, then cuts each piece into lines of at most bytesPerLine bytes, or
// leaves it whole when that is 0. outY is not written when the text is empty or nothing may be
// drawn, so the caller has to give it a value beforehand.
void printTextLinesAbs(double x, double y, const QString& text, int maxLines, int bytesPerLine, qint32 colour,
                       double fontSize, bool bold, double& outY, bool centred) {
    if (text.isEmpty()) return;
    PrnOutput* out = drawingOutput();
    if (!out) return;
    out->setForeColor(colour);
    if (fontSize > 0) out->setFontSize(fontSize);
    out->setFontBold(boldFor(bold));
    const double step = float(1.1 * out->textHeight(QStringLiteral("가")));
    const QStringList pieces = text.split(QStringLiteral("\r\n"));
    // Centring counts the CRLF pieces: three pieces give 1, so their lines lie at -1, 0 and +1
    // steps from y when none wraps.
    const double middle = (pieces.size() - 1) / 2.0;
    int k = 0;
    for (const QString& piece : pieces) {
        QString rest = piece;
        bool done = false;
        while (!done) {
            QString line = rest;
            qsizetype taken = rest.size();
            if (bytesPerLine != 0) {
                taken = leftB(rest, bytesPerLine, true).size();
                // at least one character a line, so that wrapping always ends
                if (taken == 0 && !rest.isEmpty())
                    taken = rest.at(0).isHighSurrogate() && rest.size() > 1 ? 2 : 1;
                line = trimmedRight(rest.left(taken));
            }
            // An empty line prints nothing, but k still advances below, so blank lines keep their
            // space.
            if (!line.isEmpty()) {
                out->setCurrentX(job().prnLeftMargin + x);
                out->setCurrentY(job().prnTopMargin + y + (centred ? k - middle : k) * step);
                out->print(line);
            }
            ++k;
            // k is at least 1 here, so a maxLines of 0 sets no limit.
            if (k == maxLines) {
                // The factor 6 turns inches into lines of 1/6 inch; the top margin is included in
                // the position.
                outY = 6 * out->currentY();
                return;
            }
            rest = rest.mid(taken);
            // the blanks where a line was cut do not start the next line
            if (bytesPerLine != 0)
                while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
            done = rest.trimmed().isEmpty();
        }
    }
    outY = 6 * out->currentY();
}

void printTextFitAbs(const QString& text, int bytesPerLine, double y, double x, bool bold, int fontSize,
                     double boxWidth) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    // A box width replaces the caller's bytesPerLine with one estimated from the average width of
    // a byte. A text of 16 bytes that is 2 units wide takes 0.125 a byte, so a box of 1.5 holds 12
    // bytes. The font has to be set first, as the measure depends on it.
    if (boxWidth != 0 && !text.isEmpty()) {
        if (fontSize > 0) out->setFontSize(fontSize);
        out->setFontBold(boldFor(bold));
        const double perByte = prnTextWidth(text) / lenB(text);
        bytesPerLine = perByte > 0 ? int(std::floor(boxWidth / perByte)) : bytesPerLine;
    }
    // a box narrower than a double-byte character still takes one character a line
    bytesPerLine = std::max(bytesPerLine, 2);
    const QStringList pieces = splitKeepingCount(text, bytesPerLine, 2);
    if (pieces.size() >= 2) {
        printTextAbs(x, y - 0.2, pieces.at(0), 0, fontSize, bold, QString(), 0);
        printTextAbs(x, y + 0.2, pieces.at(1), 0, fontSize, bold, QString(), 0);
    } else {
        printTextAbs(x, y, pieces.value(0), 0, fontSize, bold, QString(), 0);
    }
}

void printLineAbs(double x1, double y1, double x2, double y2, int width, qint32 colour, bool lineOnly,
                  int drawStyle, bool filled) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    out->setDrawWidth(penFor(width));
    out->setDrawStyle(drawStyle);
    // -1 stands for "same as the start", so giving only y2 draws a vertical line; -1 cannot serve
    // as a real end coordinate.
    if (x2 == -1) x2 = x1;
    if (y2 == -1) y2 = y1;
    // The pen width and style are already changed when a colour is refused, and stay so for later
    // drawing.
    if (!validColour(colour)) {
        invalidColour("PrintLine_abs");
        return;
    }
    const double l = job().prnLeftMargin, t = job().prnTopMargin;
    if (lineOnly)
        out->line(x1 + l, y1 + t, x2 + l, y2 + t, colour);
    else
        out->box(x1 + l, y1 + t, x2 + l, y2 + t, colour, filled);
}

void printPictureAbs(const QImage& picture, double x, double y, double width, double height) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    out->paintPicture(picture, x + job().prnLeftMargin, y + job().prnTopMargin, width, height);
}

void prnFormLine(double x1, double y1, double x2, double y2, int width, qint32 colour, bool lineOnly,
                 int drawStyle) {
    PrnOutput* out = drawingOutput();
    // Unlike printLineAbs, a colour out of range is skipped without a message.
    if (!out || !validColour(colour)) return;
    out->setDrawWidth(penFor(width));
    out->setDrawStyle(drawStyle);
    // A box with no width or no height is drawn as a single line.
    if (lineOnly || x1 == x2 || y1 == y2)
        out->line(x1, y1, x2, y2, colour);
    else
        out->box(x1, y1, x2, y2, colour, false);
}

// Steps down by half points until the text fits or the size is 4 or less, and leaves the output at
// the size it returns. Face and weight must be set before. Without an output, or with a height or
// size of 0 or less, it returns fontSize and sets nothing.
double prnFittedFontSize(const QString& text, double fontSize, double height) {
    PrnOutput* out = drawingOutput();
    if (!out || height <= 0 || fontSize <= 0) return fontSize;
    constexpr double kSmallest = 4;
    double size = fontSize;
    out->setFontSize(size);
    while (size > kSmallest && out->textHeight(text) > height) out->setFontSize(size -= 0.5);
    return size;
}

void prnFormText(double x, double y, const QString& text, qint32 colour, int fontSize, bool bold,
                 double height) {
    PrnOutput* out = drawingOutput();
    if (!out) return;
    out->setForeColor(colour);
    out->setFontBold(boldFor(bold));
    // The weight is set above because it can affect the fit. With a height of 0 the fitting
    // returns at once, so this call is what applies the size.
    if (fontSize > 0) out->setFontSize(prnFittedFontSize(text, fontSize, height));
    out->setCurrentX(x);
    out->setCurrentY(y);
    out->print(text);
}

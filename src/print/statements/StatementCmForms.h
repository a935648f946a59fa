#pragma once
// Forms drawn in centimetres (the quarter-page and the contract forms): their rules and texts as
// tables, drawn from an origin in centimetres on the page through the engine's form operations,
// the engine switched to centimetres meanwhile.
#include <QString>

#include "print/statements/StatementOwnForms.h"

namespace cmform {
// A line, or with box a rectangle outline, from (x1, y1) to (x2, y2).
struct Stroke {
    double x1, y1, x2, y2;
    int width;
    bool box = false;
    bool dashed = false;
    qint32 colour = 0;
};
enum class Align { Left, Centre, Right };
struct Text {
    double x, y;
    const char* text;
    int size;
    bool bold = false;
    Align align = Align::Left;
    qint32 colour = 0;
};
using ownform::Table;

// The scale mode is centimetres while the form is drawn and the previous one afterwards.
class CentimetreScope {
public:
    CentimetreScope();
    ~CentimetreScope();
    CentimetreScope(const CentimetreScope&) = delete;
    CentimetreScope& operator=(const CentimetreScope&) = delete;
    // The job's margins in centimetres (a job in inches keeps them in inches).
    double marginLeft() const;
    double marginTop() const;

private:
    int m_before;
};

void drawStrokes(const Table<Stroke>& strokes, double x0, double y0);
void drawTexts(const Table<Text>& texts, double x0, double y0);
void drawStroke(const Stroke& s, double x0, double y0);
// A text at (x, y) + the origin; colour, size and bold set; an empty text draws nothing. A width
// (> 0) holds it: a wider text is set smaller.
void drawText(double x, double y, const QString& text, int size, bool bold, Align align, qint32 colour,
              double x0, double y0, double width = 0);
}  // namespace cmform

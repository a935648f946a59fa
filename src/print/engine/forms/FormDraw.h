#pragma once
// Drawing of the blank forms: their stroke and text tables, drawn at a copy's origin through the
// form operations of the print engine (positions in the output's scale units, no margins).
#include <QString>
#include <initializer_list>
#include <vector>

inline constexpr qint32 kFormBlack = 0;
inline constexpr qint32 kFormRed = 255;        // RGB(255, 0, 0)
inline constexpr qint32 kFormBlue = 16711680;  // RGB(0, 0, 255)

// A stroke in rectangle mode: corners that share an x or a y make a straight line.
struct FormStroke {
    double x1, y1, x2, y2;
    int width;
};

struct FormText {
    double x, y;
    int size;
    bool bold;
    QString text;
    double height = 0;  // its line step or box: the text is drawn no taller (0 = any height)
};

// Texts that stand one under the other (same x, one y each; each as high as the step to the
// next, the last as its predecessor's) or side by side (one x each, same y).
void addColumn(std::vector<FormText>& to, double x, std::initializer_list<double> ys, int size, bool bold,
               std::initializer_list<const char*> texts);
void addRow(std::vector<FormText>& to, std::initializer_list<double> xs, double y, int size, bool bold,
            std::initializer_list<const char*> texts);

void drawFormStrokes(const std::vector<FormStroke>& strokes, double left, double top, qint32 colour);
void drawFormTexts(const std::vector<FormText>& texts, double left, double top, qint32 colour);

// The start of a sheet: false (after the error box naming the procedure) when no job is open;
// otherwise the output gets the scale mode, the face "돋움체" and transparent text.
bool beginFormSheet(const char* procedure, int scaleMode);
// The end of a sheet: black and inches.
void endFormSheet();

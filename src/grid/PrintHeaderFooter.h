#pragma once
// The print header and footer code language of the grid.
//
// A header or footer is plain text mixed with codes that start with "/":
//   /n new line, /l /c /r left, centre, right part of the line, /p the page number,
//   /fn"name" /fz"size" font name and size, /fb /fi /fu /fk + 0 or 1 bold, italic,
//   underline, strikethrough, /fs + digit store the current font as number 0..9,
//   /f + digit 1..9 make a stored font current.
//
// Two readings are offered: the editor's (nine lines of left, centre and right
// cells, each holding a text or the page-number marker) with its serialiser, and
// the printer's (drawable runs for one page).
#include <QDate>
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

class QPainter;
class QPaintDevice;

struct PrintFont {
    QString name;
    int size = 0;  // points, whole numbers
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const PrintFont&) const = default;
};

// The Qt font of a print font; an empty name or a size of 0 takes the fallback's.
QFont toQFont(const PrintFont& f, const QFont& fallback = QFont());

enum class HfPlace { Left = 0, Center = 1, Right = 2 };

// ---- the editor's reading ----

struct HfCell {
    QString text;
    bool pageNumber = false;  // the cell is the page-number marker
    PrintFont font;
    bool hasData() const { return pageNumber || !text.isEmpty(); }
};

struct HfLayout {
    static constexpr int kLines = 9;
    std::array<std::array<HfCell, 3>, kLines> cells;
    // line counts from 1
    HfCell& at(int line, HfPlace place) { return cells[size_t(line - 1)][size_t(place)]; }
    const HfCell& at(int line, HfPlace place) const { return cells[size_t(line - 1)][size_t(place)]; }
    // Empties every text and marker; the fonts stay.
    void clearTexts();
    // The last line holding a text or a marker, 0 when none.
    int lastLine() const;
};

enum class HfParseError { None, FontName, FontSize };

// Reads header and footer texts into an editor layout. The current font and the ten
// stored fonts carry over from one text to the next, as in the editor window.
class HeaderFooterParser {
public:
    // Clears the layout's texts, then fills it from text. Lines after the ninth are
    // dropped. A run of 100 or more characters stops the reading; text after the
    // last code is taken as the last run. On an error, what was read stays.
    HfParseError parse(const QString& text, HfLayout& layout);

    PrintFont current;
    std::array<PrintFont, 10> stored;
};

// The codes of one cell: its font, its place code, then "/p" or its text.
QString headerFooterCellCodes(const HfCell& cell, HfPlace place);
// The whole layout: every line up to the last one holding data, each ended by "/n".
QString headerFooterText(const HfLayout& layout);

// ---- the standard header and footer of a print run ----

// The five font definitions (slots 1 to 5) that open the standard header and footer.
QString standardFontDefinitions();
// Title centred on line 1 in slot 1, left and centre texts on line 3 in slots 2 and 4.
QString standardHeaderText(const QString& title, const QString& headLeft, const QString& headCenter);
// footText (lines joined by CR LF) first; with printFoot the page number and the
// print date "YYYY.MM.DD" follow on a line after an empty one.
QString standardFooterText(const QString& footText, bool printFoot, const QDate& printDate);

// ---- the printer's reading ----

struct HfRun {
    QString text;
    PrintFont font;
};

struct HfLine {
    std::array<std::vector<HfRun>, 3> parts;  // indexed by HfPlace
    PrintFont font;                           // the font current when the line ended (its height when empty)
    bool isEmpty() const { return parts[0].empty() && parts[1].empty() && parts[2].empty(); }
};

// The lines of a header or footer for one page, "/p" replaced by the page number.
// Text repeated at one place on a line is appended. An unclosed font name or size
// ends the reading.
std::vector<HfLine> expandHeaderFooter(const QString& text, int page);

// Height of the lines on a paint device (fonts of size 0 take the fallback's size).
double headerFooterHeight(const std::vector<HfLine>& lines, QPaintDevice* device,
                          const QFont& fallback = QFont());
// Draws the lines from the top of area downwards; left parts at its left edge,
// centre parts centred, right parts at its right edge.
void drawHeaderFooter(QPainter& p, const QRectF& area, const std::vector<HfLine>& lines,
                      const QFont& fallback = QFont());

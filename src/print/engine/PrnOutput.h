#pragma once
// The output surface of a print job: the printer (or a PDF file), the paper of the page preview
// or a recording of the drawing. The surface keeps the drawing state of the old printer object:
// scale mode, font, colour, pen, current position. Positions and sizes are in the scale units
// (5 inches, 7 centimetres) from the page's top-left corner, pen widths in device pixels, colours
// red + 256 x green + 65536 x blue.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;

inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePoints = 2;
inline constexpr int kScaleInches = 5;
inline constexpr int kScaleMillimetres = 6;
inline constexpr int kScaleCentimetres = 7;

// Device pixels per inch of the printer and of the PDF file (pen widths are counted in them).
inline constexpr int kPrinterDpi = 600;

// The paper of a job: A4, the paper set on the printer (a PDF file then takes pdfInches), or a
// page of exactly pdfInches on the printer and in a PDF file alike (labels).
struct PrnPageSize {
    enum Kind { A4, PrinterPaper, Exact };
    Kind kind = A4;
    QSizeF pdfInches;  // width x height of the page in a PDF file (PrinterPaper), or everywhere (Exact)
    static PrnPageSize a4() { return {}; }
    static PrnPageSize printerPaper(QSizeF pdfInches) { return {PrinterPaper, pdfInches}; }
    static PrnPageSize exact(QSizeF inches) { return {Exact, inches}; }
};

// A line, a rectangle outline or a filled rectangle, in inches from the page's corner.
struct PrnStroke {
    enum Shape { Line, Rect, Filled };
    QPointF from, to;
    Shape shape = Line;
    int width = 1;  // device pixels
    int style = 0;  // 0 solid, 1 dashed, 2 dotted
    QColor colour;
};

// A text with its top-left corner in inches.
struct PrnTextRun {
    QPointF topLeft;
    QString text;
    QString face;  // the face name the job asked for
    QFont font;
    bool fixedPitch = false;
    QColor colour;
    bool transparent = true;
};

class PrnOutput {
public:
    virtual ~PrnOutput();
    PrnOutput(const PrnOutput&) = delete;
    PrnOutput& operator=(const PrnOutput&) = delete;

    // 5 inches, 7 centimetres (1 twips, 2 points and 6 millimetres also work); others are ignored.
    int scaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);
    // Scale units per inch.
    double unitsPerInch() const;

    QString fontName() const { return m_fontName; }
    void setFontName(const QString& face) { m_fontName = face; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool fontBold() const { return m_bold; }
    void setFontBold(bool bold) { m_bold = bold; }
    bool fontTransparent() const { return m_transparent; }
    void setFontTransparent(bool on) { m_transparent = on; }
    // False (and the colour unchanged) for a value outside 0 .. 0xFFFFFF.
    bool setForeColor(int colour);
    int foreColor() const { return m_foreColor; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    int drawStyle() const { return m_drawStyle; }
    void setDrawStyle(int style) { m_drawStyle = style; }
    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    // Prints the text with its top-left corner at the current position; the position then moves
    // to x 0 and one text line lower (a line for each line break in the text).
    void print(const QString& text);
    void line(double x1, double y1, double x2, double y2, int colour);
    void box(double x1, double y1, double x2, double y2, int colour, bool filled);
    void paintPicture(const QImage& picture, double x, double y, double width, double height);
    // Width and height of the text in scale units with the current font; 0 for "".
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // The font as now set (face resolved to an installed family).
    QFont font() const;

    // Printer only: the device name, copies, pages and the end of the document.
    virtual bool isPrinter() const { return false; }
    virtual QString deviceName() const { return {}; }
    virtual int copies() const { return 1; }
    // The page within the current document (1 on its first page).
    virtual int page() const { return 1; }
    virtual bool newPage() { return false; }
    virtual bool endDoc() { return false; }

protected:
    explicit PrnOutput(double pixelsPerInch);
    virtual void drawStroke(const PrnStroke& s) = 0;
    virtual void drawText(const PrnTextRun& t) = 0;
    virtual void drawPicture(const QRectF& inches, const QImage& picture) = 0;
    // The device that measures texts.
    virtual const QPaintDevice* measureDevice() const = 0;
    double pixelsPerInch() const { return m_dpi; }

private:
    double m_dpi;
    int m_scaleMode = kScaleInches;
    QString m_fontName;
    double m_fontSize = 9;
    bool m_bold = false;
    bool m_transparent = true;
    int m_foreColor = 0;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    QPointF m_pos;  // inches
    QPointF inches(double x, double y) const;
    double lineHeightInches() const;
};

#pragma once
// The blank forms drawn on a recording surface (with the printer's rules unless a test asks for
// the preview's) and printed to PDF files, with look-ups of their strokes and texts.
#include <QRegularExpression>
#include <functional>

#include "EngineFixture.h"
#include "PdfCheck.h"

inline constexpr qint32 kRed = 255, kBlue = 16711680, kBlack = 0;
inline const QColor kRedRgb(255, 0, 0), kBlueRgb(0, 0, 255), kBlackRgb(0, 0, 0);

struct FormTest : EngineTest {
    // Draws on the printer-like recorder, a job in inches without margins.
    void draw(const std::function<void()>& form, RecordingOutput& on) {
        on.records.clear();
        prnInit(&on, QString(), 0, 0, 1, kScaleInches);
        form();
    }
    void draw(const std::function<void()>& form) { draw(form, printer); }

    std::vector<PrnStroke> strokesIn(QColor c) const {
        std::vector<PrnStroke> v;
        for (const PrnStroke& s : strokes(printer))
            if (s.colour == c) v.push_back(s);
        return v;
    }
    std::vector<PrnTextRun> textsIn(QColor c) const {
        std::vector<PrnTextRun> v;
        for (const PrnTextRun& t : texts(printer))
            if (t.colour == c) v.push_back(t);
        return v;
    }
    // The stroke between the two corners (inches, either order) in colour c, or nullptr.
    const PrnStroke* stroke(QColor c, QPointF a, QPointF b) const {
        for (const PrnRecord& r : printer.records) {
            if (r.kind != PrnRecord::Stroke || r.stroke.colour != c) continue;
            const PrnStroke& s = r.stroke;
            auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < kHalfMmInches; };
            if ((near(s.from, a) && near(s.to, b)) || (near(s.from, b) && near(s.to, a))) return &s;
        }
        return nullptr;
    }
    // The text in colour c with its top-left corner at p (inches), or nullptr.
    const PrnTextRun* textAt(QColor c, const QString& text, QPointF p) const {
        for (const PrnRecord& r : printer.records)
            if (r.kind == PrnRecord::Text && r.text.colour == c && r.text.text == text &&
                QLineF(r.text.topLeft, p).length() < kHalfMmInches)
                return &r.text;
        return nullptr;
    }
    // Prints the form to a PDF file (no margins) and answers its path.
    QString printToPdf(const std::function<void()>& form, const QString& name) {
        const QString file = tf.path(name);
        prnSetPdfFile(file);
        prnInit(nullptr, kPdfPrinterName, 0, 0, 1, kScaleInches);
        form();
        EXPECT_TRUE(prnEndDoc());
        prnEnd();
        return file;
    }
    // Every text of the recording without blanks is read back from the PDF file at its place.
    void expectTextsReadBack(const QString& pdfFile) const {
        const PdfText pdf = readPdfText(pdfFile);
        int checked = 0;
        for (const PrnTextRun& t : texts(printer)) {
            if (t.text.contains(QLatin1Char(' '))) continue;
            bool found = false;
            for (const PdfWord& w : pdf.words)
                if (w.text == t.text && std::abs(w.box.left() / 72 - t.topLeft.x()) < kHalfMmInches &&
                    std::abs(w.box.top() / 72 - t.topLeft.y()) < kHalfMmInches)
                    found = true;
            EXPECT_TRUE(found) << t.text.toStdString() << " at " << t.topLeft.x() << ", " << t.topLeft.y();
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
};

// Pixels of a rendered page: the rows (inches) that hold colour c.
inline std::pair<double, double> rowsOf(const QImage& page, QColor c, int dpi) {
    const QRect r = colourBounds(page, c);
    if (r.isEmpty()) return {-1, -1};
    return {r.top() / double(dpi), (r.bottom() + 1) / double(dpi)};
}

// Along the row y (pixels), from x0 to x1: how many separate runs of colour c there are.
inline int runsAlong(const QImage& page, int y, int x0, int x1, QColor c) {
    int runs = 0;
    bool in = false;
    for (int x = x0; x <= x1; ++x) {
        bool hit = false;
        for (int dy = -2; dy <= 2 && !hit; ++dy) hit = page.pixelColor(x, y + dy) == c;
        if (hit && !in) ++runs;
        in = hit;
    }
    return runs;
}

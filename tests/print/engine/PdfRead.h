#pragma once
// Reading printed PDF files back: words with their boxes (pdftotext -bbox) and rendered pages
// (pdftoppm, without anti-aliasing so that colours stay pure).
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

struct PdfWord {
    QString text;
    QRectF box;  // points from the page's top-left corner
    int page = 1;
};

struct PdfText {
    QSizeF pageSize;  // points, page 1
    std::vector<PdfWord> words;
    // The first word equal to text (on page, 0 = any); nullptr when none.
    const PdfWord* find(const QString& text, int page = 0) const {
        for (const PdfWord& w : words)
            if (w.text == text && (page == 0 || w.page == page)) return &w;
        return nullptr;
    }
    int pages = 0;
};

inline PdfText readPdfText(const QString& file) {
    PdfText out;
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return out;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            if (++out.pages == 1) out.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        PdfWord w;
        w.text = QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText();
        w.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
        w.page = out.pages;
        out.words.push_back(w);
    }
    return out;
}

// The printed lines, each its words in reading order without blanks: left to right, or up the
// page when the printer turned a landscape page (its words then stand taller than wide). Words
// whose boxes overlap across the line belong to one line, whatever their baselines.
inline QStringList pdfLineTexts(const PdfText& t) {
    int tall = 0, wide = 0;
    for (const PdfWord& w : t.words)
        if (w.text.size() > 1) (w.box.height() > w.box.width() ? tall : wide)++;
    const bool turned = tall > wide;
    const auto low = [turned](const PdfWord* w) { return turned ? w->box.left() : w->box.top(); };
    const auto high = [turned](const PdfWord* w) { return turned ? w->box.right() : w->box.bottom(); };
    const auto along = [turned](const PdfWord* w) {
        return turned ? -w->box.center().y() : w->box.center().x();
    };
    std::vector<const PdfWord*> words;
    for (const PdfWord& w : t.words) words.push_back(&w);
    std::sort(words.begin(), words.end(), [&](const PdfWord* a, const PdfWord* b) {
        return a->page != b->page ? a->page < b->page : low(a) + high(a) < low(b) + high(b);
    });
    std::vector<std::vector<const PdfWord*>> lines;
    double lineHigh = 0;
    int page = 0;
    for (const PdfWord* w : words) {
        const double mid = (low(w) + high(w)) / 2;
        if (lines.empty() || w->page != page || mid > lineHigh) {
            lines.emplace_back();
            lineHigh = high(w);
            page = w->page;
        }
        lines.back().push_back(w);
    }
    QStringList out;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(),
                  [&](const PdfWord* a, const PdfWord* b) { return along(a) < along(b); });
        QString text;
        for (const PdfWord* w : line) text += QString(w->text).remove(QLatin1Char(' '));
        out << text;
    }
    return out;
}

// Page of the PDF file rendered at dpi pixels per inch; a null image when it fails.
inline QImage renderPdfPage(const QString& file, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
             QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), file, stem});
    if (!p.waitForFinished(60000)) return QImage();
    // (the plain picture file, the same pixels as a PNG without its compressing both ways)
    return QImage(stem + QStringLiteral(".ppm"), "PPM").convertToFormat(QImage::Format_RGB32);
}

// The pictures of a PDF file (pdfimages -list), -1 when it cannot be read.
inline int pdfImageCount(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::max(0, int(lines.size()) - 2);  // a heading and a rule
}

inline constexpr double kPointsPerMm = 72 / 25.4;

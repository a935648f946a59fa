#pragma once
// Checks of a printed PDF file against the places where a job put its pieces.
#include <gtest/gtest.h>

#include "PdfRead.h"
#include "SampleJob.h"

// Bounding box (pixels) of the pixels of colour c (each channel within tolerance); empty when
// there are none.
inline QRect colourBounds(const QImage& img, QColor c, int tolerance = 0) {
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (std::abs(qRed(line[x]) - c.red()) <= tolerance &&
                std::abs(qGreen(line[x]) - c.green()) <= tolerance &&
                std::abs(qBlue(line[x]) - c.blue()) <= tolerance) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

inline constexpr double kHalfMmInches = 0.5 / 25.4;

// Every text of the job that pdftotext reads back at its top-left corner, and every coloured
// piece over its area, each within 0.5 mm. converted: a PDF file that a print system made anew,
// where some texts may not read back and the fonts' ascent (on which pdftotext puts the top of a
// word) is the converter's: there the texts' left edges are checked, their heights by their ink.
inline void expectSampleJobIn(const QString& pdfFile, const SampleJob& job, bool converted = false) {
    const bool allTexts = !converted;
    const PdfText pdf = readPdfText(pdfFile);
    ASSERT_GT(pdf.pages, 0) << pdfFile.toStdString();
    int read = 0;
    for (const SampleJob::Text& t : job.texts) {
        const PdfWord* w = pdf.find(t.word);
        if (!w && !allTexts) continue;
        ASSERT_NE(w, nullptr) << "no word " << t.word.toStdString() << " in " << pdfFile.toStdString();
        ++read;
        EXPECT_NEAR(w->box.left() / 72, t.topLeft.x(), kHalfMmInches) << t.word.toStdString();
        if (!converted) {
            EXPECT_NEAR(w->box.top() / 72, t.topLeft.y(), kHalfMmInches) << t.word.toStdString();
        }
    }
    EXPECT_GE(read * 2, int(job.texts.size())) << "most texts are read back from " << pdfFile.toStdString();
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(pdfFile, 1, dpi);
    ASSERT_FALSE(page.isNull());
    for (const SampleJob::Area& a : job.areas) {
        const QRect px = colourBounds(page, a.colour, a.tolerance);
        ASSERT_FALSE(px.isEmpty()) << "no pixels of " << a.colour.name().toStdString();
        const QRectF in(QPointF(px.left() / double(dpi), px.top() / double(dpi)),
                        QPointF((px.right() + 1) / double(dpi), (px.bottom() + 1) / double(dpi)));
        EXPECT_NEAR(in.left(), a.inches.left(), kHalfMmInches) << a.colour.name().toStdString();
        EXPECT_NEAR(in.top(), a.inches.top(), kHalfMmInches) << a.colour.name().toStdString();
        EXPECT_NEAR(in.right(), a.inches.right(), kHalfMmInches) << a.colour.name().toStdString();
        EXPECT_NEAR(in.bottom(), a.inches.bottom(), kHalfMmInches) << a.colour.name().toStdString();
    }
}

// Bounding box of the dark pixels inside area.
inline QRect inkIn(const QImage& img, const QRect& area) {
    int l = INT_MAX, t = INT_MAX, r = -1, b = -1;
    const QRect a = area.intersected(img.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100)
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// Every text of the job inks the page of pdfFile where it inks the page of the reference PDF
// file (whose texts stand at their places), within 0.5 mm.
inline void expectTextsInkedAsIn(const QString& pdfFile, const QString& referencePdf, const SampleJob& job) {
    constexpr int dpi = 300;
    const QImage page = renderPdfPage(pdfFile, 1, dpi), ref = renderPdfPage(referencePdf, 1, dpi);
    const PdfText refText = readPdfText(referencePdf);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.size(), ref.size());
    const double tolerance = kHalfMmInches * dpi;
    for (const SampleJob::Text& t : job.texts) {
        const PdfWord* w = refText.find(t.word);
        ASSERT_NE(w, nullptr) << t.word.toStdString();
        const double k = dpi / 72.0;
        const QRect area =
            QRectF(w->box.left() * k, w->box.top() * k, w->box.width() * k, w->box.height() * k)
                .toAlignedRect()
                .adjusted(-12, -12, 12, 12);
        const QRect a = inkIn(page, area), b = inkIn(ref, area);
        ASSERT_FALSE(b.isEmpty()) << t.word.toStdString();
        ASSERT_FALSE(a.isEmpty()) << "no ink of " << t.word.toStdString();
        EXPECT_NEAR(a.left(), b.left(), tolerance) << t.word.toStdString();
        EXPECT_NEAR(a.top(), b.top(), tolerance) << t.word.toStdString();
        EXPECT_NEAR(a.right(), b.right(), tolerance) << t.word.toStdString();
        EXPECT_NEAR(a.bottom(), b.bottom(), tolerance) << t.word.toStdString();
    }
}

#pragma once
// Jobs on recording surfaces: one that takes the printer's rules and one that takes the preview's.
#include <gtest/gtest.h>

#include "print/engine/PrintEngine.h"
#include "print/engine/PrintFonts.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/PrnSurfaces.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct EngineTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    RecordingOutput printer{true};
    RecordingOutput preview{false};
    // Printer jobs write PDF files unless a test names another printer.
    EngineTest() { prnSetCurrentPrinter(kPdfPrinterName); }
    ~EngineTest() override {
        prnEnd();
        prnResetCurrentPrinter();
        prnJob().docName = QStringLiteral("Zorim");
        prnJob().statementTitle.clear();
        prnJob().supplierCopyCaption.clear();
        prnJob().recipientCopyCaption.clear();
    }
    // A job in inches with margins 0.5 (left) and 0.25 (top).
    static constexpr double kLeft = 0.5, kTop = 0.25;
    void start(RecordingOutput& out, int scaleMode = kScaleInches, double left = kLeft, double top = kTop) {
        prnInit(&out, QString(), left, top, 1, scaleMode);
    }
    static std::vector<PrnTextRun> texts(const RecordingOutput& o) {
        std::vector<PrnTextRun> v;
        for (const PrnRecord& r : o.records)
            if (r.kind == PrnRecord::Text) v.push_back(r.text);
        return v;
    }
    static std::vector<PrnStroke> strokes(const RecordingOutput& o) {
        std::vector<PrnStroke> v;
        for (const PrnRecord& r : o.records)
            if (r.kind == PrnRecord::Stroke) v.push_back(r.stroke);
        return v;
    }
    static const PrnTextRun* text(const RecordingOutput& o, const QString& t) {
        for (const PrnRecord& r : o.records)
            if (r.kind == PrnRecord::Text && r.text.text == t) return &r.text;
        return nullptr;
    }
    // Grid point (column x, line y) of a text.
    static QPointF grid(double x, double y) { return {x / 15 + kLeft, y / 6 + kTop}; }
};

inline constexpr double kEps = 1e-9;

#define EXPECT_POINT(actual, expected)                   \
    do {                                                 \
        EXPECT_NEAR((actual).x(), (expected).x(), 1e-6); \
        EXPECT_NEAR((actual).y(), (expected).y(), 1e-6); \
    } while (0)

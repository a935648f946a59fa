// The preview's rules: page 1 only, never bold, pen widths halved; the printer keeps them.
#include "EngineFixture.h"

// Each width goes through all three line calls on both surfaces, so a call that bypassed the
// common halving rule, or halved on the printer too, would show up.
TEST_F(EngineTest, PreviewHalvesPenWidthsToTheEvenNeighbourAndThePrinterKeepsThem) {
    // Exact halves go to the even neighbour: 3 gives 1.5 and becomes 2, 5 gives 2.5 and becomes 2,
    // 7 gives 3.5 and becomes 4. Width 1 is the exception, because 0.5 would round to 0 and the
    // line would vanish, so 1 is the smallest result.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {7, 4}};
    for (auto [width, halved] : cases) EXPECT_EQ(previewPenWidth(width), halved) << width;
    for (RecordingOutput* out : {&printer, &preview}) {
        start(*out);
        for (auto [width, halved] : cases) {
            prnLine(1, 1, 1, 5, width);
            printLineAbs(1, 1, 2, 1, width);
            prnFormLine(1, 1, 2, 2, width, 0);
        }
        const auto s = strokes(*out);
        // Each call must record exactly one stroke, in call order. The index below depends on it:
        // strokes 0 to 2 belong to the first case, 3 to 5 to the second.
        ASSERT_EQ(s.size(), std::size(cases) * 3);
        for (size_t i = 0; i < s.size(); ++i) {
            const auto [width, halved] = cases[i / 3];
            EXPECT_EQ(s[i].width, out == &printer ? width : halved) << i;
        }
        prnEnd();
    }
}

TEST_F(EngineTest, PreviewNeverDrawsBold) {
    for (RecordingOutput* out : {&printer, &preview}) {
        start(*out);
        prnText(1, 1, QStringLiteral("grid"), 10, true);
        printTextAbs(1, 1, QStringLiteral("abs"), 0, 10, true);
        prnFormText(1, 2, QStringLiteral("form"), 0, 10, true);
        prnSetFont(10, 1);
        // prnSetFont draws nothing, so its effect is read from the surface itself. The texts
        // around it pass bold as an argument.
        EXPECT_EQ(out->fontBold(), out == &printer);
        double outY = 0;
        printTextLinesAbs(1, 3, QStringLiteral("lines"), 0, 0, 0, 10, true, outY);
        printTextFitAbs(QStringLiteral("fit"), 0, 4, 1, true, 10, 2.0);
        const auto t = texts(*out);
        // One record for each of the five text calls. Without this count the loop below would also
        // pass on an empty list.
        ASSERT_EQ(t.size(), 5u);
        for (const PrnTextRun& r : t) EXPECT_EQ(r.font.bold(), out == &printer) << r.text.toStdString();
        prnEnd();
    }
}

TEST_F(EngineTest, PreviewDrawsNothingPastPageOneAndThePrinterDrawsEveryPage) {
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    // Twelve calls that leave 13 records, since the text broken by \r\n is drawn as two lines. A
    // new drawing call of the engine needs a line here and a higher count below.
    auto drawPage = [&] {
        double outY = 0;
        prnText(1, 1, QStringLiteral("t"));
        prnTextTwoLines(QStringLiteral("two"), 10, 2, 1);
        prnTextLines(QStringLiteral("l1\r\nl2"), 3, 1);
        prnLine(1, 1, 2, 2);
        prnPicture(pic, 5, 5, 1, 1);
        printTextAbs(1, 1, QStringLiteral("a"));
        printTextLinesAbs(1, 2, QStringLiteral("m"), 0, 0, 0, 0, false, outY);
        printTextFitAbs(QStringLiteral("f"), 10, 3, 1);
        printLineAbs(1, 1, 2, 2);
        printPictureAbs(pic, 1, 1, 1, 1);
        prnFormLine(1, 1, 2, 2, 1, 0);
        prnFormText(1, 1, QStringLiteral("ft"), 0, 0, false);
    };
    for (RecordingOutput* out : {&printer, &preview}) {
        start(*out);
        drawPage();
        const size_t page1 = out->records.size();
        EXPECT_EQ(page1, 13u);
        prnNewPage();
        // The job counts pages on the preview as well, although the surface never gets a second
        // page. The page number is what tells the engine to stop drawing there.
        EXPECT_EQ(prnJob().prnPageNo, 2);
        drawPage();
        // a picture past page 1 is not drawn onto the preview's page 1 either
        EXPECT_EQ(out->records.size(), out == &printer ? 2 * page1 : page1);
        EXPECT_EQ(out->pages, out == &printer ? 2 : 1);
        prnEnd();
    }
}

TEST_F(EngineTest, JobOnASurfaceIgnoresPrinterAndCopiesAndStartsWithTheEngineFont) {
    const QString before = prnCurrentPrinter();
    // The printer name, which matches no printer, and the 5 copies must have no effect once a
    // surface is passed.
    prnInit(&preview, QStringLiteral("없는 프린터"), 1, 2, 5, kScaleCentimetres);
    EXPECT_EQ(prnJob().prnOutput, &preview);
    EXPECT_EQ(prnJob().prnToPrinter, 0);
    EXPECT_EQ(prnJob().prnPageNo, 1);
    EXPECT_EQ(prnJob().prnSavedPrinter, QString());
    EXPECT_EQ(prnCurrentPrinter(), before);
    EXPECT_EQ(preview.scaleMode(), kScaleCentimetres);
    EXPECT_EQ(preview.fontName(), QStringLiteral("굴림체"));
    EXPECT_EQ(preview.fontSize(), 9);
    EXPECT_EQ(preview.foreColor(), 0);
    EXPECT_FALSE(preview.fontBold());
    EXPECT_TRUE(preview.fontTransparent());
    // margins are in the job's units: 1 cm and 2 cm
    printTextAbs(1, 1, QStringLiteral("cm"));
    // Position plus margin, recorded in inches: 1 + 1 = 2 cm across and 1 + 2 = 3 cm down, each
    // divided by 2.54.
    EXPECT_POINT(text(preview, "cm")->topLeft, QPointF(2 / 2.54, 3 / 2.54));
    prnEnd();
    EXPECT_EQ(prnJob().prnOutput, nullptr);  // the lent surface is not kept past the job
    EXPECT_EQ(prnCurrentPrinter(), before);
}

TEST_F(EngineTest, PaperOfThePreviewIsEightAndAQuarterByTwelveInches) {
    PaperOutput paper;
    int changes = 0;
    paper.changed = [&] { ++changes; };
    // At 96 pixels an inch, 8.25 x 96 = 792 and 12 x 96 = 1152. The image has this size before any
    // job starts.
    EXPECT_EQ(paper.image().size(), QSize(792, 1152));
    prnInit(&paper, QString(), 0, 0, 1, kScaleCentimetres);
    printLineAbs(0, 1, 20.955, 1, 2, 255);  // across the whole paper, 1 cm down
    // One drawing call gives one notification, and prnInit gives none.
    EXPECT_EQ(changes, 1);
    // 1 cm is 37.8 pixels, cut to 37. redNear looks one row up and down, so the rounding of the
    // drawing does not matter.
    const int y = int(1 / 2.54 * 96);
    auto redNear = [&](int x) {
        for (int dy = -1; dy <= 1; ++dy)
            if (paper.image().pixelColor(x, y + dy) == QColor(255, 0, 0)) return true;
        return false;
    };
    // Columns 5 and 786 each lie five pixels inside an edge of the 792 pixel image, so the line
    // must span the paper and not stop at a margin.
    EXPECT_TRUE(redNear(5));
    EXPECT_TRUE(redNear(786));
    EXPECT_EQ(paper.image().pixelColor(5, y + 20), QColor(255, 255, 255));
}

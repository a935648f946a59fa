// Jobs on the printer: printer choice and its restoring, copies set by every job, fonts.
#include <QFileInfo>
#include <QPrinter>

#include "EngineFixture.h"
#include "common/Settings.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
// Null when there is no output or when the job draws on another kind of output, such as a
// recording one.
PrinterOutput* jobPrinter() { return dynamic_cast<PrinterOutput*>(prnJob().prnOutput); }
}  // namespace

TEST_F(EngineTest, EveryPrinterJobSetsItsCopies) {
    // Pairs of the copies asked for and the copies set. Counts below 1 become 1, and the 1 after a
    // 2 shows that no job inherits the count of the one before.
    const std::pair<int, int> jobs[] = {{2, 2}, {1, 1}, {3, 3}, {0, 1}, {-4, 1}};
    for (auto [asked, set] : jobs) {
        prnSetPdfFile(tf.path(QStringLiteral("c%1.pdf").arg(asked)));
        prnInit(nullptr, kPdfPrinterName, 0, 0, asked, kScaleInches);
        ASSERT_NE(jobPrinter(), nullptr);
        EXPECT_EQ(jobPrinter()->copies(), set) << asked;
        // Checked on the QPrinter as well, since its count is the one Qt prints with.
        EXPECT_EQ(jobPrinter()->printer().copyCount(), set) << asked;
        prnEndDoc();
        prnEnd();
    }
}

TEST_F(EngineTest, JobOnThePdfPrinterWritesANewFileInTheProgramFolder) {
    // A null output makes the engine create a printer output, and the empty name takes the current
    // printer, which the fixture set to the PDF printer. No file is named, so the engine picks one
    // in the PDF folder.
    prnInit(nullptr, QString(), 0, 0, 1, kScaleInches);
    ASSERT_NE(jobPrinter(), nullptr);
    EXPECT_TRUE(jobPrinter()->isPdf());
    EXPECT_EQ(prnJob().prnToPrinter, 1);
    EXPECT_EQ(jobPrinter()->deviceName(), kPdfPrinterName);
    prnText(2, 2, QStringLiteral("PDF"));
    ASSERT_TRUE(prnEndDoc());
    prnEnd();
    const QString file = prnLastPdfFile();
    EXPECT_TRUE(file.startsWith(tf.path(QStringLiteral("PDF")) + QLatin1Char('/'))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(rp.lastText(), QStringLiteral("PDF 파일로 저장했습니다: ") + file);
}

TEST_F(EngineTest, NamedPrinterIsCurrentForTheJobAndTheUsersPrinterComesBackAtTheEnd) {
    // "PDF" is the one printer every PC has (a PDF file); the user's printer is set to another
    prnSetCurrentPrinter(QStringLiteral("사용자프린터"));
    prnSetPdfFile(tf.path(QStringLiteral("a.pdf")));
    // Naming a printer makes it current for the job and keeps the user's choice in prnSavedPrinter
    // until prnEnd.
    prnInit(nullptr, kPdfPrinterName, 0, 0, 1, kScaleInches);
    EXPECT_EQ(prnJob().prnSavedPrinter, QStringLiteral("사용자프린터"));
    EXPECT_EQ(prnCurrentPrinter(), kPdfPrinterName);
    EXPECT_EQ(jobPrinter()->deviceName(), kPdfPrinterName);
    prnEndDoc();
    // Restores the saved printer, then leaves both the saved name and the output empty, ready for
    // the next job.
    prnEnd();
    EXPECT_EQ(prnCurrentPrinter(), QStringLiteral("사용자프린터"));
    EXPECT_EQ(prnJob().prnSavedPrinter, QString());
    EXPECT_EQ(prnJob().prnOutput, nullptr);
}

TEST_F(EngineTest, UnknownPrinterNameKeepsTheCurrentPrinter) {
    const QString current = prnCurrentPrinter();
    // Differs from the PDF printer's name only in case, and so selects nothing.
    prnSelectPrinter(QStringLiteral("pdf"));  // names compare exactly
    EXPECT_EQ(prnCurrentPrinter(), current);
    prnSetPdfFile(tf.path(QStringLiteral("b.pdf")));
    prnInit(nullptr, QStringLiteral("없는 프린터"), 0, 0, 1, kScaleInches);
    EXPECT_EQ(prnCurrentPrinter(), current);
    // The current printer is saved even though the unknown name switched nothing, so prnEnd puts
    // back the same one.
    EXPECT_EQ(prnJob().prnSavedPrinter, current);
    prnEndDoc();
    prnEnd();
    EXPECT_EQ(prnCurrentPrinter(), current);
    // An unknown name raises no error: either nothing was reported or the last entry is of the
    // kind "float".
    EXPECT_TRUE(rp.entries.empty() || rp.entries.back().kind == QLatin1String("float"));
}

TEST_F(EngineTest, EndOfAJobThatKeptThePrinterChangesNothing) {
    prnSetPdfFile(tf.path(QStringLiteral("k.pdf")));
    prnInit(nullptr, QString(), 0, 0, 1, kScaleInches);
    PrnOutput* out = prnJob().prnOutput;
    const QString current = prnCurrentPrinter();
    prnEndDoc();
    prnEnd();
    // With no printer named there is nothing to restore, and prnEnd keeps the output pointer;
    // after a job that named one it is null.
    EXPECT_EQ(prnJob().prnOutput, out);
    EXPECT_EQ(prnCurrentPrinter(), current);
}

TEST_F(EngineTest, FontOperationsChangeOnlyWhatTheyAreGiven) {
    start(printer);
    // The second argument is 1 for bold, 0 for normal and 2 to leave the weight alone, as the next
    // two calls show.
    prnSetFont(11, 1);
    EXPECT_TRUE(printer.fontBold());
    prnSetFont(12, 2);
    EXPECT_EQ(printer.fontSize(), 12);
    EXPECT_TRUE(printer.fontBold());
    prnSetFont(8, 0);
    EXPECT_FALSE(printer.fontBold());
    prnSetFontEx(QStringLiteral("돋움체"), 14, 255);
    // An empty face, size 0 and colour -1 each mean "keep". In printTextAbs a colour of -1 is an
    // error instead.
    prnSetFontEx(QString(), 0, -1);
    EXPECT_EQ(printer.fontName(), QStringLiteral("돋움체"));
    EXPECT_EQ(printer.fontSize(), 14);
    EXPECT_EQ(printer.foreColor(), 255);
    // Returns the mode it replaces, so the second call both confirms the change and puts inches
    // back.
    EXPECT_EQ(prnSetScaleMode(kScaleCentimetres), kScaleInches);
    EXPECT_EQ(prnSetScaleMode(kScaleInches), kScaleCentimetres);
    prnText(1, 1, QStringLiteral("x"), 10);  // a size of the call keeps bold as it is
    EXPECT_EQ(printer.fontSize(), 10);
}

TEST_F(EngineTest, FixedPitchFacesPrintInNanumGothicCoding) {
    for (const char* face : {"굴림체", "돋움체", "바탕체", "궁서체"}) {
        const QFont f = printFont(QString::fromUtf8(face), 9, false);
        // QFontInfo gives the family actually found, not the one requested, so this needs the
        // Nanum fonts to be present.
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("NanumGothicCoding")) << face;
        EXPECT_TRUE(isFixedPitchFace(QString::fromUtf8(face)));
    }
    EXPECT_EQ(QFontInfo(printFont(QStringLiteral("굴림"), 9, false)).family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(QFontInfo(printFont(QStringLiteral("바탕"), 9, false)).family(),
              QStringLiteral("NanumMyeongjo"));
    EXPECT_FALSE(isFixedPitchFace(QStringLiteral("굴림")));
}

TEST_F(EngineTest, DrawingWithoutAJobDoesNothing) {
    prnEnd();
    // prnEnd can leave the output set, as after a job that named no printer, so it is cleared by
    // hand to get the state without a job.
    prnJob().prnOutput = nullptr;
    prnText(1, 1, QStringLiteral("x"));
    printTextAbs(1, 1, QStringLiteral("x"));
    printLineAbs(1, 1, 2, 2);
    prnNewPage();
    // Measuring needs an output for its font, so without one the width is 0 rather than an
    // estimate.
    EXPECT_EQ(prnTextWidth(QStringLiteral("x")), 0);
    EXPECT_FALSE(prnEndDoc());
    EXPECT_TRUE(rp.entries.empty());
}

TEST_F(EngineTest, JobOfAKindTakesItsStoredPrinterAndMarginsInTheJobsUnits) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_Printer"), kPdfPrinterName);
    // Margins are stored in centimetres, and a job in inches divides them by 2.54: -0.254 becomes
    // -0.1 and 5.08 becomes 2. A negative margin is kept.
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_Margin_T"), QStringLiteral("-0.254"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_Margin_L"), QStringLiteral("5.08"));
    prnSetCurrentPrinter(QStringLiteral("사용자프린터"));
    prnSetPdfFile(tf.path(QStringLiteral("kind.pdf")));
    // The user's printer was set to another name above, so the device name shows that the kind's
    // stored printer was taken.
    prnInitForKind(PrnKindStatement, nullptr, 1, kScaleInches);
    EXPECT_EQ(prnJob().prnOutput->deviceName(), kPdfPrinterName);
    EXPECT_NEAR(prnJob().prnTopMargin, -0.1, 1e-9);
    EXPECT_NEAR(prnJob().prnLeftMargin, 2.0, 1e-9);
    prnEndDoc();
    prnEnd();
    EXPECT_EQ(prnCurrentPrinter(), QStringLiteral("사용자프린터"));
    // a job in centimetres takes them as they are; missing margins take the caller's defaults
    prnInitForKind(PrnKindStatement, &preview, 1, kScaleCentimetres);
    EXPECT_NEAR(prnJob().prnLeftMargin, 5.08, 1e-9);
    // Nothing was stored for this kind, so the defaults apply, top before left.
    prnInitForKind(PrnKindA4, &preview, 1, kScaleCentimetres, 3, 1.5);
    EXPECT_NEAR(prnJob().prnTopMargin, 3, 1e-9);
    EXPECT_NEAR(prnJob().prnLeftMargin, 1.5, 1e-9);
}

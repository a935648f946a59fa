// A job printed to a PDF file directly and through the PDF queue of a real CUPS server: every
// text, line, box and picture lands where the coordinate systems put it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "CupsQueue.h"
#include "PdfCheck.h"
#include "controls/HCText.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_margin.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/PrnKinds.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
struct PdfJobTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    PdfJobTest() { prnResetCurrentPrinter(); }
    ~PdfJobTest() override {
        prnEnd();
        prnResetCurrentPrinter();
        prnJob().docName = QStringLiteral("Zorim");
    }
};
}  // namespace

TEST_F(PdfJobTest, DirectPdfFilePutsEveryPieceAtItsPlace) {
    const QString file = tf.path(QStringLiteral("job.pdf"));
    prnSetPdfFile(file);
    prnInit(nullptr, kPdfPrinterName, SampleJob::kLeft, SampleJob::kTop, 1, kScaleInches);
    SampleJob job;
    job.draw();
    ASSERT_TRUE(prnEndDoc());
    prnEnd();
    EXPECT_EQ(prnLastPdfFile(), file);
    expectSampleJobIn(file, job);
}

// The queue's PDF file is made anew from PostScript (the PDF printer driver reads nothing else):
// the texts that pdftotext reads back must begin at their places, and every text must ink the page
// where it inks the page of the direct PDF file.
TEST_F(PdfJobTest, CupsQueuePutsEveryPieceAtItsPlace) {
    const CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    ASSERT_TRUE(prnInstalledPrinters().contains(queue.name));
    const QString reference = tf.path(QStringLiteral("reference.pdf"));
    prnSetPdfFile(reference);
    prnInit(nullptr, kPdfPrinterName, SampleJob::kLeft, SampleJob::kTop, 1, kScaleInches);
    SampleJob job;
    job.draw();
    ASSERT_TRUE(prnEndDoc());
    prnJob().docName = CupsQueue::uniqueTitle(QStringLiteral("samplejob"));
    prnInit(nullptr, queue.name, SampleJob::kLeft, SampleJob::kTop, 1, kScaleInches);
    EXPECT_EQ(prnJob().prnOutput->deviceName(), queue.name);
    SampleJob again;
    again.draw();
    ASSERT_TRUE(prnEndDoc());
    prnEnd();
    const QString file = queue.waitForPdf(prnJob().docName);
    ASSERT_FALSE(file.isEmpty()) << "the queue wrote no PDF file";
    expectSampleJobIn(file, again, true);
    expectTextsInkedAsIn(file, reference, again);
}

// Copies reach the queue with the job (the print system makes them) and never the next job.
TEST_F(PdfJobTest, CopiesOfAJobStayWithThatJob) {
    const CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    for (const auto& [copies, pages] : {std::pair{2, 2}, std::pair{1, 1}}) {
        prnJob().docName = CupsQueue::uniqueTitle(QStringLiteral("copies%1").arg(copies));
        prnInit(nullptr, queue.name, 0.5, 0.5, copies, kScaleInches);
        prnText(6, 15, QStringLiteral("Copy"));
        ASSERT_TRUE(prnEndDoc());
        prnEnd();
        const QString file = queue.waitForPdf(prnJob().docName);
        ASSERT_FALSE(file.isEmpty()) << "the queue wrote no PDF file for " << copies << " copies";
        EXPECT_EQ(readPdfText(file).pages, pages) << copies;
    }
}

// The printer and the margins chosen for a document kind in its dialogs are used by the next job
// of that kind: it goes to the chosen queue, moved by the margins (centimetres).
TEST_F(PdfJobTest, PrinterAndMarginsOfTheKindReachTheNextJob) {
    const CupsQueue queue;
    ASSERT_TRUE(queue.available()) << CupsQueue::missing();
    FrmPrn_selPRT choice;
    choice.InitForm(PrnKindDM);
    const auto items = choice.List1->findItems(queue.name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    choice.List1->setCurrentItem(items.first());
    QTest::mouseClick(choice.btnOK, Qt::LeftButton);
    FrmPrn_margin margins;
    margins.InitForm(PrnKindDM);
    margins.htInput[0]->txtBox()->setText(QStringLiteral("2.54"));
    margins.htInput[1]->txtBox()->setText(QStringLiteral("1.27"));
    QTest::mouseClick(margins.btnOK, Qt::LeftButton);

    prnJob().docName = CupsQueue::uniqueTitle(QStringLiteral("dmlabel"));
    prnInitForKind(PrnKindDM, nullptr, 1, kScaleInches);
    EXPECT_EQ(prnJob().prnOutput->deviceName(), queue.name);
    EXPECT_NEAR(prnJob().prnTopMargin, 1.0, 1e-9);
    EXPECT_NEAR(prnJob().prnLeftMargin, 0.5, 1e-9);
    printTextAbs(2, 3, QStringLiteral("Label"), 0, 14);
    ASSERT_TRUE(prnEndDoc());
    prnEnd();
    const QString file = queue.waitForPdf(prnJob().docName);
    ASSERT_FALSE(file.isEmpty()) << "the queue wrote no PDF file";
    const PdfText text = readPdfText(file);
    const PdfWord* w = text.find(QStringLiteral("Label"));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->box.left() / 72, 2.5, kHalfMmInches);
}

// The paper of a job: A4 by default, the page set for the job in a PDF file, and only for that job.
TEST_F(PdfJobTest, PageSizeOfAJobStaysWithThatJob) {
    struct Case {
        const char* file;
        bool set;
        QSizeF inches;
        QSizeF expected;
    } cases[] = {
        {"a4.pdf", false, {}, {8.2677, 11.6929}},
        {"wide.pdf", true, {11.5, 11}, {11.5, 11}},
        {"roll.pdf", true, {80 / 25.4, 4.25}, {80 / 25.4, 4.25}},
        {"after.pdf", false, {}, {8.2677, 11.6929}},
    };
    for (const Case& c : cases) {
        const QString file = tf.path(QString::fromLatin1(c.file));
        if (c.set) prnSetJobPage(PrnPageSize::printerPaper(c.inches));
        prnSetPdfFile(file);
        prnInit(nullptr, kPdfPrinterName, 0.25, 0.25, 1, kScaleInches);
        prnText(1, 1, QStringLiteral("Paper"));
        ASSERT_TRUE(prnEndDoc());
        prnEnd();
        const PdfText text = readPdfText(file);
        EXPECT_NEAR(text.pageSize.width() / 72, c.expected.width(), 0.02) << c.file;
        EXPECT_NEAR(text.pageSize.height() / 72, c.expected.height(), 0.02) << c.file;
        ASSERT_NE(text.find(QStringLiteral("Paper")), nullptr) << c.file;
    }
}

// The print preview window and its page set-up and print dialogs, used as a person does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "PrintFixture.h"
#include "common/Settings.h"
#include "grid/FrmSPPrint_PageSetup.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadPreviewView.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintDoc.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/cFpPreview.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// The application name given to SetAppName in the fixture, followed by "_PritSetUp". The spelling
// is part of the name: settings saved under any other would not be found when a preview opens.
const QString kStore = QStringLiteral("Zorim 판매관리_PritSetUp");

// Each test opens the real window through preview(), which returns once that window has closed.
// The clicks therefore have to be queued beforehand with answerNextModal, and dialogs opened from
// the window are queued the same way inside its handler. What was recorded there is checked after
// preview() returns.
struct PreviewTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    PreviewTest() {
        // The reset comes first because it also clears the application name; the other way round,
        // the run would start without one.
        resetPrintRun();
        fpPreviewInstance().SetAppName(QStringLiteral("Zorim 판매관리"));
    }
    ~PreviewTest() override {
        releaseFpPreviewInstance();
        resetPrintRun();
    }
    // Returns true when the grid was printed and false when the window was just closed. The four
    // 0.5 values are margins in inches, and the last argument, false, opens the window instead of
    // printing at once. A scaling of 0 means that fitting to the page is not offered.
    bool preview(SpreadGrid* g, const QString& key, int scaling = 1) {
        return fpPreviewInstance().SpreadPreview(g, key, QStringLiteral("거래처 리스트"),
                                                 QStringLiteral("우리상사"), QString(), 1, 0.5, 0.5, 0.5, 0.5,
                                                 true, scaling, QString(), false);
    }
    static QString pageLabel(FrmSPPrint_Preview* w) { return w->lblPages->text(); }
    // Counts the PDF files in the test's own folder. A PDF folder that was not made lists nothing,
    // so the count is 0.
    int pdfCount() const {
        return int(
            QDir(tf.path(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }
};

// A grid printing on the given number of pages: one row a page, by page breaks.
std::unique_ptr<SpreadGrid> pagesGrid(int pages) {
    auto g = printGrid(pages);
    // Row 1 opens page 1 without a break, so the breaks start at row 2: 5 pages need breaks on
    // rows 2 to 5, and 1 page needs none.
    for (int r = 2; r <= pages; ++r) g->setRowPageBreak(r, true);
    return g;
}

}  // namespace

TEST_F(PreviewTest, TwoPagesViewMovesByTwo) {
    // Zoom type 10 is the view of two pages side by side. It has to be stored before the preview
    // opens, since the window takes its first view from the store.
    saveSetting(QStringLiteral("FrmFive"), QStringLiteral("PrintZoomType"), QStringLiteral("10"), kStore);
    auto g = pagesGrid(5);
    QStringList seen;
    std::vector<std::pair<bool, bool>> buttons;  // next, previous enabled
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("스프레드 인쇄 미리보기"));
        EXPECT_EQ(w->view()->pagesShown(), 2);
        // Takes the label and the state of both buttons together, so that entry i of seen and
        // entry i of buttons describe the same moment.
        auto note = [&] {
            seen << pageLabel(w);
            buttons.push_back({w->btnNext->isEnabled(), w->btnPrevious->isEnabled()});
        };
        note();
        QTest::mouseClick(w->btnNext, Qt::LeftButton);
        note();
        QTest::mouseClick(w->btnNext, Qt::LeftButton);
        note();
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        note();
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        note();
        // The zoom switch shows one page close up, and Next moves by one again.
        QTest::mouseClick(w->btnZoom, Qt::LeftButton);
        EXPECT_EQ(w->view()->pagesShown(), 1);
        QTest::mouseClick(w->btnNext, Qt::LeftButton);
        note();
        QTest::mouseClick(w->btnClose, Qt::LeftButton);
    });
    // Closing the window without printing reports false, and no PDF may be left behind.
    EXPECT_FALSE(preview(g.get(), QStringLiteral("FrmFive")));
    EXPECT_EQ(seen, (QStringList{"Page 1 of 5", "Page 3 of 5", "Page 5 of 5", "Page 3 of 5", "Page 1 of 5",
                                 "Page 2 of 5"}));
    // The third pair belongs to page 5, which stands alone in the two-page view: Next is off there
    // although 5 is not a full pair. The last pair is page 2 in the one-page view, with pages on
    // both sides.
    const std::vector<std::pair<bool, bool>> want = {{true, false}, {true, true},  {false, true},
                                                     {true, true},  {true, false}, {true, true}};
    EXPECT_EQ(buttons, want);
    EXPECT_EQ(pdfCount(), 0);
}

// With a single page, both move buttons must be off from the start, as there is nowhere to go in
// either direction.
TEST_F(PreviewTest, OnePagePrintHasNoPageMoves) {
    auto g = pagesGrid(1);
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        EXPECT_EQ(pageLabel(w), QStringLiteral("Page 1 of 1"));
        EXPECT_FALSE(w->btnNext->isEnabled());
        EXPECT_FALSE(w->btnPrevious->isEnabled());
        // The default view shows the whole page height.
        EXPECT_EQ(w->view()->zoom().view, SpreadPreviewZoom::PageHeight);
        w->close();
    });
    EXPECT_FALSE(preview(g.get(), QStringLiteral("FrmOne")));
}

TEST_F(PreviewTest, PrintFromThePreviewClosesItAndReportsPrinted) {
    // The job goes to a PDF file when no printer is installed, and that file is what the checks
    // below read.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    auto g = printGrid(100);
    // The same text in all 100 rows makes column 1 one merged block that runs over every page
    // break.
    for (int r = 1; r <= 100; ++r) g->setText(1, r, QStringLiteral("GroupA"));
    g->setColMerge(1, SpreadMerge::Always);
    const int cols = g->maxCols();
    int pages = 0;
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        // Read while the window is open and kept outside the handler, to be compared with the page
        // count of the PDF afterwards.
        pages = w->printedPages();
        EXPECT_EQ(g->maxCols(), cols);  // no helper column in the caller's grid
        // Queued before the click on btnPrint below, because that click does not return until the
        // print dialog has closed.
        auto printAnswer = answerNextModal<FrmSPPrint_PrintDlg>([&](FrmSPPrint_PrintDlg* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Print"));
            EXPECT_TRUE(d->Option1[0]->isChecked());
            // Printing also closes the preview, which is why this handler has no close call of its
            // own.
            QTest::mouseClick(d->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    });
    EXPECT_TRUE(preview(g.get(), QStringLiteral("FrmMerge")));
    EXPECT_EQ(g->maxCols(), cols);
    EXPECT_EQ(g->colMerge(1), SpreadMerge::Always);
    ASSERT_EQ(pdfCount(), 1);
    const QString pdf = printRun().lastPdfFile;
    // With one page, the check for a repeated block below would prove nothing.
    ASSERT_GT(pages, 1);
    EXPECT_EQ(pdfPageCount(pdf), pages);
    // The merged block starts again, with its text, at the top of every page.
    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), pages);
    // A count of 0 would mean the block's text stayed on an earlier page; a higher count would
    // mean the rows were printed unmerged.
    for (const QString& t : texts) EXPECT_EQ(t.count(QStringLiteral("GroupA")), 1);
}

TEST_F(PreviewTest, PrintDialogOptionsApplyAndStoreAtOnce) {
    auto g = pagesGrid(2);
    QString footerOff, footerBack;
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        auto printAnswer = answerNextModal<FrmSPPrint_PrintDlg>([&](FrmSPPrint_PrintDlg* d) {
            // Fitting to the page is not offered by this caller.
            EXPECT_FALSE(d->Check1[7]->isChecked());
            EXPECT_FALSE(d->Check1[7]->isEnabled());
            QTest::mouseClick(d->Check1[2], Qt::LeftButton);  // grid lines off
            QTest::mouseClick(d->Check1[8], Qt::LeftButton);  // footer off
            footerOff = spreadPrintSettings(g.get()).footer;
            // A marker text that must disappear: ticking the footer again has to bring back
            // printRun().footer, not whatever the settings held last.
            spreadPrintSettings(g.get()).footer = QStringLiteral("/cedited");
            QTest::mouseClick(d->Check1[8], Qt::LeftButton);  // footer on: the one built for this run
            footerBack = spreadPrintSettings(g.get()).footer;
            // Page boxes: only for "Pages", and a letter turns the box into 1.
            EXPECT_FALSE(d->Text1[0]->isEnabled());
            QTest::mouseClick(d->Option1[3], Qt::LeftButton);
            EXPECT_TRUE(d->Text1[0]->isEnabled());
            d->Text1[1]->setFocus();
            // The "2" is accepted as a number, then the "x" makes the content invalid and the box
            // falls back to "1".
            QTest::keyClicks(d->Text1[1], QStringLiteral("2x"));
            EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("1"));
            QTest::mouseClick(d->Command3, Qt::LeftButton);  // 닫기: back to the preview
        });
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        // Closing the print dialog without printing leaves the preview open, so the test has to
        // close it itself.
        EXPECT_TRUE(w->isVisible());
        w->close();
    });
    // Scaling 0 is what makes check box 7 unticked and disabled in the dialog above.
    EXPECT_FALSE(preview(g.get(), QStringLiteral("FrmOpts"), 0));
    EXPECT_FALSE(spreadPrintSettings(g.get()).gridLines);
    EXPECT_EQ(getSetting(QStringLiteral("FrmOpts"), QStringLiteral("CheckBox_2"), QString(), kStore),
              QStringLiteral("0"));
    // The footer box was clicked twice and ends where it began, yet its value is stored, since
    // each click writes at once.
    EXPECT_EQ(getSetting(QStringLiteral("FrmOpts"), QStringLiteral("CheckBox_8"), QString(), kStore),
              QStringLiteral("1"));
    EXPECT_EQ(footerOff, QString());
    EXPECT_EQ(footerBack, printRun().footer);
    EXPECT_TRUE(footerBack.contains(QStringLiteral("출력일:")));
    // Options loaded while the dialog opened were not stored.
    EXPECT_EQ(
        getSetting(QStringLiteral("FrmOpts"), QStringLiteral("CheckBox_0"), QStringLiteral("<none>"), kStore),
        QStringLiteral("<none>"));
}

TEST_F(PreviewTest, PageSetUpStoresMarginsOrientationAndZoom) {
    auto g = printGrid(60);
    int pagesBefore = 0, pagesAfter = 0;
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        pagesBefore = w->printedPages();
        auto setupAnswer = answerNextModal<FrmSPPrint_PageSetup>([&](FrmSPPrint_PageSetup* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Setup"));
            EXPECT_EQ(d->pagemargin[0]->text(), QStringLiteral("0.50"));
            EXPECT_TRUE(d->pagemargin[0]->isEnabled());
            EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Page Height"));
            // Three digits fill a box, as the point is already in place: "030" gives 0.30. The
            // order is left, right, top, bottom.
            const char* typed[4] = {"050", "050", "030", "020"};
            for (int i = 0; i < 4; ++i) {
                d->pagemargin[i]->setFocus();
                // The old value is selected so that the typed digits replace it from the first
                // position on.
                d->pagemargin[i]->selectAll();
                QTest::keyClicks(d->pagemargin[i], QString::fromLatin1(typed[i]));
            }
            QTest::mouseClick(d->porientation[1], Qt::LeftButton);
            // The list index is itself the stored zoom type: 9 is stored as "9" and shows the
            // whole page.
            d->Combo1->setCurrentIndex(9);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnSetup, Qt::LeftButton);
        // Read straight after OK, with the window still open, so the preview must already have
        // laid out the pages anew.
        pagesAfter = w->printedPages();
        EXPECT_EQ(w->view()->zoom().view, SpreadPreviewZoom::WholePage);
        w->close();
    });
    preview(g.get(), QStringLiteral("FrmSetup"));
    const auto stored = [](const char* name) {
        return getSetting(QStringLiteral("FrmSetup"), QString::fromLatin1(name), QString(), kStore);
    };
    EXPECT_EQ(stored("PrintMarginLeft"), QStringLiteral("0.5"));
    EXPECT_EQ(stored("PrintMarginRight"), QStringLiteral("0.5"));
    EXPECT_EQ(stored("PrintMarginTop"), QStringLiteral("0.3"));
    EXPECT_EQ(stored("PrintMarginBottom"), QStringLiteral("0.2"));
    EXPECT_EQ(stored("PrintOrientation"), QStringLiteral("2"));
    EXPECT_EQ(stored("PrintZoomType"), QStringLiteral("9"));
    const SpreadPrintSettings& s = spreadPrintSettings(g.get());
    // Settings hold margins in twips, 1440 to the inch: 0.5 gives 720, 0.3 gives 432 and 0.2 gives
    // 288.
    EXPECT_EQ(s.marginLeft, 720);
    EXPECT_EQ(s.marginRight, 720);
    EXPECT_EQ(s.marginTop, 432);
    EXPECT_EQ(s.marginBottom, 288);
    EXPECT_EQ(s.orientation, 2);
    EXPECT_GT(pagesAfter, pagesBefore);  // landscape pages hold fewer rows

    // The next print of the key starts from what was stored.
    auto previewAgain = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        EXPECT_EQ(w->view()->zoom().view, SpreadPreviewZoom::WholePage);
        w->close();
    });
    preview(g.get(), QStringLiteral("FrmSetup"));
    // The caller again passes 0.5, which would be 720; 432 shows that the stored 0.3 wins.
    EXPECT_EQ(spreadPrintSettings(g.get()).marginTop, 432);
}

TEST_F(PreviewTest, MarginBoxReadsBlanksAsZeros) {
    auto g = printGrid(3);
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        auto setupAnswer = answerNextModal<FrmSPPrint_PageSetup>([&](FrmSPPrint_PageSetup* d) {
            QLineEdit* box = d->pagemargin[2];
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            // Position 0 is the whole digit, 1 the point, 2 and 3 the decimals. Typing 5 at 3
            // leaves the places before it blank, and they are read as zeros once the focus moves
            // on: 0.05.
            box->setCursorPosition(3);
            QTest::keyClick(box, '5');
            d->pagemargin[3]->setFocus();  // leaving the box
            EXPECT_EQ(box->text(), QStringLiteral("0.05"));
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnSetup, Qt::LeftButton);
        // Cancel stores nothing.
        auto cancelAnswer = answerNextModal<FrmSPPrint_PageSetup>([&](FrmSPPrint_PageSetup* d) {
            // This edit must be lost. The left margin checked below is still the 0.5 stored by the
            // first dialog's OK.
            d->pagemargin[0]->setText(QStringLiteral("2.00"));
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnSetup, Qt::LeftButton);
        w->close();
    });
    preview(g.get(), QStringLiteral("FrmMask"));
    EXPECT_EQ(getSetting(QStringLiteral("FrmMask"), QStringLiteral("PrintMarginTop"), QString(), kStore),
              QStringLiteral("0.05"));
    EXPECT_EQ(getSetting(QStringLiteral("FrmMask"), QStringLiteral("PrintMarginLeft"), QString(), kStore),
              QStringLiteral("0.5"));
    // 0.05 inch times 1440 is 72 twips.
    EXPECT_EQ(spreadPrintSettings(g.get()).marginTop, 72);
}

TEST_F(PreviewTest, FitToPageLocksMarginsAndOrientation) {
    // Check box 7 is fitting to the page. It takes effect here because preview() offers scaling by
    // default.
    saveSetting(QStringLiteral("FrmFitSetup"), QStringLiteral("CheckBox_7"), QStringLiteral("1"), kStore);
    auto g = printGrid(3);
    auto previewAnswer = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* w) {
        auto setupAnswer = answerNextModal<FrmSPPrint_PageSetup>([&](FrmSPPrint_PageSetup* d) {
            // All four margin boxes and both orientation buttons are locked while fitting is on.
            for (auto* m : d->pagemargin) EXPECT_FALSE(m->isEnabled());
            EXPECT_FALSE(d->porientation[0]->isEnabled());
            EXPECT_FALSE(d->porientation[1]->isEnabled());
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnSetup, Qt::LeftButton);
        w->close();
    });
    preview(g.get(), QStringLiteral("FrmFitSetup"));
}

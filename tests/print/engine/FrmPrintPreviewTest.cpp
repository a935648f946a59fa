// The page preview window: page 1 of a document on its paper, print or close, scrolling by keys,
// wheel and scroll bar, and the page sent as a JPEG picture to the e-mail window.
#include <gtest/gtest.h>

#include <QFileDevice>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include "controls/windows/WindowRegistry.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// The print job and the window registry outlive a test, so the destructor clears both. A test's
// local windows are already gone by then, and an opener left registered would still refer to that
// test's variables and would make the mail button appear in later tests.
struct PreviewTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    ~PreviewTest() override {
        prnEnd();
        windowRegistry().unregister(kMailLoginWindow);
    }
    // A document of two pages: a red line and a text on page 1, a blue line on page 2.
    static void drawTwoPages(FrmPrintPreview& w) {
        // The preview's paper is the output of the job, and with zero margins a place in inches is
        // simply 96 times that in pixels on the paper.
        prnInit(w.picPaper(), QString(), 0, 0, 1, kScaleInches);
        // Colour numbers hold red in the lowest byte: 255 is pure red, and 16711680 = 255 * 65536
        // is pure blue.
        printLineAbs(1, 1, 7, 1, 4, 255);
        printTextAbs(1, 1.5, QStringLiteral("첫 페이지"), 0, 20, true);
        prnNewPage();
        printLineAbs(1, 2, 7, 2, 4, 16711680);
        prnPicture(QImage(4, 4, QImage::Format_RGB32), 1, 1, 3, 3);
    }
    // Needs one pixel of exactly this colour, so a blended edge does not count. That suits the
    // paper and its picture on screen, but not a JPEG, which changes colours slightly.
    static bool hasColour(const QImage& img, QColor c) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == c) return true;
        return false;
    }
    // 15 twips make a pixel at 96 dots an inch. The result is negative once the paper has moved
    // up.
    static int paperTopTwips(FrmPrintPreview& w) { return w.paperView->y() * 15; }
    // Shows the window in its normal state with a board of the given height (pixels).
    static void showWithBoard(FrmPrintPreview& w, int boardHeight) {
        // The window opens maximized, and its height could not be chosen in that state.
        w.setWindowState(Qt::WindowNoState);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Besides the board there are 33 pixels down to the list panel and 3 pixels above and
        // below the board: a board of 550 needs a window 589 high.
        w.resize(900, boardHeight + 33 + 6);
        // The new size may arrive only after some events, so this waits for it instead of checking
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(w.picBoard->height(), boardHeight, 5000);
    }
    // A wheel turn over the window (a synthesized wheel event does not travel up from a child).
    void wheel(FrmPrintPreview& w, int delta) {
        // Only the vertical angle is set: 120 is one notch up, -120 one notch down.
        QWheelEvent e(QPointF(10, 100), w.mapToGlobal(QPointF(10, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    }
};
}  // namespace

// Both pages are drawn, and blue, used only on page 2, must not reach the paper.
TEST_F(PreviewTest, PaperShowsPageOneOfTheDocumentOnly) {
    FrmPrintPreview w;
    EXPECT_FALSE(w.PrnOK());
    drawTwoPages(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("인쇄 미리보기"));
    EXPECT_TRUE(hasColour(w.picPaper()->image(), QColor(255, 0, 0)));
    EXPECT_FALSE(hasColour(w.picPaper()->image(), QColor(0, 0, 255)));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.isMaximized());
    // The checks above read the stored picture; this one reads what the widget paints.
    const QImage shown = w.paperView->grab().toImage();
    EXPECT_TRUE(hasColour(shown, QColor(255, 0, 0)));
    EXPECT_FALSE(w.btnSendMail->isVisible());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("- 미리보기는 실제출력위치와 다를 수 있습니다."));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("- 미리보기는 여백이 적용되지 않습니다."));
}

// The keys go to the button with the opposite meaning, F7 to close and Escape to print, so a pass
// shows that the key decides and not the focused button.
TEST_F(PreviewTest, F7PrintsAndEscapeOrCloseDoNot) {
    struct Case {
        std::function<void(FrmPrintPreview&)> act;
        bool prints;
    } cases[] = {
        {[](FrmPrintPreview& w) { QTest::keyClick(w.btnClose, Qt::Key_F7); }, true},
        {[](FrmPrintPreview& w) { QTest::mouseClick(w.btnPrint, Qt::LeftButton); }, true},
        {[](FrmPrintPreview& w) { QTest::keyClick(w.btnPrint, Qt::Key_Escape); }, false},
        {[](FrmPrintPreview& w) { QTest::mouseClick(w.btnClose, Qt::LeftButton); }, false},
        {[](FrmPrintPreview& w) { w.close(); }, false},
    };
    for (const Case& c : cases) {
        // Each case takes a new window, as a print answer from an earlier case would otherwise
        // remain. The answer is read after the window has closed.
        FrmPrintPreview w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        c.act(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.PrnOK(), c.prints);
    }
}

TEST_F(PreviewTest, ButtonsStandAtTheRightOfTheStripAndThePaperInTheMiddleOfTheBoard) {
    FrmPrintPreview w;
    showWithBoard(w, 500);
    EXPECT_EQ(w.pnlTop->height(), 32);
    // QRect::right() is x + width - 1, hence the + 1 to get the outer edge. The buttons are
    // chained from the right with gaps of 2 pixels.
    EXPECT_EQ(w.btnClose->geometry().right() + 1, w.width() - 2);
    EXPECT_EQ(w.btnPrint->geometry().right() + 1, w.btnClose->x() - 2);
    EXPECT_EQ(w.btnSendMail->geometry().right() + 1, w.btnPrint->x() - 2);
    EXPECT_EQ(w.btnPrint->size(), QSize(75, 25));
    EXPECT_EQ(w.pnlList->y(), 33);
    EXPECT_EQ(w.picBoard->pos(), QPoint(3, 3));
    // 8.25 by 12 inches at 96 pixels an inch.
    EXPECT_EQ(w.paperView->size(), QSize(792, 1152));
    EXPECT_EQ(w.paperView->x(), (w.picBoard->width() - 792) / 2);
    EXPECT_EQ(w.VScroll1->x(), 3 + w.picBoard->width());
    EXPECT_EQ(w.VScroll1->height(), w.picBoard->height());
}

TEST_F(PreviewTest, ScrollingMovesThePaperByStepsOfAThousandTwips) {
    FrmPrintPreview w;
    showWithBoard(w, 550);  // 8250 twips: (17280 - 8250) / 1000 rounds to 9 steps
    EXPECT_EQ(w.scrollSteps(), 9);
    // The keys go to a button, where arrow keys would normally move the focus; the window has to
    // take them first.
    for (int i = 0; i < 9; ++i) QTest::keyClick(w.btnPrint, Qt::Key_Down);
    EXPECT_EQ(w.VScroll1->value(), 9);
    // The paper's position is checked only at multiples of three steps. One step of 1000 twips is
    // 66.67 pixels and cannot be read back exactly, but 9000 twips are 600 pixels and 3000 are
    // 200.
    EXPECT_EQ(paperTopTwips(w), -9000);
    QTest::keyClick(w.btnPrint, Qt::Key_Down);  // the last step stays
    EXPECT_EQ(w.VScroll1->value(), 9);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(paperTopTwips(w), 0);
    QTest::keyClick(&w, Qt::Key_Up);  // the first step stays
    EXPECT_EQ(w.VScroll1->value(), 0);
    QTest::keyClick(&w, Qt::Key_End);
    EXPECT_EQ(w.VScroll1->value(), 9);
    // With nine steps, a page key goes from one end to the other at once.
    QTest::keyClick(&w, Qt::Key_PageUp);
    EXPECT_EQ(w.VScroll1->value(), 0);
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(w.VScroll1->value(), 9);
    QTest::keyClick(&w, Qt::Key_Up, Qt::ShiftModifier);  // any shift state
    EXPECT_EQ(w.VScroll1->value(), 8);
    w.VScroll1->setValue(3);  // the scroll bar itself
    EXPECT_EQ(paperTopTwips(w), -3000);
    wheel(w, -120);
    EXPECT_EQ(w.VScroll1->value(), 4);
    wheel(w, 120);
    wheel(w, 120);
    EXPECT_EQ(w.VScroll1->value(), 2);
    // A turn of zero must move neither up nor down.
    w.MouseWheel(0, 0, 0, 0);
    EXPECT_EQ(w.VScroll1->value(), 2);
}

// 1200 pixels are 18000 twips, more than the paper's 17280. The difference of -720 must give 0
// steps, not a negative range.
TEST_F(PreviewTest, BoardTallerThanThePaperDoesNotScroll) {
    FrmPrintPreview w;
    showWithBoard(w, 1200);
    EXPECT_EQ(w.scrollSteps(), 0);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_End);
    wheel(w, -120);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(paperTopTwips(w), 0);
}

// The details for the mail are given, but no opener is registered for the login window, and that
// alone must keep the button hidden.
TEST_F(PreviewTest, MailIsNotOfferedUntilTheEmailWindowsExist) {
    FrmPrintPreview w;
    w.SyncSendMailView(QStringLiteral("보내는이"), QStringLiteral("a@b.kr"), QStringLiteral("받는이"),
                       QStringLiteral("c@d.kr"), QStringLiteral("거래명세표"), true);
    // A child of a window not yet shown is never visible, so the check means something only after
    // this.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.btnSendMail->isVisible());
}

TEST_F(PreviewTest, MailSendsPageOneAsAJpegInAPrivateFolder) {
    QVariantList handed;
    // Stands in for the login window and records its arguments. It is registered before the
    // preview is made and given its mail details.
    windowRegistry().registerOpener(kMailLoginWindow, [&](const QVariantList& args) {
        handed = args;
        return QVariant();
    });
    FrmPrintPreview w;
    drawTwoPages(w);
    w.SyncSendMailView(QStringLiteral("보내는이"), QStringLiteral("a@b.kr"), QStringLiteral("받는이"),
                       QStringLiteral("c@d.kr"), QStringLiteral("거래명세표"), true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.btnSendMail->isVisible());
    QTest::mouseClick(w.btnSendMail, Qt::LeftButton);
    // Stops the test here when the count differs, since the elements are read by index below. The
    // picture's path comes first, then the five texts in the order they were given.
    ASSERT_EQ(handed.size(), 6);
    const QString path = handed[0].toString();
    EXPECT_EQ(path, w.mailPicture());
    EXPECT_EQ(handed.mid(1), (QVariantList{"보내는이", "a@b.kr", "받는이", "c@d.kr", "거래명세표"}));
    const QFileInfo file(path);
    EXPECT_EQ(file.fileName(), QStringLiteral("prtimg.jpg"));
    EXPECT_TRUE(
        file.absolutePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::TempLocation)));
    // The picture must lie in a folder of its own below the temporary folder, not directly in it.
    EXPECT_NE(file.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QImageReader(path).format(), QByteArray("jpeg"));
    const QImage sent(path);
    EXPECT_EQ(sent.size(), QSize(792, 1152));
    // the red line of page 1 at 1 inch down; no blue line of page 2 at 2 inches
    auto reddest = [&](int y0) {
        // JPEG blurs colours, so this takes the largest surplus of red over green in seven rows
        // around y0. White gives about 0 and pure red about 255.
        int best = 0;
        for (int y = y0 - 3; y <= y0 + 3; ++y)
            best = std::max(best, sent.pixelColor(400, y).red() - sent.pixelColor(400, y).green());
        return best;
    };
    EXPECT_GT(reddest(96), 120);
    // 2 inches are row 192, checked with three rows on either side. A blue line would bring red
    // close to 0, while white paper keeps it near 255.
    for (int y = 189; y <= 195; ++y) EXPECT_GT(sent.pixelColor(400, y).red(), 200) << y;
    // Sending neither closes the preview nor counts as printing.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.PrnOK());
    // F7 with the mail button focused prints: the window sees the key first
    w.btnSendMail->setFocus();
    QTest::keyClick(w.btnSendMail, Qt::Key_F7);
    EXPECT_TRUE(w.PrnOK());
}

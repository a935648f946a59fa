// Saves a picture of the page preview showing page 1 of a document to the file named by
// ZORIM_SCREENSHOT_PREVIEW (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "SampleJob.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

TEST(PreviewScreenshot, PageOneOfADocument) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_PREVIEW");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_PREVIEW not set";
    TestFolder tf;
    RecordingPresenter rp;
    installKoreanFontSubstitutes();
    FrmPrintPreview w;
    prnInit(w.picPaper(), QString(), SampleJob::kLeft, SampleJob::kTop, 1, kScaleInches);
    SampleJob job;
    job.draw();
    prnNewPage();
    printTextAbs(1, 1, QStringLiteral("2쪽: 미리보기에 나오지 않음"), 0, 30);
    // Xvfb has no window manager to maximise the window: it gets the screen's size
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    const QRect frame = w.frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    ASSERT_TRUE(shot.save(file, "PNG"));
    prnEnd();
}

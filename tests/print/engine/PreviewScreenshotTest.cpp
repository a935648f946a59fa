// Saves a picture of the page preview showing page 1 of a document to the file named by
// ZORIM_SCREENSHOT_PREVIEW (run under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "SampleJob.h"
#include "print/engine/forms/FormDealListA4Half.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Shows the preview as large as the screen (Xvfb has no window manager to maximise it) and saves
// a picture of it.
void saveScreenshot(FrmPrintPreview& w, const QString& file) {
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    const QRect frame = w.frameGeometry();
    ASSERT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(file, "PNG"));
}
}  // namespace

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
    saveScreenshot(w, file);
    prnEnd();
}

// The same with the blank half-page statement (ZORIM_SCREENSHOT_PREVIEW_FORM).
TEST(PreviewScreenshot, HalfPageStatementForm) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT_PREVIEW_FORM");
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_PREVIEW_FORM not set";
    TestFolder tf;
    RecordingPresenter rp;
    installKoreanFontSubstitutes();
    FrmPrintPreview w;
    prnInit(w.picPaper(), QString(), 0, 0, 1, kScaleInches);
    printFormDealListA4Half(0, 0, false, 0);
    saveScreenshot(w, file);
    prnEnd();
}

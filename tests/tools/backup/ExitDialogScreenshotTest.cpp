// A picture of the exit prompt, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh backup runs it under Xvfb); skipped without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "tools/backup/frmMsgBackUp.h"

TEST(ExitDialogScreenshot, TheDialog) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    frmMsgBackUp dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QDir(folder).filePath(QStringLiteral("tool-msgbackup.png")), "PNG"));
}

// A picture of the clear-all window at its design size, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh clearing runs it under Xvfb); skipped without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include "support/TempDir.h"
#include "tools/clearing/FrmTool_ClearAll.h"

TEST(ClearAllScreenshot, TheWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    TestFolder temp;
    FrmTool_ClearAll form;
    form.chkDelItem[2]->setChecked(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(QDir(folder).filePath(QStringLiteral("tool-clearall.png")), "PNG"));
}

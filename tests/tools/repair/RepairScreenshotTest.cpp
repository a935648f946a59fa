// A picture of the check-and-repair window after a run, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh repair runs it under Xvfb); skipped without it.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "tools/repair/FrmTool_Repair.h"
#include "tools/repair/RepairFixture.h"

using RepairScreenshot = RepairFixture;

TEST_F(RepairScreenshot, TheWindowAfterARun) {
    const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    customer(QStringLiteral("C00001"), 2, 0, 1000, 0, 0);
    product(QStringLiteral("P00001"));
    stockRow(QStringLiteral("P00001"), 1, 1, 3);
    FrmTool_Repair form;
    form.openLogFile = [](const QString&) {};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.btnRepair, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(QDir(shots).filePath(QStringLiteral("tool-repair.png")), "PNG"));
}

// A picture of the old-slip clearing window after a run, saved into the folder named by
// ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh clearing runs it under Xvfb); skipped without it.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ClearPartFixture.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "tools/clearing/FrmTool_ClearPart.h"
#include "tools/repair/RepairRun.h"

using ClearPartScreenshot = ClearPartFixture;

TEST_F(ClearPartScreenshot, TheWindowAfterARun) {
    const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    books();
    repair::storeLastRepairAllDate(QDate::currentDate());
    FrmTool_ClearPart form;
    form.setConnectedPcCounter([](QString&) { return 1; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.htPwd->txtBox()->setText(kAdminPassword);
    form.hdDate->setText(QStringLiteral("2024-03-15"));
    for (int i = 0; i < form.List1->count(); ++i) form.List1->item(i)->setSelected(true);
    rec.answer(MsgYes);
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(form.grab().save(QDir(shots).filePath(QStringLiteral("tool-clearpart.png")), "PNG"));
}

// A picture of the SMS target window with a list and ticked rows, saved into the folder named
// by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh messaging runs it under Xvfb); skipped
// without it.
#include <QPixmap>

#include "SmsWindowFixture.h"

namespace {
struct SmsScreenshot : SmsWindowTest {};

TEST_F(SmsScreenshot, TheTargetWindow) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    w->chkPhoneType[1]->setChecked(true);
    query();
    clickCell(FrmTool_SMS::Tick, 1);
    clickCell(FrmTool_SMS::Tick, 3);
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("sms-targets.png")), "PNG"));
}
}  // namespace

// A picture of the network set-up window of a client with its settings unfolded, saved into the
// folder named by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh mail runs it under Xvfb);
// skipped without it.
#include "NTSetupFixture.h"

namespace {
struct NTSetupScreenshot : NTSetupTest {};

TEST_F(NTSetupScreenshot, TheClientSettings) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    open();
    chooseClient();
    type(w->txtInput[0], QStringLiteral("\\\\SERVER\\OrvaloII"));
    type(w->txtInput[1], QStringLiteral("H:"));
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("network-setup.png")), "PNG"));
}
}  // namespace

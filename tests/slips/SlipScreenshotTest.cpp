// Pictures of both sides of the slip window with a customer's month listed, saved into the
// folder named by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh slips runs it under Xvfb);
// skipped without it.
#include <QScreen>

#include "SlipWindowFixture.h"
#include "shell/Fonts.h"

namespace {
struct SlipScreenshot : SlipWindowTest {};

TEST_F(SlipScreenshot, BothSides) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const std::tuple<int, const char*, const char*, const char*> sides[] = {
        {1, "S00001", "한빛상사", "slip-sale.png"}, {0, "B00001", "대한물산", "slip-buy.png"}};
    for (const auto& [side, code, name, file] : sides) {
        open(side, QStringLiteral("2024-03"), QString::fromLatin1(code), QString::fromUtf8(name));
        w->resize(1180, 620);
        w->move(0, 0);
        w->repaint();
        QApplication::processEvents();
        const QPixmap shot = w->grab();
        ASSERT_TRUE(shot.save(QDir(folder).filePath(QString::fromLatin1(file)), "PNG"));
    }
}
}  // namespace

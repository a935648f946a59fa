// The logo the build puts beside the program, and each entry of "바탕화면 설정" changing what
// the main window's background shows with it, as on a new installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QSet>
#include <QTest>

#include "AdminDay.h"
#include "common/widgets/MainBackground.h"
#include "shell/FrmMain.h"
#include "support/RecordingPresenter.h"

namespace {
int colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y));
    return int(seen.size());
}
}  // namespace

TEST(DefaultLogo, TheBuiltLogoIsAPictureOnTheDefaultBackground) {
    const QImage logo(QStringLiteral(ZORIM_DEFAULT_LOGO));
    ASSERT_FALSE(logo.isNull()) << "no logo beside the program: " << ZORIM_DEFAULT_LOGO;
    EXPECT_GE(logo.width(), 100);
    EXPECT_GE(logo.height(), 40);
    EXPECT_GT(colours(logo), 10) << "a mark, not a plain fill";
    // the corners are the default background colour, so that a centred logo has no frame
    const QColor corner = logo.pixelColor(1, 1);
    EXPECT_LE(
        std::abs(corner.red() - 0xF1) + std::abs(corner.green() - 0xF1) + std::abs(corner.blue() - 0xF1), 6);
}

TEST(DefaultLogo, EveryBackgroundEntryChangesWhatTheMainWindowShows) {
    TestFolder folder;
    RecordingPresenter presenter;
    openAdminBooks(folder);
    ASSERT_TRUE(QDir().mkpath(folder.path("Image")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORIM_DEFAULT_LOGO), folder.path("Image/mainbg.jpg")));
    MainBackground& bg = mainBackground();
    const auto chooser = bg.chooseColor;
    bg.chooseColor = [](QWidget*, const QString&, int) { return 255; };  // red
    {
        FrmMain m;
        m.resize(1000, 700);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        auto shown = [&] { return m.mdiArea()->viewport()->grab().toImage(); };
        const QImage tiled = shown();
        EXPECT_GT(colours(tiled), 10) << "a new installation shows the logo";
        struct Step {
            const char* entry;
            const char* name;
        } steps[] = {{"mnuTool_bgsetup(1)", "Logo 가운데 배치"}, {"mnuTool_bgsetup(0)", "Logo 타일형 배치"},
                     {"mnuTool_bgsetup(1)", "Logo 가운데 배치"}, {"mnuTool_bgsetup(7)", "바탕 배경색 변경"},
                     {"mnuTool_bgsetup(8)", "기본 배경색 설정"}, {"mnuTool_bgsetup(4)", "로고(Logo) 없애기"},
                     {"mnuTool_bgsetup(5)", "Logo 기본설정"}};
        QImage before = tiled;
        QList<QImage> seen;
        for (const Step& s : steps) {
            m.runCommand(QString::fromLatin1(s.entry));
            const QImage now = shown();
            EXPECT_NE(now, before) << s.name << " changed nothing";
            seen << now;
            before = now;
        }
        EXPECT_EQ(seen[1], tiled) << "tiled again";
        EXPECT_EQ(seen[4], seen[2]) << "the default colour again";
        EXPECT_EQ(colours(seen[5]), 1) << "no logo: the colour alone";
        EXPECT_EQ(seen[6], seen[2]) << "the default logo again, centred";
        EXPECT_EQ(presenter.texts(), QStringList{});
        // pictures to look at (ZORIM_SCREENSHOT_DIR)
        if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty()) {
            tiled.save(QDir(shots).filePath(QStringLiteral("background-tiled.png")), "PNG");
            seen[2].save(QDir(shots).filePath(QStringLiteral("background-centred.png")), "PNG");
        }
    }
    bg.chooseColor = chooser;
    mainDb().close();
}

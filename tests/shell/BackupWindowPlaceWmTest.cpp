// Two windows of the backup program at once (a restore started while the backup's window is
// still open), each a process of its own started as the business program starts it, under a real
// X server with a window manager: the second does not open over the first, both stand wholly on
// the screen, and a killed program's place is taken by the next start.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

#include "AdminDayWm.h"
#include "support/WindowManager.h"
#include "support/XWindows.h"
#include "tools/backupjobs/BackupFixture.h"

namespace {

struct BackupWindowPlaceWmTest : BackupFixture {
    std::vector<std::unique_ptr<QProcess>> programs;
    static constexpr int kWait = 60000;

    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        BackupFixture::SetUp();
        // the user's run folder of the programs started here, the test's own
        QDir().mkpath(runFolder());
        QFile::setPermissions(runFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        for (auto& p : programs) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(kWait);
        }
    }
    QString runFolder() const { return folder.path(QStringLiteral("run")); }

    // Starts the program with the job words and waits until its window is mapped: its frame.
    std::optional<QRect> start(const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORIM_SETTINGS_FOLDER"), folder.path(QStringLiteral("settings")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runFolder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(ZORIM_BACKUP_PROGRAM), args);
        if (!p->waitForStarted(kWait)) return std::nullopt;
        const qint64 pid = p->processId();
        programs.push_back(std::move(p));
        std::optional<QRect> frame;
        (void)QTest::qWaitFor([&] { return (frame = xFrameOfProcess(pid)).has_value(); }, kWait);
        return frame;
    }
};

TEST_F(BackupWindowPlaceWmTest, ASecondWindowOpensBesideTheFirstAndAKilledOnesPlaceIsFreed) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::optional<QRect> backup = start({});
    ASSERT_TRUE(backup) << "the backup's window is never mapped";
    const std::optional<QRect> restore = start({QStringLiteral("UNZIP")});
    ASSERT_TRUE(restore) << "the restore's window is never mapped";
    EXPECT_NE(backup->topLeft(), restore->topLeft()) << placeText(*backup) << " and " << placeText(*restore);
    for (const QRect& r : {*backup, *restore})
        EXPECT_TRUE(screen.contains(r)) << placeText(r) << " on " << placeText(screen);

    // the first program killed: the next start takes its place, not the restore's
    programs.front()->kill();
    ASSERT_TRUE(programs.front()->waitForFinished(kWait));
    const std::optional<QRect> again = start({});
    ASSERT_TRUE(again) << "the third window is never mapped";
    EXPECT_EQ(again->topLeft(), backup->topLeft()) << placeText(*again) << " and " << placeText(*backup);
    EXPECT_NE(again->topLeft(), restore->topLeft()) << placeText(*again) << " and " << placeText(*restore);
}

}  // namespace

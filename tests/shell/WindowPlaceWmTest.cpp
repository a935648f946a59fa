// Where the first start's office window and the login window open, under a real X server with a
// window manager: there the main window is maximised by the window manager after it is shown,
// frames are drawn around the windows, and a window without a place of its own is put wherever
// the window manager finds room.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <optional>

#include "AdminDayWm.h"
#include "master/offices/FrmOffice_save.h"
#include "platform/SecretStore.h"
#include "shell/FrmLogin.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/WindowManager.h"

namespace {

// The whole screen as a picture, where ZORIM_SCREENSHOT_DIR names a folder.
void shootScreen(const char* file) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(QDir(dir).filePath(QString::fromLatin1(file)), "PNG")) << file;
}

// The window's inner area stands on the X server where Qt shows it (xwininfo asks the server).
bool placedOnTheServer(QWidget* w) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    if (!info.waitForFinished(10000)) return false;
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    auto number = [&out](const char* label) {
        const qsizetype at = out.indexOf(QLatin1String(label));
        return at < 0 ? -1
                      : out.mid(at + qsizetype(qstrlen(label)))
                            .section(QLatin1Char('\n'), 0, 0)
                            .trimmed()
                            .toInt();
    };
    return QPoint(number("Absolute upper-left X:"), number("Absolute upper-left Y:")) ==
           w->geometry().topLeft();
}

// The distance of a window's frame centre from the centre of a rectangle on the screen.
QPoint offCentre(const QWidget* w, const QRect& over) { return w->frameGeometry().center() - over.center(); }

using PlacementWmTest = AdminDayWmTest<>;

// A new database: the main window opens maximised and the office window over it, centred in the
// main window's area as it is once maximised; once the user has moved it, it stays where it is.
TEST_F(PlacementWmTest, TheFirstStartsOfficeWindowOpensCentredInTheMaximisedMainWindow) {
    mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
    FrmMain m;
    QRect area, dialog;
    QPoint off;
    auto office = answerNextModal<FrmOffice_save>([&](FrmOffice_save* d) {
        // the main window maximised and the office window where it stays
        const QRect screen = m.screen()->availableGeometry();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized() && m.width() >= screen.width() - 8; }, 5000))
            << placeText(m.frameGeometry());
        QMdiArea* mdi = m.mdiArea();
        auto areaOnScreen = [&] { return QRect(mdi->mapToGlobal(QPoint(0, 0)), mdi->size()); };
        (void)QTest::qWaitFor([&] { return offCentre(d, areaOnScreen()).manhattanLength() <= 1; }, 5000);
        area = areaOnScreen();
        dialog = d->frameGeometry();
        off = offCentre(d, area);
        shootScreen("first-start-office.png");
        // centred again as the main window is made normal and maximised again while it is open
        const QSize maximised = mdi->size();
        m.showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->size() != maximised; }, 5000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return offCentre(d, areaOnScreen()).manhattanLength() <= 1; }, 5000))
            << "made normal: " << placeText(d->frameGeometry()) << " over " << placeText(areaOnScreen());
        m.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->size() == maximised; }, 5000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return offCentre(d, areaOnScreen()).manhattanLength() <= 1; }, 5000))
            << "maximised again: " << placeText(d->frameGeometry()) << " over " << placeText(areaOnScreen());
        // moved away by the user, it stays where it was put when the main window changes size
        // the window system stands where the program put the window: nothing of the centring is
        // still to come when the user moves it
        ASSERT_TRUE(QTest::qWaitFor([&] { return placedOnTheServer(d); }, 10000)) << placeText(d->geometry());
        const QPoint moved = d->pos() + QPoint(-200, 60);
        d->move(moved);
        // the window manager moved it
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->pos() == moved && placedOnTheServer(d); }, 10000));
        m.showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->size() != maximised; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(d->pos(), moved);
        d->close();
    });
    m.startUp();
    office.wait();
    EXPECT_LE(std::abs(off.x()), 1) << placeText(dialog) << " over the area " << placeText(area);
    EXPECT_LE(std::abs(off.y()), 1) << placeText(dialog) << " over the area " << placeText(area);
}

// The login window opens centred on the screen also when another program's window (the backup
// program's, here a window of its size standing where it stands) is in the middle of it.
TEST_F(PlacementWmTest, TheLoginWindowOpensCentredBesideAnotherWindow) {
    MemorySecretStore secrets;
    setSecretStore(&secrets);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget backup;
    backup.setWindowTitle(QStringLiteral("백업 프로그램"));
    backup.resize(520, 360);
    backup.move(screen.center() - QPoint(260, 180));
    backup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backup));
    FrmLogin login(mainDb());
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    // centred as the assertions below measure it: within a pixel along each axis
    (void)QTest::qWaitFor(
        [&] {
            const QPoint off = offCentre(&login, screen);
            return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
        },
        5000);
    shootScreen("login-beside-backup.png");
    const QPoint off = offCentre(&login, screen);
    EXPECT_LE(std::abs(off.x()), 1) << placeText(login.frameGeometry()) << " on " << placeText(screen);
    EXPECT_LE(std::abs(off.y()), 1) << placeText(login.frameGeometry()) << " on " << placeText(screen);
    login.close();
    setSecretStore(nullptr);
}

// The login window of the very first start opens centred also when the window manager maps it
// late: held still while the login window shows, and let go once the program has placed it.
TEST_F(PlacementWmTest, TheLoginWindowOpensCentredWhenTheWindowManagerIsLate) {
    MemorySecretStore secrets;
    setSecretStore(&secrets);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FrmLogin login(mainDb());
    std::optional<WindowManagerPause> held;
    held.emplace();
    ASSERT_TRUE(held->paused());
    login.show();
    // what the show queued, and what that queued in turn, before the window manager goes on
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    held.reset();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.frameGeometry() != login.geometry(); }, 5000));
    (void)QTest::qWaitFor(
        [&] {
            const QPoint off = offCentre(&login, screen);
            return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
        },
        5000);
    shootScreen("login-late.png");
    const QPoint off = offCentre(&login, screen);
    EXPECT_LE(std::abs(off.x()), 1) << placeText(login.frameGeometry()) << " on " << placeText(screen);
    EXPECT_LE(std::abs(off.y()), 1) << placeText(login.frameGeometry()) << " on " << placeText(screen);
    login.close();
    setSecretStore(nullptr);
}

}  // namespace

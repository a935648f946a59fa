/*
 * Gives each running window of a program its own number through lock files, and turns that number
 * into a position on the screen. The lock lives in the WindowSlot object, so the holder has to
 * keep it as long as its window is open.
 */
#include "WindowSlot.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int kSlots = 64;
}

QString WindowSlot::userRunFolder() {
#ifdef Q_OS_WIN
    // the temporary folder is the user's own
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

WindowSlot::WindowSlot(const QString& program, const QString& folder) {
    const QString dir = folder.isEmpty() ? userRunFolder() : folder;
    // Without a usable folder the number stays -1, and the window is then not moved.
    if (dir.isEmpty() || !QDir().mkpath(dir)) return;
    for (int k = 0; k < kSlots; ++k) {
        if (!m_lock.tryLock(QDir(dir).filePath(QStringLiteral("%1-window-%2.lock").arg(program).arg(k))))
            continue;
        m_number = k;
        return;
    }
}

void placeInWindowSlot(QWidget* window, int slot) {
    if (!window || slot < 0) return;
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // At least 1, as the divisions below use it.
    const int step = std::max(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    // the frame is not drawn yet: the title bar above the window counted in
    const QSize outer = window->size() + QSize(0, step);
    const QPoint centred(room.left() + std::max(0, (room.width() - outer.width()) / 2),
                         room.top() + std::max(0, (room.height() - outer.height()) / 2));
    const int across = (room.right() + 1 - centred.x() - outer.width()) / step;
    const int down = (room.bottom() + 1 - centred.y() - outer.height()) / step;
    // With a room of 1920 x 1040, a window of 480 x 220 and a step of 30, 24 steps fit across and
    // 13 down, so there are 14 places and slot 14 is back at the centre. A window larger than the
    // room has one place.
    const int places = std::max(0, std::min(across, down)) + 1;
    const int k = slot % places;
    window->move(centred + QPoint(k * step, k * step));
}

#pragma once
// A numbered place among the running windows of one program of this user, so that a second
// window does not open exactly over the first: slot k is held by a lock file of its own in the
// user's run folder while the holder lives, and the system frees it when the process ends or is
// killed.
#include <QString>

#include "db/OsFileLock.h"

class QWidget;

class WindowSlot {
public:
    // Takes the lowest free slot of the program's windows in folder (the user's run folder when
    // empty); number() is -1 when none could be taken.
    explicit WindowSlot(const QString& program, const QString& folder = QString());
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    int number() const { return m_number; }

    // The user's own folder for files of running programs.
    static QString userRunFolder();

private:
    OsFileLock m_lock;
    int m_number = -1;
};

// Moves a window that is about to be shown to its slot: centred on its screen for slot 0, slot k
// k title bars further down and right, wholly on the screen (the slots start over at the centre
// where the next would leave it). A negative slot leaves the window where it is.
void placeInWindowSlot(QWidget* window, int slot);

#pragma once
// The one boundary that keeps an exception from ending the program. Every window opening (the
// window registry) and every command (the main window's entries, and at the event loop every
// click, key, shortcut and double-click) runs inside it: a failure is told in Korean through the
// presenter and the program goes on; a window that fails to open is not shown and says why.
// A write's own transaction guard has rolled back by the time the failure gets here.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// Tells the user in Korean why a command stopped on the exception: nothing for a failure whose
// box was already shown, another PC holding the books once per command (as a read's or a save's
// words), else what failed.
void tellCommandFailure(const std::exception_ptr& e);
// The same for a window that did not open: "창을 열지 못했습니다." and why.
void tellOpenFailure(const std::exception_ptr& e);

// Runs a command inside the boundary, as one command (common/CommandScope.h): true when it ran
// to its end.
bool runGuarded(const std::function<void()>& command);

// The program's application (and the tests'): the last boundary, around the delivery of every
// event. A click, key or shortcut is a command of its own. Qt's widget code the failure crossed
// on its way here does not clean up after itself (a few bytes each time), so a handler that can
// fail catches its own (runGuarded or tellCommandFailure) and this boundary is for what slips by.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
    // The failures this boundary caught since the start.
    static int caught();
};

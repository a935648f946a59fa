/*
 * Turns a caught exception into a Korean message and shows it, so callers need no catch clauses by
 * type. causeText rethrows the exception and gives back its text with the busy and read flags;
 * tellCommandFailure and tellOpenFailure choose the box from these. runGuarded and
 * GuardedApplication::notify call the former inside their catch blocks.
 */
#include "controls/windows/CommandGuard.h"

#include <new>
#include <optional>

#include "common/CommandScope.h"
#include "common/messages.h"
#include "db/DbErrorText.h"
#include "services/ServiceSql.h"

namespace {

const QString kNotFinished = QStringLiteral("작업을 마치지 못했습니다.");

// The failure's own words: empty when already shown, the busy words for another PC's hold.
QString causeText(const std::exception_ptr& e, bool* busy, bool* read) {
    *busy = false;
    *read = false;
    try {
        std::rethrow_exception(e);
    } catch (const svc::ReportedDbError&) {
        // The empty text keeps tellCommandFailure silent, while tellOpenFailure still says that
        // the window did not open.
        return QString();
    } catch (const DbError& d) {
        if (booksBusy(d)) {
            *busy = true;
            *read = isReadStatement(d.sql());
            return busyText(d);
        }
        if (databaseWasReplaced(d)) return d.message();
        if (d.kind() == DbError::Kind::ReadOnly)
            return QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.");
        return QStringLiteral("자료를 처리하지 못했습니다.\r\n") + shownText(d);
    } catch (const std::bad_alloc&) {
        // Must stand before std::exception, its base class, which would otherwise take it.
        return QStringLiteral("메모리가 부족하여 ") + kNotFinished;
    } catch (const std::exception& x) {
        const QString what = QString::fromLocal8Bit(x.what());
        return what.isEmpty() ? kNotFinished : kNotFinished + QStringLiteral("\r\n") + what;
    } catch (...) {
        return kNotFinished;
    }
}

// Counts only what reached notify; a failure caught by runGuarded is not included.
int g_caught = 0;

bool isCommandEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

void tellCommandFailure(const std::exception_ptr& e) {
    bool busy = false, read = false;
    const QString text = causeText(e, &busy, &read);
    if (text.isEmpty()) return;
    if (busy)
        tellBooksBusy(text, read);
    else
        msgInfo(text);
}

void tellOpenFailure(const std::exception_ptr& e) {
    bool busy = false, read = false;
    const QString text = causeText(e, &busy, &read);
    const QString open = QStringLiteral("창을 열지 못했습니다.");
    if (busy && busyToldInCommand())
        msgInfo(open);  // why was told already
    else if (busy)
        tellBooksBusy(open + QStringLiteral("\r\n") + text, read);
    else
        msgInfo(text.isEmpty() ? open : open + QStringLiteral("\r\n") + text);
}

bool runGuarded(const std::function<void()>& command) {
    // Stands outside the try, so the command is still open while the catch block tells its
    // failure.
    CommandScope scope;
    try {
        command();
        return true;
    } catch (...) {
        tellCommandFailure(std::current_exception());
        return false;
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // a click, key or shortcut is a command; so is any event outside every command
    std::optional<CommandScope> scope;
    // A click in a modal window opened by another click arrives inside that command, yet gets a
    // scope of its own; a paint event arriving there does not and stays part of the outer command.
    if (commandDepth() == 0 || isCommandEvent(event->type())) scope.emplace();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++g_caught;
        tellCommandFailure(std::current_exception());
        return false;
    }
}

int GuardedApplication::caught() { return g_caught; }

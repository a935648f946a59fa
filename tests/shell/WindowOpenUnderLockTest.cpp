// Windows opened from the menu while another PC holds the books leave the program running.
//
// The main window as the program has it, the administrator logged in. Another connection holds the
// books in a long write (BEGIN EXCLUSIVE, as another PC's closing, clearing or big import does) past
// the busy time-out, cut here to 300 ms so that each blocked read fails at once instead of after
// 30 s (the error path is the same). Then 매출전표 등록, 세금계산서 발행, 미수금 현황 and 일별 재고
// 현황 are opened through the menu's own commands from inside the event loop, as a click on the menu
// runs them. Each runs in a child process of its own, so that a `terminate` (what the program does
// when an exception leaves the event loop) shows as a failure of that window, not of the test
// program. The window must tell the user in Korean and the program go on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <csignal>
#include <functional>
#include <string>

#include "AdminDay.h"
#include "shell/FrmMain.h"
#include "support/HeldBooks.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Runs body in a child process; its stdout and stderr come back as text, with how it ended.
struct ChildEnd {
    int exitCode = -1;  // -1: ended by a signal
    int signal = 0;
    std::string out;
};
ChildEnd inChild(const std::function<void()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::alarm(120);  // a window that hangs ends as SIGALRM
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildEnd end;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) end.out.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

QString oneLine(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

TEST(WindowOpenUnderLock, MenuWindowsOpenedWhileTheBooksAreLockedLeaveTheProgramRunning) {
    const struct {
        const char* key;
        const char* title;
    } windows[] = {{"mnuSlip2", "매출전표 등록"},
                   {"mnuTax(0)", "세금계산서 발행"},
                   {"mnuNonDeposite", "미수금 현황"},
                   {"mnuStock", "일별 재고 현황"}};
    QStringList seen;
    bool pass = true;
    for (const auto& w : windows) {
        TestFolder folder;
        const ChildEnd end = inChild([&] {
            RecordingPresenter rec;
            openAdminDay(folder);
            FrmMain m;
            m.show();
            BooksHeldHere other(300);  // another PC's long write
            rec.clear();
            QEventLoop loop;
            QString escaped;
            QMetaObject::invokeMethod(
                &m,
                [&] {
                    m.runCommand(QString::fromLatin1(w.key));  // as the menu's click runs it
                    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
            try {
                loop.exec();
            } catch (const DbError& e) {
                escaped = QStringLiteral("DbError \"") + e.message().left(40) + QLatin1Char('"');
            } catch (const std::exception& e) {
                escaped =
                    QStringLiteral("exception \"") + QString::fromUtf8(e.what()).left(40) + QLatin1Char('"');
            }
            QStringList boxes;
            for (const auto& e : rec.entries) boxes << oneLine(e.text).left(70);
            std::printf("\n@@ %s; %d boxes%s\n",
                        escaped.isEmpty()
                            ? "the program went on"
                            : qPrintable(escaped +
                                         QStringLiteral(" left the event loop (the program's own loop has no "
                                                        "catch: terminate)")),
                        int(boxes.size()),
                        boxes.isEmpty() ? "" : qPrintable(QStringLiteral(", the first: ") + boxes.first()));
            std::fflush(stdout);
            ::_exit(escaped.isEmpty() ? 0 : 3);
        });
        const QString out = QString::fromUtf8(end.out.c_str());
        QString what;
        if (end.signal) {
            const int at = out.indexOf(QStringLiteral("terminate called"));
            what = QStringLiteral("ended by signal %1%2")
                       .arg(end.signal)
                       .arg(at >= 0 ? QStringLiteral(" (") + oneLine(out.mid(at)).simplified().left(110) +
                                          QLatin1Char(')')
                                    : QString());
        } else {
            const int at = out.lastIndexOf(QStringLiteral("@@ "));
            what =
                at >= 0 ? oneLine(out.mid(at + 3)).simplified() : QStringLiteral("exit %1").arg(end.exitCode);
        }
        const bool ok = end.exitCode == 0;
        pass = pass && ok;
        seen << QStringLiteral("%1 (%2): %3")
                    .arg(QString::fromUtf8(w.title), QString::fromLatin1(w.key), what);
    }
    std::printf("%s window-open-under-lock: %s\n", pass ? "PASS" : "FAIL",
                qPrintable(seen.join(QStringLiteral("; "))));
    EXPECT_TRUE(pass);
}

}  // namespace

#pragma once
// A piece of a test run by another OS account (nobody, uid and gid 65534) in a forked child of
// the test program, as root: what the child's work returns is the line it says back.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

inline QString asNobody(const std::function<QString()>& work, const std::function<void()>& before = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("no pipe");
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (before) before();
        QString line;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0)
            line = QStringLiteral("could not become nobody");
        else
            line = work();
        const QByteArray bytes = line.toUtf8();
        (void)!::write(fds[1], bytes.constData(), size_t(bytes.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray said;
    char buf[1024];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) said.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return QString::fromUtf8(said);
}

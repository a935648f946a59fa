// Another process holding a lock file. Arguments: the file and how it holds it:
//   flock: an flock of the whole file; record: a POSIX record lock (fcntl) of the whole file;
//   run: the lock of a run of that stem (the file is "<stem>.lock", made by the run).
// Prints "held" once it holds it, then waits for a line on its input (or to be killed).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "tools/runfiles/RunFiles.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    runfiles::RunLock run;
    int fd = -1;
    if (args[2] == QLatin1String("run")) {
        if (!run.take(args[1])) return 3;
    } else {
        fd = ::open(QFile::encodeName(args[1]).constData(), O_RDWR);
        if (fd < 0) return 3;
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const bool held = args[2] == QLatin1String("flock") ? ::flock(fd, LOCK_EX | LOCK_NB) == 0
                                                            : ::fcntl(fd, F_SETLK, &whole) == 0;
        if (!held) return 4;
    }
    std::printf("held\n");
    std::fflush(stdout);
    QTextStream(stdin).readLine();
    if (fd >= 0) ::close(fd);
    return 0;
}

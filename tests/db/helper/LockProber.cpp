// Another program probing a lock file: on each line "go" from stdin it probes the file the given
// number of times and answers how many of them found it held. On "hold" it keeps the shared lock a
// probe takes until "release" (answering "held", "released"), as a probe caught in the middle.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "db/OsFileLock.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int probes = std::atoi(argv[2]);
    char line[64];
    int held = -1;
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "go", 2) == 0) {
            int seen = 0;
            for (int i = 0; i < probes; ++i) seen += OsFileLock::isHeldElsewhere(path) ? 1 : 0;
            std::printf("%d\n", seen);
#ifndef _WIN32
        } else if (std::strncmp(line, "hold", 4) == 0) {
            held = ::open(argv[1], O_RDONLY | O_CLOEXEC);
            std::puts(held >= 0 && ::flock(held, LOCK_SH | LOCK_NB) == 0 ? "held" : "not held");
        } else if (std::strncmp(line, "release", 7) == 0) {
            if (held >= 0) ::close(held);
            held = -1;
            std::puts("released");
#endif
        }
        std::fflush(stdout);
    }
    return 0;
}

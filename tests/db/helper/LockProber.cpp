// Another program probing a lock file: on each line "go" from stdin it probes the file the given
// number of times and answers how many of them found it held.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "db/OsFileLock.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int probes = std::atoi(argv[2]);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "go", 2) != 0) continue;
        int held = 0;
        for (int i = 0; i < probes; ++i) held += OsFileLock::isHeldElsewhere(path) ? 1 : 0;
        std::printf("%d\n", held);
        std::fflush(stdout);
    }
    return 0;
}

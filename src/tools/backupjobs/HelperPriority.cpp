#include "tools/backupjobs/HelperPriority.h"

#if defined(_WIN32)
#include <windows.h>

void lowerThisThread() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }
int thisThreadNiceness() { return -GetThreadPriority(GetCurrentThread()); }

#elif defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

// On Linux a thread id names one thread to setpriority, where POSIX names the process.
void lowerThisThread() { setpriority(PRIO_PROCESS, id_t(gettid()), thisThreadNiceness() + kHelperNiceness); }
int thisThreadNiceness() {
    errno = 0;
    return getpriority(PRIO_PROCESS, id_t(gettid()));
}

#else
void lowerThisThread() {}
int thisThreadNiceness() { return 0; }
#endif

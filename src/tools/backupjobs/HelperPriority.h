#pragma once
// The priority of the threads that help a job beside its longest part: lowered, so that the thread
// carrying the longest part gets a core before them whenever there are fewer cores than threads.

// How much lower a helper runs (a nice value on Linux).
constexpr int kHelperNiceness = 5;
// Lowers the calling thread, and only it, by kHelperNiceness.
void lowerThisThread();
// The calling thread's niceness: the larger, the later it gets a core.
int thisThreadNiceness();

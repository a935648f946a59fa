#pragma once
// The sanitizer runtime's defaults for the test programs, included once by each test main.
// Its __tls_get_addr hook (up to LLVM 16) takes an ordinary heap block for an old glibc's TLS
// header when the block happens to sit at one offset in its page; the leak check at exit then
// crashes reading the block's made-up range, whatever the code under test did. The hook stays
// off: the leak check still scans every thread's static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
// Under a real X server Qt's platform theme talks to the session bus through libdbus, which keeps
// blocks it never frees until the process ends; the leak check would fail every such run on them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

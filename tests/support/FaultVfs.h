/*
 * SQLite calls come in through a table of forwarding functions, and each opened file gets a small
 * wrapper handle that passes its calls on to the real handle. Reads, writes and syncs ask hit()
 * first, which counts while armed and decides whether to fail; truncates, locks and the rest go
 * straight through. The callbacks capture nothing, so they reach the live object and the wrapped
 * VFS through the statics self() and real(). Construct it before opening the connections to test,
 * then arm, run the work and ask fired() or count(). Close those connections before destroying it,
 * as SQLite keeps a pointer to m_vfs.
 */
#pragma once
// A fault VFS: SQLite's default VFS wrapped, made the default while it lives, that counts the
// reads, writes and syncs of every file opened through it and fails the one chosen (the n-th of
// its kind since arm()) with SQLite's I/O error of that kind. Memory-mapped reads are off, so
// every read of a page is a read. Connections opened before it keep their VFS.
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstring>

class FaultVfs {
public:
    // OpCount is no operation: it only sizes m_count.
    enum Op { Read, Write, Sync, OpCount };

    FaultVfs() {
        self() = this;
        // Must come before the registration below: afterwards the default would be this object,
        // and each forwarded call would call itself without end.
        real() = sqlite3_vfs_find(nullptr);
        std::memset(&m_vfs, 0, sizeof m_vfs);
        m_vfs.iVersion = 2;
        // SQLite allocates this many bytes per file: the wrapper, then the real handle right
        // behind it. With a 16-byte File and a real handle of 120 bytes, that is 136.
        m_vfs.szOsFile = int(sizeof(File)) + real()->szOsFile;
        m_vfs.mxPathname = real()->mxPathname;
        m_vfs.zName = "zorim-fault";
        m_vfs.xOpen = &open;
        m_vfs.xDelete = [](sqlite3_vfs*, const char* n, int s) { return real()->xDelete(real(), n, s); };
        m_vfs.xAccess = [](sqlite3_vfs*, const char* n, int f, int* r) {
            return real()->xAccess(real(), n, f, r);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs*, const char* n, int k, char* o) {
            return real()->xFullPathname(real(), n, k, o);
        };
        m_vfs.xDlOpen = [](sqlite3_vfs*, const char* n) { return real()->xDlOpen(real(), n); };
        m_vfs.xDlError = [](sqlite3_vfs*, int k, char* m) { real()->xDlError(real(), k, m); };
        m_vfs.xDlSym = [](sqlite3_vfs*, void* h, const char* s) { return real()->xDlSym(real(), h, s); };
        m_vfs.xDlClose = [](sqlite3_vfs*, void* h) { real()->xDlClose(real(), h); };
        m_vfs.xRandomness = [](sqlite3_vfs*, int k, char* o) { return real()->xRandomness(real(), k, o); };
        m_vfs.xSleep = [](sqlite3_vfs*, int us) { return real()->xSleep(real(), us); };
        m_vfs.xCurrentTime = [](sqlite3_vfs*, double* t) { return real()->xCurrentTime(real(), t); };
        m_vfs.xGetLastError = [](sqlite3_vfs*, int k, char* o) {
            return real()->xGetLastError(real(), k, o);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
            return real()->xCurrentTimeInt64(real(), t);
        };
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FaultVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        self() = nullptr;
    }
    // SQLite holds the address of m_vfs and self() names one object, so a copy could not stand in
    // for it.
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Counts from zero again and fails the n-th operation of the kind (0: none).
    void arm(Op op, int n) {
        for (auto& c : m_count) c = 0;
        m_failOp = op;
        m_failAt = n;
        m_fired = false;
        // Set last, so that after a disarm nothing is counted until the zeroed counts and the new
        // choice are in place.
        m_armed = true;
    }
    // The counts and fired() keep their values and can still be read afterwards.
    void disarm() { m_armed = false; }
    int count(Op op) const { return m_count[op]; }
    bool fired() const { return m_fired; }

private:
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, which is cast back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static FaultVfs*& self() {
        static FaultVfs* s = nullptr;
        return s;
    }
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* r = nullptr;
        return r;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    // True when this operation is the one to fail.
    static bool hit(Op op) {
        FaultVfs* s = self();
        if (!s || !s->m_armed) return false;
        // The atomic increment gives each operation its own number, so one at most matches,
        // whatever the thread. After arm(Write, 3), writes 1 and 2 pass, 3 fails and 4 passes
        // again; counting starts at 1, so 0 matches nothing.
        const int n = ++s->m_count[op];
        if (op != s->m_failOp || n != s->m_failAt) return false;
        s->m_fired = true;
        return true;
    }
    static const sqlite3_io_methods* methods() {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            // Without shared memory, SQLite can use WAL mode only under exclusive locking.
            io.iVersion = 1;  // no shared memory, no memory map
            io.xClose = [](sqlite3_file* f) {
                const int rc = inner(f)->pMethods->xClose(inner(f));
                f->pMethods = nullptr;
                return rc;
            };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
                if (hit(Read)) return SQLITE_IOERR_READ;
                return inner(f)->pMethods->xRead(inner(f), b, n, at);
            };
            io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                // Returns before the real call, so a failed write leaves the file's bytes as they
                // were, not half written.
                if (hit(Write)) return SQLITE_IOERR_WRITE;
                return inner(f)->pMethods->xWrite(inner(f), b, n, at);
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
                return inner(f)->pMethods->xTruncate(inner(f), s);
            };
            io.xSync = [](sqlite3_file* f, int flags) {
                if (hit(Sync)) return SQLITE_IOERR_FSYNC;
                return inner(f)->pMethods->xSync(inner(f), flags);
            };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
                return inner(f)->pMethods->xFileSize(inner(f), s);
            };
            io.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
            };
            io.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return inner(f)->pMethods->xFileControl(inner(f), op, a);
            };
            io.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) {
                return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
            };
            return io;
        }();
        return &m;
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = real()->xOpen(real(), name, file->real, flags, outFlags);
        // SQLite closes a handle whose pMethods is set even when the open failed, so this follows
        // what the real open left.
        f->pMethods = file->real->pMethods ? methods() : nullptr;
        return rc;
    }

    sqlite3_vfs m_vfs;
    std::array<std::atomic<int>, OpCount> m_count{};
    std::atomic<int> m_failOp{Read};
    std::atomic<int> m_failAt{0};
    std::atomic<bool> m_fired{false};
    std::atomic<bool> m_armed{false};
};

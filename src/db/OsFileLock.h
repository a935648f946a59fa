#pragma once
// An exclusive lock on a whole file held by the operating system (flock on Unix, LockFileEx on
// Windows): it conflicts with every other open of the file, this process's own included, and
// the system drops it when the holding process dies.
#include <QString>
#include <functional>

class OsFileLock {
public:
    OsFileLock() = default;
    ~OsFileLock() { unlock(); }
    OsFileLock(const OsFileLock&) = delete;
    OsFileLock& operator=(const OsFileLock&) = delete;

    // Creates the file when missing and takes the lock without waiting (through a read-only open
    // of a file this account may not write). A file it makes gets the mode its folder is made
    // for (0666 within the folder's permissions), whatever the umask, so that every account that
    // may make files there may also look at its lock.
    bool tryLock(const QString& path);
    // Makes the file, which must not exist yet, and takes its lock without waiting.
    bool tryLockNew(const QString& path);
    // Takes the lock of a file that exists, without waiting.
    bool tryLockExisting(const QString& path);
    // The same, tried again for a moment while refused: another program's look at the file (a
    // shared lock held for an instant) does not make it fail, a holder's lock does.
    bool tryLockPastProbes(const QString& path);
    // True while the file at path() is the file this lock holds (not removed or replaced since).
    bool namesLockedFile() const;
    // True when another process holds a record lock (POSIX fcntl or open-file-description lock)
    // on any byte of the held file; such locks do not conflict with this one's (on Windows they
    // are the same, so never).
    bool recordLockedElsewhere() const;
    // Called each time tryLockPastProbes is refused and about to try again (tests).
    static void setRetryHookForTests(std::function<void()> hook);
    // Called with the path once its file is open, before the lock is taken (tests).
    static void setOpenedHookForTests(std::function<void(const QString& path)> hook);
    void unlock();
    bool isLocked() const { return m_handle != kNone; }
    QString path() const { return m_path; }

    // True when another holder has the file locked now, or when the file is there but cannot be
    // opened to tell (a missing file is not locked).
    static bool isHeldElsewhere(const QString& path);

private:
#ifdef _WIN32
    using Handle = void*;
    static inline Handle const kNone = nullptr;
#else
    using Handle = int;
    static constexpr Handle kNone = -1;
#endif
    enum class Open { Always, New, Existing };
    bool lockFile(const QString& path, Open how);

    Handle m_handle = kNone;
    QString m_path;
};

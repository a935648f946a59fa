/*
 * Takes an exclusive operating-system lock on a file and keeps the open handle as proof of it;
 * closing the handle gives the lock up. Windows uses LockFileEx, other systems flock, behind the
 * same methods. The three ways of locking share lockFile and differ in whether the file may or
 * must exist. No attempt waits for a lock. Since a path can come to name another file while the
 * lock is held, namesLockedFile compares the held file with the one now at the path.
 */
#include "db/OsFileLock.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
// A static inside the function is built at first use, so it is ready even for callers that run
// during static initialisation.
std::function<void()>& retryHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(const QString&)>& openedHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void opened(const QString& path) {
    if (openedHook()) openedHook()(path);
}
}  // namespace

void OsFileLock::setRetryHookForTests(std::function<void()> hook) { retryHook() = std::move(hook); }

void OsFileLock::setOpenedHookForTests(std::function<void(const QString& path)> hook) {
    openedHook() = std::move(hook);
}

// Any failure is retried, not just a refused lock, so a path that cannot be opened also takes the
// whole waiting time.
bool OsFileLock::tryLockPastProbes(const QString& path) {
    // a look holds its shared lock for a few system calls; 40 tries over about 200 ms outlast it
    for (int tries = 0;; ++tries) {
        if (tryLock(path)) return true;
        if (tries == 40) return false;
        if (retryHook()) retryHook()();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

#ifdef _WIN32

namespace {
HANDLE openFile(const QString& path, DWORD disposition) {
    // Full sharing lets others open, rename or delete the file while it is held; exclusion comes
    // from the byte lock alone.
    return CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool lockHandle(HANDLE h, bool exclusive = true) {
    OVERLAPPED ov = {};
    const DWORD flags = (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0) | LOCKFILE_FAIL_IMMEDIATELY;
    // Locks one byte at offset 0. Windows allows this beyond the end of a file, so an empty one
    // works; unlockHandle must name the same range.
    return LockFileEx(h, flags, 0, 1, 0, &ov) != 0;
}

void unlockHandle(HANDLE h) {
    OVERLAPPED ov = {};
    UnlockFileEx(h, 0, 1, 0, &ov);
}
}  // namespace

bool OsFileLock::tryLock(const QString& path) { return lockFile(path, Open::Always); }

bool OsFileLock::tryLockNew(const QString& path) { return lockFile(path, Open::New); }

bool OsFileLock::tryLockExisting(const QString& path) { return lockFile(path, Open::Existing); }

bool OsFileLock::lockFile(const QString& path, Open how) {
    // The former lock goes first, even if the new attempt then fails.
    unlock();
    HANDLE h = openFile(path, how == Open::New        ? CREATE_NEW
                              : how == Open::Existing ? OPEN_EXISTING
                                                      : OPEN_ALWAYS);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Runs between opening and locking, the moment at which another process can still take the
    // lock or replace the file.
    opened(path);
    if (!lockHandle(h)) {
        CloseHandle(h);
        return false;
    }
    m_handle = h;
    m_path = path;
    return true;
}

void OsFileLock::unlock() {
    // Makes a second unlock harmless.
    if (m_handle == kNone) return;
    unlockHandle(static_cast<HANDLE>(m_handle));
    CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = kNone;
}

bool OsFileLock::namesLockedFile() const {
    if (m_handle == kNone) return false;
    HANDLE h = openFile(m_path, OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a = {}, b = {};
    // Volume serial number and file index together identify a file, whatever name it was opened
    // by.
    const bool same = GetFileInformationByHandle(static_cast<HANDLE>(m_handle), &a) &&
                      GetFileInformationByHandle(h, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(h);
    return same;
}

bool OsFileLock::recordLockedElsewhere() const { return false; }

bool OsFileLock::isHeldElsewhere(const QString& path) {
    HANDLE h = openFile(path, OPEN_EXISTING);
    // Only a missing file counts as free; one that cannot be opened, for example for lack of
    // rights, counts as held.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_FILE_NOT_FOUND;
    // a shared lock: probes at one moment do not see each other, a holder's lock refuses it
    const bool free = lockHandle(h, false);
    if (free) unlockHandle(h);
    CloseHandle(h);
    return !free;
}

#else

namespace {
// A new file's mode: read and write for each class the folder grants them to, whatever the umask.
void fileMadeForFolder(int fd, const QString& path) {
    struct stat folder {};
    // A folder of mode 0775 gives 0775 & 0666 = 0664. If the folder cannot be read, the mode from
    // open stays.
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) == 0)
        ::fchmod(fd, folder.st_mode & 0666);
}
}  // namespace

bool OsFileLock::tryLock(const QString& path) { return lockFile(path, Open::Always); }

bool OsFileLock::tryLockNew(const QString& path) { return lockFile(path, Open::New); }

bool OsFileLock::tryLockExisting(const QString& path) { return lockFile(path, Open::Existing); }

bool OsFileLock::lockFile(const QString& path, Open how) {
    unlock();
    const QByteArray p = QFile::encodeName(path);
    // O_EXCL tells whether this call made the file, so that only a new file has its mode set.
    // O_CLOEXEC keeps the descriptor out of started programs, which could otherwise hold the lock
    // after this process ends.
    int fd = how == Open::Existing ? -1 : ::open(p.constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
        fileMadeForFolder(fd, path);
    } else if (how != Open::New) {
        // Without O_CREAT: a file that vanished since the first attempt makes this one fail
        // instead of being made anew.
        fd = ::open(p.constData(), O_RDWR | O_CLOEXEC);
        // a file another account made: an flock needs no write access
        if (fd < 0 && errno == EACCES) fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) return false;
    opened(path);
    // The lock belongs to this opening of the file, so a second OsFileLock in the same process is
    // refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_handle = fd;
    m_path = path;
    return true;
}

void OsFileLock::unlock() {
    if (m_handle == kNone) return;
    ::flock(m_handle, LOCK_UN);
    ::close(m_handle);
    m_handle = kNone;
}

bool OsFileLock::namesLockedFile() const {
    if (m_handle == kNone) return false;
    struct stat held, named;
    // Device and inode identify the file; a deleted or replaced one fails the comparison though
    // the lock is still held.
    return ::fstat(m_handle, &held) == 0 && ::stat(QFile::encodeName(m_path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool OsFileLock::recordLockedElsewhere() const {
    if (m_handle == kNone) return false;
    // the locks of this process never show; every other process's record lock does
    struct flock probe {};
    // A write lock conflicts with read and write locks alike, so asking for one finds both kinds.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    // Length 0 reaches to the end of the file, however far it grows.
    probe.l_len = 0;
    // F_GETLK takes no lock; it sets the type to F_UNLCK when nothing is in the way. A failed
    // query counts as locked.
    return ::fcntl(m_handle, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
}

bool OsFileLock::isHeldElsewhere(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    // one this account may not look at may be held: only a missing file is surely free
    if (fd < 0) return errno != ENOENT && errno != ENOTDIR;
    // a shared lock: probes at one moment do not see each other, a holder's lock refuses it
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    // Only a refusal by another lock means held; other flock errors answer false.
    const bool held = !free && errno == EWOULDBLOCK;
    if (free) ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

#endif

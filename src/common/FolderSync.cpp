#include "common/FolderSync.h"

#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>

#include <QDir>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
std::function<void(const QString&, bool)>& syncHook() {
    static std::function<void(const QString&, bool)> hook;
    return hook;
}
}  // namespace

void setFolderSyncHookForTests(std::function<void(const QString& path, bool synced)> hook) {
    syncHook() = std::move(hook);
}

bool syncFolder(const QString& folder) {
#ifdef _WIN32
    const bool synced = QFileInfo(folder).isDir();
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
#endif
    if (syncHook()) syncHook()(folder, synced);
    return synced;
}

bool syncFolderOf(const QString& file) { return syncFolder(QFileInfo(file).absolutePath()); }

bool syncFileData(const QString& file) {
#ifdef _WIN32
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()),
                                 GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool synced = h != INVALID_HANDLE_VALUE && FlushFileBuffers(h);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
#else
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
#endif
    if (syncHook()) syncHook()(file, synced);
    return synced;
}

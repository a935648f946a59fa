#include "db/FolderSync.h"

#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
std::function<void(const QString&, bool)>& syncHook() {
    static std::function<void(const QString&, bool)> hook;
    return hook;
}
}  // namespace

void setFolderSyncHookForTests(std::function<void(const QString& folder, bool synced)> hook) {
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

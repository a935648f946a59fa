#include "tools/runfiles/RunFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace runfiles {

bool RunLock::take(const QString& stem) {
    release();
    // a run that ends another's removes its lock file while holding it; one that takes the
    // name meanwhile holds a file no longer there and tries again on a new one
    for (int tries = 0; tries < 3; ++tries) {
        if (!m_lock.tryLockNew(lockOf(stem))) return false;
        if (m_lock.namesLockedFile()) {
            m_stem = stem;
            return true;
        }
        m_lock.unlock();
    }
    return false;
}

void RunLock::release() {
    if (!m_lock.isLocked()) return;
    QFile::remove(lockOf(m_stem));
    m_lock.unlock();
    m_stem.clear();
}

namespace {

// Takes the lock of the run when it has ended.
bool takeEnded(OsFileLock& lock, const QString& lockFile) {
    if (!lock.tryLockExisting(lockFile)) return false;
    const bool ended =
        lock.namesLockedFile() && !lock.recordLockedElsewhere() && QFileInfo(lockFile).size() == 0;
    if (!ended) lock.unlock();
    return ended;
}

}  // namespace

int endEndedRuns(const QString& folder, const QRegularExpression& stemName,
                 const std::function<void(const QString& stem)>& removeFiles) {
    const QDir dir(folder);
    int ended = 0;
    for (const QString& f : dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString stem = f.chopped(5);
        if (!stemName.match(stem).hasMatch()) continue;
        const QString lockFile = dir.filePath(f);
        OsFileLock lock;
        if (!takeEnded(lock, lockFile)) continue;
        removeFiles(dir.filePath(stem));
        QFile::remove(lockFile);
        ++ended;
    }
    return ended;
}

void removeNamed(const QString& stem, const QStringList& ends) {
    for (const QString& end : ends) QFile::remove(stem + end);
}

}  // namespace runfiles

#pragma once
// The files a tool's run leaves beside its work (a backup's copy and unfinished archive, a
// clearing's unfinished archive). A run is its lock file "<stem>.lock": a new empty file the run
// makes first and holds by an OS lock while it lasts. A run has ended when its lock file is free
// of every lock (flock and record locks alike), empty, and still the file at its name; only then
// are its files removed, and only the files the tool names after its stem.
#include <QString>
#include <QStringList>
#include <functional>

#include "db/OsFileLock.h"

class QRegularExpression;

namespace runfiles {

inline QString lockOf(const QString& stem) { return stem + QStringLiteral(".lock"); }

// The lock of a run of this program.
class RunLock {
public:
    RunLock() = default;
    // Ends the run: its lock file removed, then let go.
    ~RunLock() { release(); }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Makes the lock file of a run of the stem (a path without ".lock") and takes it. False when
    // a file of that name is there (another run's, or anyone's), or it cannot be made.
    bool take(const QString& stem);
    bool held() const { return m_lock.isLocked(); }
    QString stem() const { return m_stem; }
    void release();

private:
    QString m_stem;
    OsFileLock m_lock;
};

// The runs of the folder whose stem's file name matches stemName and that have ended: for each,
// while its lock is held here, removeFiles(stem path) is called and then its lock file removed.
// The number of runs ended.
int endEndedRuns(const QString& folder, const QRegularExpression& stemName,
                 const std::function<void(const QString& stem)>& removeFiles);

// Removes the files named stem + each of the ends.
void removeNamed(const QString& stem, const QStringList& ends);

}  // namespace runfiles

#pragma once
// The archive file a clearing of old slips writes: "dbDelete_<yymmddhhmmss>.db.part" (with
// SQLite's journal of it) beside a lock file held for the whole run, and renamed to its name, which
// the archive list offers, only once the clearing it holds has committed. The books record the
// archive of every commit, so that a later clearing on the archive's PC still names an archive
// whose run was killed between its commit and the rename, whatever other PCs cleared since, and
// removes the parts of every other run killed midway (tools/runfiles).
#include <QString>

#include "tools/runfiles/RunFiles.h"

class Connection;

namespace clearpart {

class ArchiveFile {
public:
    // Names a new archive in the folder (a second later while one of that name or its lock is
    // there) and takes its lock.
    explicit ArchiveFile(const QString& folder);
    // Removes the part unless it was kept, and the lock.
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    bool held() const { return m_lock.held(); }
    QString path() const { return m_path; }
    QString part() const { return partOf(m_path); }
    // Within the transaction of a target it holds: writes the record of the books that it does.
    void record(Connection& db) const;
    // After that transaction's commit: keeps the archive and renames the part to its name.
    bool keep();
    bool kept() const { return m_kept; }

    static QString partOf(const QString& path) { return path + QStringLiteral(".part"); }

private:
    QString m_path;
    bool m_kept = false;
    runfiles::RunLock m_lock;
};

// The archives of runs that ended without finishing: one the books record as committed is named,
// every other one's part, journal and super-journal are removed.
void endStaleArchives(Connection& db, const QString& folder);

}  // namespace clearpart

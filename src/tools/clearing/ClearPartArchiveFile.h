#pragma once
// The archive file a clearing of old slips writes: "dbDelete_<yymmddhhmmss>.db.part" (with
// SQLite's journal of it) beside a lock file held for the whole run, and renamed to its name, which
// the archive list offers, only once the clearing it holds has committed. The books record the
// archive of every commit by its name and its run (a random token the part holds too), so that a
// later clearing on the archive's PC still names an archive whose run was killed between its
// commit and the rename, whatever other PCs cleared since, never a part of another run that got
// the same name on another PC, and removes the parts of every other run killed midway
// (tools/runfiles).
#include <QDateTime>
#include <QString>
#include <functional>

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
    // Within the transaction that fills the part: writes the run's token into it.
    void stamp(Connection& part) const;
    // Within the transaction of a target it holds: writes the record of the books that it does.
    void record(Connection& db) const;
    // After that transaction's commit: keeps the archive and renames the part to its name.
    bool keep();
    bool kept() const { return m_kept; }

    static QString partOf(const QString& path) { return path + QStringLiteral(".part"); }

private:
    QString m_path;
    QString m_run;
    bool m_kept = false;
    runfiles::RunLock m_lock;
};

// The archives of runs that ended without finishing: one whose run the books record as committed
// is named (books of older programs record a name alone: that names it), and its journal and
// super-journal left go; every other one's part, journal and super-journal are removed.
void endStaleArchives(Connection& db, const QString& folder);

// The clock new archives are named by; the current time when empty (tests).
void setArchiveClockForTests(std::function<QDateTime()> clock);

}  // namespace clearpart

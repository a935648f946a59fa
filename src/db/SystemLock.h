#pragma once
// The database-wide maintenance lock: rows of the shared `options` table that turn other PCs
// away at start-up while a structure upgrade, a month closing or the clearing of old slips runs.
// Besides the computer name the lock records a random token of the running program, so that a
// PC can tell its own running lock from one left behind by a program that died.
#include <QString>
#include <functional>

class Connection;

enum SystemLockReason { LockNone = 0, LockUpgrade = 1, LockOldSlipClearing = 2 };

// Option names of the lock.
inline QString lockReasonOption() { return QStringLiteral("시스템차단사유"); }
inline QString lockHolderOption() { return QStringLiteral("시스템차단자리"); }
inline QString lockTimeOption() { return QStringLiteral("시스템차단시간"); }
// The token of the program that set the lock; never copied into a backup or archive.
inline QString lockTokenOption() { return QStringLiteral("시스템차단토큰"); }
// True for option rows that backups and archive copies leave out.
bool isPrivateOption(const QString& optionName);

// How many PCs have the business database open, this one included; negative when it cannot be
// told. `names` receives each connected computer's name followed by CR LF.
using ConnectedPcCounter = std::function<int(QString& names)>;

// This computer's name; "(알수없음)" when the platform cannot tell it.
QString getMyComputerName();
// The random token of this run of the program.
QString systemLockSessionToken();

// Reason 1 or 2 sets the lock for this PC and run, which holds an OS lock on a file of the run
// beside the database while it is set; 0 clears it (only the reason is written and the token row
// is removed). A lock another run may still hold is not taken: its box is shown (Refused). Failed
// after a failure, which has been shown.
enum class LockTaking { Taken, Refused, Failed };
LockTaking takeSystemLock(Connection& db, int reason);
// The same, true when Taken.
bool systemLock(Connection& db, int reason);
// The lock as stored.
struct SystemLockState {
    int reason = 0;
    QString holder;
    QString time;
    QString token;
};
SystemLockState readSystemLock(Connection& db);

// Appends "yyyymmdd_hhmmss text" and CR LF to systemlog.log in the program folder.
void writeSystemLog(const QString& text);

// The start-up's check of the lock. No lock: true. The lock of another PC, or one of this PC
// that may still be running (another run that holds its run file; for a lock without that file,
// while other PCs are connected): the lock box, false. A lock this PC left behind: logged, lifted
// and told; true. First the run files of runs that have ended (killed ones too) are removed, but
// the stored lock's, which the check weighs.
bool checkSystemLockAtStartup(Connection& db, const ConnectedPcCounter& connectedPcs);
// The same, counting the PCs connected to the database file of `db`.
bool checkSystemLockAtStartup(Connection& db);

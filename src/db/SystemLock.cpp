#include "db/SystemLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "common/AppState.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/OsFileLock.h"

namespace {

QString readOption(Connection& db, const QString& name, const QString& def) {
    const QVariant v = db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {name});
    return v.isValid() && !v.isNull() ? v.toString() : def;
}

// The whole number a stored text starts with (its fraction dropped), 0 when none.
int wholeNumber(const QString& text) { return int(val(text)); }

void writeOption(Connection& db, const QString& name, const QString& value) {
    if (db.exec(QStringLiteral("UPDATE options SET optvalue = ? WHERE optname = ?"), {value, name}) == 0)
        db.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"), {name, value});
}

// The file a run that sets the lock holds by an OS lock while the lock is its own: "<token>.run"
// in the folder of the database's connected PCs. Empty for a token that names no such file.
QString lockRunFile(const QString& dbPath, const QString& token) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    if (!hex.match(token).hasMatch()) return {};
    return QDir(connectedPcsFolder(dbPath)).filePath(token + QStringLiteral(".run"));
}

// This program's hold on its run file while its lock is set.
OsFileLock& heldRun() {
    static OsFileLock lock;
    return lock;
}

void holdRun(const QString& dbPath) {
    const QString file = lockRunFile(dbPath, systemLockSessionToken());
    if (heldRun().isLocked() && heldRun().path() == file) return;
    // without it a second start on this computer falls back on counting the PCs connected
    if (!makeConnectedPcsFolder(dbPath)) return;
    // a start that removes the run files of ended runs may take this one between its making and
    // its lock: then it is made again
    for (int tries = 0; tries < 3; ++tries) {
        if (!heldRun().tryLock(file)) return;
        if (heldRun().namesLockedFile()) return;
        heldRun().unlock();
    }
}

// Removes the run file while no run holds it.
void removeEndedRun(const QString& run) {
    OsFileLock lock;
    if (lock.tryLockExisting(run) && lock.namesLockedFile()) QFile::remove(run);
}

// Removes the run file of every run that has ended, but this program's and the stored lock's.
void removeEndedRuns(const QString& dbPath, const QString& lockToken) {
    static const QRegularExpression name(QStringLiteral("^[0-9a-f]{32}\\.run$"));
    const QDir dir(connectedPcsFolder(dbPath));
    for (const QString& f : dir.entryList({QStringLiteral("*.run")}, QDir::Files | QDir::Hidden)) {
        const QString token = f.chopped(4);
        if (name.match(f).hasMatch() && token != systemLockSessionToken() && token != lockToken)
            removeEndedRun(dir.filePath(f));
    }
}

void releaseRun() {
    if (!heldRun().isLocked()) return;
    QFile::remove(heldRun().path());
    heldRun().unlock();
}

bool isMine(const SystemLockState& st) {
    return st.holder.compare(getMyComputerName(), Qt::CaseInsensitive) == 0;
}

// Whether the run that set a lock other than this program's may still be working: the lock of
// another computer may; one of this computer while that run holds its run file, or, for a lock
// without such a file, while other PCs are connected.
bool mayBeRunning(const QString& dbPath, const SystemLockState& st, const ConnectedPcCounter& connectedPcs) {
    if (!isMine(st)) return true;
    const QString run = lockRunFile(dbPath, st.token);
    if (!run.isEmpty() && QFileInfo::exists(run)) return OsFileLock::isHeldElsewhere(run);
    QString names;
    const int n = connectedPcs ? connectedPcs(names) : -1;
    return n < 0 || n > 1;
}

void showLockedBox(const SystemLockState& st) {
    QString reasonLine;
    if (st.reason == LockUpgrade)
        reasonLine = QStringLiteral("DB업데이트 중입니다.(통상 1~5분정도 소요됩니다.)");
    else if (st.reason == LockOldSlipClearing)
        reasonLine = QStringLiteral("과거 전표자료 삭제 중 입니다.(통상 5~30분정도 소요됩니다.)");
    const QString crlf = QStringLiteral("\r\n");
    msgInfo(reasonLine + crlf + QStringLiteral("잠시 후 접속바랍니다.") + crlf + crlf +
            QStringLiteral("처리자 컴퓨터명: ") + st.holder + crlf + QStringLiteral("처리   시작일시: ") +
            st.time + crlf + crlf +
            QStringLiteral("※ 처리도중 비정상적인 종료를 한 경우엔 위 [처리자 컴퓨터]로") + crlf +
            QStringLiteral("로그인 하시면 차단이 해제됩니다."));
}

}  // namespace

bool isPrivateOption(const QString& optionName) { return optionName == lockTokenOption(); }

QString getMyComputerName() {
    const QString name = computerName().left(255);
    return name.isEmpty() ? QStringLiteral("(알수없음)") : name;
}

QString systemLockSessionToken() {
    static const QString token = [] {
        QString t;
        for (int i = 0; i < 4; ++i)
            t += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        return t;
    }();
    return token;
}

SystemLockState readSystemLock(Connection& db) {
    SystemLockState st;
    st.reason = wholeNumber(readOption(db, lockReasonOption(), QStringLiteral("0")));
    st.holder = readOption(db, lockHolderOption(), QString());
    st.time = readOption(db, lockTimeOption(), QString());
    st.token = readOption(db, lockTokenOption(), QString());
    return st;
}

LockTaking takeSystemLock(Connection& db, int reason) {
    SystemLockState held;
    try {
        Transaction t(db);
        if (reason != LockNone) {
            const SystemLockState st = readSystemLock(db);
            const QString path = db.path();
            if (st.reason != LockNone && st.token != systemLockSessionToken() &&
                mayBeRunning(path, st,
                             [path](QString& names) { return getConnectedDBUsersNum(path, names); })) {
                held = st;
            } else {
                // a lock of this computer whose run is gone: its run file goes with it
                if (st.reason != LockNone && st.token != systemLockSessionToken())
                    if (const QString run = lockRunFile(path, st.token); !run.isEmpty()) removeEndedRun(run);
                holdRun(path);
                writeOption(db, lockReasonOption(), QString::number(reason));
                writeOption(db, lockHolderOption(), getMyComputerName());
                writeOption(db, lockTimeOption(),
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                writeOption(db, lockTokenOption(), systemLockSessionToken());
            }
        } else {
            writeOption(db, lockReasonOption(), QStringLiteral("0"));
            db.exec(QStringLiteral("DELETE FROM options WHERE optname = ?"), {lockTokenOption()});
        }
        if (held.reason == LockNone) t.commit();
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("SystemLock"), QStringLiteral("Module modMain"));
        return LockTaking::Failed;
    }
    if (held.reason != LockNone) {
        showLockedBox(held);  // after the transaction's end
        return LockTaking::Refused;
    }
    if (reason == LockNone) releaseRun();
    return LockTaking::Taken;
}

bool systemLock(Connection& db, int reason) { return takeSystemLock(db, reason) == LockTaking::Taken; }

void writeSystemLog(const QString& text) {
    QFile f(QDir(appState().programFolder).filePath(QStringLiteral("systemlog.log")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        showTrappedError(int(f.error()), f.errorString(), QStringLiteral("WriteSystemLog"),
                         QStringLiteral("Module modMain"));
        return;
    }
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                         QLatin1Char(' ') + text + QStringLiteral("\r\n");
    f.write(line.toUtf8());
}

bool checkSystemLockAtStartup(Connection& db, const ConnectedPcCounter& connectedPcs) {
    SystemLockState st;
    try {
        st = readSystemLock(db);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("InitApp"), QStringLiteral("Module modMain"));
        return false;
    }
    removeEndedRuns(db.path(), st.reason == LockNone ? QString() : st.token);
    if (st.reason == LockNone) return true;

    // a lock of this computer set by another run is lifted only once that run is gone
    if (!isMine(st) || (st.token != systemLockSessionToken() && mayBeRunning(db.path(), st, connectedPcs))) {
        showLockedBox(st);
        return false;
    }
    if (const QString run = lockRunFile(db.path(), st.token);
        !run.isEmpty() && st.token != systemLockSessionToken())
        removeEndedRun(run);  // the file of the run that is gone
    if (st.reason == LockUpgrade) {
        writeSystemLog(QStringLiteral("[DB업데이트] 비정상 종료"));
        msgInfo(QStringLiteral("[DB업데이트] 중 비정상적으로 종료되었습니다."));
        systemLock(db, LockNone);
    } else if (st.reason == LockOldSlipClearing) {
        writeSystemLog(QStringLiteral("[과거전표삭제] 비정상 종료"));
        systemLock(db, LockNone);
        msgInfo(QStringLiteral("[과거 전표자료] 삭제 중 비정상적으로 종료되었습니다."));
    } else {
        systemLock(db, LockNone);
    }
    return true;
}

bool checkSystemLockAtStartup(Connection& db) {
    const QString path = db.path();
    return checkSystemLockAtStartup(db,
                                    [path](QString& names) { return getConnectedDBUsersNum(path, names); });
}

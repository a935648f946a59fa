#include "db/SystemLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "common/AppState.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"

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

bool systemLock(Connection& db, int reason) {
    try {
        Transaction t(db);
        if (reason != LockNone) {
            writeOption(db, lockReasonOption(), QString::number(reason));
            writeOption(db, lockHolderOption(), getMyComputerName());
            writeOption(db, lockTimeOption(),
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            writeOption(db, lockTokenOption(), systemLockSessionToken());
        } else {
            writeOption(db, lockReasonOption(), QStringLiteral("0"));
            db.exec(QStringLiteral("DELETE FROM options WHERE optname = ?"), {lockTokenOption()});
        }
        t.commit();
        return true;
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("SystemLock"),
                         QStringLiteral("Module modMain"));
        return false;
    }
}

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
        showTrappedError(e.code(), e.message(), QStringLiteral("InitApp"), QStringLiteral("Module modMain"));
        return false;
    }
    if (st.reason == LockNone) return true;

    bool mine = st.holder.compare(getMyComputerName(), Qt::CaseInsensitive) == 0;
    if (mine && st.token != systemLockSessionToken()) {
        // Same computer name, another run: lifted only when that run cannot still be working,
        // that is when no other PC has the database open.
        QString names;
        const int n = connectedPcs ? connectedPcs(names) : -1;
        mine = n >= 0 && n <= 1;
    }
    if (!mine) {
        showLockedBox(st);
        return false;
    }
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

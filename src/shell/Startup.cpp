/*
 * Brings the program from its launch to the point where a user can log in, and takes it down
 * again. initApp() keeps a strict order because later steps rest on earlier ones: the
 * client/server type decides the data folder, the folder gives the database path, and the lock
 * check, the structure upgrade and the credential step need the open database. A failing step
 * returns false and leaves the release to destroyApp(). Much of the state is shared through
 * appState(), where the password must be in place before initApp() reads it.
 */
#include "shell/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "db/DbErrorText.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/Databases.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "db/SqlExec.h"
#include "db/SystemLock.h"
#include "db/Upgrade.h"
#include "grid/SpreadLayout.h"
#include "grid/cFpPreview.h"
#include "services/Options.h"
#include "services/RunningValues.h"
#include "settings/SettingsLoaders.h"
#include "shell/LoginService.h"

namespace {
const QString kEnv = QStringLiteral("환경설정");

QString serverNotFoundText() {
    return QStringLiteral(
        "서버 컴퓨터를 찾을 수 없습니다.\r\n다음 사항을 확인바랍니다.\r\n\r\n"
        "1. 서버컴퓨터가 켜져 있는지 확인하세요.\r\n\r\n"
        "2. 서버컴퓨터를 현 컴퓨터보다 늦게 켰는지 확인하세요.\r\n"
        "   서버컴퓨터는 항상 제일 먼저 켜야 하며,\r\n"
        "   완전히 부팅후 다른 컴퓨터를 켜야 합니다.\r\n\r\n"
        "3. 서버컴퓨터의 이름이 바뀌었는지 확인하세요.\r\n\r\n"
        "4. 서버컴퓨터를 다른 컴퓨터로 이전 했는지 확인하세요.\r\n\r\n"
        "5. 위 모든 사항이 아니라면 윈도우탐색기에서\r\n"
        "   서버컴퓨터에 접근이 가능한지 확인하세요.\r\n"
        "   서버컴퓨터를 찾을수 없거나 접근이 불가능하다면\r\n"
        "   네트워크 장애이므로 컴퓨터를 구매한 곳이나\r\n"
        "   네트워크 공사를 한 업체에 문의하셔서 장애를 복구하시면 됩니다.\r\n\r\n\r\n"
        "※ 만약, 현 컴퓨터의 DB로 연결하고자 할 경우\r\n"
        "[헬프데스크]프로그램 창에서 [레지스트리 삭제]버튼을 클릭하시면 됩니다.");
}

// Points at the static lock inside anotherInstanceRunning() and does not own it. It is null until
// that function has run, and releaseInstanceLock() then does nothing.
QLockFile* g_instanceLock = nullptr;
}  // namespace

QString Startup::instanceLockPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#ifdef Q_OS_WIN
    // the temporary folder is the user's own
    const QString user = QDir::home().dirName();
#else
    // the user id, which every process has, unlike the login name's variables
    const QString user = QString::number(::getuid());
#endif
    // The user is part of the file name, so users who share one temporary folder do not block each
    // other: user id 1000 gives zorim-1000.lock.
    return QDir(dir).filePath(QStringLiteral("zorim-%1.lock").arg(user));
}

bool Startup::anotherInstanceRunning() {
    // The lock is static because it must stay held after the return; a local one would be given up
    // at the end of this function.
    static QLockFile lock(instanceLockPath());
    g_instanceLock = &lock;
    // With 0 a lock does not grow stale by age, so a program left running for days still counts as
    // running.
    lock.setStaleLockTime(0);
    // a program that is just ending gives its lock up within moments
    return !lock.tryLock(2000);
}

void Startup::releaseInstanceLock() {
    if (g_instanceLock) g_instanceLock->unlock();
}

bool Startup::locateDataFolder() {
    AppState& s = appState();
    const QString own = QDir(s.programFolder).filePath(QStringLiteral("DBS"));
    if (s.clientServerType == 0) {
        // A stand-alone PC uses the DBS folder below the program folder, whatever path was stored
        // before.
        saveDBPath(own);
        // A first start on a stand-alone PC makes the data folder and a new database.
        if (!QFileInfo::exists(own)) QDir().mkpath(own);
        // This check comes after the creation, so it also catches a folder that could not be made
        // and a plain file named DBS.
        if (!QFileInfo(own).isDir()) {
            msgInfo(QStringLiteral("데이터베이스 파일을 찾을수 없습니다.\r\n") + own);
            return false;
        }
        return true;
    }
    QString folder = getSetting(kConfigSection, QStringLiteral("DB경로"), own);
    // The default above covers a setting that is absent; this covers one that is stored but empty.
    if (folder.isEmpty()) {
        saveDBPath(own);
        folder = own;
    }
    s.dbFolder = folder;
    // A reachable folder is enough. The share and drive settings matter only when it cannot be
    // reached.
    if (QFileInfo(folder).isDir()) return true;
    const QString share = getSetting(kEnv, QStringLiteral("네트웍경로"));
    const QString drive = getSetting(kEnv, QStringLiteral("네트웍드라이브"));
    if (share.isEmpty() || drive.isEmpty()) return true;  // nothing to map: the open reports it
    // Away from Windows there is no drive to map: the share must be reachable as the folder.
    if (!QFileInfo(share).isDir()) {
        msgInfo(drive + QStringLiteral("드라이브 연결이 실패되었습니다."));
        msgInfo(serverNotFoundText());
        return false;
    }
    return true;
}

void Startup::loadDbPassword() {
    appState().dbPassword = getSetting(kConfigSection, QStringLiteral("DbPassword"));
}

bool Startup::initApp() {
    AppState& s = appState();
    if (getSetting(kConfigSection, QStringLiteral("AppPath")).isEmpty()) {
        saveSetting(kConfigSection, QStringLiteral("AppPath"), s.programFolder);
        saveSetting(kConfigSection, QStringLiteral("AppExeName"),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    fpPreviewInstance().SetAppName(s.regAppName);
    installSpreadLayoutLoader();
    s.options.spreadHeadColor.reset();
    s.clientServerType = getSetting(kEnv, QStringLiteral("CSType"), QStringLiteral("0")).toInt();
    if (!locateDataFolder()) return false;

    const QString dbPath = QDir(s.dbFolder).filePath(QStringLiteral("dbMain.db"));
    const QString password = s.dbPassword;
    const bool sqlLog = getSetting(kConfigSection, QStringLiteral("SQLLogWrite")) == QLatin1String("1");
    // A first start on a stand-alone PC makes a new database (keeping the configured password).
    if (s.clientServerType == 0 && !QFileInfo::exists(dbPath) && !createMainDb(dbPath, password))
        return false;
    if (!dbConnect(dbPath, password, false, sqlLog)) return false;
    // The option is looked at once a first connection stands. A client of type 1 with the value 1
    // closes that connection and opens the same file again with the third argument true; other PCs
    // keep the first one.
    if (readNow(s.options.serverOnlyWrites) == 1 && s.clientServerType == 1) {
        dbTerminate();
        if (!dbConnect(dbPath, password, true, sqlLog)) return false;
    }
    s.dbFilePath = dbPath;
    // The path is captured by value. The same counter serves the system lock check and the
    // structure upgrade.
    const ConnectedPcCounter counter = [dbPath](QString& names) {
        return getConnectedDBUsersNum(dbPath, names);
    };
    if (!checkSystemLockAtStartup(mainDb(), counter)) return false;
    if (!upgradeDatabaseStructure(mainDb(), counter)) {
        // Kept in the object so that the caller can tell, after the false result, whether a
        // reinstallation is needed.
        m_reinstallNeeded = s.reinstallNeeded;
        return false;
    }
    try {
        // Credentials of older databases are protected before anyone logs in.
        if (!s.dbReadOnly) LoginService(mainDb()).protectClearCredentials();
    } catch (const DbError& e) {
        showErrorInfo(QStringLiteral("프로그램 수행도중 오류가 발생했습니다."), e);
        return false;
    }
    // The report database lies below the program folder even when the main database is in another
    // folder. m_rptOpen is set only after success, so destroyApp() closes no report file that was
    // never opened.
    if (!createRPTFile(QDir(s.programFolder).filePath(QStringLiteral("DBS")))) return false;
    m_rptOpen = true;
    return loadOptionFlags();
}

void Startup::destroyApp() {
    // The logout entry needs the open database and so comes before dbTerminate(). Without a
    // logged-in user nothing is written, and a failing write is shown but does not stop the
    // release below.
    if (mainDb().isOpen() && !appState().loginUserCode.isEmpty()) {
        try {
            writeUserLog(QStringLiteral("◈로그아웃"));
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("DestroyApp"), QStringLiteral("Module modMain"));
        }
    }
    if (m_rptOpen) {
        closeRPTFile();
        m_rptOpen = false;
    }
    releaseConnectedPC();
    dbTerminate();
    releaseFpPreviewInstance();
}

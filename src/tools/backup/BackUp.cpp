#include "tools/backup/BackUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "common/AppState.h"
#include "common/BackupHandOver.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "platform/OutsideProgram.h"
#include "tools/backup/frmMsgBackUp.h"

namespace {

bool g_started = false;

void handOver(const QString& keepWindow, const QString& dataFolder) {
    if (!keepWindow.isEmpty()) closeFormsExcept(keepWindow);
    if (!dataFolder.isEmpty()) storeBackupDataFolder(dataFolder);
}

bool start(const QStringList& args, const QString& procedure) {
    const QString program = backupProgramPath();
    QString error;
    if (!startProgram({program, args, QFileInfo(program).absolutePath()}).started) {
        showTrappedError(
            2, QStringLiteral("프로그램을 시작할 수 없습니다: ") + QDir::toNativeSeparators(program),
            procedure, QStringLiteral("Module mdlBackUp"));
        return false;
    }
    g_started = true;
    return true;
}

QString closingQuestion(const QString& what) {
    return QStringLiteral("안전한 ") + what + QStringLiteral("를 위하여 현재 사용중인 ") +
           appState().regAppName + QStringLiteral(" 프로그램을 종료합니다.\r\n계속하시겠습니까?");
}

}  // namespace

bool BackupProgramStarted() { return g_started; }
void resetBackupProgramStartedForTests() { g_started = false; }

QString backupProgramIn(const QString& programFolder) {
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("zorim-backup.exe");
#else
    const QString file = QStringLiteral("zorim-backup");
#endif
    return QDir(programFolder).filePath(file);
}

QString backupProgramPath() {
    return getSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"),
                      backupProgramIn(QCoreApplication::applicationDirPath()));
}

QStringList getBackupArgs(int mode) {
    switch (mode) {
        case 1:
            return {backupjob::serverUpload()};
        case 2:
            return {backupjob::afterService()};
        case 3:
            return {backupjob::diskAuto()};
        default:
            return {};
    }
}

QStringList getRestoreArgs(int mode) {
    switch (mode) {
        case 1:
            return {backupjob::restore()};
        case 3:
            return {backupjob::diskAuto()};
        default:
            return {};
    }
}

QString backupModeWord(int mode) {
    switch (mode) {
        case 1:
            return QStringLiteral("서버");
        case 2:
            return QStringLiteral("AS");
        default:
            return QStringLiteral("하드");
    }
}

bool ExecBackUp(int mode, bool silent, const QString& keepWindow, const QString& dataFolder) {
    if (g_started) return false;
    const QString program = backupProgramPath();
    if (!QFileInfo(program).isFile()) {
        msgPlain(QStringLiteral("데이터백업 프로그램을 찾을 수 없습니다.\r\n경로) ") +
                 QDir::toNativeSeparators(program));
        return false;
    }
    if (!silent &&
        msgAsk(closingQuestion(QStringLiteral("백업")),
               QStringLiteral("데이터 백업(") + backupModeWord(mode) + QLatin1Char(')'), true) != MsgYes)
        return false;
    handOver(keepWindow, dataFolder);
    return start(getBackupArgs(mode), QStringLiteral("ExecBackUp"));
}

bool ExecRestore(int mode, const QString& keepWindow, const QString& dataFolder) {
    if (g_started) return false;
    // the books are replaced for the administrator alone, whoever calls
    if (!appState().isAdmin()) {
        msgWarn(QStringLiteral("관리자만 사용할 수 있는 기능입니다."));
        return false;
    }
    if (msgAsk(closingQuestion(QStringLiteral("복구")), QStringLiteral("데이터 내려받기"), true) != MsgYes)
        return false;
    handOver(keepWindow, dataFolder);
    return start(getRestoreArgs(mode), QStringLiteral("ExecRestore"));
}

bool ExecBackUpAuto(const QString& keepWindow, const QString& dataFolder, const QString& picture) {
    if (g_started) return true;
    int result = 3;
    {
        frmMsgBackUp dialog;
        if (!picture.isEmpty()) dialog.setPicture(QPixmap(picture));
        dialog.exec();
        result = dialog.Result();
    }
    switch (result) {
        case 0:
            ExecBackUp(1, true, keepWindow, dataFolder);
            return true;
        case 1:
            ExecBackUp(0, true, keepWindow, dataFolder);
            return true;
        case 2:
            return true;
        default:
            return false;
    }
}

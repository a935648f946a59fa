// The programs the build makes: the business program finds the backup program where the build
// writes it, and its backup and restore commands start that very program.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/ToolWindows.h"
#include "tools/backup/BackUp.h"

namespace {

const QString kBackup = QStringLiteral(ZORIM_BACKUP_PROGRAM);

// The running processes of program whose settings folder is ours: pid and arguments.
QList<std::pair<qint64, QStringList>> running(const QString& program, const QString& settings) {
    QList<std::pair<qint64, QStringList>> out;
    const QByteArray mark = "ZORIM_SETTINGS_FOLDER=" + settings.toUtf8();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number) continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid)),
            env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!cmd.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly)) continue;
        QStringList args;
        for (const QByteArray& a : cmd.readAll().split('\0')) args << QString::fromUtf8(a);
        if (args.value(0) != program || !env.readAll().split('\0').contains(mark)) continue;
        args.removeFirst();
        while (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
        out.append({id, args});
    }
    return out;
}

struct BuiltProgramsTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    QByteArray savedSettings = qgetenv("ZORIM_SETTINGS_FOLDER");
    // the backup program reads the settings this test writes
    QString childSettings = folder.path(QStringLiteral("settings"));

    void SetUp() override {
        resetBackupProgramStartedForTests();
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(mainDb());
        appState().loginUserCode = QStringLiteral("00");
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        // what the business program looks for beside itself where the build put it
        saveSetting(QStringLiteral("Config"), QStringLiteral("BackupProgram"),
                    backupProgramIn(QFileInfo(QStringLiteral(ZORIM_APP_PROGRAM)).absolutePath()));
        qputenv("ZORIM_SETTINGS_FOLDER", childSettings.toUtf8());
        registerToolWindows();
    }
    void TearDown() override {
        for (const auto& [pid, args] : running(kBackup, childSettings)) ::kill(pid_t(pid), SIGKILL);
        for (const char* n :
             {"ExecBackUp", "ExecRestore", "ExecBackUpAuto", "FrmTool_ClearAll", "FrmTool_LockMon"})
            windowRegistry().unregister(QString::fromLatin1(n));
        qputenv("ZORIM_SETTINGS_FOLDER", savedSettings);
        if (savedSettings.isEmpty()) qunsetenv("ZORIM_SETTINGS_FOLDER");
        mainDb().close();
        resetBackupProgramStartedForTests();
    }
    // Runs a menu command of the main window, answering its questions Yes, and answers the
    // arguments the backup program runs with (none when it did not start within the limit).
    std::optional<QStringList> runFromMenu(const char* command) {
        FrmMain m;
        m.show();
        presenter.answer(MsgYes);  // every client closed
        presenter.answer(MsgYes);  // the program ends
        m.runCommand(QString::fromLatin1(command));
        QList<std::pair<qint64, QStringList>> found;
        if (!QTest::qWaitFor([&] { return !(found = running(kBackup, childSettings)).isEmpty(); },
                             kModalTimeoutMs))
            return std::nullopt;
        for (const auto& [pid, args] : found) ::kill(pid_t(pid), SIGKILL);
        return found.first().second;
    }
};

TEST_F(BuiltProgramsTest, TheBackupProgramIsWhereTheBusinessProgramLooksForIt) {
    const QString looked = backupProgramIn(QFileInfo(QStringLiteral(ZORIM_APP_PROGRAM)).absolutePath());
    EXPECT_EQ(QFileInfo(looked).absoluteFilePath(), QFileInfo(kBackup).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(looked).isExecutable());
}

TEST_F(BuiltProgramsTest, TheBackupAndRestoreCommandsStartTheBuiltProgram) {
    const struct {
        const char* command;
        QStringList args;
    } cases[] = {{"mnuDataBackup", {}}, {"mnuFile_Restore", {QStringLiteral("UNZIP")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        resetBackupProgramStartedForTests();
        presenter.clear();
        const std::optional<QStringList> args = runFromMenu(c.command);
        ASSERT_TRUE(args) << presenter.texts().join('|').toStdString();
        EXPECT_EQ(*args, c.args);
        EXPECT_FALSE(presenter.texts().join('|').contains(QStringLiteral("찾을 수 없습니다"))) << c.command;
    }
}

}  // namespace

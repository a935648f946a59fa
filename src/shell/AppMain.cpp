#include "shell/AppMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/EnterMovesOn.h"
#include "common/widgets/FocusMarks.h"
#include "common/widgets/ProgramIcon.h"
#include "common/widgets/QtPresenter.h"
#include "common/widgets/Translations.h"
#include "controls/windows/CommandGuard.h"
#include "db/Databases.h"
#include "db/MainDb.h"
#include "etax/ETaxServer.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "etax/relay/TrusBill.h"
#include "platform/OutsideProgram.h"
#include "shell/Fonts.h"
#include "shell/FrmLogin.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"

namespace {

// Starts the reinstall program of the program folder when the database is newer than the program.
bool startReinstallProgram() {
    const QString file = getSetting(QStringLiteral("Config"), QStringLiteral("ReinstallProgramFile"));
    const QString path = QDir(appState().programFolder).filePath(file);
    if (file.isEmpty() || QFileInfo(file).fileName() != file || !QFileInfo(path).isFile()) {
        msgInfo(QStringLiteral("업그레이드 프로그램을 찾을 수 없습니다.\r\n경로: ") + path);
        return false;
    }
    return startProgram({path, {QStringLiteral("A")}, appState().programFolder}).started;
}

}  // namespace

int runApplication(int argc, char** argv) {
    GuardedApplication app(argc, argv);  // the last boundary: no exception ends the program
    installQtPresenter();
    installFocusMarks();
    installEnterMovesOn();
    // the maker's e-tax service: one client for the program, opened on first use
    ETaxMySqlClient etaxClient;
    setETaxDb(&etaxClient);
    struct ReleaseETax {
        ~ReleaseETax() { setETaxDb(nullptr); }
    } releaseETax;
    QApplication::setApplicationName(appState().regAppName);
    QApplication::setQuitOnLastWindowClosed(false);
    installKoreanFontSubstitutes();
    installKoreanTranslations(app);
    useKoreanLocale();
    QApplication::setWindowIcon(programIcon());

    if (Startup::anotherInstanceRunning()) {
        msgInfo(QStringLiteral("이미 프로그램이 실행 중입니다."));
        return 0;
    }
    appState().programFolder = locateProgramFolder();
    // the relay service: its connector component is not installed on this system
    TrusBill relay({}, appState().programFolder);
    setTrusBill(&relay);
    installTrusBillLoginWindow(relay);

    Startup startup;
    Startup::loadDbPassword();
    if (!startup.initApp()) {
        startup.destroyApp();
        bool started = false;
        if (startup.reinstallNeeded())
            started = startReinstallProgram();
        else
            msgInfo(QStringLiteral("프로그램 초기화에 실패하여 종료합니다."));
        if (!started && !appState().options.helpDeskProgram().isEmpty()) runHelpDesk();
        return 1;
    }

    auto* login = new FrmLogin(mainDb());
    FrmMain* mainWindow = nullptr;
    QObject::connect(login, &FrmLogin::closedWithoutLogin, [&] {
        startup.destroyApp();
        QApplication::exit(0);
    });
    QObject::connect(login, &FrmLogin::loggedIn, [&] {
        mainWindow = new FrmMain;
        QObject::connect(mainWindow, &FrmMain::closed, [&] {
            startup.destroyApp();
            Startup::releaseInstanceLock();
            QApplication::exit(0);
        });
        mainWindow->startUp();
        login->deleteLater();
    });
    login->show();
    const int rc = app.exec();
    delete mainWindow;
    return rc;
}

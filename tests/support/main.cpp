// GoogleTest entry for the widget test programs: the program's application with the Qt
// presenter, the focus marks and the Enter rule, as the program runs with. The offscreen platform
// gets one screen of 1600x1000 (a user's screen, not its own 800x600 default), unless the caller
// chose a platform or a screen of its own. Under the X platform (the window-manager tests) the
// display is the test server's (ZORIM_TEST_DISPLAY, scripts/wm-test-server.sh) where one runs,
// else the caller's DISPLAY.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/widgets/EnterMovesOn.h"
#include "common/widgets/FocusMarks.h"
#include "common/widgets/QtPresenter.h"
#include "common/widgets/Translations.h"
#include "controls/windows/CommandGuard.h"
#include "support/GateRun.h"
#include "support/SanitizerDefaults.h"

namespace {
// The screen's description, one file per test program: programs started together never share it.
QString screenConfig() {
    return QDir::temp().filePath(
        QStringLiteral("zorim-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
}

QByteArray platformWithScreen(const QString& config) {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen") return chosen;
    QFile f(config);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1600,"height":1000,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    return "offscreen:configfile=" + QFile::encodeName(config);
}
}  // namespace

int main(int argc, char** argv) {
    // the .xls reading helper of this build, unless the caller named one
    if (qEnvironmentVariableIsEmpty("ZORIM_XLS_READER")) qputenv("ZORIM_XLS_READER", ZORIM_XLS_READER);
    const QString config = screenConfig();
    const QByteArray platform = platformWithScreen(config);
    qputenv("QT_QPA_PLATFORM", platform);
    if (platform == "xcb") {
        if (!qEnvironmentVariableIsEmpty("ZORIM_TEST_DISPLAY"))
            qputenv("DISPLAY", qgetenv("ZORIM_TEST_DISPLAY"));
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr,
                         "These tests need an X server with a window manager: source "
                         "scripts/wm-test-server.sh first (or set DISPLAY).\n");
            return 1;
        }
    }
    GuardedApplication app(argc, argv);  // the program's application, with its last boundary
    installQtPresenter();
    useKoreanLocale();  // as the program: Korean whatever the machine's locale
    installFocusMarks();
    installEnterMovesOn();
    ::testing::InitGoogleTest(&argc, argv);
    gate_run::beforeRun();
    const int rc = gate_run::afterRun(RUN_ALL_TESTS());
    QFile::remove(config);  // kept while the tests ran: the programs they start read it too
    return rc;
}

// GoogleTest entry for the widget test programs: a QApplication and the Qt presenter, as the
// program runs with. The offscreen platform gets one screen of 1600x1000 (a user's screen, not
// its own 800x600 default), unless the caller chose a platform or a screen of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "common/widgets/QtPresenter.h"

namespace {
QByteArray platformWithScreen() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen") return chosen;
    const QString config = QDir::temp().filePath(QStringLiteral("zorim-test-screen-1600x1000.json"));
    // written whole and renamed into place, so that programs started together never read half
    QSaveFile f(config);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1600,"height":1000,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        f.commit();
    }
    return "offscreen:configfile=" + QFile::encodeName(config);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", platformWithScreen());
    QApplication app(argc, argv);
    installQtPresenter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

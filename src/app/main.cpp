#include <QApplication>
#include <QMainWindow>

#include "common/AppState.h"
#include "db/Databases.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(appState().regAppName);
    if (!openDatabases()) {
        closeDatabases();
        return 1;
    }
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Zorim 판매관리"));
    w.show();
    const int rc = app.exec();
    closeDatabases();
    return rc;
}

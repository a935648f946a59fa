#include "db/Databases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/DbPassword.h"
#include "db/ReportDb.h"
#include "db/SchemaMain.h"
#include "db/SqlExec.h"

namespace {
bool writable(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe_XXXXXX")));
    return probe.open();
}
}  // namespace

bool createMainDb(const QString& path, const QString& password) {
    try {
        Connection c;
        c.open(path, Connection::Mode::Create);
        createMainSchema(c);
        if (!password.isEmpty()) setDatabasePassword(c, password);
        return true;
    } catch (const DbError& e) {
        QFile::remove(path);
        msgWarn(QStringLiteral("DB 연결 실패\r\n") + QString::number(e.code()) + QStringLiteral(" : ") +
                    e.message(),
                QStringLiteral("오류"));
        return false;
    }
}

QString locateProgramFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!writable(QDir(folder).filePath(QStringLiteral("DBS"))))
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    appState().programFolder = folder;
    return folder;
}

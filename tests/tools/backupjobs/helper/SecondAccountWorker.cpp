// A second OS account's program on a data folder another account restored into (started by the
// tests under another user id). Arguments: the database file, an archive, a computer name.
// Prints "WRITE ok" or "WRITE <error>" for a write to the books, "REGISTER ok" or "REGISTER
// failed" for its connected-PC lock file under that name, then "RESTORE ok" or "RESTORE <error>"
// for a restore of the archive over the books.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "db/ConnectedPcs.h"
#include "tools/backupjobs/RestoreJob.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    QTextStream out(stdout);
    sqlite3* db = nullptr;
    QString write = QStringLiteral("ok");
    if (sqlite3_open_v2(QFile::encodeName(args[1]).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "INSERT INTO options (optname, optvalue) VALUES ('second', 'account')", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        write = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    out << "WRITE " << write << '\n';
    setComputerNameForTests(args[3]);
    out << "REGISTER " << (registerConnectedPC(args[1]) ? "ok" : "failed") << '\n';
    releaseConnectedPC();
    const RestoreResult r = restoreDatabase(args[2], args[1], RestoreOptions{});
    out << "RESTORE "
        << (r.ok ? QStringLiteral("ok")
                 : QString(r.error).replace(QStringLiteral("\r\n"), QStringLiteral(" ")))
        << '\n';
    return 0;
}

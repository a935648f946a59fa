#include "db/ReportDb.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "db/SchemaFiles.h"
#include "db/SqlExec.h"

namespace {
const QString kModule = QStringLiteral("Module MduReportDB");

void trapped(const DbError& e, const char* procedure) {
    showTrappedError(e, QString::fromLatin1(procedure), kModule);
}

bool removeDbFile(const QString& path) {
    QFile::remove(path + QStringLiteral("-journal"));
    return !QFile::exists(path) || QFile::remove(path);
}
}  // namespace

bool createRPTFile(const QString& folder) {
    appState().rptFolder = QDir(appState().programFolder).filePath(QStringLiteral("RPT"));
    const QString path = QDir(folder).filePath(QStringLiteral("dbReport.db"));
    appState().rptFilePath = path;
    rptDb().close();
    QDir().mkpath(folder);
    if (!removeDbFile(path)) {
        // 70: permission denied (the copy is still in use)
        showTrappedError(70, QStringLiteral("Permission denied"), QStringLiteral("CreateRPTFile"), kModule);
        return false;
    }
    try {
        Connection fresh;
        fresh.open(path, Connection::Mode::Create);
        createReportSchema(fresh);
    } catch (const DbError& e) {
        trapped(e, "CreateRPTFile");
        removeDbFile(path);
        return false;
    }
    if (!QFile::exists(path)) {
        msgWarn(QStringLiteral("레포트DB파일이 없어졌거나 옮겨졌습니다.\r\n레포트DB파일을 확인하세요.\r\n") +
                    path,
                QStringLiteral("파일 오류"));
        return false;
    }
    if (!openJetConnection(rptDb(), path, QString())) return false;
    // A scratch file of this run only: no need to survive a power loss, its rollback journal in
    // memory.
    try {
        rptDb().execScript(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"));
    } catch (const DbError&) {
    }
    return true;
}

void closeRPTFile() {
    rptDb().close();
    const QString path = appState().rptFilePath;
    if (!path.isEmpty()) removeDbFile(path);
}

bool rptExistData(const QString& table) {
    try {
        return rptDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong() > 0;
    } catch (const DbError& e) {
        trapped(e, "RPTExistData");
        return false;
    }
}

bool clearTable(const QString& table) {
    try {
        rptDb().exec(QStringLiteral("DELETE FROM ") + table);
        return true;
    } catch (const DbError& e) {
        trapped(e, "ClearTable");
        return false;
    }
}

bool rptUpdate(const QString& sourceSql, const QString& table, const QString& amountCol1, int amountField1,
               const QString& keyCol, int keyField, const QString& amountCol2, int amountField2,
               const QString& keyCol2, int keyField2, bool keyIsText) {
    Recordset rs;
    if (openRecordset(rs, sourceSql) < 0) {
        showTrappedError(SQLITE_ERROR, QString::fromUtf8(sqlite3_errstr(SQLITE_ERROR)),
                         QStringLiteral("RPTUpdate"), kModule);
        return false;
    }
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + amountCol1 +
                  QStringLiteral(" = ") + amountCol1 + QStringLiteral("+?");
    if (!amountCol2.isEmpty())
        sql += QStringLiteral(", ") + amountCol2 + QStringLiteral(" = ") + amountCol2 + QStringLiteral("+?");
    sql += QStringLiteral(" WHERE ") + keyCol + QStringLiteral(" = ?");
    if (!keyCol2.isEmpty()) sql += QStringLiteral(" AND ") + keyCol2 + QStringLiteral(" = ?");

    // Applied rows stay applied when a later one fails; one transaction only saves the syncs.
    Connection& rpt = rptDb();
    bool ok = true;
    try {
        Transaction t(rpt);
        try {
            PreparedStatement st = rpt.prepare(sql);
            for (int f : {amountField1, keyField, amountCol2.isEmpty() ? 0 : amountField2,
                          keyCol2.isEmpty() ? 0 : keyField2})
                if (f < 0 || f >= rs.columnCount())
                    throw DbError(DbError::Kind::MissingObject, 3265,
                                  QStringLiteral("Item cannot be found in the collection: field ") +
                                      QString::number(f));
            for (int r = 0; r < rs.rowCount(); ++r) {
                if (rs.isNull(r, amountField1)) continue;
                int i = 1;
                st.bind(i++, rs.toDouble(r, amountField1));
                if (!amountCol2.isEmpty()) {
                    if (rs.isNull(r, amountField2))
                        throw DbError(DbError::Kind::Other, 94, QStringLiteral("Invalid use of Null"));
                    st.bind(i++, rs.toDouble(r, amountField2));
                }
                if (keyIsText)
                    st.bind(i++, rs.text(r, keyField));
                else
                    st.bind(i++, rs.toDouble(r, keyField));
                if (!keyCol2.isEmpty()) {
                    if (rs.isNull(r, keyField2))
                        throw DbError(DbError::Kind::Other, 94, QStringLiteral("Invalid use of Null"));
                    st.bind(i++, rs.toDouble(r, keyField2));
                }
                st.exec();
            }
        } catch (const DbError& e) {
            trapped(e, "RPTUpdate");
            ok = false;
        }
        t.commit();
    } catch (const DbError& e) {
        trapped(e, "RPTUpdate");
        ok = false;
    }
    return ok;
}

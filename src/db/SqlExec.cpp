/*
 * Opens and closes the main database connection and runs statements on it or on a connection the
 * caller passes. Statements that change data go through runExec and queries through runQuery; both
 * turn a DbError into a message box and a plain return value. dbConnect sets the read-only and log
 * flags in the shared AppState, and runExec later consults the log flag, so dbConnect comes before
 * work on mainDb().
 */
#include "db/SqlExec.h"

#include <sqlite3.h>

#include <QIODevice>

#include "common/AppState.h"
#include "common/CommandScope.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/DbErrorText.h"
#include "db/DbPassword.h"
#include "db/MainDb.h"
#include "db/RestoreMark.h"
#include "db/SqlLog.h"
#include "db/Statistics.h"

namespace {

const QString kReadOnlyText = QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.");

void connectFailed(int number, const QString& description) {
    msgWarn(
        QStringLiteral("DB 연결 실패\r\n") + QString::number(number) + QStringLiteral(" : ") + description,
        QStringLiteral("오류"));
}

// Opens c and checks the password; shows the failure box.
bool openChecked(Connection& c, const QString& path, const QString& password, Connection::Mode mode) {
    try {
        c.open(path, mode);
        // The check needs the open connection, so a refusal has to close c again. SQLITE_AUTH is
        // borrowed here, with its standard text, to fill the same box.
        if (!checkDatabasePassword(c, password)) {
            c.close();
            connectFailed(SQLITE_AUTH, QString::fromUtf8(sqlite3_errstr(SQLITE_AUTH)));
            return false;
        }
        return true;
    } catch (const DbError& e) {
        // Reached when opening fails and also when the check throws on an opened file.
        c.close();
        connectFailed(e.code(), e.message());
        return false;
    }
}

enum class Failure { Plain, ReadOnly, Replaced, BusyRead, BusySave };

// The order decides: a replaced file is reported as such before busy or read-only is considered.
// The statement kept in the error tells a busy read from a busy save.
Failure failureOf(const DbError& e) {
    if (databaseWasReplaced(e)) return Failure::Replaced;
    if (booksBusy(e)) return isReadStatement(e.sql()) ? Failure::BusyRead : Failure::BusySave;
    return e.kind() == DbError::Kind::ReadOnly ? Failure::ReadOnly : Failure::Plain;
}

void reportExecFailure(int number, const QString& description, const QString& sql, Failure kind, bool quiet,
                       QIODevice* errorFile) {
    if (!quiet) {
        if (kind == Failure::BusyRead || kind == Failure::BusySave)
            tellBooksBusy(kind == Failure::BusyRead ? busyReadText() : busySaveText(),
                          kind == Failure::BusyRead);
        else if (kind == Failure::ReadOnly)
            msgPlain(kReadOnlyText);
        else if (kind == Failure::Replaced)
            msgWarn(description);
        else
            msgPlain(QStringLiteral("Error ") + QString::number(number) + QStringLiteral(": ") + description);
    }
    // Independent of the box: a quiet run still leaves its line here.
    if (errorFile && errorFile->isWritable()) {
        errorFile->write((QString::number(number) + QLatin1Char('\t') + description + QLatin1Char('\t') +
                          sql + QStringLiteral("\r\n"))
                             .toUtf8());
    }
}

// A null params means a statement without bound values. A swallowed failure returns 0, as does an
// UPDATE that matches no row; a caller that must tell them apart needs passOn.
int runExec(Connection& c, const QString& sql, const QVariantList* params, bool quiet, bool passOn,
            QIODevice* errorFile) {
    int changed = 0;
    try {
        changed = params ? c.exec(sql, *params) : c.exec(sql);
    } catch (const DbError& e) {
        reportExecFailure(e.code(), e.message(), sql, failureOf(e), quiet, errorFile);
        if (passOn) throw;
        changed = 0;
    }
    // The statement has already run here: when only the log fails, its row count is still returned
    // unless passOn is set.
    if (appState().sqlLogEnabled) {
        QString err;
        if (!writeSqlLog(sql, &err)) {
            // 75: path or file access error
            reportExecFailure(75, err, sql, Failure::Plain, quiet, errorFile);
            if (passOn) throw DbError(DbError::Kind::Other, 75, err, sql);
        }
    }
    return changed;
}

// Old rows in rs are dropped before the query runs, so after false the caller finds none of them.
// Except for a lock, the box shows the statement below the message.
bool runQuery(Connection& c, Recordset& rs, const QString& sql, const QVariantList& params) {
    rs = Recordset();
    try {
        rs = c.query(sql, params);
        return true;
    } catch (const DbError& e) {
        rs = Recordset();
        const QString tail = QStringLiteral("\r") + sql;
        switch (e.kind()) {
            case DbError::Kind::NoConnection:
                msgInfo(QStringLiteral("Data Base MDB가 선언되지 않았습니다.") + tail,
                        QStringLiteral("MDB 오류"));
                break;
            case DbError::Kind::MissingObject:
                msgInfo(QStringLiteral("Jet Data Base Engine의 식을 확인하세요.") + tail,
                        QStringLiteral("Query"));
                break;
            case DbError::Kind::Locked:
                // another PC holds the books: said in Korean, once per command
                tellBusy(e);
                break;
            default:
                msgInfo(e.message() + tail, QStringLiteral("ERROR"));
                break;
        }
        return false;
    }
}

}  // namespace

// Both flags keep their new values even when false is returned. After the registration, each exit
// with false gives it back, or this PC would stay counted without a database.
bool dbConnect(const QString& path, const QString& password, bool readOnly, bool sqlLog) {
    appState().dbReadOnly = readOnly;
    appState().sqlLogEnabled = sqlLog;
    // this PC is counted before it looks for a restore's mark, as the restore takes its mark
    // before it counts the PCs
    registerConnectedPC(path);
    if (restoreRunning(path)) {
        releaseConnectedPC();
        msgInfo(restoreRunningText());
        return false;
    }
    if (!openChecked(mainDb(), path, password,
                     readOnly ? Connection::Mode::ReadOnly : Connection::Mode::ReadWrite)) {
        releaseConnectedPC();
        return false;
    }
    return true;
}

// The statistics need the open connection, so they come before close(). After an exception the
// connection is closed all the same.
void dbTerminate() {
    try {
        releaseConnectedPC();
        optimizeStatistics(mainDb());  // statistics follow the data, as SQLite advises before closing
        mainDb().close();
    } catch (const std::exception& e) {
        showTrappedError(0, QString::fromUtf8(e.what()), QStringLiteral("DBTerminate"),
                         QStringLiteral("Module modMDB_Func"));
        mainDb().close();
    }
}

bool openJetConnection(Connection& c, const QString& path, const QString& password) {
    return openChecked(c, path, password, Connection::Mode::ReadWrite);
}

bool openJetConnectionReadOnly(Connection& c, const QString& path, const QString& password) {
    return openChecked(c, path, password, Connection::Mode::ReadOnly);
}

int executeSQL(const QString& sql, bool quiet, bool passOn, QIODevice* errorFile) {
    return runExec(mainDb(), sql, nullptr, quiet, passOn, errorFile);
}

int executeParams(const QString& sql, const QVariantList& params, bool quiet, bool passOn,
                  QIODevice* errorFile) {
    return runExec(mainDb(), sql, &params, quiet, passOn, errorFile);
}

int executeParamsOn(Connection& c, const QString& sql, const QVariantList& params, bool quiet, bool passOn) {
    return runExec(c, sql, &params, quiet, passOn, nullptr);
}

// An empty result gives 0, so only a negative answer means failure.
int openRecordset(Recordset& rs, const QString& sql, const QVariantList& params) {
    return runQuery(mainDb(), rs, sql, params) ? rs.rowCount() : -1;
}

bool openRecordsetOn(Connection& c, Recordset& rs, const QString& sql, const QVariantList& params) {
    return runQuery(c, rs, sql, params);
}

// A missing row and a stored NULL both become empty text, even for a number column, so the caller
// cannot tell them apart.
QVariant getScalar(const QString& sql, const QVariantList& params) {
    QVariant v = mainDb().scalar(sql, params);
    if (!v.isValid() || v.isNull()) return QVariant(QString());
    return v;
}

int getLastIdentity() { return int(mainDb().lastInsertId()); }

// The cut matters because SQLite stops reading a statement at a zero character, which would lose
// the closing apostrophe. O'Neil becomes O''Neil.
QString sqlQuote(QString& text) {
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0) text.truncate(zero);
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString sqlQuote(const QString& text) {
    QString copy = text;
    return sqlQuote(copy);
}

// Growth in length shows that something was escaped: 50% (3 characters) becomes 50\% (4). A flag
// already true stays true, so one flag, started as false, can serve several pieces of a pattern.
QString sqlLikeLiteral(const QString& text, bool* escaped) {
    QString out = likeLiteral(text);
    if (escaped) *escaped = *escaped || out.size() != text.size();
    return out;
}

// An open mainDb() stays on its file; only the state and the setting change.
void saveDBPath(const QString& folder) {
    appState().dbFolder = folder;
    saveSetting(QStringLiteral("Config"), QStringLiteral("DB경로"), folder);
}

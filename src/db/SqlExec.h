#pragma once
// The business database connection and the SQL helpers every window calls.
// Failures are shown in the boxes of the presenter where the operation says so.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "common/SqlSearch.h"
#include "db/Connection.h"

class QIODevice;

// Opens mainDb() on the file (the data folder's dbMain.db). Stores the read-only and the
// SQL-log flag in AppState first. A file that keeps a password hash opens only with its password.
// Failure: the "DB 연결 실패" box, false.
bool dbConnect(const QString& path, const QString& password, bool readOnly, bool sqlLog);
// Closes mainDb() and gives up this PC's connected-PC registration.
void dbTerminate();
// Opens a connection the caller owns (never read-only); the same box on failure.
bool openJetConnection(Connection& c, const QString& path, const QString& password);
// The same, read-only (archives are only read).
bool openJetConnectionReadOnly(Connection& c, const QString& path, const QString& password);

// Runs one statement on mainDb() and answers the rows it changed, 0 after a failure.
// Unless quiet, a failure is shown; errorFile (open for writing) gets "number TAB description
// TAB statement"; with passOn the failure is rethrown as DbError. The SQL log gets every
// statement while it is on, a failed one too.
int executeSQL(const QString& sql, bool quiet = false, bool passOn = false, QIODevice* errorFile = nullptr);
// The same with bound values for the ? placeholders.
int executeParams(const QString& sql, const QVariantList& params, bool quiet = false, bool passOn = false,
                  QIODevice* errorFile = nullptr);
// The same on another connection.
int executeParamsOn(Connection& c, const QString& sql, const QVariantList& params, bool quiet = false,
                    bool passOn = false);

// Opens a fully fetched result on mainDb(): the row count, or -1 after a failure that was shown
// (rs is then a new, unopened result).
int openRecordset(Recordset& rs, const QString& sql, const QVariantList& params = {});
// The same on another connection: true, or false after a failure that was shown.
bool openRecordsetOn(Connection& c, Recordset& rs, const QString& sql, const QVariantList& params = {});

// First column of the first row on mainDb(); the empty text for no row or a null. Throws DbError.
QVariant getScalar(const QString& sql, const QVariantList& params = {});
// The automatic number given to the row last inserted on mainDb().
int getLastIdentity();

// Text ready to stand between apostrophes: cut before a character 0 (the caller's text too),
// apostrophes doubled.
QString sqlQuote(QString& text);
QString sqlQuote(const QString& text);

// A LIKE pattern piece that matches the text literally: \ % _ escaped with '\'.
// Sets *escaped when an ESCAPE clause (likeEscapeClause()) must follow the pattern.
QString sqlLikeLiteral(const QString& text, bool* escaped);

// Sets the data folder and stores it as setting Config/DB경로.
void saveDBPath(const QString& folder);

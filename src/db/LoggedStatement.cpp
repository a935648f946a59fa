/*
 * Turns a statement and its bound values into readable text for the SQL log and runs the
 * statement. The text is built from the same statement and values that are executed, so the two
 * must be passed in matching order. Nothing is built while the log is off.
 */
#include "db/LoggedStatement.h"

#include "common/AppState.h"
#include "db/Connection.h"
#include "db/SqlExec.h"
#include "db/SqlLog.h"

namespace {
QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return sqlNumber(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlNumber(v.toDouble());
        default:
            return QLatin1Char('\'') + sqlQuote(v.toString()) + QLatin1Char('\'');
    }
}
}  // namespace

QString loggedStatementText(const QString& sql, const QVariantList& params, const QSet<int>& masked) {
    QString out;
    out.reserve(sql.size() + 16 * int(params.size()));
    // A doubled quote inside a text flips this twice, so the scan is still inside that text
    // afterwards.
    bool quoted = false;
    int next = 0;
    for (QChar c : sql) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (c != QLatin1Char('?') || quoted) {
            out += c;
            continue;
        }
        // Counts only placeholders outside quotes. With "a = ? AND b = '?' AND c = ?" the last one
        // is position 1; a position past the end of params gives NULL.
        const int i = next++;
        out += masked.contains(i) ? QStringLiteral("'***'") : valueText(params.value(i));
    }
    return out;
}

int execLogged(Connection& db, const QString& sql, const QVariantList& params, const QSet<int>& masked) {
    auto log = [&] {
        if (appState().sqlLogEnabled) writeSqlLog(loggedStatementText(sql, params, masked));
    };
    try {
        const int n = db.exec(sql, params);
        log();
        return n;
    } catch (const DbError&) {
        // Logged before the rethrow, so the failing statement is in the log too.
        log();
        throw;
    }
}

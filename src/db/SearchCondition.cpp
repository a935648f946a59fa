/*
 * Builds WHERE fragments as text, and counts rows to tell whether a value is still referred to.
 * buildFindCondition cuts the mode from a caption and has findModeToSql turn it into one
 * comparison, which it applies to each field. The checkInUse overload without a connection passes
 * mainDb() to the other.
 */
#include "db/SearchCondition.h"

#include <QStringList>

#include "common/SqlSearch.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"

QString findModeToSql(const QString& mode, const QString& word) {
    const QString w = sqlQuote(word);
    const std::optional<MatchMode> m = mode.size() <= 3 ? matchModeOf(mode) : std::nullopt;
    if (!m) {
        msgPlain(QStringLiteral("fixme"));
        return QString();
    }
    if (*m == MatchMode::Equals) return QStringLiteral(" = '") + w + QStringLiteral("' COLLATE NOCASE");
    QString sql = QStringLiteral(" LIKE '") + likePattern(w, *m) + QLatin1Char('\'');
    // ESCAPE is added only when the word holds characters that likeLiteral has to change.
    if (likeLiteral(w) != w) sql += likeEscapeClause();
    return sql;
}

QString buildFindCondition(const QString& field, const QString& word, const QString& modeCaption) {
    const QString mode = modeCaption.left(3).trimmed();
    const QString cmp = findModeToSql(mode, word);
    if (!field.contains(QLatin1Char(','))) return field + cmp;
    const QStringList cols = field.split(QLatin1Char(','));
    QStringList parts;
    // Fields "a,b" give (a = 'x' COLLATE NOCASE OR b = 'x' COLLATE NOCASE); the parentheses keep
    // the OR together when the caller adds AND.
    for (const QString& c : cols) parts << c + cmp;
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool checkInUse(const QString& table, const QString& column, const QString& value, bool quote,
                const QString& label, bool showMessage, const QString& condition) {
    return checkInUse(mainDb(), table, column, value, quote, label, showMessage, condition);
}

bool checkInUse(Connection& db, const QString& table, const QString& column, const QString& value, bool quote,
                const QString& label, bool showMessage, const QString& condition) {
    QString cond = column + QStringLiteral(" = ");
    if (quote) {
        cond += QLatin1Char('\'') + sqlQuote(value) + QStringLiteral("' COLLATE NOCASE");
    } else {
        bool ok = false;
        const double d = value.trimmed().toDouble(&ok);
        // Thrown before any query runs, so an unreadable number is not mistaken for an unused
        // value.
        if (!ok) throw DbError(DbError::Kind::Other, 0, QStringLiteral("숫자가 아닌 값입니다: ") + value);
        cond += sqlNumber(d);
    }
    // Appended without parentheses: a condition containing OR must bring its own.
    if (!condition.isEmpty()) cond += QStringLiteral(" AND ") + condition;
    if (countRows(db, table, cond) <= 0) return false;
    if (showMessage)
        msgInfo(QStringLiteral("해당 데이터가 「") + label +
                QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다."));
    return true;
}

/*
 * Builds one bindable WHERE condition from a column list, a search word and a match mode. The mode
 * picks the comparison and the shape of the value; each accepted column then adds one placeholder
 * to the text and one value to params, so the two stay in step.
 */
#include "master/offices/ListSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include "db/SqlExec.h"

namespace {
// "name" or "alias.name": the only column texts put into the statement.
bool isColumnName(const QString& s) {
    // Both ends are anchored, so "o.compname" passes while "a b" or "a.b.c" does not; column names
    // cannot be bound, which is why they are checked before they are joined into the SQL.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(s).hasMatch();
}
}  // namespace

QString boundFindCondition(const QString& columns, const QString& word, const QString& mode, QVariantList& params) {
    // The first three characters decide, so a caption may go on after its operator. A mode that is
    // none of "=", "s*" and "*s", an empty one included, ends up as contains.
    const QString op = mode.left(3).trimmed();
    QString cmp;
    QVariant value;
    if (op == QLatin1String("=")) {
        cmp = QStringLiteral(" = ? COLLATE NOCASE");
        value = word;
    } else {
        bool esc = false;
        // The wildcards are added after the word has been made literal, so only they act as
        // patterns; the escape clause is added just when esc was set.
        const QString lit = sqlLikeLiteral(word, &esc);
        value = op == QLatin1String("s*")   ? lit + QLatin1Char('%')
                : op == QLatin1String("*s") ? QLatin1Char('%') + lit
                                            : QLatin1Char('%') + lit + QLatin1Char('%');
        cmp = QStringLiteral(" LIKE ?") + (esc ? likeEscapeClause() : QString());
    }
    QStringList parts;
    for (const QString& c : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString col = c.trimmed();
        if (!isColumnName(col)) continue;
        parts << col + cmp;
        // One value per placeholder: "compname,ceoname" with "kim" and "s*" gives (compname LIKE ?
        // OR ceoname LIKE ?) and binds "kim%" twice.
        params << value;
    }
    if (parts.isEmpty()) return QString();
    // The parentheses keep the OR together when the caller joins the condition to others with AND.
    return parts.size() == 1 ? parts.front() : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

#include "common/SqlSearch.h"

std::optional<MatchMode> matchModeOf(const QString& modeText) {
    const QString m = modeText.left(3).trimmed();
    if (m == QLatin1String("*s*")) return MatchMode::Contains;
    if (m == QLatin1String("s*")) return MatchMode::StartsWith;
    if (m == QLatin1String("*s")) return MatchMode::EndsWith;
    if (m == QLatin1String("=")) return MatchMode::Equals;
    return std::nullopt;
}

QString likeLiteral(const QString& word) {
    QString out;
    out.reserve(word.size());
    for (QChar c : word) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likePattern(const QString& word, MatchMode mode) {
    const QString lit = likeLiteral(word);
    switch (mode) {
        case MatchMode::Contains:
            return QLatin1Char('%') + lit + QLatin1Char('%');
        case MatchMode::StartsWith:
            return lit + QLatin1Char('%');
        case MatchMode::EndsWith:
            return QLatin1Char('%') + lit;
        case MatchMode::Equals:
            break;
    }
    return word;
}

SqlCondition searchCondition(const QString& columns, const QString& word, MatchMode mode, EqualsCase equals) {
    SqlCondition c;
    QString cmp;
    QVariant value;
    if (mode == MatchMode::Equals) {
        cmp = equals == EqualsCase::Caseless ? QStringLiteral(" = ? COLLATE NOCASE") : QStringLiteral(" = ?");
        value = word;
    } else {
        cmp = QStringLiteral(" LIKE ?") + likeEscapeClause();
        value = likePattern(word, mode);
    }
    QStringList parts;
    for (const QString& col : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (col.trimmed().isEmpty()) continue;
        parts << col.trimmed() + cmp;
        c.params << value;
    }
    if (parts.isEmpty()) return c;
    c.sql = parts.size() == 1 ? parts.front()
                              : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return c;
}

SqlCondition containsCondition(const QString& column, const QString& word) {
    if (word.isEmpty()) return {};
    return searchCondition(column, word, MatchMode::Contains);
}

SqlCondition startsWithCondition(const QString& column, const QString& prefix) {
    if (prefix.isEmpty()) return {};
    return searchCondition(column, prefix, MatchMode::StartsWith);
}

SqlCondition inCondition(const QString& column, const QStringList& codes) {
    SqlCondition c;
    if (codes.isEmpty()) return c;
    QStringList marks;
    for (const QString& code : codes) {
        marks << QStringLiteral("?");
        c.params << code;
    }
    c.sql = column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return c;
}

void appendAnd(QString& sql, QVariantList& params, const SqlCondition& c) {
    if (c.isEmpty()) return;
    sql += QStringLiteral(" AND ") + c.sql;
    params << c.params;
}

QString findConditionParams(const QString& columns, const QString& word, const QString& modeCaption,
                            QVariantList& params) {
    const SqlCondition c =
        searchCondition(columns, word, matchModeOf(modeCaption).value_or(MatchMode::Contains));
    params << c.params;
    return c.sql;
}

void appendFieldSearch(QString& sql, QVariantList& params, const QString& word,
                       const QList<SearchField>& fields, bool andClause) {
    if (word.isEmpty()) return;
    QStringList parts;
    for (const SearchField& field : fields) {
        const QString c = findConditionParams(field.columns, word, field.mode, params);
        if (!c.isEmpty()) parts << c;
    }
    if (parts.isEmpty()) return;
    sql += (andClause ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) +
           parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void appendRowLimit(QString& sql, QVariantList& params, int rowLimit) {
    if (rowLimit <= 0) return;
    sql += QStringLiteral(" LIMIT ?");
    params << rowLimit;
}

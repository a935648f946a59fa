#pragma once
// LIKE words and search conditions: the one place that escapes a word for LIKE and builds the
// condition of a search field, always with the word bound as a parameter.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The search modes of the list windows: "*s*" contains, "s*" starts with, "*s" ends with,
// "=" equals.
enum class MatchMode { Contains, StartsWith, EndsWith, Equals };
// The mode of "*s*", "s*", "*s" or "=" (blanks around ignored), or of a mode caption that
// begins with one ("s* : 검색어로 시작"); nullopt for anything else.
std::optional<MatchMode> matchModeOf(const QString& modeText);

// The word with \ % and _ escaped by '\', so that LIKE matches it literally.
QString likeLiteral(const QString& word);
// The clause that follows every LIKE of an escaped pattern.
inline QString likeEscapeClause() { return QStringLiteral(" ESCAPE '\\'"); }
// The LIKE pattern of the word for a mode other than Equals (Equals gives the word itself).
QString likePattern(const QString& word, MatchMode mode);

// A piece of a WHERE clause and the values of its '?' marks, in order.
struct SqlCondition {
    QString sql;
    QVariantList params;
    bool isEmpty() const { return sql.isEmpty(); }
};

// How a search word compares with the column when the mode is Equals.
enum class EqualsCase { Caseless, Exact };

// "col LIKE ? ESCAPE '\'" (or "col = ?", with COLLATE NOCASE when Caseless) for one column;
// for "a,b,c" the columns joined by OR in brackets. Column names are the caller's own text
// (never user input); blanks around them are dropped. Empty for no column.
SqlCondition searchCondition(const QString& columns, const QString& word, MatchMode mode,
                             EqualsCase equals = EqualsCase::Caseless);
// "col LIKE ? ESCAPE '\'" with the word's contains pattern; empty when the word is empty.
SqlCondition containsCondition(const QString& column, const QString& word);
// "col LIKE ? ESCAPE '\'" with the prefix pattern; empty when the prefix is empty.
SqlCondition startsWithCondition(const QString& column, const QString& prefix);
// "col IN (?, ...)" with one bound value a code; empty for no code.
SqlCondition inCondition(const QString& column, const QStringList& codes);
// Appends " AND " + the condition and its values when it is not empty.
void appendAnd(QString& sql, QVariantList& params, const SqlCondition& c);

// The condition of a list window's search field: its columns, the word and the mode combo's
// caption or operator (anything else searches for the word anywhere); its values go to params.
// "" for no column.
QString findConditionParams(const QString& columns, const QString& word, const QString& modeCaption,
                            QVariantList& params);

// A field a word is looked for in: one column or "a,b,c", and the mode caption or operator.
struct SearchField {
    QString columns;
    QString mode;
};
// The word over the fields, any of them matching, appended as " WHERE (...)" or, with and,
// " AND (...)". Nothing for an empty word or no usable field.
void appendFieldSearch(QString& sql, QVariantList& params, const QString& word,
                       const QList<SearchField>& fields, bool andClause);
// " LIMIT ?" with its value when rowLimit is above 0.
void appendRowLimit(QString& sql, QVariantList& params, int rowLimit);

#pragma once
// Structure changes of the business database made in place by the structure upgrade.
// Every operation throws DbError when a statement fails; the caller runs them in one
// transaction with foreign keys switched off (see Upgrade.h).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Connection;

enum ColumnTypeCode {
    ColSmallInt = 1,
    ColLong = 2,
    ColDouble = 3,
    ColVarchar = 4,
    ColText = 5,
    ColDate = 6,
    ColTinyInt = 7,
};

enum CascadeMode { CascadeDelete = 1, CascadeUpdate = 2, CascadeBoth = 3 };

// The text written as the default of a date column stamped with the current local time.
inline QString nowDefault() { return QStringLiteral("Now()"); }
// Fill argument asking for the generated fill of the rows whose new column is null.
inline QString defUpdate() { return QStringLiteral("DEF_UPDATE"); }

// Declared type of a column of the given code; VARCHAR size 0 means 255.
QString columnTypeText(int typeCode, int size);
// The default clause value as written in a column definition.
QString columnDefaultSql(int typeCode, const QVariant& def);
// A full column definition: `name` TYPE NOT NULL DEFAULT value.
QString columnDefinition(const QString& column, int typeCode, int size, const QVariant& def);

// Kind 1: the table exists; kind 2: the column of the table exists.
bool dbChkExistence(Connection& db, int kind, const QString& table, const QString& column = QString());

// Adds a NOT NULL column with its default unless it exists; then runs the fill: nothing for an
// empty fill, the generated update of null cells for DEF_UPDATE, else the given statement.
// A default of Now() cannot be added by ALTER TABLE: such a table is rebuilt with the column.
void dbAddColumn(Connection& db, const QString& table, const QString& column, int typeCode, int size,
                 const QVariant& def, const QString& fill);

// Changes a column's type and default (codes 1 to 5) by rebuilding the table; null cells take the
// default. Nothing happens when the column already has that type and default.
void dbAlterColumn(Connection& db, const QString& table, const QString& column, int typeCode, int size,
                   const QVariant& def);

// Adds a foreign key child.childColumn -> parent.parentColumn by rebuilding the child table.
// Child values without a parent row are deleted first, after the user agreed; false when the user
// declined (nothing changed). An equal key that exists already is kept as it is.
bool dbAddForeignKey(Connection& db, const QString& constraintName, const QString& parent,
                     const QString& child, const QString& parentColumn, const QString& childColumn,
                     int cascadeMode);

// True when child.childColumn already references parent.parentColumn.
bool foreignKeyExists(Connection& db, const QString& child, const QString& childColumn, const QString& parent,
                      const QString& parentColumn);

// Rebuilds a table from an edited definition, keeping its rows, indexes, triggers and the counter
// of its automatic numbers. `edit` receives the column and constraint elements of the
// CREATE TABLE statement and changes them; `selectOf` gives, for each kept column, the expression
// that fills it (empty: the column itself). Foreign keys must be off.
struct TableElements {
    QString head;          // "CREATE TABLE name"
    QStringList elements;  // column definitions and table constraints
    QString tail;          // what follows the closing parenthesis
    // Index of the column definition of `column`, -1 when absent.
    int columnIndex(const QString& column) const;
};
TableElements parseCreateTable(const QString& createSql);
void rebuildTable(Connection& db, const QString& table, const std::function<void(TableElements&)>& edit,
                  const QHash<QString, QString>& fillExpressions = {});

// A name between backquotes.
inline QString bq(const QString& name) { return QLatin1Char('`') + name + QLatin1Char('`'); }

#pragma once
// The structure of the business database (dbMain.db), kept as data and turned into SQLite DDL.
//
// Type mapping of the Jet type names: LONG -> INTEGER, DATE -> DATETIME, AUTOINCREMENT ->
// INTEGER PRIMARY KEY AUTOINCREMENT; SMALLINT, TINYINT, DOUBLE, VARCHAR(n) and TEXT keep their names.
// Text columns are declared COLLATE NOCASE. Defaults are written as SQLite literals: '' for the empty
// text, '0000' quoted, (datetime('now','localtime')) for Now().
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

// Structure version of row 'main' in dbversion.
inline constexpr int CurrentDbVersion = 69;

struct SchemaColumn {
    QString name;
    QString type;        // declared type, e.g. VARCHAR(20), INTEGER, DOUBLE
    int step = 0;        // upgrade step that adds the column; 0: it came with its table
    QString defaultSql;  // default expression as written after DEFAULT; empty: none
    bool notNull = false;
    bool autoIncrement = false;
    int alterStep = 0;  // step that last changed the column's type
    QString oldType;    // declared type before alterStep
    bool isText() const;
};

struct SchemaForeignKey {
    QString name;
    QString column;
    QString parentTable;
    QString parentColumn;
    int step = 0;  // step that adds the key; 0: it came with its table
};

struct SchemaIndex {
    QString name;
    QStringList columns;
};

struct SchemaTable {
    QString name;
    int step = 0;  // step that creates the table; 0: every database has it
    std::vector<SchemaColumn> columns;
    QStringList primaryKey;  // empty for an AUTOINCREMENT key (declared on its column) or no key
    std::vector<SchemaForeignKey> foreignKeys;
    std::vector<SchemaIndex> indexes;

    const SchemaColumn* column(const QString& name) const;
};

// Every table of the business database, in creation order.
const std::vector<SchemaTable>& mainSchema();
const SchemaTable* mainTable(const QString& name);
QStringList mainTableNames();

// Declared type of a ColumnTypeCode of the schema-change helpers (1 SMALLINT, 2 LONG, 3 DOUBLE,
// 4 VARCHAR(size, 0 = 255), 5 TEXT, 6 DATE, 7 TINYINT) in this schema's spelling.
QString schemaColumnType(int typeCode, int size);

// CREATE TABLE text of a table as a database of the given version holds it (columns and keys of
// later steps left out, altered columns at their former type).
QString createTableSql(const SchemaTable& t, int version = CurrentDbVersion);
QStringList createIndexSql(const SchemaTable& t);

// Creates, in one transaction, every table of the given version with its keys (no indexes, no rows).
void createMainTables(Connection& c, int version);
// CREATE INDEX IF NOT EXISTS of every lookup index; for new and upgraded databases alike.
void createMainIndexes(Connection& c);
// The default rows of a new database, and dbversion 'main' at CurrentDbVersion.
void insertMainDefaultRows(Connection& c);
// A new, empty business database at CurrentDbVersion: tables, indexes and default rows, in one
// transaction. Fails (and leaves the file as it was) when any of the tables exists.
void createMainSchema(Connection& c);

// Structure of an open database as comparable text: per table (sorted) its columns (sorted by name,
// with declared type, collation, NOT NULL, default, key position, AUTOINCREMENT), foreign keys and
// indexes. Two databases have the same structure exactly when their texts are equal.
QString describeStructure(Connection& c);

#pragma once
// Compact writing of the table definitions of the business database.
#include "db/SchemaMain.h"

// Default expression of the lastmodify columns: the local time as "YYYY-MM-DD HH:MM:SS".
inline const char* const kNow = "(datetime('now','localtime'))";
// Marks a column of an upgrade table that is NOT NULL without a default.
inline const char* const kNoDefault = "-";

class TableDef {
public:
    explicit TableDef(const char* name, int step = 0);

    // Columns named in `names` (separated by blanks), each of the type. A column of a table made by
    // a step, or added by one, is NOT NULL with a default ('' for text, 0 for numbers unless given);
    // a column every database had is nullable with the same defaults, a date-time one without.
    TableDef& col(const char* names, const char* type, int step = 0, const char* def = nullptr);
    // A column whose type a step changed: NOT NULL with a default from then on.
    TableDef& altered(const char* name, const char* type, int alterStep, const char* oldType,
                      const char* def = nullptr);
    // The AUTOINCREMENT key column.
    TableDef& autoKey(const char* name, bool declaredNotNull = false);
    // The primary key (blank-separated columns): NOT NULL; in a table every database had, without a default.
    TableDef& key(const char* names);
    // A cascading foreign key to parent.code.
    TableDef& fk(const char* name, const char* column, const char* parent, int step = 0);
    // A lookup index on the blank-separated columns.
    TableDef& index(const char* names);

    SchemaTable take() { return std::move(m_t); }

private:
    SchemaColumn make(const QString& name, const char* type, int step, const char* def) const;
    SchemaTable m_t;
};

void addMasterTables(std::vector<SchemaTable>& out);
void addPriceAndSettingTables(std::vector<SchemaTable>& out);
void addSlipTables(std::vector<SchemaTable>& out);
void addDocumentTables(std::vector<SchemaTable>& out);

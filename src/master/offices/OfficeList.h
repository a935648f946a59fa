#pragma once
// The office list and picker queries from a filter, every value bound, and one row by code.
#include <QList>
#include <QString>
#include <optional>

#include "master/offices/OfficeRecord.h"

class Connection;

// A field the word is looked for in: one column or "a,b,c", and the mode caption or operator.
struct SearchField {
    QString columns;
    QString mode;
};

struct OfficeListFilter {
    QString word;
    QList<SearchField> fields;  // joined by OR; none or an empty word: every office
    bool byName = false;        // the picker's order (name, representative, code); else by code
    int rowLimit = 0;           // 0: no limit
};

class OfficeList {
public:
    explicit OfficeList(Connection& db) : m_db(db) {}
    // Throws DbError.
    QList<OfficeRecord> query(const OfficeListFilter& f);
    std::optional<OfficeRecord> row(int code);

private:
    Connection& m_db;
};

#pragma once
// The office list and picker queries from a filter, every value bound, and one row by code.
#include <QList>
#include <QString>
#include <optional>

#include "common/SqlSearch.h"
#include "master/offices/OfficeRecord.h"

class Connection;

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

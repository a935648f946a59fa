#pragma once
// The customer picker's list: the query from a filter, every value bound, and one row by code.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class Connection;
class Recordset;

// The kind text of a customer find box: side, outsourcing filter and office separated by U+0000.
struct CustomerKind {
    int part = 0;
    int maketype = -1;  // above 0: only that maketype
    int office = 1;     // 0: every office
};
// Fields that are missing keep the values of base; present ones are read as numbers.
CustomerKind parseCustomerKind(const QString& kindText, const CustomerKind& base);

// A field the search word is looked for in: one column or several separated by commas, and how
// the word matches ("*s*" contains, "s*" begins, "*s" ends, "=" equal).
struct CustomerSearchField {
    QString columns;
    QString op;
};

struct CustomerListFilter {
    CustomerKind kind;
    QString word;
    QList<CustomerSearchField> fields;  // the ticked fields
    bool orderByCode = false;
    int rowLimit = 0;  // 0: no limit
};

// One row of the list.
struct CustomerListRow {
    int gcode = 1;
    QString groupName;
    QString code, compname, compalias, ceoname, chargeName, telno1, address, bigo;
    int ocode = 1;
};

class CustomerList {
public:
    explicit CustomerList(Connection& db) : m_db(db) {}

    // The statement and its values for a filter.
    static QString sql(const CustomerListFilter& f, QVariantList& params);
    // The rows for the filter. Throws DbError.
    QList<CustomerListRow> query(const CustomerListFilter& f);
    // The row of one customer (hidden or not); nothing when there is none.
    std::optional<CustomerListRow> row(const QString& code);
    // Office names by code, spaces and "(주)" removed.
    QHash<int, QString> officeNames();

private:
    static QList<CustomerListRow> rows(const Recordset& rs);
    Connection& m_db;
};

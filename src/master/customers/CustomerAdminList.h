#pragma once
// The customer list window's query: the customers of one kind with their current balance of
// that kind, narrowed by office, hidden flag and a search column; the counts per kind; one row
// by code for the refresh after a save.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <optional>

class Connection;

struct CustomerAdminFilter {
    int part = 1;             // CustomerSide of the listed customers
    bool showHidden = false;  // also hidden customers
    int office = 0;           // 0: every office; else that office and the shared customers
    QString findKey;          // a column or "a,b" from the search-column list
    QString word;             // "" : no text condition
    QString findMode;         // the caption of the search mode
    bool orderByCode = false;
    int rowLimit = 0;  // 0: no limit
};

struct CustomerAdminRow {
    QString code, code2, compname, compalias, groupName, ceoname, chargeName;
    QString telno1, hpno, fax, compsn;
    double balance = 0;  // curn_baln_buy or curn_baln_sale, by the row's listed kind
    int billday = 0;
    QString zipcode, addr1, addr2, status, item, email, loginid, bigo, note;
    int taxmode = 0;
    QString telno2, telno3, telno4;
    double limitbaln = 0;
    bool hidden = false;
    int part = 0, ocode = 1, custshare = 0;
};

struct CustomerCounts {
    QMap<int, int> byPart;  // part -> customers
    int total = 0;
};

class CustomerAdminList {
public:
    explicit CustomerAdminList(Connection& db) : m_db(db) {}

    static QString sql(const CustomerAdminFilter& f, QVariantList& params);
    // Throws DbError.
    QList<CustomerAdminRow> query(const CustomerAdminFilter& f);
    // The row of one customer with the balance of part; nothing when there is none.
    std::optional<CustomerAdminRow> row(const QString& code, int part);
    // Customers per kind; the search word takes no part.
    CustomerCounts counts(bool showHidden, int office);

private:
    Connection& m_db;
};

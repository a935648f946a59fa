#pragma once
// The customer ledger's filters and the balances it carries into a period: the customers (or
// customers and their sites) with the balance of their base month, and the sums of the slips
// (line kind not 2) less receipts or payments (amount + dc + usepoint) from the base month's
// first day to the day before the period. Every value is bound.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

class Connection;

struct LedgerFilter {
    int side = 1;                // 1 sales (sale, receive), 0 purchases (buy, payment)
    bool siteWise = false;       // one block per customer and site
    QString custCode;            // one customer, taken whatever its office, side or hidden state
    QStringList custCodes;       // a multi-selection, when no single customer
    int office = 1;              // otherwise the customers of this office and the shared ones
    bool anyOffice = false;      // ... or of every office
    bool ownSideOnly = false;    // ... of the side alone, without customers of both sides
    QString charge;              // person in charge, empty = any
    bool siteCharge = false;     // the person in charge of the sites (site-wise, business type 2)
    bool draftOnly = false;      // slips with a statement (sales side only)
    bool taxOnly = false;        // slips with a tax invoice
    std::optional<qint64> site;  // one construction site
    QString dateFrom, dateTo;    // the period; both empty = every date
    QString pcode;               // one product
    QString pnamePattern;        // else a name pattern, as typed
    bool byName = true;          // customers by short name, else by code
    int layout = 0;              // 0 each line, 1 per product, 2 per day, 3 per month
    int businessType = 0;
    int currentOffice = 1;

    bool hasPeriod() const { return !dateFrom.isEmpty(); }
    bool hasProduct() const { return !pcode.isEmpty() || !pnamePattern.isEmpty(); }
    QString slipTable() const;
    QString moneyTable() const;
    QString baseColumn() const;
};

// SQL text with its bound values in the order of their placeholders.
struct LedgerSql {
    QString text;
    QVariantList params;
    LedgerSql& add(const QString& t, const QVariantList& p = {}) {
        text += t;
        params += p;
        return *this;
    }
    LedgerSql& add(const LedgerSql& o) { return add(o.text, o.params); }
};

// The customer condition on the aliases c (customer) and, with siteCharge, t (constrt).
LedgerSql ledgerCustomerCondition(const LedgerFilter& f);
// The site condition on the alias s, empty without a site.
LedgerSql ledgerSiteCondition(const LedgerFilter& f);

struct LedgerBase {
    QString code;
    double basebaln = 0;
    qint64 gcode = 0;
    QString compname, compalias, telno1, fax, ceoname, addr1, addr2, bigo;
};

struct LedgerPrev {
    QString ccode;
    qint64 gcode = 0;
    double sumtot = 0;  // slips positive, money negative
};

// The month base the ledger starts from: "000000" site-wise or without a period, else the
// greatest base month not after the period's month ("" when there is none). Throws DbError.
QString ledgerBaseMonth(Connection& db, const LedgerFilter& f);
// The days of the movements before the period: from the base month's first day to the day
// before the period ("0000-00-00" without a period).
QString ledgerPrevFrom(const LedgerFilter& f, const QString& baseMonth);
QString ledgerPrevTo(const LedgerFilter& f);

// The customers (and sites) in the ledger's order with their base balance. Throws DbError.
LedgerSql ledgerBasesSql(const LedgerFilter& f, const QString& baseMonth);
std::vector<LedgerBase> readLedgerBases(Connection& db, const LedgerFilter& f, const QString& baseMonth);
// The movements before the period per customer (and site), ordered by customer and site; empty
// with a product filter. Throws DbError.
LedgerSql ledgerPrevSql(const LedgerFilter& f, const QString& baseMonth);
std::vector<LedgerPrev> readLedgerPrev(Connection& db, const LedgerFilter& f, const QString& baseMonth);

struct LedgerCarried {
    QString ccode;
    qint64 gcode = 0;
    double balance = 0;
};
// Each listed customer's (and site's) balance at the start of the period, in the ledger's order.
// Throws DbError.
std::vector<LedgerCarried> ledgerCarriedBalances(Connection& db, const LedgerFilter& f);

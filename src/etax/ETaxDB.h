#pragma once
// The maker's e-tax service database (sent invoices in bill_publish, members in bill_zorim), as
// the tax invoice windows use it. The program installs its client at start-up; until one is
// installed, etaxDb() answers nullptr and remote work fails as a failed statement does.
#include <QString>
#include <QVariantList>

class ETaxDB {
public:
    virtual ~ETaxDB() = default;
    // Runs an INSERT, UPDATE or DELETE with bound values on the remote database; the rows
    // changed, 0 when nothing changed or the statement failed.
    virtual int execute(const QString& sql, const QVariantList& params) = 0;
};

// The program-wide client, nullptr when none is installed.
ETaxDB* etaxDb();
// Installs the client (nullptr removes it); the caller keeps ownership.
void setETaxDb(ETaxDB* client);

// Deletes the remote record idx of an invoice sent by the supplier with that registration
// number; false when no client is installed or no row was deleted.
bool deleteSentInvoice(qint64 idx, const QString& supplierRegNo);

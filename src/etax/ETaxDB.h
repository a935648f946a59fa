#pragma once
// The maker's e-tax service database (sent invoices in bill_publish, members in bill_zorim), as
// the tax invoice windows use it. The program installs its client at start-up; until one is
// installed, etaxDb() answers nullptr and remote work fails as a failed statement does.
#include <QString>
#include <QStringList>
#include <QVariantList>

class ETaxDB {
public:
    virtual ~ETaxDB() = default;
    // A SELECT's first column of its first row; empty when no row came back or the connection
    // could not be made.
    virtual QString getSQLResult_ETAX(const QString& sql) = 0;
    // An INSERT, UPDATE or DELETE: the rows changed, 0 when nothing changed or it failed.
    virtual int sqlExecute_ETAX(const QString& sql) = 0;
    // The auto-increment id of the last INSERT on the connection.
    virtual qint64 sqlInsertID_ETAX() = 0;
    // Closes the connection; the next call opens a new one.
    virtual void close() {}

    // The value made safe between single quotes of remote SQL: cut at its first U+0000, then
    // every quote and every backslash doubled.
    static QString cnvSQLData_ETAX(const QString& value);
    // "'" + the escaped value + "'".
    static QString quoted(const QString& value);
    // Runs sql with each "?" replaced by the quoted value of the next parameter (numbers bare).
    int execute(const QString& sql, const QVariantList& params);

    // A member row of bill_zorim has this registration number (as the record keeps it).
    bool isJoinedMember(const QString& regNo);
    // The number passed the service password in this run; the list lives in memory only.
    bool isPassMember(const QString& regNo) const { return m_passed.contains(regNo); }
    // Adds a number that passed the password check (the sign-in and join windows).
    void addPassMember(const QString& regNo);
    const QStringList& passedMembers() const { return m_passed; }

private:
    QStringList m_passed;
};

// The program-wide client, nullptr when none is installed.
ETaxDB* etaxDb();
// Installs the client (nullptr removes it); the caller keeps ownership.
void setETaxDb(ETaxDB* client);
// Closes the program-wide client's connection when it is open.
void ETaxDBClose();

// Deletes the remote record idx of an invoice sent by the supplier with that registration
// number (as the office keeps it); false when no client is installed or no row was deleted.
bool deleteSentInvoice(qint64 idx, const QString& supplierRegNo);

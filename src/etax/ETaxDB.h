#pragma once
// The maker's e-tax service database (sent invoices in bill_publish, members in bill_zorim), as
// the tax invoice windows use it. The program installs its client at start-up; until one is
// installed, etaxDb() answers nullptr and remote work fails as a failed statement does.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "db/CMySQL.h"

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
    // A SELECT's rows, standing on the first; the row count. rs stays unset when nothing came back.
    virtual int getRecordset_ETAX(MySqlRecordsetPtr& rs, const QString& sql) = 0;
    // Closes the connection; the next call opens a new one.
    virtual void close() {}
    // A statement carrying a member's password may go out: the connection is encrypted or the
    // user allowed passwords in clear. When not, the user has been told.
    virtual bool passwordMayTravel() { return true; }

    // The value made safe between single quotes of remote SQL: cut at its first U+0000, then
    // every quote and every backslash doubled.
    static QString cnvSQLData_ETAX(const QString& value);
    // "'" + the escaped value + "'".
    static QString quoted(const QString& value);
    // Runs sql with each "?" replaced by the quoted value of the next parameter (numbers bare).
    int execute(const QString& sql, const QVariantList& params);

    // "SELECT COUNT(*) FROM " + table (+ " WHERE " + condition when there is one); 0 on failure.
    qint64 getSQLCount_ETAX(const QString& table, const QString& where);
    // A member row of bill_zorim has this registration number (as the record keeps it).
    bool isJoinedMember(const QString& regNo);
    // Number and password match a member row; a match passes the number for the run.
    bool checkPWD(const QString& regNo, const QString& pwd);
    // The member's prepaid invoices left (the leading number of the stored text; 0 without one).
    qint64 getLeftPoint(const QString& regNo);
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

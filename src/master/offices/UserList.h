#pragma once
// The user list and picker queries, every value bound. The placeholder user with the empty
// code is never listed, nor a hidden one.
#include <QList>
#include <QString>
#include <optional>

#include "master/offices/OfficeList.h"
#include "master/offices/UserRecord.h"

struct UserListFilter {
    QString word;
    QList<SearchField> fields;  // joined by OR
    QString onlyCode;           // not empty: only this user (a user who is not the administrator)
    bool byName = false;        // the picker's order (name, code); else by code, joined with the office
    int rowLimit = 0;
};

class UserList {
public:
    explicit UserList(Connection& db) : m_db(db) {}
    // The list: users whose office exists (with byName: every user). Throws DbError.
    QList<UserRecord> query(const UserListFilter& f);
    std::optional<UserRecord> row(const QString& code);

private:
    Connection& m_db;
};

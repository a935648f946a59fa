#pragma once
// The income and expense items of the cash book (table accounts): the picker's list with its
// section filter, and the account's save and deletion, each one statement with bound values.
// Refusals and failures are told through the presenter.
#include <QList>
#include <QString>
#include <optional>

class Connection;

// accounts.section
enum class AccountSection { Income = 0, Expense = 1 };

struct AccountRecord {
    int code = 0;  // given by the database
    QString name;
    int section = 1;
};

// "수입", "지출", or the stored number for any other section.
QString sectionText(int section);

class AccountStore {
public:
    explicit AccountStore(Connection& db) : m_db(db) {}
    // section -1: both; a word that reads as a number matches the code, any other the name.
    // Expense items first, each section by name. Throws DbError.
    QList<AccountRecord> query(int section, const QString& word);
    std::optional<AccountRecord> load(int code);
    // mode 1 inserts (the code comes back), 2 updates; asks before a second account of the
    // same name. Nothing when refused or failed.
    std::optional<AccountRecord> save(const AccountRecord& r, int mode);
    bool remove(int code);

private:
    Connection& m_db;
};

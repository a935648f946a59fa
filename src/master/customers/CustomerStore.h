#pragma once
// Reading and writing customers. A save runs in one transaction: the code drawn, the duplicate
// questions, the uniqueness checks, the row, the running balances and the month bases; after a
// failure nothing is written and the user is told why. Questions and messages go through the
// presenter.
#include <QString>
#include <optional>

#include "master/customers/CustomerOptions.h"
#include "master/customers/CustomerRecord.h"

class Connection;

// The field a refused save points the user to.
enum class CustomerField { None, Code, Name, Alias, Phone, LoginId };

struct CustomerSaveResult {
    bool saved = false;
    CustomerRecord record;  // as stored (the code drawn, the short name filled, the balances moved)
    CustomerField focus = CustomerField::None;
    double shiftBuy = 0, shiftSale = 0;  // change of the opening balances
};

class CustomerStore {
public:
    CustomerStore(Connection& db, const CustomerOptions& options) : m_db(db), m_options(options) {}

    // The customer of that code; nothing when there is none. Throws DbError.
    std::optional<CustomerRecord> load(const QString& code);
    // The first required field left empty (the name; the code unless it is drawn), or None.
    CustomerField validate(const CustomerRecord& r, const CustomerSaveContext& ctx) const;
    // Checks and writes the customer (Algorithms of the save: questions, refusals, the row, the
    // month bases), then tells about slips of a side the customer no longer has.
    CustomerSaveResult save(const CustomerRecord& r, const CustomerSaveContext& ctx);

    // Deletes the customer with its opening month bases, special prices and assignments in one
    // transaction, and unlinks the products that named it; refused (the user told why) while a
    // slip, note, invoice, estimate, site, AS entry, order or later month base names it.
    bool remove(const QString& code);

    // A new customer as the window clears it: the defaults of an untouched row.
    CustomerRecord newRecord(int part, int taxmode) const;

private:
    bool askDuplicates(const CustomerRecord& r, bool edit);
    void insertRow(const CustomerRecord& r, const QString& now);
    bool updateRow(const CustomerRecord& r, const QString& now);
    void initCustBase(const QString& code, double buy, double sale);
    void shiftCustBase(const QString& code, double dBuy, double dSale);
    void tellKindChange(const CustomerRecord& r, const CustomerSaveContext& ctx);

    Connection& m_db;
    CustomerOptions m_options;
};

// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
QString customerSaveFailedText();

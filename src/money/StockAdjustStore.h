#pragma once
// Saving a stock adjustment (table invn_edit): the row and the stock it moves are one
// transaction, with the closed-month check and the loaded row read inside it.
#include <optional>
#include <vector>

#include "common/SaveResult.h"

class Connection;

struct StockAdjustRecord {
    qint64 code = 0;
    QString dealdate;  // "YYYY-MM-DD"
    int ocode = 1;     // the recording user's office, never changed afterwards
    int scode = 1;
    QString pcode;
    double qnt = 0;  // added to the stock; negative takes stock away
    double price = 0;
    QString bigo;  // at most 50 bytes
};

class StockAdjustStore {
public:
    enum Field { FieldDate = 0, FieldQty = 1 };
    explicit StockAdjustStore(Connection& db) : m_db(db) {}

    // The row with that code; nothing when there is none. Throws DbError.
    std::optional<StockAdjustRecord> load(qint64 code);
    // Mode 1 inserts the row, 2 changes row entry.code (its office stays). The stock follows:
    // the difference in an unchanged storehouse, else the stored quantity out of the stored
    // storehouse and the new one into the chosen one. A refusal or failure is shown and
    // leaves both the row and the stock as they were.
    // The office's password gate is read inside the save: an office with a password takes only a
    // save given the matching password (setGateEntry), whichever window asks.
    SaveResult<StockAdjustRecord> save(const StockAdjustRecord& entry, int mode);
    enum class Removal { Removed, Missing, ClosedMonth, Failed };
    // Deletes the row with that code and takes its quantity back out of the stock of the row's
    // own office and storehouse, in one transaction that reads the row and the closing month
    // itself. Missing: no such row (another PC deleted it first); nothing is shown, nothing
    // changes except on Removed. A database failure is shown and answers Failed.
    Removal remove(qint64 code);
    // The rows with those codes deleted as remove does, all in one transaction: either every row
    // goes (Removed) or none does, and `at` names the code that stopped it.
    struct Removals {
        Removal result = Removal::Removed;
        size_t at = 0;
    };
    Removals removeAll(const std::vector<qint64>& codes);
    // The password the user passed the gate with ("" when none was asked).
    void setGateEntry(const QString& entry) { m_gateEntry = entry; }

private:
    Connection& m_db;
    QString m_gateEntry;
};

// "재고조정 암호가 확인되지 않아 저장할 수 없습니다."
QString stockGateClosedText();
// "조정할 상품이 지정되지 않았습니다."
QString stockAdjustNoProductText();

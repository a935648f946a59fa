#pragma once
// Opening stock: the "000000" rows of invn_base per office, storehouse and product, kept in step
// with the current stock in invn_real. A quantity change writes both tables in one transaction.
#include <QString>
#include <utility>
#include <vector>

class Connection;

struct OpeningStockFilter {
    int office = 1;
    int storehouse = 1;
    QString classPath;              // fullpath prefix of the small class, "" = all classes
    QString findColumns;            // "p.name", or several separated by commas
    QString findText;               // "" = no search
    QString findMode;               // the mode combo's caption ("*s*: ...")
    int rowLimit = 0;               // 0 = all rows
    bool shareOfficeStock = false;  // current stock summed over all offices
};

struct OpeningStockRow {
    QString pcode, code2, bcode, name, norm, bigo;
    double qnt = 0;       // opening quantity
    double price = 0;     // opening unit price
    double curQnt = 0;    // current stock
    qint64 baseCode = 0;  // invn_base.code
    qint64 realCode = 0;  // invn_real.code (the smallest when summed)
};

class OpeningStock {
public:
    explicit OpeningStock(Connection& db) : m_db(db) {}

    // Products not hidden that have opening and current-stock rows for the office and storehouse,
    // by name, size and code. Throws DbError.
    std::vector<OpeningStockRow> load(const OpeningStockFilter& f);
    // Products not hidden, over the whole table.
    int visibleProductCount();
    // True when any month was closed (the largest month of invn_base is not "000000").
    bool monthClosed();

    // Adds diff to the opening quantity and to the current stock of the product in the office and
    // storehouse, both or neither. Refused (with the message) after a month closing; a failure
    // is shown. False when nothing was written.
    bool saveOpeningQty(const QString& pcode, double diff, int office, int storehouse);
    // Sets the opening unit price on the opening rows ("0000-00-00") of any month base.
    bool saveOpeningPrice(const QString& pcode, double price, int office, int storehouse);

private:
    // The quantity change in one transaction; closed tells a refusal for a closed month.
    bool writeOpeningQty(const QString& pcode, double diff, int office, int storehouse, bool& closed);

    Connection& m_db;
};

// Storehouses by name (code, name).
std::vector<std::pair<int, QString>> storehouseList(Connection& db);
// "YYYY-MM-DD HH:MM:SS" of now.
QString nowStamp();

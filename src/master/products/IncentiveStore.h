#pragma once
// The incentive levels (bonus_list) and the incentive values of the products (multy_bonus) of
// one office: the list of the incentive window, its cell writes, the copy from the base office
// and the level names. Every method throws DbError on a failed statement.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Connection;

struct IncentiveLevel {
    int code = 0;
    QString name;
};

struct IncentiveFilter {
    QString smallClass;  // classcode, or
    QString pathPrefix;  // pclass.fullpath prefix ("" = every class)
    QString findColumns, findText, findMode;
    QString supplier;  // product_m.ccode ("" = any)
    bool withSets = false;
    int orderBy = 1;  // 0 by code, else by name
};

struct IncentiveEntry {
    qint64 code = 0;  // multy_bonus.code
    int level = 0;    // pseq
    double price = 0;
    int method = 0;
};

struct IncentiveProduct {
    QString code, name, norm, code2, bcode, unit;
    double buyprice = 0, saleprice = 0, baseprice = 0, safeqnt = 0;
    std::vector<IncentiveEntry> entries;  // by level, then code
};

// The product fields the window edits in place.
enum class EditableField { Code2, BuyPrice, SalePrice, BasePrice, Barcode, SafeQnt, Unit };

// One edit of a product field with what follows from it, written together.
struct ProductFieldEdit {
    QString product;
    EditableField field = EditableField::Code2;
    QString text;                                          // the new text; the number fields take its value
    std::vector<std::pair<qint64, double>> rebasedInputs;  // multy_bonus code, new price
    std::optional<double> salePrice;                       // the sales price that follows the base price
};

class IncentiveStore {
public:
    IncentiveStore(Connection& db, int office) : m_db(db), m_office(office) {}

    // Every level but the reserved code 1, by code.
    std::vector<IncentiveLevel> levels();
    // The products of the office passing the filter (hidden ones never) with their sales-side rows.
    std::vector<IncentiveProduct> products(const IncentiveFilter& f);

    // Writes the product field and everything the edit carries in one transaction. False (and
    // nothing written) when the product or its office row is not there.
    bool saveProductField(const ProductFieldEdit& edit);
    // Stores the method or the input value of a level: code 0 inserts the row (method, price) and
    // gives its code; otherwise updates the one column. nullopt when no row was written.
    std::optional<qint64> saveLevel(qint64 code, const QString& product, int level, bool methodColumn,
                                    int method, double price);
    // Copies every row of office 1 into this office in one transaction (updating rows that exist);
    // the number of rows written. progress hears (0, rows) before the first row and (n, rows) after
    // each, when office 1 has rows.
    int copyFromBaseOffice(const std::function<void(int done, int total)>& progress = {});

    // Level names: a new level (its code) and a new name of a level; false when no row changed.
    int addLevel(const QString& name);
    bool renameLevel(int code, const QString& name);

private:
    Connection& m_db;
    int m_office;
};

// "YYYY-MM-DD HH:MM:SS" of now.
QString incentiveTimestamp();

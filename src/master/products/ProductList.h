#pragma once
// The product list query of the product list window and its record counts.
#include <QString>
#include <QVariantList>
#include <optional>

#include "common/SqlSearch.h"
#include "master/products/ProductGrid.h"

class Connection;
class ProgramOptions;
class Recordset;
struct RecordChange;

struct ProductListFilter {
    QString classCode;        // the small class; "" lists nothing unless allClasses
    bool allClasses = false;  // "모든분류"
    bool showHidden = false;  // "숨긴상품보기"
    int office = 1;
    int businessType = 0;
    QString yearDigit;      // book trade: code2 begins with it ("" = no year filter)
    QString loginUserCode;  // products in charge of this user (business type 8, office 1, not "00")
    QString findColumns;    // the search field's columns
    QString findText;
    QString findMode;
    QString normPattern, namePattern, bigoPattern;  // "contains" boxes
    int orderBy = 1;                                // 0 by code, else by name
    int rowLimit = 0;                               // 0 = all
};

class ProductList {
public:
    explicit ProductList(Connection& db) : m_db(db) {}

    // The rows of the list (columns classcode, cname, code, pname, norm, hidden, unit, buyprice,
    // saleprice, safeqnt, safeqntmax, loadplace, bigo, code2, color, bcode, bmanage, pic1..pic6,
    // onlinehidden, taxmode, packqnt). Throws DbError.
    Recordset query(const ProductListFilter& f);
    // Products counted in product_m: of the class (all classes without one), hidden ones only
    // with showHidden, never the free-text product "000000".
    int count(bool showHidden, const std::optional<QString>& classCode = std::nullopt);
    // One product as stored, with the office's prices and its class name, for refreshing its
    // row; nothing when it is missing.
    std::optional<ProductRow> row(const QString& code, int office, const ProgramOptions& options);

private:
    Connection& m_db;
};

// The stored product a notice of a saved product is about, with the user's office row, from
// mainDb(); nothing for other notices, a removal or a missing product (a failure was shown).
std::optional<ProductRow> changedProductRow(const RecordChange& change);

// The free-text product that lists and counts leave out.
inline const QString kFreeTextProduct = QStringLiteral("000000");

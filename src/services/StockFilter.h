#pragma once
// The choices of the stock reports and the conditions they make, composed once with bound
// parameters for every stock query: the movement or lot table is `s` (a making's component
// lines `d`); products are filtered through one subquery on product_m and pclass.
#include <QString>
#include <QVariantList>
#include <span>

struct StockFilter {
    QString start;        // first day of the period "YYYY-MM-DD"; empty: the whole history
    QString end;          // last day of the period
    int office = 0;       // 0: every office
    int storehouse = 0;   // 0: every storehouse
    QString pcode;        // a chosen product; the name and class are then not used
    QString namePattern;  // the product name as typed: a LIKE pattern, no wildcard added
    QString classPath;    // pclass.fullpath of the chosen class; empty for every class
    bool includeHidden = false;
    bool noBuyVat = false;          // purchase and sales-return values without VAT
    bool provisionalInUse = false;  // provisional line kinds in use
    int provisionalChoice = 0;      // with them: 0 leaves out line kind 1, 1 line kind 2
    int userOffice = 1;             // whose purchase price fills a zero cost
};

// Which office and storehouse columns a movement is read on.
enum class StockSide { Plain, TransferIn, TransferOut, Component };

// The line kind of purchases and sales that moves no stock: 1 unless provisional kinds are in
// use, then the one the choice leaves out.
int excludedLineKind(const StockFilter& f);

// " AND ..." for the product, office and storehouse choices on that side (the component's
// product on Component); the values are appended to params.
QString stockConditions(const StockFilter& f, StockSide side, QVariantList& params);
// The same without the product list: the caller keeps the rows of listed products only.
QString placeConditions(const StockFilter& f, StockSide side, QVariantList& params);
// The list of the listed products' codes (hidden, the chosen product, name and class) as a
// statement on product_m p and pclass pc, its values appended to params.
QString productListSql(const StockFilter& f, QVariantList& params);

// One stock movement kind: product and quantity columns, table (s has the date and the place),
// side, own condition, sign in the stock; slip lines follow the line kind and customer filters.
struct StockMovementPart {
    const char* pcode;
    const char* qnt;
    const char* from;
    StockSide side;
    const char* cond;
    int sign;
    bool slipLine;
};

// Purchases, sales, adjustments, transfers in, transfers out, made products, used components.
std::span<const StockMovementPart> stockMovementParts();
// The office and storehouse columns of a side ("s.ocode_i", ...).
QString officeColumn(StockSide side);
QString storehouseColumn(StockSide side);

#pragma once
// The fields a sheet column can be mapped to, for products and for customers, with the captions
// the window shows, and the automatic matching of sheet titles to them.
#include <QString>
#include <QStringList>
#include <vector>

namespace dataimport {

enum class DataType { Products = 0, Customers = 1 };

namespace prod {
enum Field {
    Name = 0,
    Norm,
    Barcode,
    ClassName,
    BuyPrice,
    SalePrice,
    OpeningStock,
    Note,
    Unit,
    TaxMode,
    SafeQntMin,
    Kind,
    Code2,
    Code,
    PackQnt,
    StockManaged,
    BasePrice,
    MultiPrice1,  // .. MultiPrice1 + 9
    SafeQntMax = 27,
    MainSupplier,
    FieldCount
};
}  // namespace prod

namespace cust {
enum Field {
    Name = 0,
    Ceo,
    RegNo,
    Tel,
    Mobile,
    Fax,
    Address,
    Address2,
    Zip,
    Status,
    Item,
    Part,
    Email,
    OpeningBalance,
    Code,
    Note,
    Group,
    Memo,
    Alias,
    Code2,
    FieldCount
};
}  // namespace cust

int fieldCount(DataType type);
// The caption of the field's label ("상품명:", "부가세(0=면세,1=과세):" ...).
QString fieldCaption(DataType type, int field);
// The caption without its colon, as the log lines name the field.
const QString& fieldWord(DataType type, int field);

// For each field, the first title (from 0) that equals the caption without its colon, blanks
// removed on both sides, compared exactly; -1 where none does.
std::vector<int> autoMatch(DataType type, const QStringList& titles);

}  // namespace dataimport

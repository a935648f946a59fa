#pragma once
// The picker's product list: its columns, their set-up and the fill from the list query.
#include <QList>

#include "db/Connection.h"
#include "master/products/ProductPickerQuery.h"

class SpreadGrid;

// Columns of the product list.
namespace pcol {
inline constexpr int Check = 1;
inline constexpr int Kind = 2;
inline constexpr int Code = 3;
inline constexpr int Code2 = 4;
inline constexpr int Barcode = 5;
inline constexpr int Qty = 6;
inline constexpr int Name = 7;
inline constexpr int Norm = 8;
inline constexpr int Boxes = 9;
inline constexpr int Pieces = 10;
inline constexpr int Unit = 11;
inline constexpr int Stock = 12;
inline constexpr int StockBoxes = 13;
inline constexpr int StockPieces = 14;
inline constexpr int Color = 15;
inline constexpr int Tax = 16;
inline constexpr int BuyPrice = 17;
inline constexpr int SalePrice = 18;
inline constexpr int BasePrice = 19;
inline constexpr int Memo = 20;
inline constexpr int LoadPlace = 21;
inline constexpr int PriceChange = 22;
inline constexpr int ClassName = 23;
inline constexpr int Pic1 = 24;
inline constexpr int StockKind = 30;
inline constexpr int PackQty = 31;
inline constexpr int Count = 31;
}  // namespace pcol

// The 31 columns with headers, cells, widths and the design's hidden columns; the base price
// column shows when some product has a base price.
void setUpProductGrid(SpreadGrid& g, bool basePrices);
// One stock column per storehouse after column 31, the storehouse code as column identifier.
void addStorehouseColumns(SpreadGrid& g, const QList<StorehouseColumn>& storehouses);
QList<StorehouseColumn> storehouseColumns(const SpreadGrid& g);
// One row per record of the list query.
void fillProductRows(SpreadGrid& g, const Recordset& rs);

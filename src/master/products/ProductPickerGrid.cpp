/*
 * Lays out the product picker's grid and fills it from a query result. setUpProductGrid comes
 * first and fixes the standard columns; addStorehouseColumns may then append one stock column per
 * storehouse, keeping the storehouse code as the column's id. fillProductRows reads those ids back
 * to find the matching stock fields in the result, so the grid itself carries the link between the
 * two steps. Decimals and box handling come from the program options at the time of each call.
 */
#include "master/products/ProductPickerGrid.h"

#include "common/AppState.h"
#include "common/Colors.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "master/products/ProductAnswer.h"

namespace {
const QColor kBlue(0, 0, 255);
const QColor kIdleSel(224, 255, 224);

// Entry n is the header of grid column n + 1, and the widths in setUpProductGrid follow the same
// order. A new column needs its place in pcol and in both arrays; a missing header entry would be
// a null pointer.
const char* const kHeaders[pcol::Count] = {
    "0",      "구분",   "코드",   "관리코드", "바코드",   "수량",     "상품명", "규격",
    "박스",   "낱개",   "단위",   "현재고",   "박스",     "낱개",     "색상",   "세액",
    "매입가", "매출가", "기준가", "비고",     "적재위치", "매입변동", "분류명", "pic1",
    "pic2",   "pic3",   "pic4",   "pic5",     "pic6",     "세트구분", "내품수"};
}  // namespace

void setUpProductGrid(SpreadGrid& g, bool basePrices) {
    g.setMaxCols(pcol::Count);
    for (int c = 1; c <= pcol::Count; ++c) g.setText(c, 0, QString::fromUtf8(kHeaders[c - 1]));
    listSpreadDesign(g, pcol::Check, true, true);
    g.setCellType(pcol::Check, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setSelBackColor(kIdleSel);
    g.setOperationMode(SpreadOperation::RowMode);
    const double widths[pcol::Count] = {4,  6,  7,  7, 7.37, 4.87, 21.62, 16.12, 4, 4, 4, 6.37, 4, 4, 4,   4,
                                        10, 10, 10, 5, 10,   7.87, 25.37, 4,     4, 4, 4, 4,    4, 4, 6.37};
    for (int c = 1; c <= pcol::Count; ++c) g.setColWidth(c, widths[c - 1]);
    // 24 to 29 are the picture columns, pic1 to pic6 in kHeaders. Hiding a column does not stop
    // fillProductRows from writing to it, as it does for the barcode, the pictures and the stock
    // kind.
    for (int c : {pcol::Kind, pcol::Code2, pcol::Barcode, pcol::Boxes, pcol::Pieces, pcol::Stock,
                  pcol::StockBoxes, pcol::StockPieces, pcol::BasePrice, pcol::PriceChange, pcol::ClassName,
                  24, 25, 26, 27, 28, 29, pcol::StockKind})
        g.setColHidden(c, true);
    g.setColHidden(pcol::Check, true);
    g.setColHidden(pcol::Qty, true);
    // The name column takes over the room of the two columns just hidden: 21.62 + 4 + 4.87 =
    // 30.49.
    g.setColWidth(pcol::Name, g.colWidth(pcol::Name) + g.colWidth(pcol::Check) + g.colWidth(pcol::Qty));
    // Has to follow the loop above, which hides this column for every caller.
    if (basePrices) g.setColHidden(pcol::BasePrice, false);
    g.setColMerge(pcol::Name, SpreadMerge::Always);
    const int priceDec = appState().options.priceDecimals();
    for (int c : {pcol::BuyPrice, pcol::SalePrice, pcol::BasePrice, pcol::PriceChange})
        setNumberCell(g, c, priceDec, true, -1, true);
    for (int c : {pcol::Qty, pcol::Stock})
        setNumberCell(g, c, appState().options.qtyDecimals(), true, -1, true);
    // Boxes and loose pieces are shown as whole numbers, whatever decimals the options give to
    // quantities.
    for (int c : {pcol::StockBoxes, pcol::StockPieces, pcol::Boxes, pcol::Pieces})
        setNumberCell(g, c, 0, true, -1, true);
    setNumberCell(g, pcol::PackQty, 4, true);
    g.setHeaderText(pcol::Check, 0, QStringLiteral("0"));
}

// Shows stock per storehouse in place of the total. Call it after setUpProductGrid, which sets the
// column count back to pcol::Count and would cut these columns off.
void addStorehouseColumns(SpreadGrid& g, const QList<StorehouseColumn>& list) {
    for (int c : {pcol::StockBoxes, pcol::StockPieces, pcol::Stock}) g.setColHidden(c, true);
    g.setMaxCols(pcol::Count + int(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        // pcol::Count is the last standard column, so the first storehouse lands on Count + 1.
        // storehouseColumns and fillProductRows start reading at the same place.
        const int col = pcol::Count + 1 + i;
        g.setText(col, 0, list[i].name);
        setNumberCell(g, col, appState().options.qtyDecimals(), true, -1, true);
        g.setColId(col, QString::number(list[i].code));
        g.setColWidth(col, 7);
    }
}

// Rebuilds the storehouse list from the grid, the code from the column id and the name from the
// header. An id that is not a number gives code 0.
QList<StorehouseColumn> storehouseColumns(const SpreadGrid& g) {
    QList<StorehouseColumn> out;
    for (int c = pcol::Count + 1; c <= g.maxCols(); ++c)
        out.push_back({g.colId(c).trimmed().toInt(), g.getText(c, 0)});
    return out;
}

void fillProductRows(SpreadGrid& g, const Recordset& rs) {
    const int n = rs.rowCount();
    g.setMaxRows(n);
    // Fields are looked up by name once, before the row loop, so their order in the result is free
    // except for the pictures.
    const int iCode = rs.columnIndex(QStringLiteral("code")),
              iCode2 = rs.columnIndex(QStringLiteral("code2")),
              iName = rs.columnIndex(QStringLiteral("pname")), iNorm = rs.columnIndex(QStringLiteral("norm")),
              iColor = rs.columnIndex(QStringLiteral("color")),
              iUnit = rs.columnIndex(QStringLiteral("unit")),
              iTax = rs.columnIndex(QStringLiteral("taxmode")),
              iBuy = rs.columnIndex(QStringLiteral("buyprice")),
              iSale = rs.columnIndex(QStringLiteral("saleprice")),
              iBase = rs.columnIndex(QStringLiteral("baseprice")),
              iMemo = rs.columnIndex(QStringLiteral("bigo")),
              iPlace = rs.columnIndex(QStringLiteral("loadplace")),
              iStock = rs.columnIndex(QStringLiteral("curqnt")),
              iPack = rs.columnIndex(QStringLiteral("packqnt")),
              iClass = rs.columnIndex(QStringLiteral("cname")),
              iBar = rs.columnIndex(QStringLiteral("bcode")), iPic = rs.columnIndex(QStringLiteral("pic1")),
              iKind = rs.columnIndex(QStringLiteral("bmanage"));
    std::vector<std::pair<int, int>> storeCols;
    // Pairs each storehouse column with its field in the result; the list stays empty when no such
    // columns were added.
    for (int c = pcol::Count + 1; c <= g.maxCols(); ++c)
        storeCols.emplace_back(c,
                               rs.columnIndex(ProductPickerQuery::stockField(g.colId(c).trimmed().toInt())));
    const bool boxes = appState().options.useBoxes() == 1;
    const QString square = QStringLiteral("■");
    for (int r = 0; r < n; ++r) {
        const int row = r + 1;
        g.setText(pcol::Code, row, rs.text(r, iCode));
        g.setText(pcol::Code2, row, rs.text(r, iCode2));
        g.setText(pcol::Name, row, rs.text(r, iName));
        g.setText(pcol::Norm, row, rs.text(r, iNorm));
        g.setText(pcol::Color, row, square);
        const QColor colour = colorFromBgr(rs.toInt(r, iColor));
        g.setBackColor(pcol::Color, row, colour);
        g.setForeColor(pcol::Color, row, colour);
        g.setText(pcol::Unit, row, rs.text(r, iUnit));
        g.setText(pcol::Tax, row, rs.toInt(r, iTax) == 0 ? QStringLiteral("면세") : QStringLiteral("과세"));
        g.setValue(pcol::BuyPrice, row, rs.toDouble(r, iBuy));
        g.setValue(pcol::SalePrice, row, rs.toDouble(r, iSale));
        g.setValue(pcol::BasePrice, row, rs.toDouble(r, iBase));
        g.setText(pcol::Memo, row, rs.text(r, iMemo));
        g.setText(pcol::LoadPlace, row, rs.text(r, iPlace));
        const double stock = rs.toDouble(r, iStock);
        // With storehouse columns the total is not written, but it is still read because the box
        // split below uses it.
        if (storeCols.empty()) g.setValue(pcol::Stock, row, stock);
        // A storehouse whose field is not in the result has a negative index and its cell is left
        // alone.
        for (const auto& [col, field] : storeCols)
            if (field >= 0) g.setValue(col, row, rs.toDouble(r, field));
        const double pack = rs.toDouble(r, iPack);
        g.setValue(pcol::PackQty, row, pack);
        // A pack quantity below 1, such as 0 where none was entered, is not split, and the two
        // cells are not written.
        if (boxes && pack >= 1) {
            const BoxSplit s = splitBoxQty(pack, stock);
            g.setValue(pcol::StockBoxes, row, s.boxes);
            g.setValue(pcol::StockPieces, row, s.pieces);
        }
        g.setText(pcol::ClassName, row, rs.text(r, iClass));
        g.setText(pcol::Barcode, row, rs.text(r, iBar));
        for (int i = 0; i < 6; ++i) {
            // Only pic1 was looked up, so the query must select pic1 to pic6 side by side and in
            // order. An empty path is not written, and the cell keeps what it held.
            const QString pic = rs.text(r, iPic + i);
            if (!pic.isEmpty()) g.setText(pcol::Pic1 + i, row, pic);
        }
        const qint64 kind = rs.toInt(r, iKind);
        g.setText(pcol::StockKind, row, QString::number(kind));
        // Kind 2 is a set product; its name stands out in blue.
        if (kind == 2) g.setForeColor(pcol::Name, row, kBlue);
    }
}

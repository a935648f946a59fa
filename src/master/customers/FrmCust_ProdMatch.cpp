/*
 * Two windows tie entries to customers, one listing products and the other small product classes.
 * The work common to both sits in CustMatchWindow; each constructor hands it a window name, a
 * MatchKind and the positions of the tick and code columns, then calls finishLoad(). The overrides
 * supply what differs: the grid columns, the search keys and the copying of record i into grid row
 * r.
 */
#include "master/customers/FrmCust_ProdMatch.h"

#include <QComboBox>

#include "common/AppState.h"
#include "db/Connection.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

namespace {
// Each pair is the caption shown and the query column kept as the item's data; chosen is a
// zero-based index into the same list, so reordering the keys means adjusting it.
void addKeys(QComboBox* combo, std::initializer_list<std::pair<const char*, const char*>> keys, int chosen) {
    for (const auto& [text, column] : keys)
        combo->addItem(QString::fromUtf8(text), QString::fromLatin1(column));
    combo->setCurrentIndex(chosen);
}
}  // namespace

FrmCust_ProdMatch::FrmCust_ProdMatch(QWidget* parent)
    : CustMatchWindow(
          {{QStringLiteral("FrmCust_ProdMatch"), QStringLiteral("거래처 상품 지정"), QString(), QString()},
           MatchKind::Product,
           CTick,
           CCode,
           3,
           true,
           QStringLiteral("거래처상품_지정")},
          parent) {
    // Called from this body because a virtual call made while the base constructor runs would not
    // reach the overrides below.
    finishLoad();
}

void FrmCust_ProdMatch::designGrid() {
    SpreadGrid& g = *spList;
    g.setMaxCols(CColCount);
    // Captions follow the order of Col, which counts from 1: the seventh, 매입가, is CBuy. A new
    // column has to go into both at the same place.
    setSpreadColumns(g, {{"코드", 7},
                         {"관리코드", 8},
                         {"바코드", 12},
                         {"상품명", 22},
                         {"규격", 10},
                         {"상품비고", 12},
                         {"매입가", 9},
                         {"매출가", 9},
                         {"등록", 4}});
    const int decimals = appState().options.priceDecimals();
    setNumberCell(g, CBuy, decimals, false, -1, true);
    setNumberCell(g, CSale, decimals, false, -1, true);
    // without the right to see purchase prices the column is neither filled nor shown
    if (appState().options.hideBuyPrice()) hideSpreadColumnInto(g, CBuy, CName, true);
}

// Index 2 preselects 상품명, that is p.name.
void FrmCust_ProdMatch::fillFindKey() {
    addKeys(cmbFindKey,
            {{"코드", "p.code"},
             {"관리코드", "p.code2"},
             {"상품명", "p.name"},
             {"규격", "p.norm"},
             {"비고", "p.bigo"},
             {"단위", "p.unit"},
             {"바코드", "p.bcode"}},
            2);
}

// Leaves CTick untouched. With hidden purchase prices CBuy stays empty, so the figure is not
// merely out of sight in a hidden column.
void FrmCust_ProdMatch::fillRow(int r, const Recordset& rs, int i) {
    SpreadGrid& g = *spList;
    g.setText(CCode, r, rs.text(i, "code"));
    g.setText(CCode2, r, rs.text(i, "code2"));
    g.setText(CBarcode, r, rs.text(i, "bcode"));
    g.setText(CName, r, rs.text(i, "pname"));
    if (rs.toInt(i, "bmanage") == 2) g.setForeColor(CName, r, QColor(0, 0, 255));
    g.setText(CNorm, r, rs.text(i, "norm"));
    g.setText(CMemo, r, rs.text(i, "bigo"));
    if (!appState().options.hideBuyPrice()) g.setValue(CBuy, r, rs.toDouble(i, "buyprice"));
    g.setValue(CSale, r, rs.toDouble(i, "saleprice"));
}

FrmCust_PClassMatch::FrmCust_PClassMatch(QWidget* parent)
    : CustMatchWindow({{QStringLiteral("FrmCust_PClassMatch"), QStringLiteral("거래처 상품 소분류 지정"),
                        QString(), QString()},
                       MatchKind::SmallClass,
                       CTick,
                       CCode,
                       2,
                       false,
                       QStringLiteral("거래처상품분류_지정")},
                      parent) {
    finishLoad();
}

void FrmCust_PClassMatch::designGrid() {
    SpreadGrid& g = *spList;
    g.setMaxCols(CColCount);
    setSpreadColumns(g, {{"대분류명", 16}, {"중분류명", 16}, {"수분류명", 20}, {"등록", 4}, {"코드", 5}});
    // The code stays in the grid, out of sight, because the constructor names CCode as the code
    // column and fillRow() stores the class code there.
    g.setColHidden(CCode, true);
}

void FrmCust_PClassMatch::fillFindKey() {
    addKeys(
        cmbFindKey,
        {{"소분류명", "c.name"}, {"소분류코드", "c.code"}, {"대분류명", "cb.name"}, {"중분류명", "cm.name"}},
        0);
}

void FrmCust_PClassMatch::fillRow(int r, const Recordset& rs, int i) {
    SpreadGrid& g = *spList;
    g.setText(CBigName, r, rs.text(i, "bname"));
    g.setText(CMediumName, r, rs.text(i, "mname"));
    g.setText(CName, r, rs.text(i, "name"));
    g.setText(CCode, r, rs.text(i, "code"));
}

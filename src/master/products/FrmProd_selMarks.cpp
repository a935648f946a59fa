// The picker's marks of the previous product and price, its pictures, the rows refreshed from
// saved products and the view options.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/LayoutFile.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CharDialogs.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/FrmFindInSpread.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "master/products/FrmProd_sel.h"
#include "master/products/FrmProd_selParts.h"
#include "master/products/ProductList.h"
#include "master/products/ProductPickerLists.h"
#include "master/products/ProductPictures.h"
#include "services/ServiceSql.h"

using namespace prodsel;

namespace {
// Blue marks a product traded earlier, a price that rose and the name of a newly added set; red
// marks the first of the earlier codes and a price change that is not above zero.
const QColor kMarkBlue(0, 0, 255);
const QColor kMarkRed(255, 0, 0);
}  // namespace

// ---- marks ----

void FrmProd_sel::markPreProduct(const QString& word) {
    QStringList codes;
    try {
        // A failed query ends the method before the grid is touched, so earlier marks stay as they
        // were.
        codes = earlierTradedProducts(mainDb(), m_params.side, m_params.customer, word, m_marksAll);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("MarkPreProduct"), kForm);
        return;
    }
    if (codes.isEmpty()) return;
    SpreadGrid& g = *spPList;
    // Grid rows count from 1, so 0 is free to mean that the code is not in the list. The scan
    // stops at the first row with the code.
    const auto rowOf = [&g](const QString& code) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.getText(pcol::Code, r) == code) return r;
        return 0;
    };
    for (const QString& code : codes) {
        const int r = rowOf(code);
        // The query knows nothing of the rows on show, so a code outside the current list is
        // passed over.
        if (r == 0) continue;
        g.setBlockForeColor(1, r, g.maxCols(), r, kMarkBlue);
        g.setBlockBold(1, r, g.maxCols(), r, true);
        g.setActiveCell(pcol::Code, r);
    }
    // Must come after the loop: red then replaces the blue that the same row has just got, and the
    // active cell ends here. With codes A, B, C in rows 7, 5, 3 the loop leaves row 3 active and
    // this step moves it to row 7. If A is not listed, the last code found stays active.
    if (const int r = rowOf(codes.first()); r > 0) {
        g.setBlockForeColor(1, r, g.maxCols(), r, kMarkRed);
        g.setBlockBold(1, r, g.maxCols(), r, true);
        g.setActiveCell(pcol::Code, r);
    }
}

void FrmProd_sel::markPrePrice() {
    SpreadGrid& g = *spPList;
    for (int r = 1; r <= g.maxRows(); ++r) {
        // One query runs per row. The return in the handler stops the walk at the first failure,
        // so the user gets one message instead of one per row, and rows already marked keep their
        // figures.
        try {
            const std::optional<double> change = purchasePriceChange(mainDb(), g.getText(pcol::Code, r));
            if (!change) continue;
            g.setValue(pcol::PriceChange, r, *change);
            g.setForeColor(pcol::PriceChange, r, *change > 0 ? kMarkBlue : kMarkRed);
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("MarkPrePrice"), kForm);
            return;
        }
    }
}

// ---- pictures ----

void FrmProd_sel::loadProdImg(int row) {
    // A child widget does not count as visible until its window is shown, so the window is asked
    // first. That lets pictures load before the picker opens, while a panel switched off in an
    // open picker costs no file reads.
    if (isVisible() && !pnlPicture->isVisible()) return;
    for (int i = 0; i < 6; ++i) {
        QLabel* box = imgPic[size_t(i)];
        // Counts on the six picture columns standing side by side from Pic1, in the order of the
        // boxes.
        const QString path = mapProductImagePath(spPList->getText(pcol::Pic1 + i, row));
        if (path.isEmpty()) {
            box->setPixmap(QPixmap());
        } else if (QFileInfo::exists(path)) {
            box->setPixmap(QPixmap(path));
        }
    }
}

void FrmProd_sel::zoomPicture(int index) {
    QLabel* box = imgPic[size_t(index)];
    // A cleared box holds a null pixmap, so this also catches boxes emptied by applyHideImage.
    if (box->pixmap().isNull()) {
        msgInfo(QStringLiteral("확대할 등록된 이미지가 없습니다.\r\n먼저 이미지를 등록하세요."));
        return;
    }
    FrmImageZoom zoom;
    zoom.setPicture(box->pixmap());
    showModalOver(&zoom, this);
}

// ---- multi-select ----

void FrmProd_sel::addProduct() {
    std::unique_ptr<QWidget> w(windowRegistry().create(wn::ProductSave));
    // The cast gives null both for no window and for a window of another kind; in either case the
    // unique_ptr cleans up on return.
    auto* form = dynamic_cast<AddRecordForm*>(w.get());
    if (!form) return;
    form->SetFormMode(
        1, this, QString(),
        {{QStringLiteral("classCode"), getClassCode(-2)}, {QStringLiteral("showContinue"), true}});
    placeFormNearControl(w.get(), hclimit, 2, 3);
    showModalOver(w.get(), this);
    // The form is destroyed before the focus moves, so the list gets the focus with no entry
    // window left over it.
    w.reset();
    spPList->setFocus();
}

// Serves both editing (mode 2) and copying (any other mode). A row whose StockKind is 2 opens no
// form and gives no message; the focus just returns to the grid.
void FrmProd_sel::procRecEditOrCopy(int mode) {
    SpreadGrid& g = *spPList;
    const QString code = g.maxRows() > 0 ? getSpreadText(g, pcol::Code, -2) : QString();
    if (code.isEmpty()) {
        msgInfo(mode == 2 ? QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요.")
                          : QStringLiteral("먼저 그리드에서 복사할 자료를 선택하세요."),
                appState().regAppName);
    } else if (g.getNumber(pcol::StockKind, g.activeRow()) != 2) {
        std::unique_ptr<QWidget> w(windowRegistry().create(wn::ProductSave));
        if (auto* form = dynamic_cast<AddRecordForm*>(w.get())) {
            form->SetFormMode(mode, this, code, {{QStringLiteral("classCode"), QString()}});
            placeFormNearControl(w.get(), hclimit, 2, 3);
            showModalOver(w.get(), this);
        }
    }
    g.setFocus();
}

// A product change without a code reloads the class; any other change touches one row, provided
// changedProductRow yields a product for it.
void FrmProd_sel::SyncUpdateProd(const RecordChange& change) {
    // many products at once (an import): the list is read again
    if (change.kind == RecordKind::Product && change.code.isEmpty())
        refreshActiveClass();
    else if (const auto p = changedProductRow(change))
        applySavedProduct(*p, change.mode, change.setProduct);
}

void FrmProd_sel::applySavedProduct(const ProductRow& p, ChangeMode mode, bool bProdSet) {
    SpreadGrid& g = *spPList;
    // An added product is not looked up; 0 stands for "no row yet" until one is appended below.
    int row = mode == ChangeMode::Added ? 0 : findProductRow(g, pcol::Code, p.record.code);
    // With one class on show, a product saved into another class does not belong here. Moved from
    // class A to B while A is listed, it loses its row; a new product of B is simply ignored.
    if (!chkAllPList->isChecked() && getClassCode(-2) != p.record.classcode) {
        if (row >= 1) deleteSpreadRow(g, row, false, true);
        return;
    }
    if (mode == ChangeMode::Added) {
        row = g.maxRows() + 1;
        g.setMaxRows(row);
        if (bProdSet || p.record.bmanage == 2) g.setForeColor(pcol::Name, row, kMarkBlue);
        // The column map below names no stock column, so a new row gets its starting stock here.
        g.setValue(pcol::Stock, row, 0);
    }
    // An edited product that is not listed, for instance because the search left it out, is not
    // added.
    if (row < 1) return;
    ProductColumns c;
    c.code = pcol::Code;
    c.code2 = pcol::Code2;
    c.name = pcol::Name;
    c.norm = pcol::Norm;
    c.memo = pcol::Memo;
    c.loadPlace = pcol::LoadPlace;
    c.className = pcol::ClassName;
    c.barcode = pcol::Barcode;
    c.unit = pcol::Unit;
    c.firstPicture = pcol::Pic1;
    c.salePrice = pcol::SalePrice;
    c.vat = pcol::Tax;
    c.color = pcol::Color;
    c.buyPrice = pcol::BuyPrice;
    c.stockKind = pcol::StockKind;
    fillRow(g, row, p, c);
    // The active column can be below 1 when no cell was chosen yet, hence the lower bound.
    g.setActiveCell(std::max(1, g.activeCol()), row);
    loadProdImg(row);
}

// ---- view ----

void FrmProd_sel::applyCodeKind() {
    spPList->setRedraw(false);
    // The three code columns follow each other from Code in the order of the combo box. Index 1
    // shows Code + 1 and hides its two neighbours; with no selection (-1) all three are hidden.
    for (int i = 0; i < 3; ++i) spPList->setColHidden(pcol::Code + i, i != cmbCodeType->currentIndex());
    spPList->setRedraw(true);
}

void FrmProd_sel::applyHidePrice(bool hide) {
    SpreadGrid& g = *spPList;
    // Without this check a repeated call would shift the name width twice. With a name of 200 and
    // a price of 80, hiding gives 280 and showing again gives 200.
    if (g.colHidden(pcol::BuyPrice) == hide) return;
    g.setRedraw(false);
    const double w = g.colWidth(pcol::BuyPrice);
    g.setColHidden(pcol::BuyPrice, hide);
    g.setColWidth(pcol::Name, g.colWidth(pcol::Name) + (hide ? w : -w));
    g.setRedraw(true);
}

void FrmProd_sel::applyHideImage(bool hide) {
    // The panel must be visible before loadProdImg runs, because that method returns early for a
    // hidden panel in an open window.
    pnlPicture->setVisible(!hide);
    if (hide) {
        for (QLabel* box : imgPic) box->setPixmap(QPixmap());
    } else if (spPList->activeRow() > 0) {
        loadProdImg(spPList->activeRow());
    }
}

// The picker's choice: ticked rows, quantities typed in the list and the answer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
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
#include "common/widgets/FormHelpers.h"
#include "controls/CharDialogs.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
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
// Keeps the tick, the quantity and the box columns of the product list in step, then turns the
// chosen rows into the answer. A clicked tick enters onCheckClicked, which fills in or clears the
// quantity; a typed amount enters onQtyEdited, which works out the other amounts and corrects the
// tick if it disagrees. Both use setRowChecked, which keeps the running count in the tick column's
// header. In multi-select mode select goes by row quantities, not ticks, so the two must agree
// before it runs; it stores the records of makeResultRec in m_result and closes the dialog.
const QColor kChecked(254, 254, 186);
}  // namespace

// The header text is itself the counter: "2" becomes "3" on a tick. Rows are not recounted, so
// call this once per change of state; a second call with the same value would shift the count
// again.
void FrmProd_sel::setRowChecked(int row, bool on) {
    SpreadGrid& g = *spPList;
    g.setText(pcol::Check, row, on ? QStringLiteral("1") : QString());
    const int count = g.headerText(pcol::Check, 0).toInt() + (on ? 1 : -1);
    g.setHeaderText(pcol::Check, 0, QString::number(std::max(0, count)));
    setSpreadBlockColor(g, 1, row, g.maxCols(), row, on ? kChecked : QColor(Qt::white));
}

void FrmProd_sel::onCheckClicked(int row) {
    SpreadGrid& g = *spPList;
    const bool on = g.getText(pcol::Check, row) == QLatin1String("1");
    // A quantity already present is kept. An empty one becomes one full box when boxes are in use
    // and the pack holds more than one (pack 12 gives 1 box, quantity 12), otherwise a single
    // piece.
    if (on && g.getNumber(pcol::Qty, row) == 0) {
        const double pack = g.getNumber(pcol::PackQty, row);
        if (pack > 1 && appState().options.useBoxes() == 1) {
            g.setValue(pcol::Boxes, row, 1);
            g.setValue(pcol::Qty, row, pack);
        } else {
            g.setValue(pcol::Qty, row, 1);
        }
    } else if (!on && g.getNumber(pcol::Qty, row) != 0) {
        // select takes every row whose quantity is not zero, so an unticked row must lose its
        // quantity or it would still be answered.
        g.clearText(pcol::Qty, row, pcol::Qty, row);
    }
    setRowChecked(row, on);
}

void FrmProd_sel::splitBoxQtyOfRow(int row) {
    if (appState().options.useBoxes() == 0) return;
    SpreadGrid& g = *spPList;
    const BoxSplit s = splitBoxQty(g.getNumber(pcol::PackQty, row), g.getNumber(pcol::Qty, row));
    g.setValue(pcol::Boxes, row, s.boxes);
    g.setValue(pcol::Pieces, row, s.pieces);
}

void FrmProd_sel::onQtyEdited(int col, int row) {
    SpreadGrid& g = *spPList;
    if (col == pcol::Qty) {
        splitBoxQtyOfRow(row);
    } else {
        const double p = g.getNumber(pcol::PackQty, row);
        // Boxes cannot be converted without a pack size, so the entry is cleared and the method
        // leaves before quantity or tick change. Pieces are still accepted then: with pack 0, 5
        // pieces give quantity 5.
        if (p <= 0 && col == pcol::Boxes) {
            msgInfo(QStringLiteral(
                "내품수량이 관리되지 않는 품목입니다.\r\n상품관리창에서 내품수량을 먼저 입력하세요."));
            g.clearText(pcol::Boxes, row, pcol::Boxes, row);
            g.setFocus();
            return;
        }
        double qty = g.getNumber(pcol::Pieces, row);
        if (p > 0) {
            const BoxEntry e =
                carryBoxPieces(p, g.getNumber(pcol::Boxes, row), g.getNumber(pcol::Pieces, row));
            if (e.boxes != g.getNumber(pcol::Boxes, row) || e.pieces != g.getNumber(pcol::Pieces, row)) {
                g.setValue(pcol::Boxes, row, e.boxes);
                g.setValue(pcol::Pieces, row, e.pieces);
            }
            qty = e.quantity;
        }
        if (qty != g.getNumber(pcol::Qty, row)) g.setValue(pcol::Qty, row, qty);
    }
    const bool checked = g.getText(pcol::Check, row) == QLatin1String("1");
    const double qty = g.getNumber(pcol::Qty, row);
    // The tick follows the quantity, and any value other than zero counts, a negative one too.
    // Testing the present tick first means setRowChecked runs only on a real change, which keeps
    // the header count right.
    if (!checked && qty != 0)
        setRowChecked(row, true);
    else if (checked && qty == 0)
        setRowChecked(row, false);
}

// ---- the answer ----

QString FrmProd_sel::makeResultRec(int row) {
    SpreadGrid& g = *spPList;
    const bool isSet = g.getNumber(pcol::StockKind, row) == 2;
    // A set is split into its parts when the caller asked for expansion, or in multi-select mode
    // unless setGoodsMode is 1. Otherwise it is answered as one ordinary record.
    const bool expand =
        isSet && ((multiSelect() && appState().options.setGoodsMode() != 1) || m_params.setExpansion);
    // Refusal is tested before expansion, so it wins when both are requested. The empty string
    // returned here, as after a database error, means "no record"; the multi-select loop in select
    // skips it.
    if (m_params.setRefusal && isSet) {
        msgInfo(QStringLiteral(
                    "세트상품을 입력할 수 없습니다.\r\n\r\n전표의 마지막줄만 세트상품 입력이 가능합니다."),
                appState().regAppName);
        return QString();
    }
    if (!expand) {
        return answerRecord({g.getText(pcol::Code, row), g.getText(pcol::Name, row),
                             g.getText(pcol::Norm, row), g.getText(pcol::Barcode, row),
                             g.getValue(pcol::SalePrice, row), g.getText(pcol::Unit, row),
                             g.getValue(pcol::Qty, row), g.getText(pcol::Code2, row)});
    }
    try {
        // The error is caught here because makeResultRec runs inside Qt signal handlers, which
        // exceptions must not leave.
        return expandSetProduct(mainDb(), g.getText(pcol::Code, row), g.getNumber(pcol::Qty, row),
                                appState().loginOffice);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return QString();
    }
}

void FrmProd_sel::select() {
    SpreadGrid& g = *spPList;
    if (g.maxRows() == 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."));
        return;
    }
    Remembered& mem = remembered();
    // The list has at least one row by now, so 1 is a valid fallback when no cell is active.
    const int active = std::max(1, g.activeRow());
    if (!multiSelect()) {
        m_result = makeResultRec(active);
        mem.productRow = active;
    } else {
        QStringList records;
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (g.getNumber(pcol::Qty, r) == 0) continue;
            const QString rec = makeResultRec(r);
            if (!rec.isEmpty()) records << rec;
        }
        // With no usable record from the quantities, the active row answers, so a user can pick
        // one product without ticking it. Otherwise the remembered row is one past the end: 41 for
        // a list of 40.
        if (records.isEmpty()) {
            m_result = makeResultRec(active);
            mem.productRow = active;
        } else {
            m_result = joinMultiChoice(records);
            mem.productRow = g.maxRows() + 1;
        }
    }
    mem.classRow = spCList->activeRow();
    accept();
}

// ---- the product window ----

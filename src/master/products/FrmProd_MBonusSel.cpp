/*
 * Lets the user pick one of a product's multiple prices and hands its unit price to the caller.
 * FindRecords stores the product, side and office, has Refresh_Sheet load the grid from them and
 * places the cursor on the wanted row. choose then copies the price of the active row into the
 * result and accepts the dialog. The caller needs to call FindRecords before showing the window
 * and to read chosen() and Result() afterwards.
 */
#include "master/products/FrmProd_MBonusSel.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/products/IncentiveCalc.h"
#include "master/products/MultiPrices.h"

namespace {
// Serves both as the form's identity and as the place named in error messages.
const QString kFrmProdMBonusSel = QStringLiteral("FrmProd_MBonusSel");
}  // namespace

// Builds the window and its empty grid without loading data, which waits for FindRecords.
FrmProd_MBonusSel::FrmProd_MBonusSel(QWidget* parent)
    : FormDialog({kFrmProdMBonusSel, QStringLiteral("다중인센티브 선택"), QString(), QString()}, parent) {
    auto* pnlTop = frame().named(new QFrame(this), QStringLiteral("pnlTop"));
    btnSel = commandButton(QStringLiteral("선택 &S"), QStringLiteral("btnSel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addStretch();
    top->addWidget(btnSel);
    top->addWidget(btnClose);

    auto* pnlList = frame().named(new QFrame(this), QStringLiteral("pnlList"));
    lblPName = frame().named(new QLabel(QStringLiteral("상품명"), pnlList), QStringLiteral("lblPName"));
    lblPriceName =
        frame().named(new QLabel(QStringLiteral("기준단가:"), pnlList), QStringLiteral("lblPriceName"));
    lblPrice = frame().named(new QLabel(QStringLiteral("0"), pnlList), QStringLiteral("lblPrice"));
    spList = frame().named(new SpreadGrid(pnlList), QStringLiteral("spList"));
    auto* labels = new QHBoxLayout;
    labels->addWidget(lblPName, 1);
    labels->addWidget(lblPriceName);
    labels->addWidget(lblPrice);
    auto* list = new QVBoxLayout(pnlList);
    list->setContentsMargins(2, 2, 2, 2);
    list->addLayout(labels);
    list->addWidget(spList, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(pnlTop);
    root->addWidget(pnlList, 1);
    resize(420, 320);

    spList->setMaxCols(CColCount);
    commonSpreadDesign(*spList, true, true, true, true, true);
    setSpreadColumns(*spList, {{"단가명", 14}, {"방식", 5}, {"값", 10}, {"단가", 11}});
    setNumberCell(*spList, CPrice, appState().options.priceDecimals(), true, -1, true);
    setNumberCell(*spList, CValue, appState().options.priceDecimals(), true, -1, true);

    // Closing by this button leaves m_chosen and m_result untouched, so a caller can tell it from
    // a choice.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSel, &QPushButton::clicked, this, &FrmProd_MBonusSel::choose);
    // Choosing a row in the grid takes the same path as the select button.
    connectRowChoice(this, *spList, [this] { choose(); });
}

int FrmProd_MBonusSel::FindRecords(int midx, const QString& prodCode, int busiMode) {
    return FindRecords(midx, prodCode, busiMode, appState().loginOffice);
}

// Returns the number of prices listed, so 0 tells the caller that there is nothing to choose. The
// arguments are kept in members because Refresh_Sheet takes no parameters and can be called again
// later.
int FrmProd_MBonusSel::FindRecords(int midx, const QString& prodCode, int busiMode, int office) {
    m_side = busiMode;
    m_office = office;
    m_prodCode = prodCode;
    Refresh_Sheet();
    const int count = spList->maxRows();
    // midx is held within the rows: with five prices, 0 selects row 1 and 9 selects row 5. Without
    // rows there is no valid range, hence the test.
    if (count > 0) spList->setActiveCell(CName, qBound(1, midx, count));
    return count;
}

// The database error is caught inside, so the code below still runs and both the wait cursor and
// the redraw state are restored after a failure.
void FrmProd_MBonusSel::Refresh_Sheet() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MultiPriceSheet s;
    try {
        s = loadMultiPrices(mainDb(), m_prodCode, m_side, m_office, appState().options);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Refresh_Sheet"), QStringLiteral("Form ") + kFrmProdMBonusSel);
    }
    // When the product is not found, the labels keep their earlier text.
    if (s.productFound) {
        lblPName->setText(s.title);
        lblPrice->setText(formatAmount(s.basePrice, appState().options.priceDecimals(), true, true));
    }
    spList->setRedraw(false);
    spList->setMaxRows(int(s.rows.size()));
    for (int i = 0; i < int(s.rows.size()); ++i) {
        const MultiPriceRow& r = s.rows[size_t(i)];
        spList->setText(CName, i + 1, r.name);
        // A price number without a stored entry is listed by name, and its sign, value and price
        // are not written.
        if (!r.stored) continue;
        spList->setText(CSign, i + 1, ruleSign(r.rule));
        spList->setValue(CValue, i + 1, r.value);
        spList->setValue(CPrice, i + 1, r.unitPrice);
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// Needs a row to be active; otherwise it tells the user and leaves the dialog open.
void FrmProd_MBonusSel::choose() {
    if (spList->activeRow() <= 0 || spList->maxRows() == 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."), programTitle());
        return;
    }
    // The result and the flag are set before accept(), which ends the dialog and lets the caller
    // read them.
    m_result = spList->getNumber(CPrice, spList->activeRow());
    m_chosen = true;
    accept();
}

void FrmProd_MBonusSel::showEvent(QShowEvent* e) {
    FormDialog::showEvent(e);
    // Puts the keyboard on the list at once, so the row preselected by FindRecords can be
    // confirmed or changed without the mouse.
    if (spList->maxRows() > 0) spList->setFocus();
}

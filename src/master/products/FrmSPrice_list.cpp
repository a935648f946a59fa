/*
 * Shows the price history of one product with one customer and can hand a chosen price back to the
 * caller. The caller runs FindRecords first, which stores side, customer and product and fills the
 * grid through Refresh_Sheet. The query button and the check box later run Refresh_Sheet again
 * with the same stored keys but the current period and filter. Choosing a row ends in choose(),
 * which puts the price where Result() reads it and accepts the dialog.
 */
#include "master/products/FrmSPrice_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/products/PriceHistory.h"

namespace {
const QString kFrmSPriceList = QStringLiteral("FrmSPrice_list");
const QString kOnlyChangesKey = QStringLiteral("단가변동표_변동만보기");
// The hex form lists blue, green, red, while QColor takes red, green, blue, so FA is the blue part
// in both.
const QColor kChanged(0x00, 0x50, 0xFA);  // &HFA5000
}  // namespace

FrmSPrice_list::FrmSPrice_list(QWidget* parent)
    : FormDialog({kFrmSPriceList, QStringLiteral("단가 변동표"), QString(), QString()}, parent) {
    auto* pnlTop = frame().named(new QFrame(this), QStringLiteral("pnlTop"));
    chkOnlyCngView = frame().named(new QCheckBox(QStringLiteral("변동시점만 보기"), pnlTop),
                                   QStringLiteral("chkOnlyCngView"));
    btnSel = commandButton(QStringLiteral("선택 &S"), QStringLiteral("btnSel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(chkOnlyCngView);
    top->addStretch();
    top->addWidget(btnSel);
    top->addWidget(btnClose);

    auto* pnlList = frame().named(new QFrame(this), QStringLiteral("pnlList"));
    htDate = frame().named(new HCTerm(pnlList), QStringLiteral("htDate"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlList);
    lblPName = frame().named(new QLabel(QStringLiteral("상품명"), pnlList), QStringLiteral("lblPName"));
    lblPrice = frame().named(new QLabel(QStringLiteral("0"), pnlList), QStringLiteral("lblPrice"));
    spList = frame().named(new SpreadGrid(pnlList), QStringLiteral("spList"));
    auto* period = new QHBoxLayout;
    period->addWidget(
        frame().named(new QLabel(QStringLiteral("기간:"), pnlList), QStringLiteral("label1(0)")));
    period->addWidget(htDate);
    period->addWidget(btnQuery);
    period->addStretch();
    auto* product = new QHBoxLayout;
    product->addWidget(lblPName, 1);
    product->addWidget(
        frame().named(new QLabel(QStringLiteral("기본단가:"), pnlList), QStringLiteral("label1(1)")));
    product->addWidget(lblPrice);
    auto* list = new QVBoxLayout(pnlList);
    list->setContentsMargins(2, 2, 2, 2);
    list->addLayout(period);
    list->addLayout(product);
    list->addWidget(spList, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(pnlTop);
    root->addWidget(pnlList, 1);
    resize(440, 420);

    // Set before the toggled signal is connected, so restoring the saved choice neither writes it
    // back nor starts a query. Text that is no number counts as off.
    chkOnlyCngView->setChecked(
        getSetting(QStringLiteral("Config"), kOnlyChangesKey, QStringLiteral("0")).toInt() != 0);
    // The period starts as the last 365 days up to today, so the first FindRecords already has
    // dates to query with.
    const QDate today = QDate::currentDate();
    htDate->setText1(today.addDays(-365).toString(QStringLiteral("yyyy-MM-dd")));
    htDate->setText2(today.toString(QStringLiteral("yyyy-MM-dd")));
    spList->setMaxCols(CColCount);
    commonSpreadDesign(*spList, true, true, true, true, true);
    // The headings follow the order of enum Col: date 1, price 2, quantity 3. Moving one means
    // moving the other.
    setSpreadColumns(*spList, {{"일자", 11}, {"단가", 12}, {"수량", 10}});
    setNumberCell(*spList, CQnt, appState().options.qtyDecimals(), true, -1, true);
    setNumberCell(*spList, CPrice, appState().options.priceDecimals(), true, -1, true);

    connect(btnQuery, &QPushButton::clicked, this, &FrmSPrice_list::Refresh_Sheet);
    connect(chkOnlyCngView, &QCheckBox::toggled, this, [this](bool on) {
        // A toggle before the window is shown neither saves the choice nor queries; product and
        // customer may not be set yet.
        if (!isVisible()) return;
        saveSetting(QStringLiteral("Config"), kOnlyChangesKey,
                    on ? QStringLiteral("1") : QStringLiteral("0"));
        Refresh_Sheet();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSel, &QPushButton::clicked, this, &FrmSPrice_list::choose);
    connectRowChoice(this, *spList, [this] { choose(); });
}

int FrmSPrice_list::FindRecords(const QString& custCode, const QString& prodCode, int side, int formMode) {
    m_formMode = formMode;
    btnSel->setVisible(formMode != 1);
    // Any side other than 0 counts as sales, so 2 or -1 is stored as 1.
    m_side = side == 0 ? 0 : 1;
    try {
        const PriceHistoryProduct p = priceHistoryProduct(mainDb(), prodCode, m_side, appState().loginOffice);
        // For an unknown product the two labels keep their previous text, and the list is still
        // queried.
        if (p.found) {
            lblPName->setText(p.title);
            lblPrice->setText(formatAmount(p.price, appState().options.priceDecimals(), true, true));
        }
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FindRecords"), QStringLiteral("Form ") + kFrmSPriceList);
    }
    // Refresh_Sheet reads these members rather than arguments, so they must be set before the
    // call.
    m_custCode = custCode;
    m_prodCode = prodCode;
    Refresh_Sheet();
    return spList->maxRows();
}

void FrmSPrice_list::Refresh_Sheet() {
    // Qt stacks override cursors, so each call needs its restore. A DbError is caught inside and
    // falls through to the end, where both cursor and redraw are put back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spList->setRedraw(false);
    // The old lines go before the query, so after a failure the grid is empty instead of showing
    // another product's prices.
    spList->setMaxRows(0);
    std::vector<ShownPriceLine> rows;
    try {
        rows = priceHistoryRows(
            priceHistoryLines(mainDb(), m_side, m_custCode, m_prodCode, htDate->Text1(), htDate->Text2()),
            chkOnlyCngView->isChecked());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Refresh_Sheet"), QStringLiteral("Form ") + kFrmSPriceList);
    }
    spList->setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const ShownPriceLine& l = rows[size_t(i)];
        spList->setText(CDate, i + 1, l.line.date);
        spList->setValue(CQnt, i + 1, l.line.qnt);
        spList->setValue(CPrice, i + 1, l.line.price);
        // Price changes are coloured just in the full list; with the filter on, the rows keep
        // their normal colour.
        if (l.changed && !chkOnlyCngView->isChecked()) spList->setForeColor(-1, i + 1, kChanged);
    }
    // Gives choose() a row to work with even if the user clicks nothing.
    if (!rows.empty()) spList->setActiveCell(CDate, 1);
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    // Stays silent while the window is hidden: a caller that runs FindRecords before showing it
    // learns of an empty list from the returned 0.
    if (rows.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

void FrmSPrice_list::choose() {
    // Hiding the button is not enough in view mode, because the row choice of the grid leads here
    // too.
    if (m_formMode == 1) return;
    if (spList->activeRow() <= 0 || spList->maxRows() == 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."), programTitle());
        return;
    }
    // Stored before accept(), so Result() is ready once the dialog has closed. Closing without a
    // choice leaves the value untouched, 0 in a new form.
    m_result = spList->getNumber(CPrice, spList->activeRow());
    accept();
}

void FrmSPrice_list::showEvent(QShowEvent* e) {
    FormDialog::showEvent(e);
    // Rows are present here when FindRecords ran before the window was shown; the keyboard then
    // works on the list at once. An empty list leaves the focus alone.
    if (spList->maxRows() > 0) spList->setFocus();
}

// The slip window's totals grid and the displays of the current line: memo box, stock label.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipDisplays.h"
#include "slips/SlipSettingKeys.h"

using namespace slipcol;

// Collects the side, customer, office and user into a scope, lets m_totals query with it, and
// draws the result through showSums, which also runs after a failed query and then shows whatever
// m_totals holds. onSumCombo changes the totals mode, redraws, and queries again only when
// changeMode asks for it. eventFilter is the entry for the rest: focus changes drive memoGotFocus
// and memoLostFocus, which share m_sMemoOld, and a double click shows the text that ShowLineStock
// left on the stock label.
void FrmSlip_sale::RefreshSlipSum(const QString& dateText, bool skipBalance) {
    const QString date = m_bInitLoad ? slipDate() : dateText;
    SlipTotalsScope scope;
    scope.side = m_iBusiMode;
    scope.customer = fbCust->code();
    scope.office = appState().loginOffice;
    scope.ownOnly = !appState().isAdmin() && m_set.viewOnlyMine == 1;
    scope.userCode = appState().loginUserCode;
    m_totals.skipWithoutCustomer = skipAllCustomerSums();
    try {
        m_totals.refresh(mainDb(), scope, date, skipBalance);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    showSums();
}

void FrmSlip_sale::showSums() {
    spSum->setRedraw(false);
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 7; ++c) {
            // Column 7 of row 3 holds the mode combo that onSumCombo answers to, so it must not be
            // overwritten. That leaves 17 of the 18 cells in this block to fill; a cell without a
            // value is blanked rather than shown as 0.
            if (c == 7 && r == 3) continue;
            const std::optional<double> v = m_totals.cell(c, r);
            if (v)
                spSum->setValue(c, r, *v);
            else
                spSum->clearText(c, r, c, r);
        }
    spSum->setRedraw(true);
}

int FrmSlip_sale::GetSumHideState() const { return m_totals.mode(); }

void FrmSlip_sale::onSumCombo(int col, int row, int mode) {
    // Changes from other cells, or while the window is not showing, are ignored, so filling the
    // combo in advance neither saves a setting nor starts a query.
    if (col != 7 || row != 3 || !isVisible()) return;
    if (mode < 0 || mode == m_totals.mode()) return;
    saveSlipSetting(slipset::hideSum, QString::number(mode));
    const bool refresh = m_totals.changeMode(mode);
    showSums();
    if (refresh) RefreshSlipSum(GetRowDealDate(-2), false);
}

void FrmSlip_sale::ClearStockLabel() {
    // isHidden tests the panel's own flag, not whether it is on screen, so the label is also
    // maintained before the window is first shown. Once the panel is switched off, no stock query
    // is made for it.
    if (pnlStock->isHidden()) return;
    lblStock->setText(formatAmount(0, appState().options.qtyDecimals(), true, true));
    lblStock->setProperty("tag", QString());
}

void FrmSlip_sale::ShowLineStock(int row) {
    if (pnlStock->isHidden()) return;
    // Clearing comes first so that each early return below, including the one after a database
    // error, leaves a zero quantity and an empty tag instead of the previous line's stock.
    ClearStockLabel();
    const QString product = spList->getText(PCode, row);
    if (product == QLatin1String("000000") || product.isEmpty()) return;
    int house = int(spList->getNumber(SCode, row));
    // A line without a storehouse of its own counts in the one chosen in the storehouse combo.
    if (house == 0) house = hcmbSHouse->Text2().toInt();
    double qty = 0;
    try {
        qty = lineStock(mainDb(), product, house, appState().loginOffice,
                        appState().options.shareOfficeStock() == 1);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    lblStock->setText(formatAmount(qty, appState().options.qtyDecimals(), true, true));
    const QString spec = spList->getText(Norm, row);
    const QString name = spList->getText(PName, row);
    // The tag is the heading for showStockMessage: name "Pipe" with spec "10mm" gives
    // "Pipe(10mm)", and without a spec just "Pipe". An empty tag keeps that message from opening.
    lblStock->setProperty("tag", spec.isEmpty() ? name : name + QLatin1Char('(') + spec + QLatin1Char(')'));
}

void FrmSlip_sale::showStockMessage() {
    const QString tag = lblStock->property("tag").toString();
    if (tag.isEmpty()) return;
    msgInfo(tag + QStringLiteral("\r\n\r\n재고량: ") + lblStock->text(), QStringLiteral("재고량 확인"));
}

void FrmSlip_sale::memoChanged() {
    // A limit of 0 or less turns the length check off.
    if (m_set.memoLength > 0 && lenB(txtMemo->text()) > m_set.memoLength) {
        msgInfo(QStringLiteral("비고는 최대 한글") + QString::number(m_set.memoLength) +
                QStringLiteral("자까지 입력 가능합니다."));
        txtMemo->setFocus();
    }
}

void FrmSlip_sale::memoGotFocus() {
    // Remembers the text on entry; memoLostFocus compares against it, so merely passing through
    // the box writes nothing.
    m_sMemoOld = txtMemo->text();
    spList->setOperationMode(SpreadOperation::RowMode);
}

void FrmSlip_sale::memoLostFocus() {
    // Undoes the row mode set by memoGotFocus, and does so before any return so that the grid
    // cannot stay in it.
    spList->setOperationMode(SpreadOperation::Normal);
    const QString text = txtMemo->text();
    if (text == m_sMemoOld) return;
    const QString code = GetRowSlipCode(-2);
    if (code.isEmpty()) {
        msgInfo(QStringLiteral("메모를 입력할 거래자료를 먼저 선택하세요."));
        return;
    }
    // Stays 0 when the save throws, so a database error is followed by the general message below
    // and the grid line keeps its old memo.
    int changed = 0;
    try {
        changed = saveLineMemo(mainDb(), m_iBusiMode, code, text);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    if (changed <= 0) {
        msgInfo(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
        return;
    }
    m_sMemoOld = text;
    const int row = spList->activeRow();
    spList->setText(Memo, row, text);
    // Bold marks a line that has a memo; one made of blanks alone does not count.
    spList->setFontBold(PName, row, !text.trimmed().isEmpty());
}

bool FrmSlip_sale::eventFilter(QObject* o, QEvent* e) {
    // The focus branches do not return true, so the widgets still get their own focus handling
    // from the base call at the end. For any object other than txtMemo the tests below dereference
    // fbProdInput and possibly fbCust, so both must exist before this filter receives such events.
    if (o == txtMemo) {
        if (e->type() == QEvent::FocusIn)
            memoGotFocus();
        else if (e->type() == QEvent::FocusOut)
            memoLostFocus();
        else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up) {
            // Moving the focus sends the memo box a FocusOut, which comes back through this filter
            // to memoLostFocus; leaving with the Up key therefore saves as well.
            spList->setFocus();
            return true;
        }
    } else if (o == fbProdInput->txtName()) {
        if (e->type() == QEvent::FocusIn) {
            prodInputGotFocus();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Notes the text as it stands when Enter is pressed, before the box itself handles the
            // key.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) m_prodInputTag = fbProdInput->text();
            if (key == Qt::Key_Escape) {
                spList->setFocus();
                return true;
            }
        }
    } else if (o == fbCust->txtName() && e->type() == QEvent::FocusIn) {
        InputFromSeeID(QString());
    } else if ((o == lblStock || o == lblStockL || o == pnlStock) &&
               e->type() == QEvent::MouseButtonDblClick) {
        showStockMessage();
        return true;
    }
    return FormWindow::eventFilter(o, e);
}

// The detail list's double-click: the card flag of an invoice, or the window it was made in.
#include <QComboBox>

#include "common/messages.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "services/Authority.h"
#include "taxinvoice/detail/FrmTax_list.h"

using namespace listcol;

void FrmTax_list::dblClickCell(int col, int row) {
    // A row with a blank RowKey1 names no invoice, so a double-click there does nothing, just like
    // one outside rows 1 to maxRows.
    if (row < 1 || row > spList->maxRows() || spList->getText(RowKey1, row).trimmed().isEmpty()) return;
    if (col == Card)
        ToggleCardFlag(row);
    else
        openSource(row);
}

void FrmTax_list::ToggleCardFlag(int row) {
    const QString code = spList->getText(RowKey1, row).trimmed();
    if (msgAsk(QStringLiteral("해당 계산서의 카드 구분값(일반/카드)을 변경하시겠습니까?")) != MsgYes) return;
    // Blank or non-numeric text reads as 0, and any other number counts as card, so the new value
    // is 0 or 1: 0 becomes 1, while 1 becomes 0.
    const int card = spList->getText(CardValue, row).toInt() == 0 ? 1 : 0;
    bool changed = false;
    try {
        changed = setTaxInvoiceCard(mainDb(), code, card == 1);
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    // ShowCardFlag is reached only after the write reports a change, so a write that failed or
    // touched nothing leaves the row showing its earlier value.
    if (!changed) {
        msgWarn(QStringLiteral("카드 구분값 변경실패!"));
        return;
    }
    ShowCardFlag(row, card);
    msgInfo(QStringLiteral("카드 구분값을 변경하였습니다."));
}

void FrmTax_list::openSource(int row) {
    const QString code = spList->getText(RowKey1, row).trimmed();
    // A blank cell gives 0 here, so such a row follows the origin 0 branches, where the side picks
    // the window.
    const int origin = spList->getText(ImmdCode, row).toInt();
    const int side = cboBMode->currentIndex();
    const QString date = spList->getText(IssueDate, row), custCode = spList->getText(CustCode, row),
                  custName = spList->getText(CustName, row);
    const QVariant owner = QVariant::fromValue<QObject*>(this);
    // Origin 1 needs the side as well as the code, in that order, because the opener reads its
    // arguments by position. The opener is looked up before the right is asked, so nobody is asked
    // about a window that cannot be opened.
    if (origin == 1) {
        const QString name = QStringLiteral("FrmTax_immd");
        if (!windowRegistry().hasOpener(name)) return;
        if (!(side == 0 ? passAuthority(QStringLiteral("FrmTax_immd_U"),
                                        QStringLiteral("세금계산서 임의발행(매입)"))
                        : passAuthority(QStringLiteral("FrmTax_immd_S"),
                                        QStringLiteral("세금계산서 임의발행(매출)"))))
            return;
        windowRegistry().open(name, {side, code});
    } else if (origin == 0 && side == 1) {
        if (!passAuthority(QStringLiteral("FrmPrn_tax"), QStringLiteral("세금계산서 발행"))) return;
        windowRegistry().open(QStringLiteral("FrmPrn_tax"),
                              {owner, date, custCode, custName, code, QStringLiteral("frmtax_list")});
    } else if (origin == 0 && side == 0) {
        if (!passAuthority(QStringLiteral("FrmTax_buy"), QStringLiteral("매입계산서 관리"))) return;
        windowRegistry().open(QStringLiteral("FrmTax_buy"), {owner, date, custCode, custName, true});
    } else {
        msgInfo(QStringLiteral("세금계산서 구분값을 알수가 없습니다."));
    }
}

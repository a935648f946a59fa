// The purchase invoice window's commands: making invoices of the runMarked lines, deleting the
// invoices of the runMarked rows.
#include <QCheckBox>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/TaxIssueRow.h"
#include "taxinvoice/purchase/FrmTax_buy.h"
#include "taxinvoice/purchase/PurchaseTaxGrid.h"
#include "taxinvoice/purchase/PurchaseTaxStore.h"

using namespace buycol;

namespace {
bool runMarked(const SpreadGrid& g, int row) { return g.getText(Mark, row) == QLatin1String("1"); }
}  // namespace

// Works on the unprocessed list only. The choice of all is refused, so the marked lines come from
// a list of taxed or of exempt lines.
void FrmTax_buy::makeInvoices() {
    if (chkRePrn->isChecked()) return;
    if (optVat[0]->isChecked()) {
        msgInfo(
            QStringLiteral("부가세 구분이 [전체]인 경우는 (세금)계산서 처리를 할 수 없습니다.\r\n"
                           "[과세] 또는 [면세]를 선택하셔야 처리가 가능합니다."));
        optVat[0]->setFocus();
        return;
    }
    if (m_count == 0) {
        msgInfo(QStringLiteral("계산서 처리할 자료가 선택되지 않았습니다."));
        spList->setFocus();
        return;
    }
    AddTaxRecords();
    showFloatMsg(QStringLiteral("계산서 처리가 완료되었습니다."), 500);
    // Ticking the box runs rePrnChanged, which swaps the buttons and queries the processed list.
    // That replaces m_lines and resets the count.
    chkRePrn->setChecked(true);
}

// Hands copies of the marked lines to the store and reads the results back from those copies.
// rowsOf runs parallel to chosen, so entry k of both belongs to the same line.
void FrmTax_buy::AddTaxRecords() {
    std::vector<PurchaseTaxLine> chosen;
    std::vector<int> rowsOf;
    for (int r = 1; r <= spList->maxRows(); ++r) {
        // Subtotal rows shift the lines down the grid, so the index comes from the row id and not
        // from the row number.
        const int i = purchaseLineIndex(*spList, r, m_lines.size());
        if (i < 0 || !runMarked(*spList, r)) continue;
        chosen.push_back(m_lines[size_t(i)]);
        rowsOf.push_back(r);
    }
    PurchaseMakeContext ctx;
    ctx.issueDate = hdDate->text();
    // A blank or zero serial field counts as 1.
    ctx.firstSerial = std::max(1, htTaxSn->text().trimmed().toInt());
    ctx.office = appState().loginOffice;
    // A one-digit user code is padded, 7 to 07.
    ctx.userCode = appState().loginUserCode.rightJustified(2, QLatin1Char('0'));
    const PurchaseMakeOutcome out = PurchaseTaxStore(mainDb()).make(chosen, ctx);
    for (size_t k = 0; k < chosen.size(); ++k) {
        const PurchaseTaxLine& l = chosen[k];
        // A line still holding the unissued text got no invoice, and its row stays as it is.
        if (l.invoiceCode == tax::unissuedText()) continue;
        const int r = rowsOf[k];
        spList->setText(TaxNo, r, l.invoiceCode);
        spList->setText(IssueDate, r, l.issueDate);
        spList->setText(Serial, r, l.serial);
    }
    if (out.lastSerial > 0)
        htTaxSn->setText(QStringLiteral("%1").arg(out.lastSerial, 6, 10, QLatin1Char('0')));
    if (out.unstamped > 0) msgInfo(taxNumberingFailedText());
    if (!out.why.isEmpty()) msgInfo(out.why);
}

void FrmTax_buy::deleteInvoices() {
    if (!chkRePrn->isChecked()) return;
    if (m_count == 0) {
        msgInfo(QStringLiteral("삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요."));
        spList->setFocus();
        return;
    }
    if (msgAsk(QStringLiteral("선택된 발행내역 자료를 삭제하시겠습니까?\r\n\r\n"
                              "삭제시 동일한 계산서 번호가 한꺼번에 모두다 삭제됩니다.\r\n"
                              "삭제된 자료는 다시 처리가 가능합니다."),
               QString(), true) != MsgYes) {
        spList->setFocus();
        return;
    }
    DeleteTaxRecords();
    showFloatMsg(QStringLiteral("발행내역 자료를 삭제하였습니다."), 500);
    // The box does not change here, so unlike in makeInvoices the list has to be queried
    // explicitly.
    query();
}

// Removes each invoice once, however many of its rows are marked. This needs the rows of one
// invoice to follow each other, which the order of the processed list provides.
void FrmTax_buy::DeleteTaxRecords() {
    QString previous;
    bool deleted = false;
    PurchaseTaxStore store(mainDb());
    for (int r = 1; r <= spList->maxRows(); ++r) {
        if (GetRowSlipNo(r).isEmpty() || !runMarked(*spList, r)) continue;
        const QString code = spList->getText(TaxNo, r).trimmed();
        // Marked rows with the codes A, A, B lead to two removals. The second A reuses the result
        // of the first, so a failure is also reported once per invoice.
        if (code != previous) {
            previous = code;
            deleted = store.remove(code);
            if (!deleted) msgInfo(taxDeleteFailedText());
        }
        if (deleted) spList->setText(TaxNo, r, tax::unissuedText());
    }
}

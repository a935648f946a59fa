// The tax invoice window's issuing command: the options dialog, the making, the paper issue and
// the take-back.
#include <QCheckBox>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "taxinvoice/FrmPrn_tax.h"
#include "taxinvoice/FrmPrn_taxopt.h"
#include "taxinvoice/TaxIssueGrid.h"
#include "taxinvoice/TaxSettings.h"

using tax::Col;
using tax::col;

void FrmPrn_tax::btnPrint_Click() {
    // The flag works once: it is cleared before the hand-over, so the next click goes on to
    // issuing.
    if (m_bFormClick) {
        m_bFormClick = false;
        btnPrnForm_Click();
        return;
    }
    if (m_count == 0) {
        msgInfo(QStringLiteral("발행할 자료가 선택되지 않았습니다."));
        spList->setFocus();
        return;
    }
    const bool issued = chkRePrn->isChecked();
    int result = 0, office = 0;
    {
        FrmPrn_taxopt dlg(this);
        if (issued) dlg.prepareForIssued();
        // One keyed row with non-zero VAT is enough to rule out the zero rate for the whole run.
        for (int r = 1; r <= spList->maxRows(); ++r)
            if (!GetRowKey(r).isEmpty() && spList->getNumber(col(Col::Vat), r) != 0) {
                dlg.disableZeroRate();
                break;
            }
        showModalOver(&dlg, this);
        result = dlg.Result();
        office = dlg.SelOCode();
    }
    if (result == FrmPrn_taxopt::Cancel) return;
    if (result == FrmPrn_taxopt::DeleteIssued) {
        // The dialog's delete choice obeys the same enabled state as the window's delete button.
        if (btnRecDel->isEnabled()) DeleteTaxInvoices();
        return;
    }
    // the electronic sending is not offered yet
    if (result != FrmPrn_taxopt::IssueOnly && result != FrmPrn_taxopt::Paper) return;
    // Checked before anything is made, so a missing printer does not leave fresh invoices to be
    // taken back. A set printerTarget skips the check.
    if (result == FrmPrn_taxopt::Paper && printerTarget == nullptr &&
        !prnPrinterCanTakeJob(taxSettingText(taxset::printer))) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    // a reprint is supplied by the office of the window's office box
    if (issued && hcmbBPlace->Text2().toInt() > 0) office = hcmbBPlace->Text2().toInt();
    // Cleared for each run, because the take-back decision after printing reads m_bETaxSent.
    m_bETaxSent = false;
    m_bPrnSupplierCopy = false;
    try {
        // The supplier office must exist before invoices are made in its name.
        if (mainDb().query(QStringLiteral("SELECT code FROM office WHERE code = ?"), {office}).rowCount() ==
            0) {
            msgInfo(QStringLiteral("공급자정보를 구할수 없습니다."));
            return;
        }
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e.code(), e.message());
        return;
    }
    // A reprint skips the making. When the making fails, the numbers already given to rows are
    // taken back.
    if (!issued && !MakeTaxInvoices(result)) {
        CancelTaxListNo();
        return;
    }
    if (result == FrmPrn_taxopt::IssueOnly) {
        Refresh();
        return;
    }
    try {
        // a preview closed without printing takes the run's invoices back
        if (!PrintTaxInvoices(office) && !issued && !m_bETaxSent) CancelTaxListNo();
    } catch (const DbError& e) {
        prnEnd();
        showErrorInfo(e.sql(), e.code(), e.message());
    }
}

// Removes the invoices of the marked rows and sets their rows back to unissued. Rows of one
// invoice are expected to be adjacent: if rows 3 to 5 share a code, it is removed once at row 3
// and the inner loop resets all three.
void FrmPrn_tax::CancelTaxListNo() {
    TaxInvoiceStore store(mainDb());
    QString last;
    for (int r = 1; r < spList->maxRows(); ++r) {
        if (spList->getText(col(Col::Mark), r) != QLatin1String("1")) continue;
        const QString code = spList->getText(col(Col::InvoiceCode), r);
        // Spares the further rows of an invoice that was left alone because it had been sent.
        if (code == last) continue;
        last = code;
        // an invoice already sent through the maker's service stays
        if (spList->getText(col(Col::ETaxNo1), r).toLongLong() > 0) continue;
        // Rows reset by an earlier pass now hold the unissued text, which is no code to remove.
        if (code != tax::unissuedText() && !code.isEmpty()) store.remove(code);
        for (int k = r; k < spList->maxRows() && spList->getText(col(Col::InvoiceCode), k) == code; ++k)
            spList->setText(col(Col::InvoiceCode), k, tax::unissuedText());
        showNumbers(TaxNumbers{});
    }
    m_madeCodes.clear();
}

void FrmPrn_tax::btnSetupPrint_Click() {
    FrmPrn_taxopt dlg(this);
    // The result is not read afterwards; this path issues nothing.
    dlg.prepareSettingsOnly();
    showModalOver(&dlg, this);
}

// The tax invoice window's issuing command: the options dialog, the making, the paper issue and
// the take-back.
#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/windows/ModalOver.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "taxinvoice/TaxSettings.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"
#include "taxinvoice/issue/TaxIssueGrid.h"

using tax::Col;
using tax::col;

// Leads one issuing run from the dialog to the paper. All refusals that need no invoice come
// before MakeTaxInvoices, so they leave nothing to take back.
void FrmPrn_tax::btnPrint_Click() {
    if (m_bFormClick) {
        // Cleared before the form is printed, so the next plain click issues invoices again.
        m_bFormClick = false;
        btnPrnForm_Click();
        return;
    }
    if (m_count == 0) {
        msgInfo(QStringLiteral("발행할 자료가 선택되지 않았습니다."));
        spList->setFocus();
        return;
    }
    // the slip windows refreshed for the new invoices stay behind this window
    const auto stayActive = qScopeGuard([this] { keepFormActive(this); });
    const bool issued = chkRePrn->isChecked();
    int result = 0, office = 0;
    {
        // The dialog lives in this block alone; its result and office are copied out before it is
        // destroyed and the run begins.
        FrmPrn_taxopt dlg(this);
        if (!dlg.loaded()) return;
        if (issued) dlg.prepareForIssued();
        // One electronically filed row in the list is enough to bar the relay for the whole
        // reissue. The dialog's F8 key tests the same button, so it is barred too.
        if (issued && hasEFiledRow(rows())) {
            msgInfo(QStringLiteral("재발행내역중에 전자발행된내역이 있어 전자발행은 할수 없습니다."));
            dlg.btnPrint[2]->setEnabled(false);
        }
        // A single line with VAT rules out zero-rate issue for the run, so the search ends at the
        // first one. Rows without a key do not count.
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
        // The dialog's F4 key gives this answer for new invoices too. rePrnChanged enables
        // btnRecDel in the issued list alone, so elsewhere the answer does nothing.
        if (btnRecDel->isEnabled()) DeleteTaxInvoices();
        return;
    }
    const bool electronic = result == FrmPrn_taxopt::MakersService || result == FrmPrn_taxopt::Relay;
    if (result != FrmPrn_taxopt::IssueOnly && result != FrmPrn_taxopt::Paper && !electronic) return;
    // Checked before the making, so that no invoice numbers are used for a run that could not be
    // printed.
    if (result == FrmPrn_taxopt::Paper && printerTarget == nullptr &&
        !prnPrinterCanTakeJob(taxSettingText(taxset::printer))) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    // a reprint is supplied by the office of the window's office box
    if (issued && hcmbBPlace->Text2().toInt() > 0) office = hcmbBPlace->Text2().toInt();
    // Both flags are cleared because IssueElectronically sets them after sending; a paper run
    // would otherwise act on those of the run before.
    m_bETaxSent = false;
    m_bPrnSupplierCopy = false;
    try {
        if (mainDb().query(QStringLiteral("SELECT code FROM office WHERE code = ?"), {office}).rowCount() ==
            0) {
            msgInfo(QStringLiteral("공급자정보를 구할수 없습니다."));
            return;
        }
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    if (electronic) {
        // After an electronic issue the run goes on to the paper just when a supplier copy was
        // asked for. IssueElectronically does its own making and take-back.
        if (!IssueElectronically(result, office, issued) || !m_bPrnSupplierCopy) return;
    } else if (!issued && !MakeTaxInvoices(result)) {
        CancelTaxListNo();
        return;
    }
    // Internal issue ends once the invoices are made: no paper, just a reload.
    if (result == FrmPrn_taxopt::IssueOnly) {
        Refresh();
        return;
    }
    // The take-back is for invoices made by this run. A reprint keeps its codes, and so does a run
    // of which something was already sent.
    try {
        // a preview closed without printing takes the run's invoices back
        if (!PrintTaxInvoices(office) && !issued && !m_bETaxSent) CancelTaxListNo();
    } catch (const DbError& e) {
        prnEnd();
        showErrorInfo(e.sql(), e);
    }
}

// Undoes the making: takeBackTaxInvoices names the codes it removed, and just their rows return to
// the unissued text, in the grid and in m_rows. Other rows keep their code.
void FrmPrn_tax::CancelTaxListNo() {
    std::vector<TaxIssueRow> list = rows();
    const QStringList taken = takeBackTaxInvoices(mainDb(), list);
    for (int r = 1; r <= spList->maxRows() && size_t(r) <= list.size(); ++r) {
        if (!taken.contains(spList->getText(col(Col::InvoiceCode), r))) continue;
        spList->setText(col(Col::InvoiceCode), r, tax::unissuedText());
        const int i = taxIssueRowIndex(*spList, r, m_rows);
        if (i >= 0) m_rows[size_t(i)].invoiceCode = tax::unissuedText();
    }
    // The number boxes are touched just when something was really taken back.
    if (!taken.isEmpty()) showNumbers(TaxNumbers{});
    m_madeCodes.clear();
}

// Opens the same dialog for its settings alone; whatever it answers is not read, so no run can
// start from here.
void FrmPrn_tax::btnSetupPrint_Click() {
    FrmPrn_taxopt dlg(this);
    if (!dlg.loaded()) return;
    dlg.prepareSettingsOnly();
    showModalOver(&dlg, this);
}

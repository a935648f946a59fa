// The tax invoice window's issued list: the switch between the lists, the query and the deletion.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/WebAddress.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "taxinvoice/TaxSettings.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"
#include "taxinvoice/issue/TaxIssueGrid.h"
#include "taxinvoice/issue/TaxIssuedList.h"

namespace {
// The deletion's questions through the program's message boxes.
class WindowQuestions : public TaxDeleteQuestions {
public:
    // Any answer but MsgYes, a closed box included, counts as a no.
    bool ask(const QString& text, bool defaultYes) override {
        return msgAsk(text, QString(), defaultYes) == MsgYes;
    }
    void info(const QString& text) override { msgInfo(text); }
    void openSite(const QString& address) override { navigateURL(address); }
};
}  // namespace

// Ticks the reissue box without a reload: rePrnChanged still shades, locks and relabels for the
// issued list, but finds the SKIP tag and leaves out its Refresh. The tag is emptied straight
// after, or the user's own later switches would not reload either.
void FrmPrn_tax::showIssuedListQuietly() {
    chkRePrn->setProperty("tag", QStringLiteral("SKIP"));
    chkRePrn->setChecked(true);
    chkRePrn->setProperty("tag", QString());
}

void FrmPrn_tax::shadeButtons(bool issued) {
    const QString sheet = issued ? QStringLiteral("QPushButton { background: rgb(251, 233, 199); }")
                                 : QStringLiteral("QPushButton { background: rgb(177, 200, 251); }");
    // findChildren goes down through nested panels, so buttons inside frames take the colour too.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setStyleSheet(sheet);
}

// Brings the controls in line with the list chosen by chkRePrn and reloads last, when the office
// box and the locks already stand as the new list needs them.
void FrmPrn_tax::rePrnChanged() {
    const bool issued = chkRePrn->isChecked();
    shadeButtons(issued);
    chkAutoSn->setVisible(!issued);
    lblPeriod->setText(issued ? QStringLiteral("발행기간") : QStringLiteral("거래기간"));
    for (QRadioButton* b : optPrnType) b->setEnabled(!issued);
    btnRecDel->setEnabled(issued);
    if (!issued) {
        // New invoices start from the login office, so an office picked for the issued list is
        // dropped on the way back. The tag marks the move as the program's own, and the one reload
        // comes at the end of the method.
        hcmbBPlace->setProperty("tag", QStringLiteral("SKIP"));
        hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true);
        hcmbBPlace->setProperty("tag", QString());
    }
    hcmbBPlace->setEnabled(issued);
    setTaxIssueEditable(*spList, !issued);
    chk0Skip->setEnabled(!issued);
    // Numbers can be typed just for new invoices with automatic numbering off. In the issued list
    // the three boxes stay locked whatever chkAutoSn says.
    for (HCText* b : {htTaxSn, htBookNo, htisueNo}) b->setEnabled(!issued && !chkAutoSn->isChecked());
    // Switches made before the window is shown set up the controls without querying.
    if (isVisible() && chkRePrn->property("tag").toString() != QLatin1String("SKIP")) Refresh();
}

// Builds the filter from the window's boxes, reads the issued lines and hands them to the grid.
// fillTaxIssueList returns the records that m_rows keeps behind the grid rows.
void FrmPrn_tax::Refresh_Sheet_Prn() {
    TaxIssuedFilter f;
    f.invoiceCode = m_sPrnTaxNo.trimmed();
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    // toInt gives 0 for an empty or non-numeric office code, and the login office then takes its
    // place.
    const int office = hcmbBPlace->Text2().toInt();
    f.office = office > 0 ? office : appState().loginOffice;
    f.immd = m_iImmdMode;
    f.custCode = fbCust->code();
    // A chosen customer outranks the person in charge: with both boxes filled, the query is
    // narrowed by the customer alone.
    if (f.custCode.isEmpty()) f.chargeCode = fbUser->code();
    for (int i = 0; i < 3; ++i)
        if (optVat[i]->isChecked()) f.vat = i;
    std::vector<TaxIssueRow> lines;
    try {
        lines = listIssuedTaxLines(mainDb(), f);
        if (!f.invoiceCode.isEmpty()) {
            // the office box follows the invoice, without a refresh of its own
            const int own = taxInvoiceOffice(mainDb(), f.invoiceCode);
            // Runs when an invoice of office 3 is asked for while the filter says office 1: the
            // box moves to 3. An answer of 0 or less leaves the box alone.
            if (own > 0 && own != f.office) {
                hcmbBPlace->setProperty("tag", QStringLiteral("SKIP"));
                hcmbBPlace->FindCODE(QString::number(own), true);
                hcmbBPlace->setProperty("tag", QString());
            }
        }
    } catch (const DbError& e) {
        // When the list query itself fails, lines stays empty and the grid is cleared below. When
        // just the office lookup fails, the lines already read are still shown.
        showErrorInfo(e.sql(), e);
    }
    // Has to be noted here, because the next statement moves lines away.
    const bool none = lines.empty();
    m_rows = fillTaxIssueList(*spList, std::move(lines), true, appState().options);
    if (none && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

// Hands a copy of the grid rows to deleteTaxInvoices, which puts its questions through q, and then
// shows the result in the grid.
void FrmPrn_tax::DeleteTaxInvoices() {
    std::vector<TaxIssueRow> list = rows();
    TaxDeletionContext ctx;
    ctx.issuedView = chkRePrn->isChecked();
    ctx.direct = m_iImmdMode == 1;
    ctx.relaySite = taxSettingText(taxset::relaySite).trimmed();
    WindowQuestions q;
    const TaxDeletionOutcome out = deleteTaxInvoices(mainDb(), list, ctx, q);
    // Outside the issued list nothing is written back and no reload follows.
    if (!ctx.issuedView) return;
    // The list was left as it was, so the focus goes back to it without a message or a reload.
    if (!out.asked) {
        spList->setFocus();
        return;
    }
    // Grid rows count from 1 and the vector from 0, so row 1 belongs to list[0]. The second bound
    // keeps the index inside the vector.
    for (int r = 1; r <= spList->maxRows() && size_t(r) <= list.size(); ++r)
        if (list[size_t(r - 1)].kind == TaxIssueRow::Kind::Line)
            spList->setText(tax::col(tax::Col::InvoiceCode), r, list[size_t(r - 1)].invoiceCode);
    showFloatMsg(QStringLiteral("발행내역 자료를 삭제하였습니다."), 500);
    Refresh();
}

// The head of the direct invoice window: the customer that starts an invoice, each field
// written the moment it changes (once the invoice is stored), the numbers proposed again on a
// year or office change, the exempt box and the total panels.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "taxinvoice/direct/FrmTax_immd.h"

using directtax::HeadColumn;

namespace {
// Passes changes of the head controls to the store, where most handlers end in updateHeadField,
// which drops the value while loading or when no invoice is stored. Values dropped for lack of an
// invoice are not lost, as saveNewLine takes the head from the screen. Choosing a customer opens
// the entry row, the step that lets lines be typed. The totals come from the hidden sum cells in
// row 1 of the grid, so they depend on the formulas set there.
bool isDate(const QString& t) { return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid(); }
}  // namespace

// The check boxes and radio buttons use clicked, which Qt emits for user actions but not for
// setChecked, so filling the controls from code writes nothing.
void FrmTax_immd::connectHead() {
    connect(fbCust, &ucFindBox::afterFind, this, &FrmTax_immd::onCustFound);
    connect(hdIssue, &HCDate::change, this, &FrmTax_immd::onIssueDateChanged);
    connect(htRemark, &HCText::lostFocus, this, [this] {
        if (isVisible()) updateHeadField(HeadColumn::Remark, htRemark->text());
    });
    connect(htTaxSn, &HCText::lostFocus, this, [this] { onNumberLeft(htTaxSn, HeadColumn::Serial); });
    connect(htBookNo, &HCText::lostFocus, this, [this] { onNumberLeft(htBookNo, HeadColumn::Book); });
    connect(htIsueNo, &HCText::lostFocus, this, [this] { onNumberLeft(htIsueNo, HeadColumn::Issue); });
    connect(chkCard, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible()) updateHeadField(HeadColumn::Card, on ? 1 : 0);
    });
    connect(chkFreeTax, &QCheckBox::clicked, this, &FrmTax_immd::onFreeTaxClicked);
    for (int i = 0; i < 2; ++i) {
        connect(opRecved[i], &QRadioButton::clicked, this, [this, i] {
            if (isVisible()) updateHeadField(HeadColumn::Receipt, i);
        });
        // The VAT choice is saved as a program setting and not written to the head; calcRow reads
        // the buttons directly, so a click changes later calculations and no stored line.
        connect(OptVat[i], &QRadioButton::clicked, this, [this, i] {
            if (isVisible())
                saveSetting(QStringLiteral("Config"), QStringLiteral("계산서임의발행_부가세계산"),
                            QString::number(i));
        });
    }
    connect(hcmbBPlace, &HCCombo::click, this, &FrmTax_immd::onOfficeChanged);
}

void FrmTax_immd::onCustFound(bool found) {
    if (!found) return;
    if (!code().isEmpty()) {
        // another customer starts a new invoice; the stored one keeps its customer
        clearInvoice(true);
        proposeNumbers();
        spList->setMaxRows(0);
    }
    // An unsaved invoice already has its entry row, so choosing another customer adds none.
    if (spList->maxRows() > 0) return;
    // Checked before addEntryRow, which copies the issue date into row 1 as the default line date.
    if (!isDate(hdIssue->text())) {
        msgInfo(QStringLiteral("발행일자 형식이 잘못되었습니다."));
        hdIssue->setFocus();
        return;
    }
    addEntryRow();
    spList->setFocus();
    placeCursor(immdcol::Item, entryRow());
}

// Does nothing during loading, so that showing a stored invoice does not write its own values
// back.
void FrmTax_immd::updateHeadField(HeadColumn column, const QVariant& value) {
    if (m_loading) return;
    if (code().isEmpty()) return;  // kept on the screen until the first line stores the head
    directtax::Store(mainDb()).updateHead(code(), {{column, value}});
}

// A stored invoice gets the new date, an empty one included, but keeps its numbers; a half-typed
// date is not written. Before storing, only the year matters: with numbers proposed for 2024,
// 2025-01-02 proposes new ones and 2024-12-31 does not.
void FrmTax_immd::onIssueDateChanged() {
    if (m_loading || !isVisible()) return;
    const QString t = hdIssue->text();
    if (!code().isEmpty()) {
        if (t.isEmpty() || isDate(t)) updateHeadField(HeadColumn::IssueDate, t);
        return;
    }
    if (isDate(t) && t.left(4) != m_numberYear) proposeNumbers();
}

// Runs each time the box loses focus, changed or not. Empty or non-numeric text converts to 0.
void FrmTax_immd::onNumberLeft(HCText* box, HeadColumn column) {
    if (!isVisible()) return;
    updateHeadField(column, box->text().toInt());  // as typed: the field keeps its text
}

void FrmTax_immd::onOfficeChanged() {
    if (m_loading || !isVisible()) return;
    // Saved before the check for a stored invoice, so the office is remembered even when there is
    // none.
    saveSetting(QStringLiteral("Config"), QStringLiteral("임의세금계산서_처리사업장"), hcmbBPlace->Text2());
    if (code().isEmpty()) return;
    proposeNumbers();
    if (m_loading) return;
    // The office and its three numbers go in one call, after proposeNumbers has refreshed the
    // boxes read here.
    directtax::Store(mainDb()).updateHead(code(), {{HeadColumn::Office, hcmbBPlace->Text2().toInt()},
                                                   {HeadColumn::Serial, htTaxSn->text().toInt()},
                                                   {HeadColumn::Book, htBookNo->text().toInt()},
                                                   {HeadColumn::Issue, htIsueNo->text().toInt()}});
}

// Changes only whether the VAT choice can be used; the selected button stays selected for when the
// box is cleared.
void FrmTax_immd::applyFreeTax() {
    const bool on = chkFreeTax->isChecked();
    pnlVat->setEnabled(!on);
    for (QRadioButton* b : OptVat) b->setEnabled(!on);
}

// The controls are adjusted before the checks, so they follow the box without a stored invoice
// too. Tax type 0 is exempt and 1 taxable.
void FrmTax_immd::onFreeTaxClicked() {
    applyFreeTax();
    if (!isVisible() || code().isEmpty()) return;
    const bool on = chkFreeTax->isChecked();
    updateHeadField(HeadColumn::TaxType, on ? 0 : 1);
    // Only a notice: VAT already on the lines is neither cleared nor recalculated.
    if (on && spList->maxRows() > 0 && spList->getNumber(immdcol::VatSum, 1) != 0)
        msgInfo(
            QStringLiteral("면세계산서인데 세액이 입력되어 있습니다.\r\n"
                           "이 세액은 합계표등에 적용되지 않을 수도 있습니다."));
}

// Without rows there is no row 1 to read, so the totals show as zero. A supply sum of 10000 and a
// VAT sum of 1000 give 11000 in the third panel.
void FrmTax_immd::showTotals() {
    const int dec = appState().options.amountDecimals();
    const bool rows = spList->maxRows() > 0;
    const double supply = rows ? spList->getNumber(immdcol::SupplySum, 1) : 0;
    const double vat = rows ? spList->getNumber(immdcol::VatSum, 1) : 0;
    pnlTot[0]->setText(formatAmount(supply, dec, true, true) + QLatin1Char(' '));
    pnlTot[1]->setText(formatAmount(vat, dec, true, true) + QLatin1Char(' '));
    pnlTot[2]->setText(formatAmount(supply + vat, dec, true, true) + QLatin1Char(' '));
}

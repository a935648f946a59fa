// The head of the estimate window: customer and site, each field written the moment it
// changes (once the estimate is stored), the VAT choice and mode, the amount typed by hand, the
// default remark and the tip panel.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "estimates/EstimateGrid.h"
#include "estimates/EstimateSettings.h"
#include "estimates/EstimateStore.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadGrid.h"
#include "services/Options.h"

namespace {
// The order matches htField[0] to htField[3], so leaving htField[3] writes Title. htField[4] is
// the amount, which onTextLostFocus handles apart because it is written as a number.
const EstimateHeadField kTextFields[4] = {EstimateHeadField::Refer, EstimateHeadField::Extra1,
                                          EstimateHeadField::Extra2, EstimateHeadField::Title};
// Empty passes so that a date can be cleared. Otherwise the text must be a real calendar day in
// this exact form: "2024-02-30" and the half-typed "2024-02-3" both fail.
bool isDateOrEmpty(const QString& t) {
    return t.isEmpty() || QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid();
}
}  // namespace

// The widgets must exist before this runs. The two list boxes and the remark have no connection
// here: their changes are noticed through focus events in eventFilter.
void FrmSlip_esti::connectHead() {
    connect(fbCust, &ucFindBox::afterFind, this, &FrmSlip_esti::onCustFound);
    connect(fbCust, &ucFindBox::keyDown, this, [this](int&, int&) { hideTip(); });
    connect(fbConst, &ucFindBox::afterFind, this, &FrmSlip_esti::onSiteFound);
    // Enter (13) in the site box is held back while no customer is chosen. key is a reference, so
    // setting it to 0 lets the sender see that the key was used up.
    connect(fbConst, &ucFindBox::keyPress, this, [this](int& key) {
        if (key != 13 || !fbCust->code().isEmpty()) return;
        msgInfo(QStringLiteral("먼저 거래처를 입력하세요."));
        key = 0;
        fbCust->txtName()->setFocus();
    });
    for (int i = 0; i < 2; ++i) connect(hdField[i], &HCDate::change, this, [this, i] { onDateChanged(i); });
    for (int i = 0; i < 5; ++i)
        connect(htField[i], &HCText::lostFocus, this, [this, i] { onTextLostFocus(i); });
    for (int i = 0; i < 3; ++i)
        connect(OptVat[i], &QRadioButton::clicked, this, [this, i] { onVatClicked(i); });
    connect(chkMTot, &QCheckBox::toggled, this, &FrmSlip_esti::onMTotToggled);
    connect(chkVatHide, &QCheckBox::toggled, this, &FrmSlip_esti::onVatHideToggled);
    // toggled also fires when code sets the box, so the visibility test keeps a value set before
    // the window is shown from being written straight back to the settings.
    connect(chkCustEditToNew, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            saveSetting(QStringLiteral("Config"), QStringLiteral("ESTI_CUSTEDIT_TONEW"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // clicked fires for the user's own action only. The panel closes whether the box was ticked or
    // cleared; the saved value alone records which.
    connect(chkHideHighLight, &QCheckBox::clicked, this, [this](bool on) {
        pnlHighLight->hide();
        if (isVisible())
            saveSetting(QStringLiteral("Config_Form"), QStringLiteral("견적서_도움말1숨김"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmdDefBigo, &QPushButton::clicked, this, &FrmSlip_esti::onDefaultRemark);
}

// Keeps the text a field had when it got the focus, so that the lost-focus handlers can tell
// whether it changed. One m_sOldValue serves the lists, the remark and the VAT buttons because
// only one of them has the focus at a time. Events not consumed here go on to FormWindow.
bool FrmSlip_esti::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i)
            if (o == cboField[i]) m_sOldValue = cboField[i]->currentText();
        if (o == txtBigo) m_sOldValue = txtBigo->toPlainText();
        for (int i = 0; i < 3; ++i)
            if (o == OptVat[i]) m_sOldValue = QString::number(i);
    } else if (t == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        for (int i = 0; i < 2; ++i)
            if (o == cboField[i]) onListLostFocus(i);
        if (o == txtBigo) onRemarkLostFocus();
    } else if (t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter and Down go to the next field, Up to the previous one. Returning true matters: a
        // radio button that received Up or Down would move the VAT choice within its group instead
        // of leaving it.
        for (int i = 0; i < 3; ++i)
            if (o == OptVat[i] && (enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
                focusNextPrevChild(key != Qt::Key_Up);
                return true;
            }
        if (o == cboField[0] && enter) {
            focusNextPrevChild(true);
            return true;
        }
        // In this box Left and Right also leave the field. Up and Down are not caught, so the list
        // can still be stepped through by keyboard.
        if (o == cboField[1] && (enter || key == Qt::Key_Right || key == Qt::Key_Left)) {
            focusNextPrevChild(key != Qt::Key_Left);
            return true;
        }
    } else if (t == QEvent::MouseButtonPress && (o == pnlHighLight || o->parent() == pnlHighLight) &&
               o != chkHideHighLight) {
        // A click on the panel or on one of its direct children closes the tip. The check box is
        // left out because its own clicked handler hides the panel and also saves the choice.
        hideTip();
        fbCust->txtName()->setFocus();
    }
    return FormWindow::eventFilter(o, e);
}

void FrmSlip_esti::hideTip() { pnlHighLight->hide(); }

// Exempt is also the answer when no button is checked, so callers get a valid kind in every case.
EstimateVatKind FrmSlip_esti::chosenVat() const {
    if (OptVat[0]->isChecked()) return EstimateVatKind::Included;
    if (OptVat[1]->isChecked()) return EstimateVatKind::Added;
    return EstimateVatKind::Exempt;
}

// The reverse of chosenVat: a kind other than Included or Added selects button 2. setChecked does
// not emit clicked, so showing an estimate this way does not run onVatClicked and writes nothing.
void FrmSlip_esti::chooseVat(EstimateVatKind kind) {
    OptVat[kind == EstimateVatKind::Included ? 0 : kind == EstimateVatKind::Added ? 1 : 2]->setChecked(true);
}

// Takes the head from the widgets as they stand, stored or not; CopyEstimate passes it to the
// store and moveEstimate takes the site code from it. An empty or non-numeric amount or site code
// becomes 0.
EstimateHead FrmSlip_esti::headOfScreen() const {
    EstimateHead h;
    h.office = appState().loginOffice;
    h.customerCode = fbCust->code();
    h.estimateDate = hdField[0]->text();
    h.deliveryDate = hdField[1]->text();
    h.title = htField[3]->text();
    h.amount = htField[4]->text().toDouble();
    h.vatKind = chosenVat();
    h.refer = htField[0]->text();
    h.validity = cboField[1]->currentText();
    h.payTerms = cboField[0]->currentText();
    h.remark = txtBigo->toPlainText();
    h.siteCode = fbConst->code().toLongLong();
    h.extra1 = htField[1]->text();
    h.extra2 = htField[2]->text();
    return h;
}

// The single path by which the handlers below write one head field. They may call it without
// checking for a stored estimate, since an empty code() makes it do nothing.
void FrmSlip_esti::writeHead(EstimateHeadField field, const QVariant& value) {
    if (code().isEmpty()) return;  // kept on the screen until the first line stores the head
    EstimateStore(mainDb()).updateHead(code(), field, value);
}

// The stopped-trade check comes first, so a refused customer or a failed query leaves the site,
// the grid and the stored estimate untouched.
void FrmSlip_esti::onCustFound(bool succ) {
    if (!succ) return;
    const QString cust = fbCust->code();
    bool stopped = false;
    try {
        // A NULL salestop converts to 0 and so counts as not stopped.
        stopped =
            getScalar(QStringLiteral("SELECT salestop FROM customer WHERE code = ?"), {cust}).toInt() == 1;
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("fbCust_AfterFind"), QStringLiteral("Form FrmSlip_esti"));
        return;
    }
    if (stopped) {
        const QString name = fbCust->text();
        // A stopped customer is accepted only if the user is an administrator and m_lAllowTStop is
        // 1. Otherwise the box is emptied and gets the focus back for another choice.
        if (!(appState().isAdmin() && m_lAllowTStop == 1)) {
            msgInfo(name + QStringLiteral("는『거래중지』업체입니다."));
            fbCust->setText(QString());
            fbCust->txtName()->setFocus();
            updateState();
            return;
        }
        msgInfo(name + QStringLiteral("는『거래중지』업체지만\r\n환경설정에 의해 관리자는 처리가능합니다."));
    }
    fbConst->setText(QString());
    DispCustData();
    if (!code().isEmpty()) {
        // With the box ticked, choosing another customer clears the window for a new estimate and
        // does not write the customer. Without it, the stored estimate is given the new customer.
        if (chkCustEditToNew->isChecked()) {
            ClearEstimate(true);
            spList->setMaxRows(0);
        } else {
            writeHead(EstimateHeadField::Customer, cust);
        }
    }
    // Also reached after the branch above has set the rows to 0, so a cleared grid gets its input
    // row back here.
    if (spList->maxRows() == 0) {
        AddInputRow();
        spList->setActiveCell(esticol::Name, inputRow());
        if (isVisible()) spList->setFocus();
    }
    updateState();
}

// The site fills in two other fields: its name replaces the title and its charge selects the user.
// If reading the charge fails, the error is shown but site and title are still written.
void FrmSlip_esti::onSiteFound(bool succ) {
    if (!succ) return;
    const QString site = fbConst->code();
    htField[3]->setText(fbConst->text());
    try {
        fbUser->FindName(
            getScalar(QStringLiteral("SELECT charge FROM constrt WHERE code = ?"), {site.toLongLong()})
                .toString());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("fbConst_AfterFind"), QStringLiteral("Form FrmSlip_esti"));
    }
    writeHead(EstimateHeadField::Site, site.toLongLong());
    writeHead(EstimateHeadField::Title, fbConst->text());
}

// While an estimate is being displayed the dates are set by code, and m_bDisplaying keeps those
// changes from being written back. An incomplete date is skipped, and the next change tries again.
void FrmSlip_esti::onDateChanged(int index) {
    if (m_bDisplaying) return;
    const QString t = hdField[index]->text();
    if (!isDateOrEmpty(t)) return;
    writeHead(index == 0 ? EstimateHeadField::EstimateDate : EstimateHeadField::DeliveryDate, t);
}

// Index 4 is the amount. In manual mode the message only warns that the lines no longer drive the
// total; the typed amount is written after it in either case.
void FrmSlip_esti::onTextLostFocus(int index) {
    if (!htField[index]->bChanged()) return;
    if (index == 4) {
        if (chkMTot->isChecked())
            msgInfo(QStringLiteral(
                "견적금액을 수동입력시 견적내역을 작성해도 합계가 자동으로 계산되지 않습니다.\r\n"
                "견적내역의 실제합산과 다르게 입력하고 싶을때만 사용바랍니다."));
        writeHead(EstimateHeadField::Amount, htField[4]->text().toDouble());
        return;
    }
    writeHead(kTextFields[index], htField[index]->text());
}

void FrmSlip_esti::onListLostFocus(int index) {
    const QString t = cboField[index]->currentText();
    if (t == m_sOldValue) return;
    writeHead(index == 0 ? EstimateHeadField::PayTerms : EstimateHeadField::Validity, t);
    // The written text becomes the new reference, so losing the focus again without another edit
    // writes nothing.
    m_sOldValue = t;
}

void FrmSlip_esti::onRemarkLostFocus() {
    const QString t = txtBigo->toPlainText();
    if (t == m_sOldValue) return;
    writeHead(EstimateHeadField::Remark, t);
    m_sOldValue = t;
}

// The button index is not used, because chosenVat reads the buttons, which already hold the new
// choice when clicked fires.
void FrmSlip_esti::onVatClicked(int) {
    if (!isVisible() || m_sOldValue.isEmpty()) return;
    writeHead(EstimateHeadField::VatKind, int(chosenVat()));
}

void FrmSlip_esti::onMTotToggled(bool on) {
    htField[4]->setEnabled(on);
    if (!isVisible()) return;
    // Leaving manual mode puts the grid's own total back on the screen and into the store. It is
    // read from row 1, hence the check for rows; an empty grid gives 0. With two decimals, 1500 is
    // shown as "1500.00".
    if (!on && !m_bDisplaying) {
        const double total = spList->maxRows() > 0 ? spList->getNumber(esticol::GrandTotal, 1) : 0;
        htField[4]->setText(QString::number(total, 'f', appState().options.amountDecimals()));
        writeHead(EstimateHeadField::Amount, total);
    }
    // an estimate shown in manual mode does not make every later one manual
    if (!m_bDisplaying) saveEstimateManualTotal(on);
}

// The columns follow the box even while the window is hidden, but the notice and the saved option
// need a visible window, so loading the option neither prompts nor saves.
void FrmSlip_esti::onVatHideToggled(bool on) {
    if (isVisible() && on) msgInfo(QStringLiteral("이미 입력된 부가세는 직접 지우셔야 제대로 처리됩니다."));
    applyVatHide(on);
    if (isVisible())
        setOption(QStringLiteral("견적서부가세사용X"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Hiding the two columns also affects printing, since printData gives a hidden column the width 0.
void FrmSlip_esti::applyVatHide(bool on) {
    spList->setHeaderText(esticol::Amount, 0, on ? QStringLiteral("금액") : QStringLiteral("공급가액"));
    spList->setColHidden(esticol::Vat, on);
    spList->setColHidden(esticol::Total, on);
}

void FrmSlip_esti::onDefaultRemark() {
    if (msgAsk(QStringLiteral("현 견적서에 입력된 비고내용을 매 견적서 작성시\r\n기본으로 자동입력되게 "
                              "하시겠습니까?\r\n\r\n"
                              "단, 현 컴퓨터에만 적용됩니다."),
               QString(), true) != MsgYes)
        return;
    // Saved under the login office, and an empty remark is saved too, which replaces the earlier
    // default.
    saveEstimateDefaultRemark(appState().loginOffice, txtBigo->toPlainText());
    showFloatMsg(QStringLiteral("기본비고가 저장되었습니다."));
}

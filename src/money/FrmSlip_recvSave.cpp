// The save command of the receipt window, the note look-up and registration, and the list.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/DateBox.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "db/MainDb.h"
#include "money/FrmBNote_save.h"
#include "money/FrmRecv_sel.h"
#include "money/FrmSlip_recv.h"
#include "money/ReceiptStore.h"
#include "services/ServiceSql.h"

// Checks stop at the first failure with false, and those about an entry put the focus on it.
// Nothing is written until ReceiptStore::save, so an early return leaves the database as it was.
bool FrmSlip_recv::saveCommand() {
    const QString date = hdDate->text();
    auto stopAtDate = [this](const QString& text, bool info) {
        if (info) msgInfo(text);
        hdDate->meDate()->setFocus();
        return false;
    };
    if (!QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
        return stopAtDate(QStringLiteral("입금일자가 잘못 입력되었습니다."), true);
    const QString closing = appState().closingMonth;
    // A change is tested on its stored date as well as the typed one. A row stored in a closed
    // March is refused even when an open April date is typed, so it cannot be moved out of its
    // month.
    if ((m_mode == 2 && isClosedMonth(m_loadedDate, closing)) || isClosedMonth(date, closing))
        return stopAtDate(closedMonthText(), true);
    // Comparing as text works because the check above has passed only yyyy-MM-dd, where text order
    // is calendar order: "2024-12-31" < "2025-01-01". Any answer but Yes goes back to the date
    // without a second message.
    if (date > QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) &&
        msgAsk(QStringLiteral("오늘이후 일자(미래)입니다. 그래도, 저장하시겠습니까?")) != MsgYes)
        return stopAtDate(QString(), false);
    if (checkRequired(fbCust->txtName(), QStringLiteral("거래처"))) return false;
    // The name box can hold text while no customer code is set, so the name check alone is not
    // enough.
    if (fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral("거래처 코드가 입력되지 않았습니다."), QStringLiteral("필수입력"));
        fbCust->txtName()->setFocus();
        return false;
    }
    // A hidden site box counts as site 0, which skips the ownership check below and is stored as
    // gcode 0.
    const qint64 site = fbConst->isVisible() ? qint64(svc::textValue(fbConst->code())) : 0;
    QString siteCustomer;
    try {
        if (site != 0)
            siteCustomer = mainDb()
                               .scalar(QStringLiteral("SELECT ccode FROM constrt WHERE code = ?"), {site})
                               .toString();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    // The customer code is known to be non-empty here, so an empty siteCustomer is refused as a
    // mismatch too.
    if (site != 0 && siteCustomer != fbCust->code()) {
        msgInfo(QStringLiteral("해당 거래처의 공사가 아닙니다."));
        fbConst->txtName()->setFocus();
        return false;
    }
    const double amount = svc::textValue(htAmount->text());
    const double dc = svc::textValue(htDc->text());
    const double usepoint = svc::textValue(htUsePoint->text());
    // Asked only when all three are zero: amount 0 with a discount of 500 passes silently. Yes
    // lets a row of zeros through.
    if (amount == 0 && dc == 0 && usepoint == 0 &&
        msgAsk(QStringLiteral("입금액이나 할인금액이 입력되지 않았습니다. 그래도 저장하시겠습니까?."),
               QStringLiteral("필수입력")) != MsgYes) {
        htAmount->txtBox()->setFocus();
        return false;
    }
    const int kind = currentKind();
    // Panel 0 is filled by showNote, so its text tells a note that was looked up or registered
    // from a number merely typed.
    if (isNoteKind(kind)) {
        if (checkRequired(htNote->txtBox(), QStringLiteral("어음번호"))) return false;
        if (pnlNoteInfo[0]->text().trimmed().isEmpty()) {
            msgInfo(QStringLiteral("어음정보가 입력되지 않았습니다."), QStringLiteral("필수입력"));
            htNote->txtBox()->setFocus();
            return false;
        }
    }
    ReceiptRecord r;
    r.side = m_side;
    r.code = m_code;
    r.ocode = appState().loginOffice;
    r.dealdate = date;
    r.ccode = fbCust->code();
    r.custName = fbCust->text();
    r.amount = amount;
    r.dc = dc;
    r.type = kind;
    // Any other kind stores an empty subcode, even if a number is still in the note box after the
    // kind was switched.
    r.subcode = isNoteKind(kind) ? htNote->text() : QString();
    r.charge = fbUser->code();
    r.bigo = htMemo->text();
    r.regucode = appState().loginUserCode;
    r.gcode = site;
    // Save points belong to receipts; a payment stores 0 whatever the box holds.
    r.savepoint = m_side == 1 ? svc::textValue(htSavePoint->text()) : 0;
    r.usepoint = usepoint;
    r.userstype = cmbUserType->currentText();
    const SaveResult<ReceiptRecord> saved = ReceiptStore(mainDb()).save(r, m_mode);
    if (!saved) {
        // deleted by another PC meanwhile: what is typed becomes a new entry
        if (saved.refusal == receiptGoneText()) SetRecvMode(1, QString());
        return false;
    }
    // Emitted before the window is reset or closed, so an opener waiting on the modal window has
    // its answer by the time that window returns.
    emit receiptSaved(m_side, saved.saved->code);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    if (chkContinueAdd->isVisible() && chkContinueAdd->isChecked()) {
        // A type typed by hand joins the list, so the next entry can pick it. Empty text and text
        // already listed are not added.
        if (!r.userstype.isEmpty() && cmbUserType->findText(r.userstype) < 0)
            cmbUserType->addItem(r.userstype);
        SetRecvMode(1, QString());
    } else {
        close();
    }
    return true;
}

// Takes the same path as the button, so the questions and refusals of saveCommand can appear here
// too and give false.
bool FrmSlip_recv::ReceiveSave(const QString& sCCode, double fAmount) {
    fbCust->FindName(sCCode);
    // Set after the customer, because showing a customer's balance can propose an amount in this
    // same box.
    htAmount->setText(svc::plainNumber(fAmount));
    return saveCommand();
}

// Does nothing while a note is already shown. Otherwise findBill either leaves a number, which is
// taken over with its details, or empties it, which leads to the offer to register a new note.
void FrmSlip_recv::lookUpNote() {
    if (!pnlNoteInfo[0]->text().trimmed().isEmpty()) return;
    const QString typed = htNote->text();
    QString number = typed;
    const QString rest = findBill(typed, number, mainWindow(), 2, this, m_side);
    if (!number.isEmpty()) {
        const QStringList f = splitRecord(rest);  // amount, publisher, expiredate, memo, side
        // Side "0" is refused for a receipt only; a payment accepts a note of either side.
        // Returning here leaves the typed number and the empty panels as they were.
        if (m_side == 1 && f.value(4) == QLatin1String("0")) {
            msgInfo(QStringLiteral("지급어음은 입금처리할 수 없습니다."));
            return;
        }
        htNote->setText(number);
        // The record holds publisher before expiry date while showNote wants the expiry first,
        // hence fields 0, 2, 1, 3, 4. Commas are taken out before the amount is read and put back
        // by the mask: "1,500,000" is read as 1500000.
        showNote(formatWithMask(svc::textValue(f.value(0).remove(QLatin1Char(','))), QStringLiteral("#,##0")),
                 f.value(2), f.value(1), f.value(3), f.value(4));
        bntEditBNote->setEnabled(true);
        setKeyFocus(btnSave);
        return;
    }
    QString question = QStringLiteral("어음을 신규등록하시겠습니까?");
    if (!typed.isEmpty())
        question = QStringLiteral("『") + typed + QStringLiteral("』와 동일한 어음을 찾을 수 없습니다.") +
                   kCrLf + kCrLf + question;
    if (msgAsk(question, QString(), true) == MsgYes) RegisterNewBill();
}

void FrmSlip_recv::RegisterNewBill() {
    if (fbCust->code().isEmpty()) {
        msgInfo(QStringLiteral("먼저 거래처를 선택해 주세요."));
        fbCust->txtName()->setFocus();
        return;
    }
    // The flag carries the dialog's outcome: cleared here, set by SyncUpdateBNote if the dialog
    // saves while it is open, and read once showModalOver returns. Without the reset, an earlier
    // save would count as this one.
    m_noteSaved = false;
    FrmBNote_save dlg(this);
    connect(&dlg, &FrmBNote_save::noteSaved, this, &FrmSlip_recv::SyncUpdateBNote);
    dlg.SetFormMode(1, this, QString());
    dlg.htNumber->setText(htNote->text());
    dlg.htAmount->setText(htAmount->text());
    dlg.m_sCcode = fbCust->code();
    dlg.setSide(m_side);
    dlg.setKind(noteKindOfPayKind(currentKind()));
    placeFormNearControl(&dlg, pnlDetail, 2, 3);
    showModalOver(&dlg, this);
    if (m_noteSaved) {
        m_noteSaved = false;
        bntEditBNote->setEnabled(true);
        setKeyFocus(btnSave);
    } else {
        setKeyFocus(htNote->txtBox());
    }
}

// A saved change comes back through SyncUpdateBNote, which also leaves m_noteSaved set;
// RegisterNewBill clears it before relying on it.
void FrmSlip_recv::editNote() {
    FrmBNote_save dlg(this);
    connect(&dlg, &FrmBNote_save::noteSaved, this, &FrmSlip_recv::SyncUpdateBNote);
    dlg.SetFormMode(2, this, htNote->text());
    placeFormNearControl(&dlg, pnlDetail, 2, 3);
    showModalOver(&dlg, this);
    setKeyFocus(btnSave);
}

void FrmSlip_recv::SyncUpdateBNote(const NoteRecord& note, int) {
    // Signals are held back so that handlers on the note box do not take this text for a number
    // the user typed.
    htNote->blockSignals(true);
    htNote->setText(note.code);
    htNote->blockSignals(false);
    showNote(formatWithMask(note.amount, QStringLiteral("#,##0")), note.expiredate, note.publisher, note.bigo,
             QString::number(note.part));
    m_noteSaved = true;
}

void FrmSlip_recv::openList() {
    FrmRecv_sel list(this);
    // The window's date is given as both start and end, so the list opens on that single day for
    // the current customer.
    list.FindRecords(m_side, hdDate->text(), hdDate->text(), fbCust->code(), fbCust->text(), false);
    placeFormNearControl(&list, mainWindow(), 2, 3);
    showModalOver(&list, this);
    const qint64 chosen = list.Result();
    // A chosen row is loaded for change. Leaving the list without a choice ends a change in
    // progress and starts a new entry, while a new entry keeps what was typed.
    if (chosen > 0)
        SetRecvMode(2, QString::number(chosen));
    else if (m_mode == 2)
        SetRecvMode(1, QString());
    else
        setKeyFocus(btnListRecv);
}

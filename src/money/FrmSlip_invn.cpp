/*
 * Lets the user enter or change one stock adjustment and hands it to StockAdjustStore. SetFormMode
 * chooses between a new record for a given product and an existing one that DispRec loads. When
 * access is granted passGate asks for the office password, and the entry that matched is kept and
 * passed on with the save. saveCommand checks the closed months and the quantity, stores the
 * record, tells the opener the stored values and closes the window.
 */
#include "money/FrmSlip_invn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/FieldRows.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputDialogs.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "money/ReceiptStore.h"
#include "money/StockAdjustPassword.h"
#include "money/StockAdjustStore.h"
#include "services/Lookups.h"
#include "services/ServiceSql.h"

namespace {
constexpr int kTries = 3;
}  // namespace

FrmSlip_invn::FrmSlip_invn(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmSlip_invn"), QStringLiteral("재고조정"), QString(), QString()},
                 parent) {
    buildLayout();
    // The gate runs in this callback and not in the constructor, so a refusal can close a window
    // that already exists.
    frame().onAccessGranted([this] {
        if (!passGate()) close();
    });
}

void FrmSlip_invn::buildLayout() {
    // Builds the quantity and price fields alike; they start at "0" and differ in their number of
    // decimals.
    auto number = [this](const QString& name, int decimals) {
        auto* t = frame().named(new HCText(this), name);
        t->setAcceptType(1);
        t->setShowSeparate(true);
        t->setDecPlace(decimals);
        t->setText(QStringLiteral("0"));
        return t;
    };
    hdDate = frame().named(new HCDate(this), QStringLiteral("hdField(0)"));
    hdDate->ToDay();
    htQty = number(QStringLiteral("htField(0)"), appState().options.qtyDecimals());
    hcmbSHouse = frame().named(new HCCombo(this), QStringLiteral("hcmbSHouse"));
    fillStorehouseCombo(*hcmbSHouse, false, -1);
    htPrice = number(QStringLiteral("htField(1)"), appState().options.priceDecimals());
    htReason = frame().named(new HCText(this), QStringLiteral("htField(2)"));
    htReason->setMaxLength(50);
    for (int i = 0; i < 2; ++i) {
        lblPInfo[i] = frame().named(new QLabel(this), QStringLiteral("lblPInfo(%1)").arg(i));
        lblPInfo[i]->setFrameShape(QFrame::Panel);
        lblPInfo[i]->setFrameShadow(QFrame::Sunken);
    }
    lblPInfo[0]->setMinimumWidth(70);
    txtSTEditPwd = frame().named(new QLineEdit(this), QStringLiteral("txtSTEditPwd"));
    txtSTEditPwd->setEchoMode(QLineEdit::Password);
    btnSavePwd = commandButton(QStringLiteral("암호저장"), QStringLiteral("btnSavePwd"), this);
    btnSave = commandButton(QStringLiteral("저장 F2"), QStringLiteral("btnSave"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    // only the administrator sets an office's password
    txtSTEditPwd->setEnabled(appState().isAdmin());
    btnSavePwd->setEnabled(appState().isAdmin());

    FieldRows rows(this, 80);
    rows.row({{QStringLiteral("상품"), {lblPInfo[0], lblPInfo[1]}, 1, "lblProduct"}})
        .row({{QStringLiteral("*조정일자"), {hdDate, stretch}}})
        .row({{QStringLiteral("*조정수량"), {htQty, new QLabel(QStringLiteral("(입출고량)"), this)}}})
        .row({{QStringLiteral("*처리창고"), {hcmbSHouse}}})
        .row({{QStringLiteral(" 단    가"), {htPrice, new QLabel(QStringLiteral("(원가)"), this)}}})
        .row({{QStringLiteral(" 사    유"), {htReason}}});
    setLayout(
        vbox({rows.layout(), hbox({new QLabel(QStringLiteral("암호:"), this), txtSTEditPwd, btnSavePwd}),
              new QLabel(QStringLiteral("(암호 지정시 본화면 사용권한이 제한됩니다.)"), this),
              hbox({stretch, btnSave, btnClose})}));
    setMinimumWidth(420);

    frame().addKey(QKeySequence(Qt::Key_F2), [this] { saveCommand(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveCommand(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnSavePwd, &QPushButton::clicked, this, &FrmSlip_invn::savePassword);
}

// param depends on Mode: a product code for 1, the key of an adjustment for 2. Frm is kept as a
// plain pointer, not owned, and is used again in saveCommand, so it must be null or outlive that
// call.
void FrmSlip_invn::SetFormMode(int Mode, StockAdjustOpener* Frm, const QString& param) {
    m_mode = Mode;
    m_opener = Frm;
    if (Mode == 1) {
        setWindowTitle(QStringLiteral("재고조정 - 『신규입력』"));
        if (!param.isEmpty()) {
            lblPInfo[0]->setText(param);
            try {
                // A failed name lookup is reported, but the product code is already in its label,
                // which is where saveCommand reads it.
                lblPInfo[1]->setText(getName_Prod(param, true));
            } catch (const DbError& e) {
                svc::showStatementFailure(e);
            }
        }
    } else if (Mode == 2) {
        setWindowTitle(QStringLiteral("재고조정 - 『수정』"));
        DispRec(qint64(svc::textValue(param)));
    }
}

// Fixes the storehouse and the price given by the caller: both are filled in and then disabled, so
// the user can still change the date, quantity and reason.
void FrmSlip_invn::presetStorehouseAndPrice(int storehouse, double price) {
    hcmbSHouse->FindCODE(QString::number(storehouse), true);
    htPrice->setText(svc::plainNumber(price));
    hcmbSHouse->setEnabled(false);
    htPrice->setEnabled(false);
}

void FrmSlip_invn::DispRec(qint64 code) {
    try {
        const auto r = StockAdjustStore(mainDb()).load(code);
        if (!r) return;
        m_code = r->code;
        // Kept apart from the date field, which the user may change, because saveCommand also
        // checks the month the record came from.
        m_loadedDate = r->dealdate;
        hdDate->setText(r->dealdate);
        hcmbSHouse->FindCODE(QString::number(r->scode), true);
        htQty->setText(svc::plainNumber(r->qnt));
        htPrice->setText(svc::plainNumber(r->price));
        htReason->setText(r->bigo);
        lblPInfo[0]->setText(r->pcode);
        lblPInfo[1]->setText(getName_Prod(r->pcode, true));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmSlip_invn"));
    }
}

// An office without a stored password passes at once and leaves m_gateEntry empty. An empty entry
// ends the questions immediately; a wrong one shows the message and uses up one of the three
// tries.
bool FrmSlip_invn::passGate() {
    const int office = appState().loginOffice;
    const QString stored = readStockPassword(office);
    if (stored.isEmpty()) return true;
    for (int tries = 0; tries < kTries;) {
        FrmInputPwd dialog(this);
        dialog.exec();
        const QString entry = dialog.m_sInput;
        if (entry.isEmpty()) return false;
        if (stockPasswordMatches(office, stored, entry)) {
            // The store gets this entry again through setGateEntry at save time.
            m_gateEntry = entry;
            return true;
        }
        msgInfo(QStringLiteral("입력된 암호가 잘못되었습니다.\r\n(대소문자는 구분하지 않습니다.)"));
        ++tries;
    }
    return false;
}

void FrmSlip_invn::savePassword() {
    switch (saveStockPassword(appState().loginOffice, txtSTEditPwd->text())) {
        case StockPasswordSave::Saved:
            showFloatMsg(QStringLiteral("암호가 저장되었습니다."), 500);
            break;
        // No message here, or the user would see two.
        case StockPasswordSave::NotAdministrator:  // the store said so
            break;
        case StockPasswordSave::Failed:
            msgInfo(QStringLiteral("암호저장중 오류가 발생했습니다."));
            break;
    }
    // The typed password is cleared from the field whatever the outcome.
    txtSTEditPwd->clear();
}

bool FrmSlip_invn::saveCommand() {
    const QString closing = appState().closingMonth;
    // Both dates count for a change. With March closed, an adjustment loaded from March cannot be
    // moved to April, and one from April cannot be moved to March. A new record has just the date
    // in the field to check.
    if ((m_mode == 2 && !m_loadedDate.isEmpty() && isClosedMonth(m_loadedDate, closing)) ||
        isClosedMonth(hdDate->text(), closing)) {
        msgInfo(closedMonthText());
        hdDate->setFocus();
        return false;
    }
    // zero counts as empty, with any number of decimals shown
    if (svc::textValue(htQty->text()) == 0) {
        msgInfo(QStringLiteral("[조정수량]은(는) 필수 입력 사항입니다."), QStringLiteral("필수입력"));
        htQty->txtBox()->setFocus();
        return false;
    }
    StockAdjustRecord r;
    // 0 for a new adjustment; DispRec sets it for a loaded one.
    r.code = m_code;
    r.dealdate = hdDate->text();
    r.ocode = appState().loginOffice;
    r.scode = hcmbSHouse->Text2().toInt();
    r.pcode = lblPInfo[0]->text();
    r.qnt = svc::textValue(htQty->text());
    r.price = svc::textValue(htPrice->text());
    r.bigo = htReason->text();
    StockAdjustStore store(mainDb());
    store.setGateEntry(m_gateEntry);
    const auto saved = store.save(r, m_mode);
    if (!saved) {
        // The store names the field it refused, and the cursor goes there; the window stays open
        // with the input intact.
        if (saved.field == StockAdjustStore::FieldDate) hdDate->setFocus();
        if (saved.field == StockAdjustStore::FieldQty) htQty->setFocus();
        return false;
    }
    // The opener gets the values the store returned, not the texts of the fields, and gets them
    // before the window closes.
    if (m_opener)
        m_opener->SyncUpdateInvnEdit(
            this, {saved.saved->dealdate, saved.saved->scode, saved.saved->qnt, saved.saved->price}, m_mode);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    close();
    return true;
}

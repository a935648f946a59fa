/*
 * Shows one user record for adding or editing and stores it. DispRec loads a record and fromRecord
 * fills the boxes; toRecord reads them back and saveRecord hands the result to UserStore. m_mode,
 * which is 1 while adding, decides whether a code is assigned and what follows a save. The login's
 * rights act twice: RestrictFields disables boxes, and saveRecord refuses a code other than the
 * login's own unless the administrator is at work. After a save the store's record, not the typed
 * one, goes out through userSaved.
 */
#include "master/offices/FrmLUser_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/windows/FindDriver.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "master/offices/OfficeStore.h"
#include "master/offices/UserStore.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmLUserSave = QStringLiteral("FrmLUser_save");
bool loginIsAdmin() { return appState().isAdmin(); }
}  // namespace

FrmLUser_save::FrmLUser_save(QWidget* parent)
    : RecordDialog(FormSpec{kFrmLUserSave, QStringLiteral("사용자 추가, 수정"), QString(), QString()},
                   QStringLiteral("담당자"), parent) {
    // The boxes come first, because the steps after this one reach them through field() and the
    // check box and combo members, which are null until then.
    buildLayout();
    setBoxes({field(UserField::Code), field(UserField::Name), field(UserField::Zip), field(UserField::Addr1),
              field(UserField::Addr2)});
    wireRules();
    restoreAutoCode();
    if (!loginIsAdmin()) RestrictFields();
    // The combos need their items before a record is shown, since fromRecord selects the entries
    // by code.
    fillCombos();
    chkContinueAdd->hide();
    clearFields();
}

void FrmLUser_save::buildLayout() {
    // One line of the table below: the box, then the length limit, accepted input, case mode and
    // input-method mode passed to its setters.
    struct Box {
        UserField f;
        int bytes;
        int kind;
        int caseMode;
        int ime;
    };
    // made in the order of the rows, which Tab follows: the ID, its password, the name, ...
    const Box boxes[] = {
        {UserField::Code, 2, AcceptAny, 1, 8},      {UserField::LoginId, 10, AcceptAny, 1, 8},
        {UserField::Password, 10, AcceptAny, 1, 3}, {UserField::Name, 20, AcceptAny, 0, 10},
        {UserField::Serial, 0, AcceptAny, 0, 10},   {UserField::Tel, 14, AcceptPhone, 0, 0},
        {UserField::Hp, 14, AcceptPhone, 0, 0},     {UserField::Zip, 7, AcceptAny, 0, 10},
        {UserField::Addr1, 60, AcceptAny, 0, 10},   {UserField::Addr2, 40, AcceptAny, 0, 10},
        {UserField::Bigo, 50, AcceptAny, 0, 10}};
    for (const Box& b : boxes) {
        // The enum value gives both the object name and the slot in htField, so renumbering
        // UserField changes the names as well.
        auto* t = frame().named(new HCText(this), QStringLiteral("htField(%1)").arg(int(b.f)));
        t->setAcceptType(b.kind);
        t->setMaxLength(b.bytes);
        t->setConvertCase(b.caseMode);
        t->setImeMode(b.ime);
        htField[size_t(b.f)] = t;
    }
    field(UserField::Password)->setPasswordChar(QStringLiteral("*"));
    field(UserField::Code)->setBackColor(255 + 256 * 255 + 65536 * 128);
    chkAutoCode =
        frame().named(new QCheckBox(QStringLiteral("자동(&A)"), this), QStringLiteral("chkAutoCode"));
    chkPDA = frame().named(new QCheckBox(QStringLiteral("PDA 사용"), this), QStringLiteral("chkPDA"));
    chkHidden =
        frame().named(new QCheckBox(QStringLiteral("관리안함(숨김)"), this), QStringLiteral("chkHidden"));
    chkContinueAdd = frame().named(new QCheckBox(QStringLiteral("계속 등록하기(&N)"), this),
                                   QStringLiteral("chkContinueAdd"));
    cmbBPlace = frame().named(new QComboBox(this), QStringLiteral("cmbBPlace"));
    hcmbSHouse = frame().named(new QComboBox(this), QStringLiteral("hcmbSHouse"));
    btnZipcode =
        frame().named(new QPushButton(QStringLiteral("우편번호"), this), QStringLiteral("btnZipcode"));
    btnSave = frame().named(new QPushButton(QStringLiteral("저장 F2"), this), QStringLiteral("btnSave"));
    btnClose = frame().named(new QPushButton(QStringLiteral("닫기 &C"), this), QStringLiteral("btnClose"));
    // Keeps Enter in a text box from pressing one of these buttons, as a dialog would do with
    // auto-default ones.
    for (QPushButton* b : {btnZipcode, btnSave, btnClose}) b->setAutoDefault(false);
    auto f = [this](UserField x) { return field(x); };
    FieldRows rows(this);
    rows.row({{QStringLiteral("*코    드"), {f(UserField::Code), chkAutoCode, stretch}}})
        .row({{QStringLiteral("*아이디/암호"), {f(UserField::LoginId), f(UserField::Password)}}})
        .row({{QStringLiteral("*성    명"), {f(UserField::Name)}}})
        .row({{QStringLiteral(" 주민등록번호"), {f(UserField::Serial)}}})
        .row({{QStringLiteral(" 전화번호"), {f(UserField::Tel)}}})
        .row({{QStringLiteral(" 휴대폰No"), {f(UserField::Hp)}}})
        .row({{QStringLiteral(" 우편번호"), {f(UserField::Zip), btnZipcode, stretch}}})
        .row({{QStringLiteral(" 주    소"), {f(UserField::Addr1), f(UserField::Addr2)}}})
        .row({{QStringLiteral(" 메    모"), {f(UserField::Bigo)}}})
        .row({{QStringLiteral("*소속사업장"), {cmbBPlace}, 1, "lblBPlace"}})
        .row({{QStringLiteral(" 기본창고"), {hcmbSHouse}, 1, "lblSHouse"}});
    // Both combos are hidden with their labels but still in use: fromRecord sets them and toRecord
    // reads them, so a user's office and storehouse pass through an edit unseen.
    for (const char* n : {"lblBPlace", "lblSHouse"})
        if (QLabel* l = rows.label(QLatin1String(n))) l->hide();
    cmbBPlace->hide();
    hcmbSHouse->hide();
    setLayout(vbox({rows.layout(), hbox({chkPDA, chkHidden, stretch}),
                    hbox({new QLabel(QStringLiteral("『 *는 필수입력』"), this), stretch, chkContinueAdd,
                          btnSave, btnClose})}));
    resize(460, 400);
}

void FrmLUser_save::wireRules() {
    wireSharedRules(btnSave, btnClose, btnZipcode, field(UserField::Bigo));
    // Leaving the box checks a full code or completes a partial one, see onCodeLeft.
    connect(field(UserField::Code), &HCText::lostFocus, this, [this] { onCodeLeft(); });
}

void FrmLUser_save::fillCombos() {
    // Both lists share one try block: if the office query fails, the storehouse list is not read
    // either. The selection below still runs.
    try {
        const Recordset o = mainDb().query(QStringLiteral("SELECT code, compname FROM office ORDER BY code"));
        // The name is the shown text and the code the item data, which is what the combo helpers
        // search and return.
        for (int i = 0; i < o.rowCount(); ++i) cmbBPlace->addItem(o.text(i, 1), int(o.toInt(i, 0)));
        const Recordset s = mainDb().query(QStringLiteral("SELECT code, name FROM storehouse ORDER BY code"));
        for (int i = 0; i < s.rowCount(); ++i) hcmbSHouse->addItem(s.text(i, 1), int(s.toInt(i, 0)));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // Starts a new user with the login's own office and storehouse; fromRecord replaces both when
    // a record is loaded.
    findComboItemData(cmbBPlace, appState().loginOffice, true);
    findComboItemData(hcmbSHouse, appState().loginStorehouse, true);
}

void FrmLUser_save::DispRec(const QString& code) {
    std::optional<UserRecord> r;
    try {
        r = UserStore(mainDb()).load(code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmLUser_save"));
        return;
    }
    // Without a record the boxes keep their present contents.
    if (!r) return;
    // others than the administrator see of another user his code and name only
    if (!loginIsAdmin() && r->code != appState().loginUserCode) {
        // The blanking is done on a copy, so r keeps its loaded values for the test of the code at
        // the end.
        UserRecord shown = *r;
        shown.telno = shown.hpno = shown.zipcode = shown.addr1 = shown.addr2 = shown.bigo = QString();
        shown.serial = maskedSerial(r->serial);
        fromRecord(shown);
    } else {
        fromRecord(*r);
        // A user looking at his own record gets all its fields, but the serial again in masked
        // form.
        if (!loginIsAdmin()) field(UserField::Serial)->setText(maskedSerial(r->serial));
    }
    // The administrator's record is restricted for every login, the administrator included, so its
    // code and login ID cannot be edited here.
    if (isAdminCode(r->code)) RestrictFields();
}

void FrmLUser_save::fromRecord(const UserRecord& r) {
    findComboItemData(cmbBPlace, r.ocode, true);
    findComboItemData(hcmbSHouse, r.defScode, true);
    field(UserField::Code)->setText(r.code);
    field(UserField::LoginId)->setText(r.loginid);
    field(UserField::Name)->setText(r.name);
    field(UserField::Tel)->setText(r.telno);
    field(UserField::Hp)->setText(r.hpno);
    field(UserField::Serial)->setText(r.serial);
    field(UserField::Zip)->setText(r.zipcode);
    field(UserField::Addr1)->setText(r.addr1);
    field(UserField::Addr2)->setText(r.addr2);
    field(UserField::Bigo)->setText(r.bigo);
    // The password box starts empty on each load. Text in it therefore means a new password was
    // typed, which saveRecord tests after an edit.
    field(UserField::Password)->setText(QString());
    chkPDA->setChecked(r.pdause != 0);
    chkHidden->setChecked(r.hidden != 0);
}

// Disabled and hidden controls are read too, so the record is complete even when RestrictFields
// has locked most of it.
UserRecord FrmLUser_save::toRecord() const {
    UserRecord r;
    // Trimmed in the same way as in the rights check of saveRecord, so both see the same code.
    r.code = field(UserField::Code)->text().trimmed();
    r.loginid = field(UserField::LoginId)->text();
    r.name = field(UserField::Name)->text();
    r.newPassword = field(UserField::Password)->text();
    r.ocode = getComboItemData(cmbBPlace, appState().loginOffice);
    r.defScode = getComboItemData(hcmbSHouse, appState().loginStorehouse);
    r.serial = field(UserField::Serial)->text();
    r.zipcode = field(UserField::Zip)->text();
    r.addr1 = field(UserField::Addr1)->text();
    r.addr2 = field(UserField::Addr2)->text();
    r.telno = field(UserField::Tel)->text();
    r.hpno = field(UserField::Hp)->text();
    r.bigo = field(UserField::Bigo)->text();
    r.pdause = chkPDA->isChecked() ? 1 : 0;
    r.hidden = chkHidden->isChecked() ? 1 : 0;
    return r;
}

void FrmLUser_save::RestrictFields() {
    // Mobile number and password stay open, and so does the PDA check box, which is not in the
    // list below. Nothing in this method enables a control again, so a second call does no harm.
    for (HCText* t : htField)
        if (t && t != field(UserField::Hp) && t != field(UserField::Password)) t->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(cmbBPlace), static_cast<QWidget*>(hcmbSHouse),
                       static_cast<QWidget*>(btnZipcode), static_cast<QWidget*>(chkHidden)})
        w->setEnabled(false);
}

// The two combos and the automatic-code box are left alone, so the next user in a run of entries
// starts with the same office, storehouse and numbering choice.
void FrmLUser_save::clearFields() {
    for (HCText* t : htField)
        if (t) t->setText(QString());
    chkPDA->setChecked(false);
    chkHidden->setChecked(false);
    if (!isVisible()) return;
    // Takes the first box that can be typed in: the code, unless it is locked or disabled, then
    // the login ID, and last the mobile number, which RestrictFields leaves enabled.
    if (!field(UserField::Code)->locked() && field(UserField::Code)->isEnabled())
        focusField(UserField::Code);
    else if (field(UserField::LoginId)->isEnabled())
        focusField(UserField::LoginId);
    else
        focusField(UserField::Hp);
}

void FrmLUser_save::onCodeLeft() {
    // Concerns codes typed by hand for a new user; an existing code is not checked against itself,
    // and an automatic one is assigned in saveRecord.
    if (m_mode != 1 || chkAutoCode->isChecked() || !field(UserField::Code)->isEnabled()) return;
    HCText* code = field(UserField::Code);
    const QString text = code->text().trimmed();
    try {
        UserStore store(mainDb());
        // The box holds 2 characters, so "A1" is complete and is looked up. If it is taken, the
        // user is told and the caret goes back.
        if (text.size() >= 2) {
            if (store.codeExists(text)) {
                msgInfo(existingCodeText(text));
                code->txtBox()->setFocus();
            }
            return;
        }
        // A shorter text is handed to nextCode as the start to number from: "A" asks for the next
        // code under A, an empty box for the next one overall.
        code->setText(store.nextCode(text));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void FrmLUser_save::focusField(UserField f) { focusBox(field(f)); }

// The order matters: rights, name, automatic code, code, phone format, store. A false return means
// the record was not stored and the dialog stays open for correction.
bool FrmLUser_save::saveRecord() {
    AppState& s = appState();
    if (!s.isAdmin() && field(UserField::Code)->text().trimmed() != s.loginUserCode) {
        msgInfo(userRightsText());
        return false;
    }
    if (checkRequired(field(UserField::Name)->txtBox(), QStringLiteral("성명"))) return false;
    UserStore store(mainDb());
    try {
        // An automatic code is fetched at the moment of saving and put in the box, where the
        // required check below and toRecord pick it up.
        if (m_mode == 1 && chkAutoCode->isChecked())
            field(UserField::Code)->setText(store.nextCode(QString()));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    if (checkRequired(field(UserField::Code)->txtBox(), QStringLiteral("코드"))) return false;
    // a phone box saved with the caret still in it gets its dashes as on leaving it
    for (UserField f : {UserField::Tel, UserField::Hp})
        if (!field(f)->text().isEmpty()) field(f)->setText(formatTelNo(field(f)->text()));
    const UserRecord typed = toRecord();
    const UserSaveResult res = store.save(typed, UserSaveContext{m_mode, s.loginUserCode});
    if (!res.saved) {
        // The store names the box that caused the refusal, if there is one; for other failures the
        // focus stays where it is.
        if (res.focus == UserFocus::Code) focusField(UserField::Code);
        if (res.focus == UserFocus::LoginId) focusField(UserField::LoginId);
        return false;
    }
    // Shows the login ID as the store returned it, which may differ from the typed text.
    field(UserField::LoginId)->setText(res.record.loginid);
    // The running session follows when the login has saved his own record. An edit by anyone but
    // the administrator is left out, as RestrictFields has disabled both combos for him.
    if (res.record.code == s.loginUserCode && (s.isAdmin() || m_mode == 1)) {
        if (res.record.ocode != s.loginOffice) {
            s.loginOffice = res.record.ocode;
            msgInfo(QStringLiteral("로그인한 사용자의 소속사업장이 변경되었지만,") + kCrLf +
                    QStringLiteral("프로그램 종료후 다시 접속시 제대로 적용이 됩니다."));
        }
        // Taken over without a notice, whether or not the office changed.
        s.loginStorehouse = res.record.defScode;
    }
    // An added user is remembered by code and name in m_addedRec. The reminder to note the
    // password appears after an edit, and then only if one was typed.
    if (m_mode == 1)
        m_addedRec = joinRecord({res.record.code, res.record.name});
    else if (!typed.newPassword.isEmpty())
        msgInfo(QStringLiteral("패스워드 분실시 제품 사용이 불가능 하므로") + kCrLf +
                QStringLiteral("반드시 메모하여 기억해 주시기 바랍니다.") + kCrLf +
                QStringLiteral("감사합니다."));
    UserRecord shown = res.record;
    // The password is wiped from the copy before it goes to the listeners, which need the record
    // for display.
    shown.newPassword.clear();
    emit userSaved(shown, m_mode);
    // Comes after the signal, so the listeners have the record before the base class finishes the
    // save.
    afterSave();
    return true;
}

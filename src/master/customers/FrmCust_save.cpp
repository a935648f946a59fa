/*
 * Edits one customer record in a dialog, for a new customer or an existing one. The constructor
 * builds the form, fills the combos and clears the boxes; SetFormMode then prepares a new entry or
 * loads a record through DispRec and fromRecord. m_loaded holds the record behind the boxes:
 * toRecord starts from it, so values without a box survive a save. saveRecord checks and stores
 * the result, announces it, and then either clears the form for the next customer or closes it.
 */
#include "master/customers/FrmCust_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/customers/CustomerRules.h"
#include "master/customers/CustomerStore.h"
#include "master/customers/FrmCust_addTel.h"
#include "services/Authority.h"
#include "services/ServiceSql.h"

namespace {

// The setting is stored as text; int() drops any fraction, so "1.5" counts as 1.
int settingNumber(const QString& key, const char* def) {
    return int(svc::textValue(getSetting(kConfigSection, key, QLatin1String(def))));
}

// Each item's data is its position, so the order of the texts fixes the number that goes into the
// record: the third VAT text is stored as 2. Reordering the texts would change the meaning of
// saved records.
void addItems(QComboBox* c, const QStringList& texts) {
    c->clear();
    for (int i = 0; i < texts.size(); ++i) c->addItem(texts[i], i);
}

// Selects the item of the value; a value without an item gets one, so that it is kept.
void selectValue(QComboBox* c, int value, const QString& caption = QString()) {
    if (findComboItemData(c, value, true) >= 0) return;
    c->addItem(caption.isEmpty() ? QString::number(value) : caption, value);
    c->setCurrentIndex(c->count() - 1);
}

// whenNone stands in for a combo with nothing selected; toRecord mostly passes the loaded value,
// so such a field keeps what it had.
int valueOf(const QComboBox* c, int whenNone) {
    return c->currentIndex() < 0 ? whenNone : c->currentData().toInt();
}

QString number(double v) { return svc::plainNumber(v); }
}  // namespace

// loadForm writes into the widgets that buildLayout creates, so it must come after it. m_loading
// stays true until the whole set-up is done.
FrmCust_save::FrmCust_save(QWidget* parent) : QDialog(parent), m_options(CustomerOptions::current()) {
    setObjectName(QStringLiteral("FrmCust_save"));
    setWindowTitle(QStringLiteral("거래처 추가, 수정"));
    buildLayout();
    wireRules();
    loadForm();
    m_loading = false;
}

// The child widgets are deleted later, in QWidget's destructor, when the members of this class are
// already gone. Their connections are handled here, while the form is still whole.
FrmCust_save::~FrmCust_save() { disconnectChildren(this); }

void FrmCust_save::loadForm() {
    m_fullHeight = sizeHint().height();
    m_addedRec.clear();
    ShowMemoBox(settingNumber(QStringLiteral("거래처비고보기"), "0") != 0);
    // The dialog is not on screen yet, so isVisible would be false for every child. isVisibleTo
    // tells whether the memo box will show once the dialog does.
    btnMemo->setChecked(txtBigo->isVisibleTo(this));
    m_firstActivation = true;
    // Just the captions change; the boxes and the record fields behind them stay the same. The
    // second layout is looked at only when the first does not apply.
    if (settingNumber(QStringLiteral("거래명세표_양식종류"), "0") == 18) {
        pnlLabel[1]->setText(QStringLiteral("*고 인 명"));
        pnlLabel[4]->setText(QStringLiteral(" 상 주 명"));
        pnlLabel[9]->setText(QStringLiteral(" 입실일시"));
        pnlLabel[11]->setText(QStringLiteral(" 퇴실일시"));
    } else if (m_options.customLayoutNo == 3) {
        pnlLabel[17]->setText(QStringLiteral(" 납기일자"));
    }
    // The address box gives up room when the bonus combo is shown: 2235 / 15 = 149 pixels instead
    // of 5595 / 15 = 373.
    field(CustField::Addr1)->setMinimumWidth((m_options.useMultiIncentive ? 2235 : 5595) / 15);
    pnlLabel[24]->setVisible(m_options.useMultiIncentive);
    cmbMultyBonus->setVisible(m_options.useMultiIncentive);
    cmbBPlace->setEnabled(false);
    btnAccount->setVisible(m_options.printLedgerBankbook);
    // Disabling covers the outer control, and NoFocus keeps its inner edit box out of the tab
    // order as well. focusField checks for the disabled state too.
    for (CustField f : {CustField::LoginId, CustField::LoginPwd}) {
        field(f)->setEnabled(false);
        field(f)->txtBox()->setFocusPolicy(Qt::NoFocus);
    }
    field(CustField::LoginPwd)->setPasswordChar(QStringLiteral("*"));
    m_mode = 0;
    for (CustField f : {CustField::Code, CustField::Code2, CustField::LoginId}) {
        field(f)->setConvertCase(1);
        field(f)->setImeMode(8);
    }
    for (CustField f :
         {CustField::Name, CustField::Alias, CustField::Ceo, CustField::Addr1, CustField::Addr2})
        field(f)->setImeMode(10);
    const std::pair<CustField, int> limits[] = {
        {CustField::Code, 6},   {CustField::Name, 40},    {CustField::Ceo, 20},      {CustField::Tel, 14},
        {CustField::Fax, 14},   {CustField::Hp, 14},      {CustField::RegNo, 15},    {CustField::Status, 40},
        {CustField::Item, 40},  {CustField::SaleDc, 6},   {CustField::Addr1, 60},    {CustField::Addr2, 40},
        {CustField::Bigo, 50},  {CustField::LoginId, 10}, {CustField::LoginPwd, 10}, {CustField::EndRate, 6},
        {CustField::Email, 40}, {CustField::Code2, 20},   {CustField::EtaxHp, 14}};
    for (const auto& [f, n] : limits) field(f)->setMaxLength(n);
    field(CustField::SaleDc)->setDecPlace(2);
    chkAutoCode->setChecked(settingNumber(QStringLiteral("NewCust_AutoCode"), "1") != 0);
    // setChecked signals only when the state really changes, so the rule is applied by a direct
    // call. The form then matches the setting even if the box already had that state. The same
    // goes for onSkipCode below.
    onAutoCode(chkAutoCode->isChecked());
    chkSkipCode->setChecked(settingNumber(QStringLiteral("Customer_SkipCode"), "1") != 0);
    onSkipCode(chkSkipCode->isChecked());
    fillCombos();
    chkCustShare->setVisible(m_options.useCustomerMerge);
    chkCustShare->setChecked(m_options.useCustomerMerge);
    fbUser->FindName(QString());
    // Comes last because it reads the kind from cmbField and selects items in combos that
    // fillCombos has just filled.
    ClearRec();
}

// Runs before any record is loaded, because fromRecord selects among these items. Values that are
// not listed are added later by selectValue, one at a time, which is also how cmbBBook gets its
// items.
void FrmCust_save::fillCombos() {
    cmbWhatCode->clear();
    addItems(cmbWhatCode, {QStringLiteral("없음"), QStringLiteral("바코드"), QStringLiteral("관리코드")});
    cmbWhatCode->setCurrentIndex(1);
    cmbField->Clear();
    const QStringList kinds = {QStringLiteral("매입처"), QStringLiteral("매출처"),
                               QStringLiteral("매입.매출처")};
    // The third argument is the code that Text2 returns, here equal to the list position: "0", "1"
    // or "2". SetFormMode relies on this when it uses a kind as a list index.
    for (int i = 0; i < kinds.size(); ++i) cmbField->AddItem(kinds[i], -1, QString::number(i));
    cmbField->setListIndex(0);
    cmbBPlace->Clear();
    // Both queries share one try block. If the office query fails, the group and bonus items below
    // it are not added either; the error is shown and the form still opens.
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, compname FROM office ORDER BY compname"));
        for (int r = 0; r < rs.rowCount(); ++r) cmbBPlace->AddItem(rs.text(r, 1), -1, rs.text(r, 0));
        cboGroup->clear();
        cboGroup->addItem(QString(), 1);
        cmbMultyBonus->clear();
        // Code 1 is the entry for no bonus. The query leaves code 1 out, so it cannot appear
        // twice.
        cmbMultyBonus->addItem(QStringLiteral("없음"), 1);
        if (m_options.useMultiIncentive) {
            const Recordset b =
                mainDb().query(QStringLiteral("SELECT name, code FROM bonus_list WHERE code <> 1"));
            for (int r = 0; r < b.rowCount(); ++r) cmbMultyBonus->addItem(b.text(r, 0), int(b.toInt(r, 1)));
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    cmbBPlace->FindCODE(QString::number(m_options.office), true);
    cboGroup->setCurrentIndex(0);
    cmbMultyBonus->setCurrentIndex(0);
    cmbMultyPrice->clear();
    cmbMultyPrice->addItem(QStringLiteral("기본단가"), 0);
    addItems(cmbVATType,
             {QStringLiteral("0 계산안함"), QStringLiteral("1 부가세포함"), QStringLiteral("2 부가세별도")});
    addItems(cmbMiSu, {QStringLiteral("기본설정"), QStringLiteral("항상인쇄"), QStringLiteral("항상공란")});
    cmbMiSu->setCurrentIndex(0);
    cmbBBook->clear();
}

// Call it once the form is constructed and before it is shown. The "outsourcing" tick is set
// before the record is loaded, so in mode 2 the loaded maketype replaces it.
void FrmCust_save::SetFormMode(int mode, QWidget* opener, const QString& param, const QVariantMap& extra) {
    m_mode = mode;
    if (opener) m_opener = opener;
    if (extra.value(QStringLiteral("showContinue")).toBool() ||
        extra.value(QStringLiteral("continueAdd")).toBool()) {
        chkContinueAdd->show();
        chkContinueAdd->setChecked(extra.value(QStringLiteral("continueAdd")).toBool());
    }
    if (extra.value(QStringLiteral("outsourcing")).toBool()) chkOutMake->setChecked(true);
    if (mode == 1) {
        setWindowTitle(QStringLiteral("거래처 - 『신규입력』"));
        if (!param.isEmpty()) {
            field(CustField::Name)->setText(param);
            field(CustField::Alias)->setText(stripCompanyMarks(param));
        }
        cmbField->setListIndex(extra.value(QStringLiteral("customerType"), 0).toInt());
        // The constructor built m_loaded with the first kind. It has to follow the kind chosen
        // here, because saveRecord passes m_loaded.part on as the loaded kind.
        m_loaded.part = int(svc::textValue(cmbField->Text2()));
    } else if (mode == 2) {
        setWindowTitle(QStringLiteral("거래처 - 『수정』"));
        // The code identifies the record being edited, so it cannot be typed over. ClickFocus
        // skips the box when tabbing but still lets the user click into it, for example to copy
        // the code.
        field(CustField::Code)->setLocked(true);
        field(CustField::Code)->txtBox()->setFocusPolicy(Qt::ClickFocus);
        chkAutoCode->setEnabled(false);
        DispRec(param);
        chkCustShare->setEnabled(false);
    }
    // Runs after both branches, when the mode, the kind and any loaded record are settled.
    applyKindRules();
}

void FrmCust_save::DispRec(const QString& code) {
    try {
        const std::optional<CustomerRecord> r = CustomerStore(mainDb(), m_options).load(code);
        if (r) fromRecord(*r);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmCust_save"));
    }
}

// Fills the boxes from a record and keeps a full copy in m_loaded. toRecord is the counterpart: a
// field added to one normally needs its line in the other, or an edit would be shown but not
// stored.
void FrmCust_save::fromRecord(const CustomerRecord& r) {
    m_loaded = r;
    m_completePrefix.clear();
    cmbBPlace->FindCODE(QString::number(r.ocode), true);
    // A kind that is not in the list gets an item with its number as both text and code, so a save
    // writes the same number back.
    if (cmbField->FindCODE(QString::number(r.part), true) < 0) {
        cmbField->AddItem(QString::number(r.part), -1, QString::number(r.part));
        cmbField->setListIndex(cmbField->ListCount() - 1);
    }
    auto set = [this](CustField f, const QString& v) { field(f)->setText(v); };
    set(CustField::Code, r.code);
    set(CustField::Code2, r.code2);
    set(CustField::Name, r.compname);
    set(CustField::Alias, r.compalias);
    set(CustField::Ceo, r.ceoname);
    set(CustField::Tel, r.telno1);
    addTel->htField2[0]->setText(r.telno2);
    addTel->htField2[1]->setText(r.telno3);
    addTel->htField2[2]->setText(r.telno4);
    set(CustField::Fax, r.fax);
    set(CustField::Hp, r.hpno);
    selectValue(cmbVATType, r.taxmode);
    selectValue(cmbMiSu, r.prnmisu);
    set(CustField::RegNo, r.compsn);
    set(CustField::Status, r.status);
    set(CustField::Item, r.item);
    set(CustField::SaleDc, number(r.saleDc));
    set(CustField::Zip, r.zipcode);
    set(CustField::Addr1, r.addr1);
    set(CustField::Addr2, r.addr2);
    set(CustField::Bigo, r.bigo);
    set(CustField::Email, r.email);
    set(CustField::Limit, number(r.limitbaln));
    // One number drives two boxes: 1 ticks chkSaleStop, 2 ticks chkFreeLimit, and any other value
    // leaves both empty.
    chkSaleStop->setChecked(r.salestop == 1);
    chkFreeLimit->setChecked(r.salestop == 2);
    chkHidden->setChecked(r.hidden != 0);
    fbUser->FindName(r.charge);
    set(CustField::BaseBuy, number(r.custBaseBuy));
    set(CustField::BaseSale, number(r.custBaseSale));
    set(CustField::CurBuy, number(r.curnBalnBuy));
    set(CustField::CurSale, number(r.curnBalnSale));
    set(CustField::LoginId, r.loginid);
    set(CustField::LoginPwd, QString());
    selectValue(cboGroup, r.gcode);
    hdField[0]->setText(r.opendate);
    hdField[1]->setText(r.closedate);
    // The price number is used directly as a list position. A number outside the list is reported
    // and shown as position 0, so a save after that stores 0 unless the user picks another price.
    if (r.multypriceno >= 0 && r.multypriceno < cmbMultyPrice->count()) {
        cmbMultyPrice->setCurrentIndex(r.multypriceno);
    } else {
        msgInfo(QStringLiteral("존재하지 않는 다중단가가 설정되어 있습니다.\r\n\r\n"
                               "기본단가로 표시하겠습니다. 확인후 수정하세요.\r\n\r\n현재 설정값: ") +
                QString::number(r.multypriceno));
        cmbMultyPrice->setCurrentIndex(0);
    }
    // An unlisted bonus code 7 appears as "(7)". With the option off the combo is left alone, and
    // toRecord keeps the loaded code.
    if (m_options.useMultiIncentive)
        selectValue(cmbMultyBonus, r.bonuscode, QStringLiteral("(%1)").arg(r.bonuscode));
    txtBigo->setPlainText(r.note);
    set(CustField::EndRate, number(r.endsalerate));
    selectValue(cmbWhatCode, r.whatcode);
    chkOutMake->setChecked(r.maketype != 0);
    chkPrnBillPriceEdit->setChecked(r.billpriceedit != 0);
    // 0 means no bank book and is shown as no selection; toRecord turns no selection back into 0.
    if (r.bankcode != 0)
        selectValue(cmbBBook, r.bankcode);
    else
        cmbBBook->setCurrentIndex(-1);
    set(CustField::BillDay, number(r.billday));
    chkCustShare->setChecked(r.custshare != 0);
    set(CustField::EtaxCharge, r.etaxcharge);
    set(CustField::EtaxHp, r.etaxhp);
    set(CustField::EtaxEmail, r.etaxemail);
}

// Starts from the loaded record and overwrites what the user can change. The current balances are
// shown in boxes but not read back, so they keep their loaded values, and the LoginPwd box is not
// read at all.
CustomerRecord FrmCust_save::toRecord() const {
    CustomerRecord r = m_loaded;
    auto text = [this](CustField f) { return field(f)->text(); };
    auto num = [this](CustField f) { return svc::textValue(field(f)->text()); };
    // An edit keeps the loaded code whatever the box says. For a new customer a pending
    // m_completePrefix goes before the text of the code box.
    r.code =
        m_mode == 2 ? m_loaded.code : (m_completePrefix.isEmpty() ? text(CustField::Code) : m_completePrefix);
    r.code2 = text(CustField::Code2);
    bool ok = false;
    const int office = cmbBPlace->Text2().toInt(&ok);
    // With no office selected, or one whose code is not a number, the conversion fails and the
    // loaded office stays.
    r.ocode = ok ? office : m_loaded.ocode;
    r.compname = text(CustField::Name);
    r.compalias = text(CustField::Alias);
    r.ceoname = text(CustField::Ceo);
    r.compsn = text(CustField::RegNo);
    r.telno1 = text(CustField::Tel);
    r.telno2 = addTel->htField2[0]->text();
    r.telno3 = addTel->htField2[1]->text();
    r.telno4 = addTel->htField2[2]->text();
    r.fax = text(CustField::Fax);
    r.hpno = text(CustField::Hp);
    r.charge = fbUser->code();
    r.taxmode = valueOf(cmbVATType, m_loaded.taxmode);
    r.zipcode = text(CustField::Zip);
    r.addr1 = text(CustField::Addr1);
    r.addr2 = text(CustField::Addr2);
    r.status = text(CustField::Status);
    r.item = text(CustField::Item);
    r.opendate = hdField[0]->text();
    r.closedate = hdField[1]->text();
    r.part = cmbField->ListIndex() < 0 ? m_loaded.part : int(svc::textValue(cmbField->Text2()));
    r.custBaseBuy = num(CustField::BaseBuy);
    r.custBaseSale = num(CustField::BaseSale);
    r.multypriceno = valueOf(cmbMultyPrice, m_loaded.multypriceno);
    r.saleDc = num(CustField::SaleDc);
    // If both boxes are ticked, chkSaleStop wins and 1 is stored.
    r.salestop = chkSaleStop->isChecked() ? 1 : chkFreeLimit->isChecked() ? 2 : 0;
    r.limitbaln = num(CustField::Limit);
    r.loginid = text(CustField::LoginId);
    r.bigo = text(CustField::Bigo);
    r.gcode = valueOf(cboGroup, m_loaded.gcode);
    r.note = txtBigo->toPlainText();
    r.endsalerate = num(CustField::EndRate);
    r.whatcode = valueOf(cmbWhatCode, m_loaded.whatcode);
    r.maketype = chkOutMake->isChecked() ? 1 : 0;
    r.hidden = chkHidden->isChecked() ? 1 : 0;
    r.email = text(CustField::Email);
    r.prnmisu = valueOf(cmbMiSu, m_loaded.prnmisu);
    r.billpriceedit = chkPrnBillPriceEdit->isChecked() ? 1 : 0;
    r.bankcode = valueOf(cmbBBook, 0);
    r.billday = int(num(CustField::BillDay));
    r.custshare = chkCustShare->isChecked() ? 1 : 0;
    r.etaxcharge = text(CustField::EtaxCharge);
    r.etaxhp = text(CustField::EtaxHp);
    r.etaxemail = text(CustField::EtaxEmail);
    if (m_options.useMultiIncentive) r.bonuscode = valueOf(cmbMultyBonus, m_loaded.bonuscode);
    return r;
}

// Empties the form for a new customer, at start-up and after each save while chkContinueAdd is
// ticked. The kind and the group stay as they are, so a run of similar customers need not set them
// again.
void FrmCust_save::ClearRec() {
    // Number boxes get "0" rather than an empty text.
    for (size_t i = 0; i < htField.size(); ++i)
        htField[i]->setText(htField[i]->acceptType() == AcceptNumber ? QStringLiteral("0") : QString());
    for (HCText* t : addTel->htField2) t->setText(QString());
    txtBigo->clear();
    hdField[0]->setText(QString());
    hdField[1]->setText(QString());
    cmbMultyPrice->setCurrentIndex(0);
    cmbBBook->setCurrentIndex(-1);
    if (m_options.useMultiIncentive) cmbMultyBonus->setCurrentIndex(0);
    chkHidden->setChecked(false);
    m_completePrefix.clear();
    // During construction the dialog is not visible, so the focus is moved only between two
    // entries. With the code box locked it goes to the name, or to the second code if chkSkipCode
    // is off.
    if (isVisible()) {
        if (!field(CustField::Code)->locked())
            focusField(CustField::Code);
        else
            focusField(chkSkipCode->isChecked() ? CustField::Name : CustField::Code2);
    }
    // The new record replaces m_loaded completely, so nothing of the previous customer can slip in
    // through toRecord. Only the group is carried over, to agree with the combo that was not
    // reset.
    const CustomerRecord keep = m_loaded;
    m_loaded = CustomerStore(mainDb(), m_options).newRecord(int(svc::textValue(cmbField->Text2())), 1);
    m_loaded.gcode = keep.gcode;
    // The setting is used as a list position and the list has three items, so it is forced into 0
    // to 2: a setting of 5 selects 2, and -1 selects 0.
    cmbVATType->setCurrentIndex(qBound(0, settingNumber(QStringLiteral("거래처등록부가세기본값"), "1"), 2));
}

// Returns false with the form still open when a check or the store refuses the record.
bool FrmCust_save::saveRecord() {
    CustomerRecord r = toRecord();
    CustomerSaveContext ctx;
    ctx.mode = m_mode == 2 ? 2 : 1;
    // The order decides: an edit always counts as Typed, then the automatic code goes before a
    // completed prefix, and a prefix before plain typing.
    ctx.codeRule = ctx.mode == 2                 ? CustomerCodeRule::Typed
                   : chkAutoCode->isChecked()    ? CustomerCodeRule::Automatic
                   : !m_completePrefix.isEmpty() ? CustomerCodeRule::Completed
                                                 : CustomerCodeRule::Typed;
    // These come from m_loaded, not from the boxes, so the store can compare the old values with
    // the new ones. They must be taken before m_loaded is replaced below.
    ctx.loadedBaseBuy = m_loaded.custBaseBuy;
    ctx.loadedBaseSale = m_loaded.custBaseSale;
    ctx.loadedPart = m_loaded.part;
    ctx.loadedLoginId = m_loaded.loginid;
    CustomerStore store(mainDb(), m_options);
    if (store.validate(r, ctx) == CustomerField::Name) {
        checkRequired(field(CustField::Name)->txtBox(), QStringLiteral("상호명"));
        return false;
    }
    // A text without a code means a name was typed but never looked up. Saving now would store an
    // empty charge although the box shows a name.
    if (!fbUser->text().isEmpty() && fbUser->code().isEmpty()) {
        msgInfo(QStringLiteral(
            "담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n담당자에서 엔터를 치세요."));
        fbUser->txtName()->setFocus();
        return false;
    }
    field(CustField::Alias)->setText(defaultAlias(r.compname, r.compalias));
    // validate is asked a second time so that a problem with the code is reported only after the
    // name and the person in charge have passed.
    if (store.validate(r, ctx) == CustomerField::Code) {
        checkRequired(field(CustField::Code)->txtBox(), QStringLiteral("코드"));
        return false;
    }
    const CustomerSaveResult out = store.save(r, ctx);
    if (!out.saved) {
        if (out.focus == CustomerField::Code) {
            // A code the user typed stays in the box to be corrected; one that was drawn or
            // completed is cleared. Dropping the prefix makes the next attempt read the box again.
            if (ctx.codeRule != CustomerCodeRule::Typed) field(CustField::Code)->setText(QString());
            m_completePrefix.clear();
            checkRequired(field(CustField::Code)->txtBox(), QStringLiteral("코드"));
        } else if (out.focus == CustomerField::LoginId && field(CustField::LoginId)->isEnabled()) {
            focusField(CustField::LoginId);
        }
        return false;
    }
    const CustomerRecord& s = out.record;
    // The stored record becomes the new starting point before ClearRec runs, because ClearRec
    // takes the group from it. s refers to out, so it stays valid when m_loaded changes.
    m_loaded = s;
    m_completePrefix.clear();
    field(CustField::Code)->setText(s.code);
    field(CustField::CurBuy)->setText(number(s.curnBalnBuy));
    field(CustField::CurSale)->setText(number(s.curnBalnSale));
    if (ctx.mode == 1) m_addedRec = joinRecord({s.code, s.compname});
    // Announced before the form is cleared or closed, while the boxes still show the saved
    // customer.
    emit customerSaved(s, ctx.mode);
    showFloatMsg(QStringLiteral("자료가 저장되었습니다."), 500);
    if (chkContinueAdd->isChecked())
        ClearRec();
    else
        close();
    return true;
}

void FrmCust_save::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_firstActivation) return;
    // Show events can come again, for instance when a minimised window is restored. The flag is
    // cleared before the call, so one that arrives during the check does not start a second check.
    m_firstActivation = false;
    firstActivation();
}

// Done on showing rather than in the constructor, because closing a dialog that is not shown yet
// would not keep it from opening afterwards.
void FrmCust_save::firstActivation() {
    if (!passAuthority(QStringLiteral("Cust_Save"), QStringLiteral("거래처 추가/수정"))) close();
}

void FrmCust_save::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }

void FrmCust_save::focusField(CustField f) {
    HCText* t = field(f);
    // Does nothing for a disabled or hidden box, so callers need not check. Before the dialog is
    // shown no box counts as visible, and the call has no effect.
    if (t->isEnabled() && t->isVisible()) t->txtBox()->setFocus();
}

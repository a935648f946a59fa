#include "master/offices/FrmOffice_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Checks.h"
#include "common/CompanyName.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FieldRows.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/SelectOnEntry.h"
#include "controls/windows/FindDriver.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "master/offices/OfficeETaxUpdate.h"
#include "master/offices/OfficeStore.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmOfficeSave = QStringLiteral("FrmOffice_save");

}  // namespace

FrmOffice_save::FrmOffice_save(QWidget* parent)
    : RecordDialog(FormSpec{kFrmOfficeSave, QStringLiteral("사업장(지점) 추가, 수정"), QString(), QString()},
                   QStringLiteral("사업장(지점)"), parent) {
    buildLayout();
    setBoxes({field(OfficeField::Code), field(OfficeField::Name), field(OfficeField::Zip),
              field(OfficeField::Addr1), field(OfficeField::Addr2)});
    wireRules();
    restoreAutoCode();
    fillGroups();
    const bool groups = appState().options.businessType() == 12;
    cboGroup->setVisible(groups);
    btnGroup->setVisible(groups);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("lblGroup"))) l->setVisible(groups);
    chkContinueAdd->hide();
    clearFields();
    // a fixed size: the window manager draws no resize handle along the bottom
    setFixedSize(sizeHint().expandedTo(QSize(620, 420)));
}

void FrmOffice_save::buildLayout() {
    struct Box {
        OfficeField f;
        int bytes;
        int kind;
        int ime;
    };
    const Box boxes[] = {
        {OfficeField::Code, 4, AcceptNumber, 8},  {OfficeField::Name, 40, AcceptAny, 10},
        {OfficeField::Ceo, 20, AcceptAny, 10},    {OfficeField::Tel1, 14, AcceptPhone, 0},
        {OfficeField::Fax, 14, AcceptPhone, 0},   {OfficeField::Hp, 14, AcceptPhone, 0},
        {OfficeField::RegNo, 15, AcceptAny, 10},  {OfficeField::Status, 40, AcceptAny, 10},
        {OfficeField::Item, 40, AcceptAny, 10},   {OfficeField::Tel2, 14, AcceptPhone, 0},
        {OfficeField::Zip, 0, AcceptAny, 10},     {OfficeField::Addr1, 60, AcceptAny, 10},
        {OfficeField::Addr2, 40, AcceptAny, 10},  {OfficeField::Bigo, 50, AcceptAny, 10},
        {OfficeField::Email, 40, AcceptAny, 8},   {OfficeField::EtaxCharge, 0, AcceptAny, 10},
        {OfficeField::EtaxHp, 0, AcceptPhone, 0}, {OfficeField::EtaxEmail, 0, AcceptAny, 8},
        {OfficeField::SubNo, 4, AcceptAny, 10}};
    for (const Box& b : boxes) {
        auto* t = frame().named(new HCText(this), QStringLiteral("htField(%1)").arg(int(b.f)));
        t->setAcceptType(b.kind);
        t->setMaxLength(b.bytes);
        t->setImeMode(b.ime);
        htField[size_t(b.f)] = t;
    }
    // the new database's name of office 1 is replaced, never added to
    SelectOnEntry::installWhileHolding(field(OfficeField::Name)->txtBox(), placeholderCompanyName());
    chkAutoCode =
        frame().named(new QCheckBox(QStringLiteral("자동(&A)"), this), QStringLiteral("chkAutoCode"));
    chkContinueAdd = frame().named(new QCheckBox(QStringLiteral("계속 등록하기(&N)"), this),
                                   QStringLiteral("chkContinueAdd"));
    cboGroup = frame().named(new QComboBox(this), QStringLiteral("cboGroup"));
    useComboKeys(cboGroup, true);
    btnZipcode =
        frame().named(new QPushButton(QStringLiteral("우편번호"), this), QStringLiteral("btnZipcode"));
    btnGroup = frame().named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("btnGroup"));
    btnSave = frame().named(new QPushButton(QStringLiteral("저장 F2"), this), QStringLiteral("btnSave"));
    btnClose = frame().named(new QPushButton(QStringLiteral("닫기 &C"), this), QStringLiteral("btnClose"));
    for (QPushButton* b : {btnZipcode, btnGroup, btnSave, btnClose}) b->setAutoDefault(false);
    auto f = [this](OfficeField x) { return field(x); };

    FieldRows rows(this);
    rows.row({{QStringLiteral("*코    드"), {f(OfficeField::Code), chkAutoCode}},
              {QStringLiteral(" 그    룹"), {cboGroup, btnGroup}, 1, "lblGroup"}})
        .row({{QStringLiteral("*상    호"), {f(OfficeField::Name)}},
              {QStringLiteral(" 대표자명"), {f(OfficeField::Ceo)}}})
        .row({{QStringLiteral(" 사업자No"), {f(OfficeField::RegNo)}},
              {QStringLiteral(" 종사업장No"), {f(OfficeField::SubNo)}}})
        .row({{QStringLiteral(" 업    태"), {f(OfficeField::Status)}},
              {QStringLiteral(" 종    목"), {f(OfficeField::Item)}}})
        .row({{QStringLiteral(" 전화번호"), {f(OfficeField::Tel1)}},
              {QStringLiteral(" 팩스번호"), {f(OfficeField::Fax)}}})
        .row({{QString(), {f(OfficeField::Tel2), new QLabel(QStringLiteral("지역번호 입력권장"), this)}},
              {QStringLiteral(" 휴대폰No"), {f(OfficeField::Hp)}}})
        .row({{QStringLiteral(" 우편번호"), {f(OfficeField::Zip), btnZipcode, stretch}, 2}})
        .row({{QStringLiteral(" 주    소"), {f(OfficeField::Addr1), f(OfficeField::Addr2)}, 2}})
        .row({{QStringLiteral(" 메    모"), {f(OfficeField::Bigo)}, 2}})
        .row({{QStringLiteral(" 이 메 일"), {f(OfficeField::Email)}, 2}});
    FieldRows etax(this);
    etax.row({{QStringLiteral(" 담 당 자"), {f(OfficeField::EtaxCharge)}},
              {QStringLiteral(" 휴대폰No"), {f(OfficeField::EtaxHp)}}})
        .row({{QStringLiteral(" 이 메 일"), {f(OfficeField::EtaxEmail)}, 2}});
    auto* etaxFrame = new QWidget(this);
    etaxFrame->setObjectName(QStringLiteral("frmEtax"));
    auto* etaxBox = new QVBoxLayout(etaxFrame);
    etaxBox->setContentsMargins(0, 0, 0, 0);
    etaxBox->addWidget(new QLabel(
        QStringLiteral(" 전자계산서 발행관련 정보 (전자세금계산서 전송시 필수입니다.) "), etaxFrame));
    etaxBox->addLayout(etax.layout());
    auto* root = vbox({rows.layout(), etaxFrame,
                       hbox({new QLabel(QStringLiteral("『 *는 필수입력』"), this), stretch, chkContinueAdd,
                             btnSave, btnClose})});
    setLayout(root);
    // Enter goes along the rows as they stand, phone numbers after the business fields
    using F = OfficeField;
    const F order[] = {F::Code, F::Name,  F::Ceo,        F::RegNo,  F::SubNo,    F::Status, F::Item,
                       F::Tel1, F::Fax,   F::Tel2,       F::Hp,     F::Zip,      F::Addr1,  F::Addr2,
                       F::Bigo, F::Email, F::EtaxCharge, F::EtaxHp, F::EtaxEmail};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(field(order[i - 1])->txtBox(), field(order[i])->txtBox());
}

void FrmOffice_save::wireRules() {
    wireSharedRules(btnSave, btnClose, btnZipcode, field(OfficeField::Bigo));
    connect(field(OfficeField::Code), &HCText::lostFocus, this, [this] { onCodeLeft(); });
    connect(field(OfficeField::RegNo), &HCText::lostFocus, this, [this] { onRegNoLeft(); });
}

void FrmOffice_save::fillGroups() {
    cboGroup->clear();
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, name FROM officegroup ORDER BY code"));
        for (int i = 0; i < rs.rowCount(); ++i) cboGroup->addItem(rs.text(i, 1), int(rs.toInt(i, 0)));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    findComboItemData(cboGroup, 1, true);
}

void FrmOffice_save::displayRecord(const QString& code) { DispRec(int(svc::textValue(code))); }

void FrmOffice_save::DispRec(int code) {
    try {
        if (std::optional<OfficeRecord> r = OfficeStore(mainDb()).load(code)) fromRecord(*r);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRec"), QStringLiteral("Form FrmOffice_save"));
    }
}

void FrmOffice_save::fromRecord(const OfficeRecord& r) {
    auto set = [this](OfficeField f, const QString& v) { field(f)->setText(v); };
    set(OfficeField::Code, QString::number(r.code));
    set(OfficeField::Name, r.compname);
    set(OfficeField::Ceo, r.ceoname);
    set(OfficeField::RegNo, r.compsn);
    set(OfficeField::SubNo, r.subcompsn);
    set(OfficeField::Status, r.status);
    set(OfficeField::Item, r.item);
    set(OfficeField::Tel1, r.telno1);
    set(OfficeField::Tel2, r.telno2);
    set(OfficeField::Fax, r.fax);
    set(OfficeField::Hp, r.hpno);
    set(OfficeField::Zip, r.zipcode);  // before the address: a new zip code empties it
    set(OfficeField::Addr1, r.addr1);
    set(OfficeField::Addr2, r.addr2);
    set(OfficeField::Bigo, r.bigo);
    set(OfficeField::Email, r.email);
    set(OfficeField::EtaxCharge, r.etaxcharge);
    set(OfficeField::EtaxHp, r.etaxhp);
    set(OfficeField::EtaxEmail, r.etaxemail);
    findComboItemData(cboGroup, r.gcode, true);
}

OfficeRecord FrmOffice_save::toRecord() const {
    auto get = [this](OfficeField f) { return field(f)->text(); };
    OfficeRecord r;
    r.code = int(svc::textValue(get(OfficeField::Code)));
    r.compname = get(OfficeField::Name);
    r.ceoname = get(OfficeField::Ceo);
    r.compsn = get(OfficeField::RegNo);
    r.subcompsn = get(OfficeField::SubNo);
    r.status = get(OfficeField::Status);
    r.item = get(OfficeField::Item);
    r.telno1 = get(OfficeField::Tel1);
    r.telno2 = get(OfficeField::Tel2);
    r.fax = get(OfficeField::Fax);
    r.hpno = get(OfficeField::Hp);
    r.zipcode = get(OfficeField::Zip);
    r.addr1 = get(OfficeField::Addr1);
    r.addr2 = get(OfficeField::Addr2);
    r.bigo = get(OfficeField::Bigo);
    r.email = get(OfficeField::Email);
    r.gcode = getComboItemData(cboGroup, -1);
    r.etaxcharge = get(OfficeField::EtaxCharge);
    r.etaxhp = get(OfficeField::EtaxHp);
    r.etaxemail = get(OfficeField::EtaxEmail);
    return r;
}

void FrmOffice_save::clearFields() {
    for (HCText* t : htField) t->setText(t == field(OfficeField::Code) ? QStringLiteral("0") : QString());
    if (!isVisible()) return;
    focusField(field(OfficeField::Code)->locked() ? OfficeField::Name : OfficeField::Code);
}

bool FrmOffice_save::onCodeLeft() {
    if (m_mode != 1 || chkAutoCode->isChecked()) return true;
    HCText* code = field(OfficeField::Code);
    const int n = int(svc::textValue(code->text()));
    try {
        if (n == 0 || !OfficeStore(mainDb()).codeExists(n)) return true;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return true;
    }
    msgInfo(existingCodeText(code->text()));
    code->txtBox()->setFocus();
    return false;
}

bool FrmOffice_save::onRegNoLeft() {
    HCText* box = field(OfficeField::RegNo);
    if (box->text().isEmpty()) return true;
    const RegistrationNumber n = formatRegistrationNumber(box->text());
    if (n.valid) {
        if (n.text != box->text()) box->setText(n.text);
        return true;
    }
    msgInfo(registrationNumberRefusedText());
    box->txtBox()->setFocus();
    return false;
}

void FrmOffice_save::focusField(OfficeField f) { focusBox(field(f)); }

bool FrmOffice_save::saveRecord() {
    if (checkRequired(field(OfficeField::Name)->txtBox(), QStringLiteral("상호"))) return false;
    const bool autoCode = m_mode == 1 && chkAutoCode->isChecked();
    if (m_mode == 1 && !autoCode &&
        checkRequired(field(OfficeField::Code)->txtBox(), QStringLiteral("코드"), true))
        return false;
    const QString email = field(OfficeField::Email)->text().trimmed();
    if (!email.isEmpty() && !isEmailAddress(email) &&
        msgAsk(QStringLiteral("이메일이 형식에 맞지 않습니다.") + QStringLiteral("\r\n") +
               QStringLiteral("그래도, 저장 하시겠습니까?")) != MsgYes) {
        focusField(OfficeField::Email);
        return false;
    }
    OfficeSaveContext ctx;
    ctx.mode = m_mode;
    ctx.autoCode = autoCode;
    ctx.sourceOffice = appState().loginOffice;
    ctx.businessType = appState().options.businessType();
    const QString caption = windowTitle();
    if (m_mode == 1) setWindowTitle(caption + QStringLiteral(" - 재고파일 생성중..."));
    OfficeStore store(mainDb());
    const OfficeSaveResult res = store.save(toRecord(), ctx);
    setWindowTitle(caption);
    if (!res.saved) {
        if (res.focus == OfficeFocus::Code) focusField(OfficeField::Code);
        if (res.focus == OfficeFocus::Name) focusField(OfficeField::Name);
        return false;
    }
    field(OfficeField::Code)->setText(QString::number(res.record.code));
    field(OfficeField::Zip)->setText(res.record.zipcode);
    field(OfficeField::Addr1)->setText(res.record.addr1);
    if (m_mode == 1) {
        m_addedRec = joinRecord({QString::number(res.record.code), res.record.compname});
        try {
            appState().options.officeCount.set(int(store.count()));
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
    } else if (res.record.code == appState().loginOffice) {
        appState().companyName = res.record.compname;
    }
    emit officeSaved(res.record, m_mode);
    // the e-tax member row follows the changed office; the save stands whatever it does
    if (m_mode == 2) updateETaxMember(res.record);
    afterSave();
    return true;
}

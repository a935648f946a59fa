// The controls of the customer window and where they stand: three columns of labelled rows,
// the electronic tax invoice frame, the memo box and the bottom row. Controls are made in Enter
// order; the grid only places them.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/ControlChars.h"
#include "controls/DateControls.h"
#include "controls/FindBoxList.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ucFindBox.h"
#include "master/customers/FrmCust_addTel.h"
#include "master/customers/FrmCust_save.h"

namespace {
// Boxes take the room of the line; buttons, marks and check boxes only their own.
QHBoxLayout* line(std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    for (QWidget* w : ws) {
        const bool box = qobject_cast<QAbstractButton*>(w) == nullptr && qobject_cast<QLabel*>(w) == nullptr;
        h->addWidget(w, box ? 1 : 0);
    }
    return h;
}
bool isNumberField(CustField f) {
    switch (f) {
        case CustField::SaleDc:
        case CustField::Limit:
        case CustField::BaseBuy:
        case CustField::CurBuy:
        case CustField::BaseSale:
        case CustField::CurSale:
        case CustField::EndRate:
        case CustField::BillDay:
            return true;
        default:
            return false;
    }
}
}  // namespace

QLabel* FrmCust_save::label(int index, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QStringLiteral("pnlLabel(%1)").arg(index));
    l->setMinimumWidth(84);
    if (text.startsWith(QLatin1Char('*'))) l->setStyleSheet(QStringLiteral("color: rgb(3, 55, 150);"));
    pnlLabel[size_t(index)] = l;
    return l;
}

void FrmCust_save::buildLayout() {
    auto text = [this](CustField f) {
        auto* t = new HCText(this);
        t->setObjectName(QStringLiteral("htField(%1)").arg(int(f)));
        if (isNumberField(f)) {
            t->setAcceptType(AcceptNumber);
            t->setShowSeparate(true);
            t->setText(QStringLiteral("0"));
        }
        t->setMinimumWidth(f == CustField::Code || f == CustField::Zip || f == CustField::BillDay ? 64 : 120);
        htField[size_t(f)] = t;
        return t;
    };
    auto phone = [&](CustField f) {
        HCText* t = text(f);
        t->setAcceptType(AcceptPhone);
        return t;
    };
    auto help = [this](int i) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("?"));
        b->setObjectName(QStringLiteral("bntHelpmark(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        bntHelpmark[size_t(i)] = b;
        return b;
    };
    auto check = [this](const QString& caption, const char* name) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        c->setFocusPolicy(Qt::ClickFocus);
        return c;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };

    // Enter order: the code boxes the focus starts in, then the columns top to bottom.
    HCText* code = text(CustField::Code);
    chkAutoCode = check(QStringLiteral("자동(&A)"), "chkAutoCode");
    HCText* code2 = text(CustField::Code2);
    chkSkipCode = check(QStringLiteral("무시"), "chkSkipCode");
    cmbField = new HCCombo(this);
    cmbField->setObjectName(QStringLiteral("cmbField"));
    HCText* name = text(CustField::Name);
    HCText* alias = text(CustField::Alias);
    HCText* ceo = text(CustField::Ceo);
    HCText* tel = phone(CustField::Tel);
    btnTelAdd = button(QStringLiteral("▼"), "btnTelAdd");
    btnTelAdd->setFixedWidth(24);
    HCText* fax = phone(CustField::Fax);
    HCText* hp = phone(CustField::Hp);
    cmbVATType = combo("cmbVATType");
    HCText* regNo = text(CustField::RegNo);
    cmbBPlace = new HCCombo(this);
    cmbBPlace->setObjectName(QStringLiteral("cmbBPlace"));
    HCText* email = text(CustField::Email);
    HCText* bigo = text(CustField::Bigo);
    // second column
    HCText* status = text(CustField::Status);
    HCText* item = text(CustField::Item);
    HCText* loginId = text(CustField::LoginId);
    HCText* loginPwd = text(CustField::LoginPwd);
    HCText* zip = text(CustField::Zip);
    btnZipcode = button(QStringLiteral("우편번호"), "btnZipcode");
    HCText* addr1 = text(CustField::Addr1);
    HCText* addr2 = text(CustField::Addr2);
    // third column
    fbUser = new ucFindBox(this);
    fbUser->setObjectName(QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    HCText* baseBuy = text(CustField::BaseBuy);
    HCText* baseSale = text(CustField::BaseSale);
    hdField[0] = new HCDate(this);
    hdField[0]->setObjectName(QStringLiteral("hdField(0)"));
    hdField[0]->setAllowEmpty(true);
    cmbMultyBonus = combo("cmbMultyBonus");
    cmbMiSu = combo("cmbMiSu");
    HCText* billDay = text(CustField::BillDay);
    chkPrnBillPriceEdit = check(QStringLiteral("거래명세서 출력시 가격변동출력 제외"), "chkPrnBillPriceEdit");
    chkCustShare = check(QStringLiteral("사업장간 공유"), "chkCustShare");
    chkHidden = check(QStringLiteral("관리안함(숨김)"), "chkHidden");
    // the electronic tax invoice's frame
    HCText* etaxCharge = text(CustField::EtaxCharge);
    HCText* etaxHp = phone(CustField::EtaxHp);
    HCText* etaxEmail = text(CustField::EtaxEmail);

    // Carried, never shown.
    for (CustField f :
         {CustField::SaleDc, CustField::EndRate, CustField::Limit, CustField::CurBuy, CustField::CurSale})
        text(f)->hide();
    chkSaleStop = check(QStringLiteral("거래중지"), "chkSaleStop");
    chkFreeLimit = check(QStringLiteral("한도 일시해제"), "chkFreeLimit");
    cmbMultyPrice = combo("cmbMultyPrice");
    cboGroup = combo("cboGroup");
    cmbBBook = combo("cmbBBook");
    cmbWhatCode = combo("cmbWhatCode");
    chkOutMake = check(QStringLiteral("외주 거래처"), "chkOutMake");
    hdField[1] = new HCDate(this);
    hdField[1]->setObjectName(QStringLiteral("hdField(1)"));
    hdField[1]->setAllowEmpty(true);
    for (QWidget* w : std::initializer_list<QWidget*>{chkSaleStop, chkFreeLimit, cmbMultyPrice, cboGroup,
                                                      cmbBBook, cmbWhatCode, chkOutMake, hdField[1]})
        w->hide();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // First column.
    int r = 0;
    auto put = [&](int col, int row, QLabel* l, QLayout* controls, int span = 1) {
        grid->addWidget(l, row, col * 2);
        grid->addLayout(controls, row, col * 2 + 1, 1, span * 2 - 1);
    };
    put(0, r++, label(0, QStringLiteral("*거래구분")), line({cmbField}));
    put(0, r++, label(1, QStringLiteral("*상 호 명")), line({name}));
    put(0, r++, label(2, QStringLiteral("*약    칭")), line({alias}));
    put(0, r++, label(4, QStringLiteral(" 성    명")), line({ceo}));
    put(0, r++, label(5, QStringLiteral(" 전화번호")), line({tel, btnTelAdd}));
    put(0, r++, label(6, QStringLiteral(" 팩스번호")), line({fax}));
    put(0, r++, label(7, QStringLiteral(" 휴대폰No")), line({hp}));
    put(0, r++, label(8, QStringLiteral(" 부 가 세")), line({cmbVATType}));
    put(0, r++, label(10, QStringLiteral(" 사업.주민번호")), line({regNo}));
    put(0, r++, label(12, QStringLiteral("*관할사업장")), line({cmbBPlace}));
    put(0, r++, label(14, QStringLiteral(" 이 메 일")), line({email}));
    put(0, r++, label(16, QStringLiteral(" 메모/계좌")), line({bigo}), 2);
    // Second column.
    r = 0;
    put(1, r++, label(3, QStringLiteral("*코    드")), line({code, chkAutoCode, help(13)}));
    put(1, r++, label(9, QStringLiteral(" 업    태")), line({status}));
    put(1, r++, label(11, QStringLiteral(" 종    목")), line({item}));
    put(1, r++, label(13, QStringLiteral(" 주문 ID")), line({loginId, help(10)}));
    put(1, r++, label(15, QStringLiteral(" 주문암호")), line({loginPwd, help(11)}));
    put(1, r++, label(18, QStringLiteral(" 우편번호")), line({zip, btnZipcode, help(8)}));
    // Without incentive levels the address runs on where their row stands.
    put(1, r++, label(19, QStringLiteral(" 주    소")), line({addr1}), m_options.useMultiIncentive ? 1 : 2);
    grid->addLayout(line({addr2}), r++, 3);
    // Third column.
    r = 0;
    put(2, r++, label(20, QStringLiteral(" 관리코드")), line({code2, chkSkipCode, help(9)}));
    put(2, r++, label(21, QStringLiteral(" 담 당 자")), line({fbUser, help(7)}));
    put(2, r++, label(22, QStringLiteral(" 기초매입잔액")), line({baseBuy, help(4)}));
    put(2, r++, label(23, QStringLiteral(" 기초매출잔액")), line({baseSale, help(5)}));
    put(2, r++, label(17, QStringLiteral(" 개업일자")), line({hdField[0]}));
    put(2, r++, label(25, QStringLiteral(" 미수금 인쇄")), line({cmbMiSu, help(1)}));
    if (m_options.useMultiIncentive)
        put(2, r, label(24, QStringLiteral(" 적용상여금")), line({cmbMultyBonus}));
    else
        label(24, QStringLiteral(" 적용상여금"))->hide();
    ++r;
    auto* monthly = new QLabel(QStringLiteral("(매월)"), this);
    put(2, r++, label(26, QStringLiteral(" 결제예정일")), line({billDay, monthly, help(6)}));
    grid->addWidget(chkPrnBillPriceEdit, r++, 4, 1, 2);
    grid->addWidget(chkCustShare, r++, 4, 1, 2);
    grid->addWidget(chkHidden, r++, 4, 1, 2);
    // The marks of the rows the window never shows.
    for (int i : {0, 2, 3, 12}) help(i)->hide();

    Frame1 =
        new QGroupBox(QStringLiteral(" 전자계산서 발행관련 정보 (전자세금계산서 전송시 필수입니다.) "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* etax = new QGridLayout(Frame1);
    etax->addWidget(label(27, QStringLiteral(" 담 당 자")), 0, 0);
    etax->addWidget(etaxCharge, 0, 1);
    etax->addWidget(label(28, QStringLiteral(" 휴대폰No")), 0, 2);
    etax->addWidget(etaxHp, 0, 3);
    etax->addWidget(label(29, QStringLiteral(" 이 메 일")), 0, 4);
    etax->addWidget(etaxEmail, 0, 5);

    txtBigo = new QPlainTextEdit(this);
    txtBigo->setObjectName(QStringLiteral("txtBigo"));
    dropControlChars(txtBigo);
    txtBigo->setFixedHeight(1950 / 15);
    txtBigo->setTabChangesFocus(true);

    btnMemo = new QToolButton(this);
    btnMemo->setObjectName(QStringLiteral("btnMemo"));
    btnMemo->setText(QStringLiteral("▼"));
    btnMemo->setToolTip(QStringLiteral("추가메모 보기/숨김"));
    btnMemo->setCheckable(true);
    btnMemo->setFocusPolicy(Qt::NoFocus);
    chkContinueAdd = check(QStringLiteral("계속 등록하기(&N)"), "chkContinueAdd");
    chkContinueAdd->hide();
    btnAccount = button(QStringLiteral("표지인쇄"), "btnAccount");
    btnSave = button(QStringLiteral("저장 F2"), "btnSave");
    btnClose = button(QStringLiteral("닫기 &C"), "btnClose");
    auto* bottom = line({btnMemo, chkContinueAdd});
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("『 *는 필수입력』"), this));
    bottom->addWidget(btnAccount);
    bottom->addWidget(btnSave);
    bottom->addWidget(btnClose);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(Frame1);
    main->addWidget(txtBigo);
    main->addLayout(bottom);

    addTel = new FrmCust_addTel(this);
    addTel->hide();
}

// The rules of single fields of the customer window while the user types: the code and its
// automatic switch, the management code switch, the short name, registration numbers, the
// postal look-up, the help marks, the extra telephones, the memo box and the kind rules.
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadListSetup.h"
#include "master/customers/BankbookCover.h"
#include "master/customers/CustomerCodes.h"
#include "master/customers/CustomerHelp.h"
#include "master/customers/CustomerRules.h"
#include "master/customers/FrmCust_addTel.h"
#include "master/customers/FrmCust_save.h"
#include "services/ServiceSql.h"

namespace {

void remember(const QString& key, bool on) {
    saveSetting(kConfigSection, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void setTabStop(HCText* t, bool on) { t->txtBox()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

// The shadow colour of every button of the window (red + 256 green + 65536 blue).
void setButtonShadow(QWidget* window, int colour) {
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        b->setProperty("shadowColor", colour);
        QPalette p = b->palette();
        p.setColor(QPalette::Shadow, c);
        p.setColor(QPalette::Dark, c);
        b->setPalette(p);
    }
}
}  // namespace

void FrmCust_save::wireRules() {
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { saveRecord(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    for (int i = 0; i < int(bntHelpmark.size()); ++i)
        if (bntHelpmark[size_t(i)])
            connect(bntHelpmark[size_t(i)], &QToolButton::clicked, this, [this, i] { showHelp(i); });
    connect(btnTelAdd, &QPushButton::clicked, this, [this] { showExtraPhones(); });
    connect(btnAccount, &QPushButton::clicked, this, [this] { printCover(); });
    connect(btnZipcode, &QPushButton::clicked, this, [this] { runZipLookup(); });
    connect(btnMemo, &QToolButton::toggled, this, [this](bool on) {
        ShowMemoBox(on);
        if (isVisible())
            saveSetting(kConfigSection, QStringLiteral("거래처비고보기"),
                        on ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    connect(chkAutoCode, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible()) remember(QStringLiteral("NewCust_AutoCode"), on);
        onAutoCode(on);
    });
    connect(chkSkipCode, &QCheckBox::toggled, this, [this](bool on) { onSkipCode(on); });
    connect(cmbField, &HCCombo::click, this, [this] { applyKindRules(); });

    HCText* code = field(CustField::Code);
    connect(code, &HCText::keyPress, this, [this](int& key) {
        if (m_mode == 2 && field(CustField::Code)->locked() && key != 13)
            msgInfo(QStringLiteral("코드는 수정할 수 없습니다."));
    });
    connect(code, &HCText::change, this, [this] { m_completePrefix.clear(); });
    connect(code, &HCText::lostFocus, this, [this] { onCodeLeft(); });
    connect(field(CustField::Name), &HCText::lostFocus, this, [this] { onNameLeft(); });
    connect(field(CustField::RegNo), &HCText::lostFocus, this, [this] { onRegNoLeft(); });
    connect(field(CustField::Zip), &HCText::change, this,
            [this] { field(CustField::Addr1)->setText(QString()); });
    connect(field(CustField::Zip), &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;
        onZipEnter();
    });
    connect(field(CustField::EtaxHp), &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;
        if (btnSave->isEnabled() && btnSave->isVisible()) btnSave->setFocus();
    });
    for (QComboBox* c : {cmbMiSu, cboGroup, cmbWhatCode}) c->installEventFilter(this);
}

bool FrmCust_save::eventFilter(QObject* o, QEvent* e) {
    auto* combo = qobject_cast<QComboBox*>(o);
    if (combo && e->type() == QEvent::KeyPress && cmbEnterAsTab(combo, static_cast<QKeyEvent*>(e)->key()))
        return true;
    if (combo && combo != cmbWhatCode && e->type() == QEvent::FocusIn) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(combo, &QComboBox::showPopup, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(o, e);
}

void FrmCust_save::applyKindRules() {
    const int kind = cmbField->ListIndex() < 0 ? -1 : int(svc::textValue(cmbField->Text2()));
    const bool buy = kind == 0 || kind == 2;
    const bool sale = kind == 1 || kind == 2;
    auto enable = [this](CustField f, int mark, bool on) {
        field(f)->setEnabled(on);
        setTabStop(field(f), on);
        bntHelpmark[size_t(mark)]->setEnabled(on);
    };
    enable(CustField::BaseBuy, 4, buy);
    enable(CustField::BaseSale, 5, sale);
    if (kind == 1) chkOutMake->setChecked(false);
    chkOutMake->setEnabled(kind != 1);
    setButtonShadow(this, kind == 0 ? 0xC7E9FB : kind == 2 ? 0xFBCFE9 : 0xB9DCB9);
}

void FrmCust_save::onAutoCode(bool ticked) {
    if (!chkAutoCode->isEnabled()) return;
    HCText* code = field(CustField::Code);
    code->setLocked(ticked);
    setTabStop(code, !ticked);
    if (ticked) {
        code->setText(QString());
    } else if (isVisible()) {
        code->txtBox()->setFocus();
    }
}

void FrmCust_save::onSkipCode(bool ticked) {
    setTabStop(field(CustField::Code2), !ticked);
    if (!isVisible()) return;
    remember(QStringLiteral("Customer_SkipCode"), ticked);
    focusField(ticked ? CustField::Name : CustField::Code2);
}

bool FrmCust_save::onCodeLeft() {
    if (m_loading || m_mode != 1 || chkAutoCode->isChecked()) return true;
    HCText* box = field(CustField::Code);
    const QString typed = box->text();
    if (typed.isEmpty() || !m_completePrefix.isEmpty()) return true;
    try {
        if (typed.size() < kCustomerCodeLength) {
            if (msgAsk(QStringLiteral("코드는 %1자리를 사용하길 권장합니다. 나머지를 자동으로 채울까요?")
                           .arg(kCustomerCodeLength)) != MsgYes)
                return true;
            const QString preview = completedCustomerCode(mainDb(), typed);
            if (preview.isEmpty()) {
                msgInfo(customerCodeFullText());
                box->setText(QString());
                return false;
            }
            box->setText(preview);
            m_completePrefix = typed;
            return true;
        }
        if (customerCodeExists(mainDb(), typed)) {
            msgInfo(customerCodeExistsText(typed));
            box->txtBox()->setFocus();
            return false;
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    return true;
}

void FrmCust_save::onNameLeft() {
    HCText* name = field(CustField::Name);
    if (m_loading || !name->bChanged()) return;
    field(CustField::Alias)->setText(stripCompanyMarks(name->text()));
}

bool FrmCust_save::onRegNoLeft() {
    HCText* box = field(CustField::RegNo);
    if (m_loading || box->text().isEmpty()) return true;
    if (int(svc::textValue(
            getSetting(kConfigSection, QStringLiteral("주민번호체크"), QStringLiteral("1")))) != 1)
        return true;
    const RegistrationNumber n = formatRegistrationNumber(box->text());
    if (n.valid) {
        if (n.text != box->text()) box->setText(n.text);
        return true;
    }
    msgInfo(registrationNumberRefusedText());
    box->txtBox()->setFocus();
    return false;
}

void FrmCust_save::onZipEnter() {
    if (field(CustField::Addr1)->text().isEmpty() && !field(CustField::Zip)->text().isEmpty()) {
        runZipLookup();
        focusField(CustField::Addr2);
    } else if (cboGroup->isVisible()) {
        cboGroup->setFocus();
    } else {
        fbUser->txtName()->setFocus();
    }
}

void FrmCust_save::runZipLookup() {
    QString post, address;
    if (searchZipcode(field(CustField::Zip)->text(), post, address)) {
        field(CustField::Zip)->setText(post);
        field(CustField::Addr1)->setText(address);
        focusField(CustField::Addr2);
    } else {
        focusField(CustField::Zip);
    }
}

void FrmCust_save::showHelp(int index) { msgInfo(customerHelpText(index), programTitle()); }

void FrmCust_save::showExtraPhones() {
    placeFormNearControl(addTel, btnTelAdd, 1, 3);
    showModalOver(addTel, this);
    activateWindow();
    focusField(CustField::Fax);
}

void FrmCust_save::ShowMemoBox(bool shown) {
    txtBigo->setVisible(shown);
    resize(width(), shown ? m_fullHeight : m_fullHeight - txtBigo->height() - 100 / 15);
}

void FrmCust_save::printCover() {
    const QString code = field(CustField::Code)->text();
    if (code.isEmpty()) return;
    if (msgAsk(QStringLiteral("고객정보를 통장표지에 인쇄하시겠습니까?")) != MsgYes) return;
    try {
        printBankbookCover(mainDb(), code);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

/*
 * Builds the login window of the relay service, remembers the user's ID and, if wanted, the
 * password, and hands both to the relay module. The constructor fills the fields before it
 * connects the signals; from then on changes are stored as they are made, not at login. The ID and
 * the check mark go to the program's settings, the password to the secret store. A login that
 * succeeds closes the window; otherwise it stays open for another try.
 */
#include "etax/relay/FrmTrusBill_Login.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WebAddress.h"
#include "etax/relay/TrusBill.h"
#include "platform/SecretStore.h"

namespace {

void save(const QString& key, const QString& value) {
    saveSetting(kConfigSection, key, value, FrmTrusBill_Login::appName());
}
}  // namespace

// The key names a setting that holds the address. It opens only as a well-formed https address
// with a host; an empty one ends in the message and false.
bool openTrusBillPage(const QString& key) {
    const QString address = getSetting(QStringLiteral("TrusBill"), key).trimmed();
    // Strict parsing refuses a malformed address, where the default mode would try to correct it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        msgInfo(QStringLiteral("트러스빌 페이지 주소(https)가 설정되어 있지 않습니다."));
        return false;
    }
    return navigateURL(url.toString());
}

FrmTrusBill_Login::FrmTrusBill_Login(TrusBill& module, QWidget* parent) : QWidget(parent), m_module(module) {
    setObjectName(QStringLiteral("FrmTrusBill_Login"));
    setWindowTitle(QStringLiteral("전자계산서 로그인"));
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    txtID = new QLineEdit(this);
    named(txtID, "txtID");
    txtPwd = new QLineEdit(this);
    named(txtPwd, "txtPwd");
    txtPwd->setEchoMode(QLineEdit::Password);
    chkSavePwd = new QCheckBox(QStringLiteral("암호저장"), this);
    named(chkSavePwd, "chkSavePwd");
    btnLogin = new QPushButton(QStringLiteral("로그인(&O)"), this);
    named(btnLogin, "btnLogin");
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    named(btnClose, "btnClose");
    btnInfo = new QPushButton(QStringLiteral("전자계산서 정보"), this);
    named(btnInfo, "btnInfo");
    btnCharge = new QPushButton(QStringLiteral("이용 요금안내"), this);
    named(btnCharge, "btnCharge");
    btnJoin = new QPushButton(QStringLiteral("신규 회원가입"), this);
    named(btnJoin, "btnJoin");
    lblInfo1 = label(QStringLiteral("[로그인]->[인증서암호]를 입력하면 전자계산서가 발행됩니다."));
    named(lblInfo1, "lblInfo1");
    lblInfo1->setStyleSheet(QStringLiteral("color: #0000c0"));
    lblInfo1->setVisible(false);

    auto* top = new QVBoxLayout(this);
    for (const char* line :
         {"국세청 신고용 전자세금계산서를 발행합니다.",
          "금융결제원(Trusbill)중계서버를 거쳐 국세청에 신고되며",
          "※ 2009-12-15일 이후로는 국세청 실서버 연동을 위해", "새버전으로 반드시 업그레이드 하셔야 합니다."})
        top->addWidget(label(QString::fromUtf8(line)));
    auto* frame = new QGroupBox(this);
    auto* g = new QGridLayout(frame);
    g->addWidget(label(QStringLiteral("Trusbill 회원아이디와 비밀번호를 입력하세요.")), 0, 0, 1, 3);
    g->addWidget(label(QStringLiteral("아이디(ID):")), 1, 0);
    g->addWidget(txtID, 1, 1);
    g->addWidget(btnLogin, 1, 2, 2, 1);
    btnLogin->setMinimumHeight(48);
    g->addWidget(label(QStringLiteral("비밀번호:")), 2, 0);
    g->addWidget(txtPwd, 2, 1);
    g->addWidget(chkSavePwd, 3, 1);
    g->addWidget(lblInfo1, 4, 0, 1, 3);
    g->setColumnStretch(1, 1);
    top->addWidget(frame);
    for (const char* line : {"전자계산서 발행은 안전하고 편리한 [금융결제원]서버를 이용합니다.",
                             "회원정보,전자계산서 정보는 [금융결제원]서버에 저장됩니다."})
        top->addWidget(label(QString::fromUtf8(line)));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnInfo);
    buttons->addWidget(btnCharge);
    buttons->addWidget(btnJoin);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    top->addLayout(buttons);

    // opening: the remembered values, written back by nothing while the window fills
    txtID->setText(getSetting(kConfigSection, QStringLiteral("RecentID"), QString(), appName()));
    // Without a usable secret store the box stays unchecked and disabled, so the password is
    // neither read nor kept.
    if (secretStore().available()) {
        chkSavePwd->setChecked(getSetting(kConfigSection, QStringLiteral("SavePWD"), QStringLiteral("0"),
                                          appName()) == QLatin1String("1"));
        if (chkSavePwd->isChecked()) txtPwd->setText(secretStore().read(secretKey()));
    } else {
        chkSavePwd->setEnabled(false);
        chkSavePwd->setToolTip(QStringLiteral("이 PC에서는 암호를 안전하게 보관할 수 없습니다."));
    }

    // Saved at each change while the window is visible; text set by code before it is shown is not
    // stored.
    connect(txtID, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible()) save(QStringLiteral("RecentID"), t);
    });
    // With the box unchecked nothing is stored here; unchecking itself removes the stored
    // password.
    connect(txtPwd, &QLineEdit::textChanged, this, [this] {
        if (isVisible() && chkSavePwd->isChecked()) savePassword();
    });
    connect(chkSavePwd, &QCheckBox::clicked, this, [this] { savePwdClicked(); });
    connect(txtID, &QLineEdit::returnPressed, txtPwd, [this] { txtPwd->setFocus(Qt::TabFocusReason); });
    // Return in the password field acts as a click on the login button, and does nothing while
    // that button is disabled.
    connect(txtPwd, &QLineEdit::returnPressed, btnLogin, &QPushButton::click);
    connect(btnLogin, &QPushButton::clicked, this, [this] { logIn(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btnInfo, &QPushButton::clicked, this, [this] { showInfoMenu(); });
    connect(btnCharge, &QPushButton::clicked, this, [] { openTrusBillPage(QStringLiteral("PricePage")); });
    connect(btnJoin, &QPushButton::clicked, this, [] { openTrusBillPage(QStringLiteral("JoinPage")); });
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

// The flag is kept for the login call; only the value 1 shows the certificate hint.
void FrmTrusBill_Login::setCertFlag(int flag) {
    m_certFlag = flag;
    lblInfo1->setVisible(flag == 1);
}

// Brings the secret store in line with the check mark: checked writes the current text, unchecked
// removes the entry.
void FrmTrusBill_Login::savePassword() {
    // the password itself only in the secret store; the old "passwd" value stays empty
    if (chkSavePwd->isChecked() && secretStore().available())
        secretStore().write(secretKey(), txtPwd->text());
    else
        secretStore().remove(secretKey());
    save(QStringLiteral("passwd"), QString());
}

void FrmTrusBill_Login::savePwdClicked() {
    if (!isVisible()) return;
    // The mark is saved as 1 or 0, the form the constructor compares with. Checking the box stores
    // the password already typed, without waiting for its next change.
    save(QStringLiteral("SavePWD"), chkSavePwd->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    savePassword();
}

// The fields are tested in order, and the first empty one gets the message and the focus; nothing
// is trimmed.
void FrmTrusBill_Login::logIn() {
    if (txtID->text().isEmpty()) {
        msgPlain(QStringLiteral("아이디를 입력해 주세요."));
        txtID->setFocus();
        return;
    }
    if (txtPwd->text().isEmpty()) {
        msgPlain(QStringLiteral("비밀번호를 입력해 주세요."));
        txtPwd->setFocus();
        return;
    }
    // Disabled during the call, so that a second click or Return cannot start another login while
    // the first runs.
    btnLogin->setEnabled(false);
    bool ok = false;
    // A failure of the connector is shown and leaves ok false, so it goes the same way as a
    // refused login.
    try {
        ok = m_module.TrusBillLogin(txtID->text(), txtPwd->text(), m_certFlag);
    } catch (const ConnectorError& e) {
        msgInfo(connectorFailureText(e.description()));
    }
    if (ok) {
        close();
        return;
    }
    btnLogin->setEnabled(true);
}

void FrmTrusBill_Login::showInfoMenu() {
    const int command = showPopupMenu(this, {QStringLiteral("01법제화란?"), QStringLiteral("02TrusBill이란?"),
                                             QStringLiteral("03이용효과")});
    static const char* const pages[] = {"LawPage", "ServicePage", "BenefitPage"};
    // Commands count from 1 and the table from 0, so command 2 opens ServicePage. A value outside
    // 1 to 3 opens nothing.
    if (command >= 1 && command <= 3) openTrusBillPage(QString::fromLatin1(pages[command - 1]));
}

#include "messaging/mail/FrmEmailLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "messaging/mail/FrmSendMail.h"
#include "messaging/mail/MailJob.h"
#include "platform/SecretStore.h"

FrmEmailLogin::FrmEmailLogin(QWidget* parent)
    : FormDialog({QStringLiteral("FrmEmailLogin"), QStringLiteral("Email 로그인"), QString(), QString()},
                 parent),
      m_settings(MailSettings::load()) {
    auto* top = new QVBoxLayout(this);
    PnlTitle = frame().named(new QLabel(QStringLiteral("Member Login"), this), QStringLiteral("PnlTitle"));
    PnlTitle->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: #1f3f7f"));
    top->addWidget(PnlTitle);

    auto* g = new QGridLayout;
    txtUserName = frame().named(new QLineEdit(this), QStringLiteral("txtUserName"));
    txtPassword = frame().named(new QLineEdit(this), QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);  // also keeps the Hangul input off
    chkpwdSave = frame().named(new QCheckBox(QStringLiteral("저장"), this), QStringLiteral("chkpwdSave"));
    auto* idLabel = new QLabel(QStringLiteral("아이디(&U):"), this);
    idLabel->setBuddy(txtUserName);
    auto* pwLabel = new QLabel(QStringLiteral("암호(&P):"), this);
    pwLabel->setBuddy(txtPassword);
    g->addWidget(idLabel, 0, 0);
    g->addWidget(txtUserName, 0, 1, 1, 3);
    g->addWidget(pwLabel, 1, 0);
    g->addWidget(txtPassword, 1, 1, 1, 2);
    g->addWidget(chkpwdSave, 1, 3);
    txtServer = frame().named(new QLineEdit(this), QStringLiteral("txtServer"));
    txtPort = frame().named(new QLineEdit(this), QStringLiteral("txtPort"));
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtPort->setMaximumWidth(70);
    cboTls = frame().named(new QComboBox(this), QStringLiteral("cboTls"));
    cboTls->addItems({QStringLiteral("STARTTLS"), QStringLiteral("SSL/TLS")});
    g->addWidget(new QLabel(QStringLiteral("메일 서버(SMTP):"), this), 2, 0);
    g->addWidget(txtServer, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("포트:"), this), 3, 0);
    g->addWidget(txtPort, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("보안 연결:"), this), 3, 2, Qt::AlignRight);
    g->addWidget(cboTls, 3, 3);
    g->setColumnStretch(1, 1);
    top->addLayout(g);

    auto* buttons = new QHBoxLayout;
    cmdOK = frame().named(new QPushButton(QStringLiteral("확인"), this), QStringLiteral("cmdOK"));
    cmdCancel = frame().named(new QPushButton(QStringLiteral("취소"), this), QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);  // Enter is not bound to it
    cmdCancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, chkpwdSave);
    setTabOrder(chkpwdSave, cmdCancel);
    setTabOrder(cmdCancel, txtServer);
    setTabOrder(txtServer, txtPort);
    setTabOrder(txtPort, cboTls);

    // loading: the remembered values; nothing is written while the window fills
    txtUserName->setText(m_settings.userId);
    txtServer->setText(m_settings.server.host);
    txtPort->setText(QString::number(m_settings.server.port));
    cboTls->setCurrentIndex(m_settings.server.tls == MailTls::Implicit ? 1 : 0);
    if (secretStore().available()) {
        chkpwdSave->setChecked(m_settings.savePassword);
    } else {
        chkpwdSave->setChecked(false);
        chkpwdSave->setEnabled(false);
        chkpwdSave->setToolTip(QStringLiteral("이 PC에서는 암호를 안전하게 보관할 수 없습니다."));
    }
    fillPassword();
    if (!txtUserName->text().isEmpty()) txtUserName->setFocusPolicy(Qt::ClickFocus);
    (txtUserName->text().isEmpty() ? txtUserName : txtPassword)->setFocus();

    connect(chkpwdSave, &QCheckBox::toggled, this, [this](bool on) { saveTickChanged(on); });
    connect(cboTls, &QComboBox::activated, this, [this](int i) {
        txtPort->setText(QString::number(defaultMailPort(i == 1 ? MailTls::Implicit : MailTls::StartTls)));
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

FrmEmailLogin::~FrmEmailLogin() {
    if (m_job) m_job->wait();
}

void FrmEmailLogin::setMail(const QString& filePath, const QString& sendName, const QString& sendMail,
                            const QString& recName, const QString& recMail, const QString& subject) {
    m_mail = {filePath, sendName, sendMail, recName, recMail, subject};
}

void FrmEmailLogin::fillPassword() {
    if (chkpwdSave->isChecked()) {
        const QString kept = secretStore().read(mailPasswordKey());
        if (!kept.isEmpty()) txtPassword->setText(kept);
    } else {
        txtPassword->clear();
    }
}

bool FrmEmailLogin::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !checking()) fillPassword();
    return FormDialog::event(e);
}

void FrmEmailLogin::saveTickChanged(bool on) {
    if (!isVisible()) return;
    MailSettings::saveSavePassword(on);
    // the password is kept only while the tick is on
    if (!on) secretStore().remove(mailPasswordKey());
}

void FrmEmailLogin::okClicked() {
    if (checking()) return;
    m_settings.userId = txtUserName->text();
    m_settings.server.host = txtServer->text().trimmed();
    m_settings.server.tls = cboTls->currentIndex() == 1 ? MailTls::Implicit : MailTls::StartTls;
    const int port = txtPort->text().toInt();
    m_settings.server.port = port > 0 ? port : defaultMailPort(m_settings.server.tls);
    if (isVisible()) {
        m_settings.saveLogin();
        if (chkpwdSave->isChecked() && secretStore().available())
            secretStore().write(mailPasswordKey(), txtPassword->text());
        else
            secretStore().remove(mailPasswordKey());
    }
    if (m_settings.server.host.isEmpty()) {
        msgPlain(QStringLiteral("메일 서버를 입력하세요."));
        txtServer->setFocus();
        return;
    }
    const SmtpMailer mailer(m_settings.server, {txtUserName->text(), txtPassword->text()});
    cmdOK->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_job = runMailJob(
        this, [mailer] { return mailer.verify(); }, [this](const MailResult& r) { checked(r); });
}

void FrmEmailLogin::checked(const MailResult& r) {
    m_job = nullptr;
    QApplication::restoreOverrideCursor();
    cmdOK->setEnabled(true);
    if (r.ok()) {
        LoginSucceeded = true;
        showSendWindow();
        return;
    }
    if (r.kind != MailResult::LoginDenied && r.kind != MailResult::BadInput)
        msgInfo(QStringLiteral("메일 서버에 접속할 수 없습니다.") + QStringLiteral("\r\n") + r.reason);
    wrongTry();
}

void FrmEmailLogin::wrongTry() {
    if (m_tries <= 3) {
        msgPlain(QStringLiteral("로그인 아이디 또는 암호가 잘못되었습니다.\r\n\r\n다시 시도하십시오"),
                 QStringLiteral("로그인"));
        txtPassword->setFocus();
        ++m_tries;
        return;
    }
    msgInfo(QStringLiteral("비밀번호 3회이상 입력 오류!!! 종료합니다."), programTitle());
    LoginSucceeded = false;
    FormDialog::reject();
}

void FrmEmailLogin::showSendWindow() {
    FrmSendMail send(m_settings, {txtUserName->text(), txtPassword->text()}, parentWidget());
    send.g_sFilePath = m_mail.value(0);
    send.g_sSendName = m_mail.value(1);
    send.g_sSendMail = m_mail.value(2);
    send.g_sRecName = m_mail.value(3);
    send.g_sRecMail = m_mail.value(4);
    send.g_sSubject = m_mail.value(5);
    send.loadFields();
    hide();
    m_send = &send;
    send.exec();
    m_send = nullptr;
    accept();
}

void FrmEmailLogin::reject() {
    if (checking()) return;
    LoginSucceeded = false;
    FormDialog::reject();
}

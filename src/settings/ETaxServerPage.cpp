/*
 * Builds the settings page for the e-tax server and moves its values between the controls, the
 * settings store and the secret store. load() fills the controls, a user's edit goes through
 * mark() to the edited() signal, and save() writes only after such an edit. Passwords take a path
 * of their own: load() leaves their boxes empty and shows by a placeholder that one is stored. A
 * completed save() closes the e-tax connection, so that the next call opens it with the new
 * values.
 */
#include "settings/ETaxServerPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/messages.h"
#include "etax/ETaxServer.h"
#include "platform/SecretStore.h"

ETaxServerPage::ETaxServerPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageETaxServer"));
    auto* box = new QGroupBox(QStringLiteral("전자세금계산서 서버 (전자발행(구))"), this);
    box->setObjectName(QStringLiteral("fraETaxServer"));
    auto edit = [box](const char* name) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    txtHost = edit("txtHost");
    spnPort = new QSpinBox(box);
    spnPort->setObjectName(QStringLiteral("spnPort"));
    // The spin box clamps to this range, so a stored port of 0 would show as 1.
    spnPort->setRange(1, 65535);
    txtDatabase = edit("txtDatabase");
    txtUser = edit("txtUser");
    txtPassword = edit("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtCa = edit("txtCa");
    chkPlain =
        new QCheckBox(QStringLiteral("암호화(TLS) 없이 접속 허용 - 암호가 암호화되지 않고 전송됩니다"), box);
    chkPlain->setObjectName(QStringLiteral("chkPlain"));
    txtHelpDesk = edit("txtHelpDesk");
    txtSealTel = edit("txtSealTel");
    txtFtpUser = edit("txtFtpUser");
    txtFtpPassword = edit("txtFtpPassword");
    txtFtpPassword->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("서버 주소:"), txtHost);
    form->addRow(QStringLiteral("포트:"), spnPort);
    form->addRow(QStringLiteral("데이터베이스:"), txtDatabase);
    form->addRow(QStringLiteral("계정:"), txtUser);
    form->addRow(QStringLiteral("암호:"), txtPassword);
    form->addRow(QStringLiteral("인증서(CA) 파일:"), txtCa);
    form->addRow(QString(), chkPlain);
    form->addRow(QStringLiteral("고객센터 전화:"), txtHelpDesk);
    form->addRow(QStringLiteral("도장문의 전화:"), txtSealTel);
    form->addRow(QStringLiteral("도장 FTP 계정:"), txtFtpUser);
    form->addRow(QStringLiteral("도장 FTP 암호:"), txtFtpPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
    // textEdited fires on the user's edits and not on setText() or clear(), so filling or emptying
    // these boxes in code does not mark the page.
    for (QLineEdit* e : {txtHost, txtDatabase, txtUser, txtPassword, txtCa, txtHelpDesk, txtSealTel,
                         txtFtpUser, txtFtpPassword})
        connect(e, &QLineEdit::textEdited, this, [this] { mark(); });
    // valueChanged, like toggled below, also fires when load() sets the control; that is why
    // mark() has to test m_loading.
    connect(spnPort, &QSpinBox::valueChanged, this, [this] { mark(); });
    connect(chkPlain, &QCheckBox::toggled, this, [this] { mark(); });
}

void ETaxServerPage::mark() {
    if (m_loading) return;
    m_changed = true;
    emit edited();
}

void ETaxServerPage::load() {
    m_loading = true;
    const ETaxServerSettings s = loadETaxServerSettings();
    txtHost->setText(s.host);
    spnPort->setValue(s.port);
    txtDatabase->setText(s.database);
    txtUser->setText(s.user);
    txtPassword->clear();
    // The stored password is read just to learn whether there is one; its text does not reach the
    // box.
    txtPassword->setPlaceholderText(
        secretStore().read(etaxPasswordKey()).isEmpty() ? QString() : QStringLiteral("(저장됨)"));
    txtCa->setText(s.tlsCa);
    chkPlain->setChecked(s.allowPlainPassword);
    txtHelpDesk->setText(s.helpDeskTel);
    txtSealTel->setText(s.sealDeskTel);
    txtFtpUser->setText(s.ftpUser);
    txtFtpPassword->clear();
    txtFtpPassword->setPlaceholderText(
        secretStore().read(etaxFtpPasswordKey()).isEmpty() ? QString() : QStringLiteral("(저장됨)"));
    m_loading = false;
    m_changed = false;
}

bool ETaxServerPage::save() {
    if (!m_changed) return true;
    // Starting from the stored settings keeps the value of a field that has no control on this
    // page.
    ETaxServerSettings s = loadETaxServerSettings();
    s.host = txtHost->text();
    s.port = spnPort->value();
    s.database = txtDatabase->text();
    s.user = txtUser->text();
    s.tlsCa = txtCa->text();
    s.allowPlainPassword = chkPlain->isChecked();
    s.helpDeskTel = txtHelpDesk->text();
    s.sealDeskTel = txtSealTel->text();
    s.ftpUser = txtFtpUser->text();
    saveETaxServerSettings(s);
    const std::pair<QLineEdit*, QString> secrets[] = {{txtPassword, etaxPasswordKey()},
                                                      {txtFtpPassword, etaxFtpPasswordKey()}};
    for (const auto& [box, key] : secrets) {
        // An empty box means "keep the stored password", so leaving the box alone does not
        // overwrite it.
        if (box->text().isEmpty()) continue;
        if (!secretStore().write(key, box->text())) {
            msgInfo(QStringLiteral("이 PC에서는 암호를 안전하게 보관할 수 없어 저장하지 않았습니다."));
            // m_changed stays true here, so the next save() does not return early and tries again.
            return false;
        }
        // Emptying the box keeps a later save() from writing the same password again.
        box->clear();
        box->setPlaceholderText(QStringLiteral("(저장됨)"));
    }
    // the next remote call connects with the new settings
    ETaxDBClose();
    m_changed = false;
    return true;
}

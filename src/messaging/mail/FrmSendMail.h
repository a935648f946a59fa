#pragma once
// "EMail 전송": the previewed page as a JPEG to the customer from the user's own mail account.
// The login window fills the public texts and the account, then shows it modally. A send runs on
// a worker under the progress bar; success closes the window, a failure says why and stays.
#include <QPointer>
#include <QThread>

#include "controls/FormFrame.h"
#include "messaging/mail/MailSettings.h"
#include "messaging/mail/SmtpMailer.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class FrmSendMail : public FormDialog {
    Q_OBJECT
public:
    FrmSendMail(const MailSettings& settings, const MailLogin& login, QWidget* parent = nullptr);
    ~FrmSendMail() override;

    // Set by the caller before the window is shown.
    QString g_sSendName, g_sSendMail, g_sRecName, g_sRecMail, g_sSubject, g_sFilePath;
    // Fills the fields from the texts above (the sender address is the account's).
    void loadFields();
    // True while a send runs.
    bool sending() const { return m_job != nullptr; }

    QWidget* SSPnlTop2 = nullptr;
    QWidget* SSPnlTop3 = nullptr;
    QWidget* SSPnlTop4 = nullptr;
    QLineEdit* TxtSendName = nullptr;
    QLineEdit* TxtSendMail = nullptr;
    QLineEdit* TxtReceName = nullptr;
    QLineEdit* TxtRecMail = nullptr;
    QLineEdit* TxtSubject = nullptr;
    QPlainTextEdit* TxtDetail = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LabAten = nullptr;
    QPushButton* BtnSend = nullptr;
    QPushButton* BtnClose = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    MailSettings m_settings;
    MailLogin m_login;
    QPointer<QThread> m_job;
    QTimer* m_blink = nullptr;
    void sendClicked();
    bool checkFields();
    void setSending(bool on);
    void sent(const MailResult& r);
};

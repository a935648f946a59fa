#pragma once
// "Email 로그인": the user's own mail account (ID, password, server) checked by a login on the
// server before the sending window shows. Three wrong tries are answered with a retry message,
// the fourth closes the window. The password is remembered only while "저장" is ticked.
#include <QPointer>
#include <QThread>

#include "controls/FormFrame.h"
#include "messaging/mail/MailSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class FrmSendMail;
struct MailResult;

class FrmEmailLogin : public FormDialog {
    Q_OBJECT
public:
    explicit FrmEmailLogin(QWidget* parent = nullptr);
    ~FrmEmailLogin() override;

    // The mail the preview hands over: picture, sender's name and address, receiver's name and
    // address, subject.
    void setMail(const QString& filePath, const QString& sendName, const QString& sendMail,
                 const QString& recName, const QString& recMail, const QString& subject);
    bool LoginSucceeded = false;
    // The try count: 1 at the start, raised by each wrong try answered with the retry message.
    int tries() const { return m_tries; }
    bool checking() const { return m_job != nullptr; }
    // The sending window while it is shown (for its owner and tests), else nullptr.
    FrmSendMail* sendWindow() const { return m_send; }

    QLabel* PnlTitle = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkpwdSave = nullptr;
    QLineEdit* txtServer = nullptr;
    QLineEdit* txtPort = nullptr;
    QComboBox* cboTls = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool event(QEvent* e) override;
    void reject() override;

private:
    MailSettings m_settings;
    QStringList m_mail;  // picture, sender name, sender address, receiver name, receiver address, subject
    int m_tries = 1;
    QPointer<QThread> m_job;
    FrmSendMail* m_send = nullptr;  // on the stack of showSendWindow while shown
    void fillPassword();
    void saveTickChanged(bool on);
    void okClicked();
    void checked(const MailResult& r);
    void wrongTry();
    void showSendWindow();
};

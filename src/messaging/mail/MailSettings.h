#pragma once
// This PC's mail settings (section Config): the user's own SMTP server, the sender address shown
// in the sending window, a refused sender domain, and the remembered login. None has a built-in
// server or account.
#include <QString>

enum class MailTls { StartTls = 0, Implicit = 1 };

struct MailServer {
    QString host;
    int port = 587;
    MailTls tls = MailTls::StartTls;
    QString caFile;  // an extra CA certificate file trusted beside the system's
};

struct MailSettings {
    MailServer server;
    QString sender;             // email_sender: the sender address; empty = the login ID
    QString refusedDomain;      // email_refused_domain: a sender domain refused; empty = none
    QString userId;             // email_userid: the remembered login ID
    bool savePassword = false;  // email_passwdsave

    static MailSettings load();
    // The server and the login ID (as the login writes them at 확인).
    void saveLogin() const;
    static void saveSavePassword(bool on);
};

// The secret store's key of the remembered password.
inline QString mailPasswordKey() { return QStringLiteral("email_passwd"); }
// The port usual for the TLS kind (587 STARTTLS, 465 implicit).
int defaultMailPort(MailTls tls);

#pragma once
// The user's own mail account over SMTP (libcurl): TLS always (STARTTLS or from the first byte),
// the server's certificate and host name checked, the login by AUTH. Blocking: callers run it
// on a worker thread. No credential and no client line is ever logged or kept.
#include <QString>
#include <functional>

#include "messaging/mail/MailSettings.h"
#include "messaging/mail/MimeMessage.h"

struct MailLogin {
    QString userId;
    QString password;
};

struct MailResult {
    enum Kind { Ok, LoginDenied, TlsFailed, Unreachable, Refused, BadInput };
    Kind kind = Ok;
    QString reason;  // the server's last answer or the library's text; empty on success
    bool ok() const { return kind == Ok; }
};

class SmtpMailer {
public:
    // Called from the worker with the part of the message sent, 0..1.
    using Progress = std::function<void(double)>;

    SmtpMailer(MailServer server, MailLogin login);
    // Connects, takes TLS, logs in and says NOOP.
    MailResult verify() const;
    // Sends the message (the attachment read from its file).
    MailResult send(const MailMessage& message, const Progress& progress = {}) const;

private:
    MailServer m_server;
    MailLogin m_login;
};

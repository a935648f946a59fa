#pragma once
// A mail as the sending window hands it over, and its MIME text: From and To with encoded names,
// the subject, the text and one attached file.
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct MailMessage {
    QString fromName, fromAddress;
    QString toName, toAddress;
    QString subject;
    QString body;
    QString attachmentPath;  // the file attached under its own name
};

// A header value as RFC 2047 encoded words (UTF-8, base64) when it is not plain printable ASCII.
QByteArray encodeHeaderWord(const QString& text);
// "name <address>" with the name encoded (the bare address when the name is blank).
QByteArray mailboxHeader(const QString& name, const QString& address);
// An address usable in the envelope and a header: one "@", no blanks, controls or angle brackets.
bool isPlainMailAddress(const QString& address);
// The whole message; the attachment's bytes are given (read by the caller), its type told by its
// name and bytes.
QByteArray buildMimeMessage(const MailMessage& m, const QByteArray& attachment, const QDateTime& when,
                            const QByteArray& boundary);

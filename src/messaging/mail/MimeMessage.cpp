#include "messaging/mail/MimeMessage.h"

#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QMimeDatabase>

namespace {
const QByteArray kMailCrLf = "\r\n";

bool plainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray& data) {
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + kMailCrLf;
    return out;
}

// A quoted string, each '"' and backslash after a backslash (a plain-ASCII name), else the encoded words.
QByteArray quotedFileName(const QString& name) {
    if (!plainAscii(name)) return '"' + encodeHeaderWord(name) + '"';
    QByteArray out = "\"";
    for (const char c : name.toLatin1()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}
// The name as RFC 2231 writes a parameter of any characters: UTF-8, each byte outside the
// attribute characters as %XX, in continuations of at most 60 characters on lines of their own
// (";" CR LF " filename*0*=UTF-8''..."); empty for a plain-ASCII name, which the quoted form says.
QByteArray extendedFileName(const QString& name) {
    if (plainAscii(name)) return {};
    static const QByteArray attrChars = "!#$&+-.^_`|~";
    QList<QByteArray> parts{QByteArray("UTF-8''")};
    for (const char c : name.toUtf8()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           attrChars.contains(c);
        const QByteArray piece =
            plain ? QByteArray(1, c)
                  : '%' + QByteArray::number(uchar(c), 16).toUpper().rightJustified(2, '0');
        if (parts.last().size() + piece.size() > 60) parts.push_back({});
        parts.last() += piece;
    }
    QByteArray out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        out += ";\r\n filename*";
        if (parts.size() > 1) out += QByteArray::number(i);
        out += "*=" + parts[i];
    }
    return out;
}
}  // namespace

QByteArray encodeHeaderWord(const QString& text) {
    if (plainAscii(text)) return text.toLatin1();
    // words of at most 45 bytes of UTF-8 (60 characters of base64), never splitting a character
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        if (chunk.size() + bytes.size() > 45) flush();
        chunk += bytes;
        i += n - 1;
    }
    flush();
    return out;
}

bool isPlainMailAddress(const QString& address) {
    if (address.count(QLatin1Char('@')) != 1 || address.startsWith(QLatin1Char('@')) ||
        address.endsWith(QLatin1Char('@')))
        return false;
    for (QChar c : address)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('"') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
            c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\\'))
            return false;
    return true;
}

QByteArray mailboxHeader(const QString& name, const QString& address) {
    const QString n = name.trimmed();
    const QByteArray addr = '<' + address.trimmed().toUtf8() + '>';
    if (n.isEmpty()) return addr;
    if (plainAscii(n)) {
        QString q = n;
        q.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return '"' + q.toLatin1() + "\" " + addr;
    }
    return encodeHeaderWord(n) + ' ' + addr;
}

QByteArray buildMimeMessage(const MailMessage& m, const QByteArray& attachment, const QDateTime& when,
                            const QByteArray& boundary) {
    const QString fileName = QFileInfo(m.attachmentPath).fileName();
    QByteArray out;
    const int offset = when.offsetFromUtc() / 60;
    const QString zone =
        QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    out += "Date: " + QLocale::c().toString(when, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           zone.toLatin1() + kMailCrLf;
    out += "From: " + mailboxHeader(m.fromName, m.fromAddress) + kMailCrLf;
    out += "To: " + mailboxHeader(m.toName, m.toAddress) + kMailCrLf;
    out += "Subject: " + encodeHeaderWord(m.subject) + kMailCrLf;
    // an identifier of the message at the sender's domain, unique by the boundary and the time
    const QString domain = m.fromAddress.trimmed().section(QLatin1Char('@'), 1);
    out += "Message-ID: <" + QByteArray::number(when.toMSecsSinceEpoch()) + '.' + boundary.mid(2) + '@' +
           domain.toUtf8() + '>' + kMailCrLf;
    out += "MIME-Version: 1.0" + kMailCrLf;
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kMailCrLf + kMailCrLf;
    out += "--" + boundary + kMailCrLf;
    out += "Content-Type: text/plain; charset=UTF-8" + kMailCrLf;
    out += "Content-Transfer-Encoding: base64" + kMailCrLf + kMailCrLf;
    QString body = m.body;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    out += base64Lines(body.toUtf8());
    out += "--" + boundary + kMailCrLf;
    const QByteArray quoted = quotedFileName(fileName);
    // the type of the file by its name and its first bytes (a statement's picture, a PDF file)
    const QString type = QMimeDatabase().mimeTypeForFileNameAndData(fileName, attachment).name();
    out += "Content-Type: " + type.toLatin1() + "; name=" + quoted + kMailCrLf;
    out += "Content-Disposition: attachment; filename=" + quoted + extendedFileName(fileName) + kMailCrLf;
    out += "Content-Transfer-Encoding: base64" + kMailCrLf + kMailCrLf;
    out += base64Lines(attachment);
    out += "--" + boundary + "--" + kMailCrLf;
    return out;
}

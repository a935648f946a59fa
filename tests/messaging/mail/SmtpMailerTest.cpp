// Our SMTP client against the local test server: logins, TLS refusals and a message read back
// through the server's own parser.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>

#include "SmtpTestServer.h"
#include "messaging/mail/MimeMessage.h"

namespace {

// Each row changes one thing against a login that works, so the kind of result can be put down to
// that one thing.
TEST(SmtpMailer, LoginsAreCheckedOverTlsAndRefusedWithoutIt) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    struct Case {
        const char* what;
        MailServer server;
        MailLogin login;
        MailResult::Kind kind;
    };
    // The port of the listener that offers no TLS, while the client asks for STARTTLS. It has to
    // give up there instead of logging in unencrypted.
    const MailServer noTls{s.host, s.plainPort, MailTls::StartTls, s.ca};
    // The right listener, but no CA file to verify its certificate with.
    const MailServer untrusted{s.host, s.port, MailTls::StartTls, QString()};
    // The same listener and the right CA, reached under another name: a valid chain isn't enough,
    // the host name must match as well.
    const MailServer otherName{QStringLiteral("localhost"), s.port, MailTls::StartTls, s.ca};
    // The client starts a TLS handshake at once on a port whose server begins in plain text, so no
    // handshake can come about.
    const MailServer tlsOnStartTlsPort{s.host, s.port, MailTls::Implicit, s.ca};
    // The two denials cover both TLS modes. A missing password counts as bad input and not as a
    // denied login.
    const Case cases[] = {
        {"STARTTLS, right login", s.starttls(), s.login(), MailResult::Ok},
        {"implicit TLS, right login", s.implicitTls(), s.login(), MailResult::Ok},
        {"wrong password", s.starttls(), {s.user, s.password + QStringLiteral("x")}, MailResult::LoginDenied},
        {"unknown account", s.implicitTls(), {QStringLiteral("nobody"), s.password}, MailResult::LoginDenied},
        {"a server without TLS", noTls, s.login(), MailResult::TlsFailed},
        {"a certificate of an untrusted CA", untrusted, s.login(), MailResult::TlsFailed},
        {"a certificate for another host name", otherName, s.login(), MailResult::TlsFailed},
        {"TLS spoken to a STARTTLS port", tlsOnStartTlsPort, s.login(), MailResult::TlsFailed},
        {"no password", s.starttls(), {s.user, QString()}, MailResult::BadInput},
    };
    for (const Case& c : cases) {
        // A new client for each row, so that no connection or login state passes from one case to
        // the next.
        const MailResult r = SmtpMailer(c.server, c.login).verify();
        EXPECT_EQ(r.kind, c.kind) << c.what << ": " << r.reason.toStdString();
        // The reason is empty exactly when the result is ok: a failure without a reason fails
        // here, and so does a success with one.
        EXPECT_EQ(r.ok(), r.reason.isEmpty()) << c.what;
        // the reason never carries the password
        EXPECT_FALSE(r.reason.contains(s.password)) << c.what;
    }
}

TEST(SmtpMailer, AClosedPortIsUnreachable) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    // a port just released by a listener of our own is closed
    QTcpServer probe;
    // Without a port argument the system picks a free one, which is read back before the listener
    // is closed again.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    // Host, CA and account are the right ones, so the closed port alone decides the result.
    const MailResult r = SmtpMailer({s.host, port, MailTls::StartTls, s.ca}, s.login()).verify();
    EXPECT_EQ(r.kind, MailResult::Unreachable) << r.reason.toStdString();
}

TEST(SmtpMailer, AMessageArrivesWithItsNamesSubjectTextAndPicture) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    QTemporaryDir dir;
    const QString jpeg = writeJpeg(dir.path());
    const QString token = uniqueToken();
    MailMessage m;
    // The names hold quotes, an ampersand and an equals sign next to Hangul: characters that break
    // a header when they are put into it without encoding or escaping.
    m.fromName = QStringLiteral("조림상사 & 'A=B'");
    m.fromAddress = QStringLiteral("sales@zorim.test");
    m.toName = QStringLiteral("가나다 \"상회\"");
    m.toAddress = QStringLiteral("buyer@customer.test");
    // longer than one encoded word
    m.subject = QStringLiteral("[조림상사] 거래명세서 & 견적=확인 'O'Neil' 님께 드리는 자료입니다 ") + token;
    m.body = QStringLiteral("안녕하세요.\n첨부한 명세서를 확인해 주세요.\n= & ' 기호도 그대로");
    m.attachmentPath = jpeg;
    // Starts outside the range of a progress value, so the 1.0 expected below also proves that the
    // callback was called. It keeps the last value reported.
    double lastPart = -1;
    const MailResult r = SmtpMailer(s.starttls(), s.login()).send(m, [&](double p) { lastPart = p; });
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_DOUBLE_EQ(lastPart, 1.0);
    QByteArray attachment;
    const QJsonObject got = s.message(token, &attachment);
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.value("from_name").toString(), m.fromName);
    EXPECT_EQ(got.value("from").toString(), m.fromAddress);
    EXPECT_EQ(got.value("to_name").toString(), m.toName);
    EXPECT_EQ(got.value("to").toString(), m.toAddress);
    EXPECT_EQ(got.value("subject").toString(), m.subject);
    // The part after the @ in the message ID is the domain of the sender's address, followed by
    // the closing bracket.
    EXPECT_TRUE(got.value("message_id").toString().endsWith(QStringLiteral("@zorim.test>")))
        << got.value("message_id").toString().toStdString();
    // Lines travel in a mail with CR LF at their end, so each newline of the typed body comes back
    // as a pair. The replacement is done on a copy, as replace() changes the string it is called
    // on.
    EXPECT_EQ(got.value("body").toString(), QString(m.body).replace("\n", "\r\n"))
        << got.value("body").toString().toStdString();
    const QJsonArray parts = got.value("attachments").toArray();
    ASSERT_EQ(parts.size(), 1);
    // The name is that of the file writeJpeg made, without its folder.
    EXPECT_EQ(parts[0].toObject().value("filename").toString(), QStringLiteral("prtimg.jpg"));
    EXPECT_EQ(parts[0].toObject().value("type").toString(), QStringLiteral("image/jpeg"));
    EXPECT_EQ(attachment, fileBytes(jpeg));
}

// The attachment goes with the type of its file: a PDF file as a PDF, a picture as its kind.
TEST(SmtpMailer, AnAttachmentGoesWithTheTypeOfItsFile) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    QTemporaryDir dir;
    // Creates the file and returns its full path. The file object is destroyed on return, which
    // flushes and closes it before the mailer reads it. EXPECT is used because an ASSERT can't
    // stand in a function that returns a value.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // The files are written while this table is being built, and dir has to outlive the loop that
    // sends them.
    const struct {
        QString file;
        const char* type;
    } cases[] = {
        {write(QStringLiteral("거래명세서.pdf"),
               QByteArrayLiteral(
                   "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n")),
         "application/pdf"},
        // a plain-ASCII name with the quote and the backslash a quoted string escapes
        {write(QStringLiteral("quo\"te\\1.pdf"),
               QByteArrayLiteral(
                   "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n")),
         "application/pdf"},
        {writeJpeg(dir.path()), "image/jpeg"},
        {write(QStringLiteral("stamp.png"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")),
         "image/png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new token for each case, so that the lookup finds this case's message and not an
        // earlier one.
        const QString token = uniqueToken();
        // The fields go by position: sender's name and address, receiver's name and address,
        // subject, body, attachment path. The token is the whole subject.
        MailMessage m{QStringLiteral("보내는이"),
                      QStringLiteral("a@zorim.test"),
                      QStringLiteral("받는이"),
                      QStringLiteral("buyer@customer.test"),
                      token,
                      QStringLiteral("첨부"),
                      c.file};
        const MailResult r = SmtpMailer(s.starttls(), s.login()).send(m);
        ASSERT_TRUE(r.ok()) << r.reason.toStdString();
        QByteArray attachment;
        const QJsonArray parts = s.message(token, &attachment).value("attachments").toArray();
        ASSERT_EQ(parts.size(), 1);
        // Just the last part of the path may reach the receiver. This also shows that the Hangul
        // name and the one with a quote and a backslash both come back unchanged through the
        // server's parser.
        EXPECT_EQ(parts[0].toObject().value("filename").toString(), QFileInfo(c.file).fileName());
        EXPECT_EQ(parts[0].toObject().value("type").toString(), QString::fromLatin1(c.type));
        EXPECT_EQ(attachment, fileBytes(c.file));
    }
}

TEST(SmtpMailer, ARefusedRecipientGivesTheServersReason) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    QTemporaryDir dir;
    const QString token = uniqueToken();
    // The address is well formed, so it passes the client's own checks and it is left to the
    // server to turn it down. The body is empty, which doesn't stop the send.
    MailMessage m{QStringLiteral("보내는이"),
                  QStringLiteral("a@zorim.test"),
                  QStringLiteral("받는이"),
                  QStringLiteral("refused@customer.test"),
                  token,
                  QString(),
                  writeJpeg(dir.path())};
    const MailResult r = SmtpMailer(s.implicitTls(), s.login()).send(m);
    // Refused stands for the server's no. Input that the client itself rejects gives BadInput, as
    // the next test shows.
    EXPECT_EQ(r.kind, MailResult::Refused);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("550 5.1.1"))) << r.reason.toStdString();
    // A message with a refused recipient must leave nothing behind on the server.
    EXPECT_TRUE(s.message(token).isEmpty());
}

TEST(SmtpMailer, AddressesThatWouldBreakTheHeadersAreRefusedBeforeSending) {
    const SmtpTestServer s;
    REQUIRE_SMTP_SERVER(s);
    QTemporaryDir dir;
    const QString jpeg = writeJpeg(dir.path());
    // Each one breaks a different rule: a line break that would start a header of its own, a
    // space, angle brackets, no @ at all, and two of them.
    for (const char* bad : {"a@b.c\r\nBcc: x@y.z", "a b@c.d", "<a@b.c>", "ab.c", "a@b@c"}) {
        MailMessage m{QStringLiteral("n"),
                      QStringLiteral("a@zorim.test"),
                      QStringLiteral("n"),
                      QString::fromLatin1(bad),
                      uniqueToken(),
                      QString(),
                      jpeg};
        // The sender and the attachment are fine, so the recipient's address alone can give this
        // result.
        EXPECT_EQ(SmtpMailer(s.starttls(), s.login()).send(m).kind, MailResult::BadInput) << bad;
    }
    // Both addresses are good here and the file doesn't exist, so a missing attachment counts as
    // bad input too.
    MailMessage noFile{QStringLiteral("n"),
                       QStringLiteral("a@zorim.test"),
                       QStringLiteral("n"),
                       QStringLiteral("b@zorim.test"),
                       uniqueToken(),
                       QString(),
                       dir.filePath("missing.jpg")};
    EXPECT_EQ(SmtpMailer(s.starttls(), s.login()).send(noFile).kind, MailResult::BadInput);
}

TEST(MimeMessage, HeaderWordsStayShortAndWholeCharacters) {
    // In UTF-8 this is 40 × 3 + 4 + 3 × 3 = 133 bytes. A word of 75 characters has 63 left after
    // its 12 of frame, which is 60 of Base64 or 45 bytes, so at least three words are needed. The
    // emoji takes two UTF-16 units, which a cut between units would tear apart.
    const QString subject =
        QStringLiteral("가").repeated(40) + QStringLiteral("😀") + QStringLiteral("나").repeated(3);
    const QByteArray encoded = encodeHeaderWord(subject);
    QString decoded;
    for (const QByteArray& line : encoded.split('\n')) {
        const QByteArray word = line.trimmed();
        // 75 characters is the limit that RFC 2047 sets for one encoded word, its frame included.
        EXPECT_LE(word.size(), 75);
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.toStdString();
        // each word decodes on its own: no character is split between two
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        // A character cut in half would decode to a replacement character, and encoding that again
        // would give other bytes. The bytes are what lies between the 10 characters that open the
        // word and the 2 that close it.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
        decoded += QString::fromUtf8(bytes);
    }
    EXPECT_EQ(decoded, subject);
    // Plain ASCII needs no encoding and stays readable in the header.
    EXPECT_EQ(encodeHeaderWord(QStringLiteral("Plain subject")), QByteArray("Plain subject"));
}

// The attachment's name in its Content-Disposition: a plain-ASCII one as a quoted string, any
// other also as RFC 2231 continuations that read back, each line short.
TEST(MimeMessage, TheAttachmentsNameReadsBackFromItsParameters) {
    // The first name needs escaping inside its quotes, the second doesn't. The third is Hangul and
    // long enough to need several pieces, and its percent sign must itself be encoded to survive
    // the decoding.
    const struct {
        QString name;
        const char* quoted;  // the filename= value, "" when encoded words
    } cases[] = {
        {QStringLiteral("quo\"te\\1.pdf"), "\"quo\\\"te\\\\1.pdf\""},
        {QStringLiteral("plain.pdf"), "\"plain.pdf\""},
        {QStringLiteral("거래명세서_2026년3월분_가나상사_다라유통_마바 (사본) 100%.pdf"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        MailMessage m{QStringLiteral("a"),
                      QStringLiteral("a@zorim.test"),
                      QStringLiteral("b"),
                      QStringLiteral("b@zorim.test"),
                      QStringLiteral("s"),
                      QStringLiteral("t"),
                      QStringLiteral("/tmp/") + c.name};
        // The test writes no file at this path: the message is built without sending it, and just
        // its header is examined.
        const QByteArray msg = buildMimeMessage(m, "x", QDateTime::currentDateTime(), "BOUNDARY");
        const qsizetype at = msg.indexOf("Content-Disposition:");
        ASSERT_GE(at, 0);
        // the header with its folded lines
        QByteArray header;
        // Undoes the folding: the first line starts the header, lines beginning with a space
        // continue it, and the first line that doesn't ends it. The CR is taken off so that it
        // doesn't count in the length.
        for (const QByteArray& line : msg.mid(at).split('\n')) {
            const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
            if (!header.isEmpty() && !l.startsWith(' ')) break;
            // Lines with a piece of the encoded name are held to 78 characters, the others to the
            // hard limit of 998 for a mail line.
            EXPECT_LE(l.size(), l.contains("filename*") ? 78 : 998) << l.toStdString();
            header += l;
        }
        QByteArray extended;
        // Collects the pieces by their number, filename*0*=, then filename*1*= and so on, up to
        // ten. The first number not found ends the search, so a gap would show as a name cut
        // short.
        for (int i = 0; i < 10; ++i) {
            const QByteArray key =
                "filename*" + (header.contains("filename*0*=") ? QByteArray::number(i) : QByteArray()) + "*=";
            const qsizetype k = header.indexOf(key);
            if (k < 0) break;
            const qsizetype end = header.indexOf(';', k);
            // A piece runs up to the next semicolon. The last one has none after it, and a length
            // of -1 then takes the rest of the header.
            extended += header.mid(k + key.size(), end < 0 ? -1 : end - k - key.size());
            if (!header.contains("filename*0*=")) break;
        }
        if (*c.quoted) {
            EXPECT_TRUE(header.contains(QByteArray("filename=") + c.quoted)) << header.toStdString();
            // A plain ASCII name must have the quoted form alone, with no encoded pieces beside
            // it.
            EXPECT_TRUE(extended.isEmpty());
            continue;
        }
        ASSERT_TRUE(extended.startsWith("UTF-8''")) << header.toStdString();
        // Skips the 7 characters of UTF-8'' that stand before the first piece. The decoding comes
        // after the pieces are joined, so a character whose bytes fall into two pieces still reads
        // back whole.
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(extended.mid(7))), c.name);
    }
}

}  // namespace

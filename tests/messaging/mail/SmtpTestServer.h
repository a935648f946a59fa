#pragma once
// The SMTP test server of scripts/smtp-test-server.sh (its environment variables) and the
// messages it saved, read back as its own parser read them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "messaging/mail/MailSettings.h"
#include "messaging/mail/SmtpMailer.h"

struct SmtpTestServer {
    QString host = qEnvironmentVariable("ZORIM_TEST_SMTP_HOST");
    int port = qEnvironmentVariableIntValue("ZORIM_TEST_SMTP_PORT");
    int tlsPort = qEnvironmentVariableIntValue("ZORIM_TEST_SMTP_TLS_PORT");
    int plainPort = qEnvironmentVariableIntValue("ZORIM_TEST_SMTP_PLAIN_PORT");
    QString user = qEnvironmentVariable("ZORIM_TEST_SMTP_USER");
    QString password = qEnvironmentVariable("ZORIM_TEST_SMTP_PASSWORD");
    QString ca = qEnvironmentVariable("ZORIM_TEST_SMTP_CA");
    QString spool = qEnvironmentVariable("ZORIM_TEST_SMTP_SPOOL");

    bool ready() const { return !host.isEmpty() && port > 0 && tlsPort > 0 && plainPort > 0; }
    MailServer starttls() const { return {host, port, MailTls::StartTls, ca}; }
    MailServer implicitTls() const { return {host, tlsPort, MailTls::Implicit, ca}; }
    MailLogin login() const { return {user, password}; }

    // The saved message whose subject holds token (as parsed by the server), and its first
    // attachment's bytes; an empty object when none was saved.
    QJsonObject message(const QString& token, QByteArray* attachment = nullptr) const {
        const QDir dir(spool);
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            if (!o.value(QStringLiteral("subject")).toString().contains(token)) continue;
            if (attachment) {
                QFile a(dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral("-0.bin")));
                *attachment = a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
            }
            return o;
        }
        return {};
    }
};

#define REQUIRE_SMTP_SERVER(server)                                                    \
    ASSERT_TRUE((server).ready())                                                      \
        << "no SMTP test server: source scripts/smtp-test-server.sh (scripts/test.sh " \
           "does)"

// A token that names one test's message among those of tests running beside it.
inline QString uniqueToken() { return QUuid::createUuid().toString(QUuid::Id128).left(12); }

// A JPEG picture in folder, as the preview writes it.
inline QString writeJpeg(const QString& folder) {
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 0; x < 120; ++x) img.setPixel(x, x % 80, qRgb(x * 2, 30, 200));
    const QString path = QDir(folder).filePath(QStringLiteral("prtimg.jpg"));
    img.save(path, "JPG", 90);
    return path;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

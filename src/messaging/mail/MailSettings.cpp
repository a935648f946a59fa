#include "messaging/mail/MailSettings.h"

#include "common/Settings.h"

namespace {
QString get(const char* key, const QString& def = QString()) {
    return getSetting(kConfigSection, QString::fromLatin1(key), def);
}
void put(const char* key, const QString& value) {
    saveSetting(kConfigSection, QString::fromLatin1(key), value);
}
}  // namespace

int defaultMailPort(MailTls tls) { return tls == MailTls::Implicit ? 465 : 587; }

MailSettings MailSettings::load() {
    MailSettings s;
    s.server.host = get("email_smtp_host").trimmed();
    s.server.tls = get("email_smtp_tls") == QLatin1String("1") ? MailTls::Implicit : MailTls::StartTls;
    bool ok = false;
    const int port = get("email_smtp_port").toInt(&ok);
    s.server.port = ok && port > 0 && port < 65536 ? port : defaultMailPort(s.server.tls);
    s.server.caFile = get("email_smtp_cafile").trimmed();
    s.sender = get("email_sender").trimmed();
    s.refusedDomain = get("email_refused_domain").trimmed();
    s.userId = get("email_userid");
    s.savePassword = get("email_passwdsave", QStringLiteral("0")).toInt() == 1;
    return s;
}

void MailSettings::saveLogin() const {
    put("email_userid", userId);
    put("email_smtp_host", server.host);
    put("email_smtp_port", QString::number(server.port));
    put("email_smtp_tls", server.tls == MailTls::Implicit ? QStringLiteral("1") : QStringLiteral("0"));
}

void MailSettings::saveSavePassword(bool on) {
    put("email_passwdsave", on ? QStringLiteral("1") : QString());
}

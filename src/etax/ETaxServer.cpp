#include "etax/ETaxServer.h"

#include "common/Settings.h"
#include "common/messages.h"
#include "db/CMySQL.h"
#include "platform/SecretStore.h"

namespace {
const QString kSection = QStringLiteral("ETaxServer");
// the library's TLS error; its text tells a server without TLS from a certificate refused
constexpr int kTlsUnavailable = 2026;

QString get(const char* key, const QString& def = QString()) {
    return getSetting(kSection, QLatin1String(key), def);
}
void put(const char* key, const QString& value) { saveSetting(kSection, QLatin1String(key), value); }

void showDbError(int number, const QString& description) {
    showTrappedError(number, description, QStringLiteral("DBQuery"), QStringLiteral("Class Module ETaxDB"));
}
}  // namespace

ETaxServerSettings loadETaxServerSettings() {
    ETaxServerSettings s;
    s.host = get("Host").trimmed();
    const int port = get("Port", QStringLiteral("3306")).toInt();
    s.port = port > 0 && port < 65536 ? port : 3306;
    s.database = get("Database", QStringLiteral("webhost")).trimmed();
    s.user = get("User").trimmed();
    s.tlsCa = get("TLSCA").trimmed();
    s.allowPlainPassword = get("AllowPlainPassword", QStringLiteral("0")) == QLatin1String("1");
    s.helpDeskTel = get("HelpDeskTel").trimmed();
    s.sealDeskTel = get("SealDeskTel").trimmed();
    s.ftpUser = get("FtpUser").trimmed();
    const int ftpPort = get("FtpPort", QStringLiteral("21")).toInt();
    s.ftpPort = ftpPort > 0 && ftpPort < 65536 ? ftpPort : 21;
    return s;
}

void saveETaxServerSettings(const ETaxServerSettings& s) {
    put("Host", s.host.trimmed());
    put("Port", QString::number(s.port));
    put("Database", s.database.trimmed());
    put("User", s.user.trimmed());
    put("TLSCA", s.tlsCa.trimmed());
    put("AllowPlainPassword", s.allowPlainPassword ? QStringLiteral("1") : QStringLiteral("0"));
    put("HelpDeskTel", s.helpDeskTel.trimmed());
    put("SealDeskTel", s.sealDeskTel.trimmed());
    put("FtpUser", s.ftpUser.trimmed());
    put("FtpPort", QString::number(s.ftpPort));
}

QString etaxPasswordKey() { return QStringLiteral("etax-server/password"); }

QString etaxFtpPasswordKey() { return QStringLiteral("etax-server/ftp-password"); }

QString etaxNoTlsMessage() {
    return QStringLiteral(
        "전자세금계산서 서버가 암호화(TLS) 접속을 제공하지 않아 암호를 보내지 않았습니다.\r\n\r\n"
        "암호화 없이 보내려면 [환경설정(개별)]의 [전자세금계산서]에서 "
        "\"암호화(TLS) 없이 접속 허용\"을 선택바랍니다.");
}

QString etaxHelpDeskTel() { return loadETaxServerSettings().helpDeskTel; }

MySqlServerSettings etaxConnectionSettings(const ETaxServerSettings& s, const QString& password) {
    MySqlServerSettings m;
    m.host = s.host;
    m.port = s.port;
    m.db = s.database;
    m.user = s.user;
    m.password = password;
    m.options.charset = QStringLiteral("euckr");
    m.options.tls = !s.allowPlainPassword;
    m.options.tlsVerify = true;
    m.options.tlsCa = s.tlsCa;
    return m;
}

ETaxMySqlClient::ETaxMySqlClient() = default;

ETaxMySqlClient::~ETaxMySqlClient() { close(); }

void ETaxMySqlClient::close() { m_conn.reset(); }

bool ETaxMySqlClient::dbOpen() {
    if (m_conn) return true;
    const ETaxServerSettings s = loadETaxServerSettings();
    if (s.host.isEmpty() || s.user.isEmpty() || s.database.isEmpty()) {
        msgInfo(
            QStringLiteral("전자세금계산서 서비스의 접속정보가 없습니다.\r\n\r\n[환경설정(개별)]의 "
                           "[전자세금계산서 서버]에서 서버와 계정을 입력 후 다시 시도바랍니다."));
        return false;
    }
    try {
        auto conn = std::make_unique<cMySQL>();
        // a failed connection is shown below, as this client's own error
        if (!conn->connectWith(etaxConnectionSettings(s, secretStore().read(etaxPasswordKey())), true)) {
            // a server without TLS while the user has not allowed clear passwords
            if (!s.allowPlainPassword && conn->err_no() == kTlsUnavailable &&
                conn->err_description().contains(QLatin1String("server does not support"),
                                                 Qt::CaseInsensitive))
                msgInfo(etaxNoTlsMessage());
            else
                showDbError(conn->err_no(), conn->err_description());
            return false;
        }
        m_conn = std::move(conn);
        return true;
    } catch (const MySqlError& e) {
        showDbError(e.number(), e.description());
        return false;
    }
}

qint64 ETaxMySqlClient::dbQuery(const QString& sql, QString* first, MySqlRecordsetPtr* rows) {
    if (!dbOpen()) return 0;
    try {
        MySqlRecordsetPtr rs = m_conn->real_query(sql);
        if (rs) {
            if (first && !rs->eof() && rs->fieldCount() > 0) *first = rs->field(0);
            if (rows) *rows = rs;
            return rs->recordCount();
        }
        return m_conn->affected_rows();
    } catch (const MySqlError& e) {
        showDbError(e.number(), e.description());
        // a lost connection is opened afresh by the next call
        if (e.number() >= 2000) close();
        return 0;
    }
}

QString ETaxMySqlClient::getSQLResult_ETAX(const QString& sql) {
    QString first;
    dbQuery(sql, &first);
    return first;
}

int ETaxMySqlClient::sqlExecute_ETAX(const QString& sql) {
    const qint64 n = dbQuery(sql, nullptr);
    return n > 0 ? int(n) : 0;
}

int ETaxMySqlClient::getRecordset_ETAX(MySqlRecordsetPtr& rs, const QString& sql) {
    MySqlRecordsetPtr got;
    const qint64 n = dbQuery(sql, nullptr, &got);
    if (!got) return 0;
    rs = got;
    if (!rs->eof()) rs->moveFirst();
    return int(n);
}

bool ETaxMySqlClient::passwordMayTravel() {
    if (!dbOpen()) return false;
    if (m_conn->encrypted() || loadETaxServerSettings().allowPlainPassword) return true;
    msgInfo(etaxNoTlsMessage());
    return false;
}

qint64 ETaxMySqlClient::sqlInsertID_ETAX() { return m_conn ? qint64(quint32(m_conn->insert_id())) : 0; }

#include "etax/ETaxServer.h"

#include "common/SecretStore.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/CMySQL.h"

namespace {
const QString kSection = QStringLiteral("ETaxServer");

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
    s.database = get("Database").trimmed();
    s.user = get("User").trimmed();
    s.tlsCa = get("TLSCA").trimmed();
    s.allowPlainPassword = get("AllowPlainPassword", QStringLiteral("0")) == QLatin1String("1");
    s.helpDeskTel = get("HelpDeskTel").trimmed();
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
}

QString etaxPasswordKey() { return QStringLiteral("etax-server/password"); }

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

qint64 ETaxMySqlClient::dbQuery(const QString& sql, QString* first) {
    if (!dbOpen()) return 0;
    try {
        MySqlRecordsetPtr rs = m_conn->real_query(sql);
        if (rs) {
            if (first && !rs->eof() && rs->fieldCount() > 0) *first = rs->field(0);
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

qint64 ETaxMySqlClient::sqlInsertID_ETAX() { return m_conn ? qint64(quint32(m_conn->insert_id())) : 0; }

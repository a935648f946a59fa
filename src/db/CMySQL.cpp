/*
 * Holds one connection to a MySQL or MariaDB server, together with the loading and saving of its
 * account settings. real_connect() merges its arguments into the stored account, makes a fresh
 * handle, applies the options and connects; reconnect() repeats this from the stored values. The
 * options also fix the text encoding, which toServer() and fromServer() follow for as long as the
 * handle lives. Calls that fail at the library go through raise(), which throws MySqlError with
 * account details masked, whereas a failed connection answers false.
 */
#include "db/CMySQL.h"

#include <errmsg.h>
#include <mysql.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/AppState.h"
#include "common/Cp949.h"
#include "common/IniFile.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/CMySQLBytes.h"

using cmysql::cp949Decode;
using cmysql::orNull;

namespace {

// Prefers the program folder, then the folder of the executable. When that one is not writable,
// the per-user data folder is used and created if needed, so that the thread ids can be saved.
QString configIniPath() {
    QString folder = appState().programFolder;
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    if (!QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(QStringLiteral("config.ini"));
}

// Removes trailing spaces only; tabs, line breaks and leading spaces stay.
QString rightTrimmed(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
}

// Replaces an account detail in a library message: everywhere when raw, else only quoted.
void mask(QString& text, const QString& value, bool raw) {
    if (value.isEmpty()) return;
    if (raw) text.replace(value, QStringLiteral("***"));
    // The quoted form is for values that may also be ordinary words: a user named "for" is hidden
    // in 'for' but left alone in the rest of the sentence.
    text.replace(QLatin1Char('\'') + value + QLatin1Char('\''), QStringLiteral("'***'"));
}

bool isUtf8Charset(const QString& cs) { return cs.startsWith(QLatin1String("utf8"), Qt::CaseInsensitive); }

// A missing setting takes the default, but any other text than "1" or "true" means off: "yes"
// gives false even where the default is true.
bool settingFlag(const QString& v, bool def) {
    if (v.isEmpty()) return def;
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// --- MySqlError

MySqlError::MySqlError(int number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)) {
    // Built from the members, since the parameters have been moved from. Source "cMysql::ping",
    // number 2006 and a description give "cMysql::ping: 2006 description".
    m_what = (m_source + QLatin1String(": ") + QString::number(m_number) + QLatin1Char(' ') + m_description)
                 .toUtf8();
}

// --- settings

MySqlServerSettings loadMySqlServerSettings(const QString& section, const QString& appName) {
    auto get = [&](const char* key, const QString& def = QString()) {
        return getSetting(section, QLatin1String(key), def, appName);
    };
    MySqlServerSettings s;
    s.host = get("Host");
    s.port = get("Port", QStringLiteral("3306")).toInt();
    // Text that is no number reads as 0, so it ends up at the default port as well.
    if (s.port <= 0) s.port = 3306;
    s.user = get("User");
    s.password = get("Password");
    s.db = get("Database");
    s.unixSocket = get("Socket");
    s.options.charset = get("CharacterSet", s.options.charset);
    s.options.tls = settingFlag(get("TLS"), false);
    s.options.tlsVerify = settingFlag(get("TLSVerify"), true);
    s.options.tlsCa = get("TLSCA");
    s.options.tlsCaPath = get("TLSCAPath");
    s.options.tlsCert = get("TLSCert");
    s.options.tlsKey = get("TLSKey");
    bool ok = false;
    const int t = get("ConnectTimeout").toInt(&ok);
    // A missing, unreadable or negative time-out keeps the default of MySqlOptions, whereas a
    // stored 0 is taken over.
    if (ok && t >= 0) s.options.connectTimeout = t;
    return s;
}

// Writes the same keys that loadMySqlServerSettings() reads, with flags as "1" or "0" as
// settingFlag() expects them; a key added to one function belongs in the other too.
void saveMySqlServerSettings(const QString& section, const MySqlServerSettings& s, const QString& appName) {
    auto put = [&](const char* key, const QString& v) {
        saveSetting(section, QLatin1String(key), v, appName);
    };
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    put("Host", s.host);
    put("Port", QString::number(s.port));
    put("User", s.user);
    put("Password", s.password);
    put("Database", s.db);
    put("Socket", s.unixSocket);
    put("CharacterSet", s.options.charset);
    put("TLS", flag(s.options.tls));
    put("TLSVerify", flag(s.options.tlsVerify));
    put("TLSCA", s.options.tlsCa);
    put("TLSCAPath", s.options.tlsCaPath);
    put("TLSCert", s.options.tlsCert);
    put("TLSKey", s.options.tlsKey);
    put("ConnectTimeout", QString::number(s.options.connectTimeout));
}

// --- cMySQL: the connection

cMySQL::cMySQL() { openHandle(); }

cMySQL::~cMySQL() {
    setResult(nullptr);
    closeHandle();
}

// The options are applied here because the library takes them into account only between mysql_init
// and the connection.
void cMySQL::openHandle() {
    m_mysql = mysql_init(nullptr);
    if (!m_mysql)
        throw MySqlError(512, QStringLiteral("cMysql::Initialize"),
                         QStringLiteral("Cannot Initialize a mysql record::Fatal"));
    applyOptions();
}

void cMySQL::closeHandle() {
    // A handle whose connection failed still holds memory of the library.
    if (m_mysql) mysql_close(m_mysql);
    m_mysql = nullptr;
    m_open = false;
}

// Makes a handle when there is none, so the library calls below never get a null pointer. Such a
// handle is not connected.
st_mysql* cMySQL::handle() {
    if (!m_mysql) openHandle();
    return m_mysql;
}

void cMySQL::applyOptions() {
    MYSQL* m = m_mysql;
    // Set together with the character set told to the server, since toServer() and fromServer()
    // convert by it. Options changed later leave the current connection's encoding alone until the
    // next handle is made.
    m_utf8 = isUtf8Charset(m_options.charset);
    // Any name that does not start with "utf8" falls back to euckr: "UTF8MB4" becomes "utf8mb4",
    // while "latin1" becomes "euckr".
    const QByteArray cs = m_utf8 ? m_options.charset.toLatin1().toLower() : QByteArray("euckr");
    mysql_options(m, MYSQL_SET_CHARSET_NAME, cs.constData());
    // A server must not read files of this PC through LOAD DATA LOCAL.
    unsigned int localInfile = 0;
    mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &localInfile);
    my_bool reconnect = 0;  // reconnection is ours (query)
    mysql_options(m, MYSQL_OPT_RECONNECT, &reconnect);
    if (m_options.connectTimeout > 0) {
        unsigned int t = unsigned(m_options.connectTimeout);
        mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &t);
    }
    // With TLS wanted, the connection must fail rather than go on unencrypted when the server does
    // not offer it.
    my_bool enforce = m_options.tls ? 1 : 0;
    mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &enforce);
    if (m_options.tls) {
        auto setPath = [m](mysql_option o, const QString& v) {
            // An empty path leaves the option unset. The encoded name lives only until the end of
            // this call, which is enough because the library keeps its own copy.
            if (!v.isEmpty()) mysql_options(m, o, QFile::encodeName(v).constData());
        };
        setPath(MYSQL_OPT_SSL_CA, m_options.tlsCa);
        setPath(MYSQL_OPT_SSL_CAPATH, m_options.tlsCaPath);
        setPath(MYSQL_OPT_SSL_CERT, m_options.tlsCert);
        setPath(MYSQL_OPT_SSL_KEY, m_options.tlsKey);
        my_bool verify = m_options.tlsVerify ? 1 : 0;
        mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
    }
}

QByteArray cMySQL::toServer(const QString& text) const { return m_utf8 ? text.toUtf8() : toCp949(text); }

// Takes the length from the caller, so zero bytes inside the text do not end it. NULL and empty
// text both give a null QString, and trailing spaces are cut: "ab  " becomes "ab".
QString cMySQL::fromServer(const char* bytes, unsigned long length) const {
    if (!bytes || length == 0) return QString();
    return rightTrimmed(m_utf8 ? QString::fromUtf8(bytes, qsizetype(length))
                               : cp949Decode(bytes, qsizetype(length)));
}

QString cMySQL::fromServer(const char* text) const {
    return text ? fromServer(text, strlen(text)) : QString();
}

// The password and the socket path are masked wherever they occur. A host of fewer than 4
// characters and the user name are masked only between quotes, as they could match parts of
// ordinary words.
QString cMySQL::libraryMessage() {
    QString msg = fromServer(mysql_error(handle()));
    mask(msg, m_password, true);
    mask(msg, m_unixSocket, true);
    mask(msg, m_host, m_host.size() >= 4);
    mask(msg, m_user, false);
    return msg;
}

// Reads the number and the message from the current handle, so it has to be called before another
// library call on that handle replaces them.
void cMySQL::raise(const QString& operation) {
    const int n = int(mysql_errno(handle()));
    throw MySqlError(n, QStringLiteral("cMysql::") + operation, libraryMessage());
}

// The options go first, because real_connect() applies them to the handle it makes.
bool cMySQL::connectWith(const MySqlServerSettings& s, bool NoErrMsg) {
    setOptions(s.options);
    return real_connect(s.host, s.user, s.password, s.db, s.port, s.unixSocket, 0, NoErrMsg);
}

bool cMySQL::real_connect(const QString& host, const QString& user, const QString& passwd, const QString& db,
                          int port, const QString& unix_socket, quint32 clientflag, bool NoErrMsg) {
    // Empty arguments keep the stored values, so an account can be set through the properties
    // first and completed here. It also means that passing an empty text cannot clear a stored
    // value.
    if (!host.isEmpty()) m_host = host;
    if (!user.isEmpty()) m_user = user;
    if (!passwd.isEmpty()) m_password = passwd;
    if (!db.isEmpty()) m_db = db;
    if (!unix_socket.isEmpty()) m_unixSocket = unix_socket;
    if (port != 3306) m_port = port;
    if (clientflag != 0) m_clientFlags = clientflag;
    m_noErrMsg = NoErrMsg;

    // A fresh handle each time: the options apply, and a failed one is not reused.
    setResult(nullptr);
    closeHandle();
    openHandle();
    // Converted only after openHandle(), which sets m_utf8 from the new options; earlier, the
    // texts could be encoded for the previous connection. The named arrays keep the bytes alive
    // during the call.
    const QByteArray h = toServer(m_host), u = toServer(m_user), p = toServer(m_password), d = toServer(m_db);
    const QByteArray sock = QFile::encodeName(m_unixSocket);
    // Statements run one at a time: several statements in one text are refused.
    const unsigned long flags = m_clientFlags & ~static_cast<unsigned long>(CLIENT_MULTI_STATEMENTS);
    if (mysql_real_connect(m_mysql, orNull(h), orNull(u), p.constData(), orNull(d), unsigned(port),
                           orNull(sock), flags)) {
        m_open = true;
        // Remembered so that reconnect() can end this session on the server after a new one has
        // been made.
        m_threadId = quint32(mysql_thread_id(m_mysql));
        rotateThreadIds(user.isEmpty() ? m_user : user);
        return true;
    }
    // The failed handle is kept until the next attempt, so err_no() and err_description() can
    // still report this failure.
    m_open = false;
    const int n = int(mysql_errno(m_mysql));
    QString desc = libraryMessage() + QStringLiteral("\r\n\r\n데이터베이스 서버에 접속할 수 없습니다.");
    // An unreachable server over TCP: the library gives 2002 instead of 2003 when
    // it waits with a connect time-out.
    const bool unreachable =
        n == CR_CONN_HOST_ERROR || (n == CR_CONNECTION_ERROR && m_unixSocket.isEmpty() && !m_host.isEmpty() &&
                                    m_host != QLatin1String("localhost"));
    if (unreachable)
        desc += QStringLiteral(
            "\r\n\r\n인터넷이 연결되어 있는지 확인 해 주세요.\r\n\r\n인터넷이 연결되어 "
            "있다면 방화벽이나 각종 스파이웨어 "
            "차단 프로그램이 가동중인지 확인해 주세요.\r\n관련 프로그램이 "
            "데이터베이스 접속을 방해하는 경우 일 수도 "
            "있습니다.");
    if (!NoErrMsg) msgPlain(QStringLiteral("Error ") + QString::number(n) + QLatin1Char(' ') + desc);
    return false;
}

bool cMySQL::reconnect(bool noErrMsg) {
    // Taken before real_connect() stores the id of the new session over it.
    const quint32 oldThread = m_threadId;
    const bool keep = m_noErrMsg;
    closeHandle();
    // The empty socket and the zero flags make real_connect() use the stored ones.
    const bool ok =
        real_connect(m_host, m_user, m_password, m_db, m_port != 0 ? m_port : 3306, QString(), 0, noErrMsg);
    // real_connect() overwrites m_noErrMsg with its argument; the caller's choice must outlast a
    // reconnection made with another one.
    m_noErrMsg = keep;
    // The server may still hold the old session, with its locks, after the line dropped. It can be
    // ended only over the new connection, and the result is ignored because the session may
    // already be gone.
    if (ok) Kill(oldThread);
    return ok;
}

// Keeps the last two thread ids of each account: with 41 under LPID and a new id 57, LPID2 becomes
// 41 and LPID 57. The old value has to be read before LPID is written.
void cMySQL::rotateThreadIds(const QString& account) {
    if (account.isEmpty()) return;
    IniFile ini(configIniPath());
    const QString before = ini.value(QStringLiteral("LPID"), account).left(99).trimmed();
    ini.setValue(QStringLiteral("LPID2"), account, before);
    ini.setValue(QStringLiteral("LPID"), account, QString::number(m_threadId));
    ini.save();
}

int cMySQL::err_no() { return int(mysql_errno(handle())); }

QString cMySQL::err_description() { return libraryMessage(); }

void cMySQL::debug_push(const QString& DBUG_PUSH) { mysql_debug(DBUG_PUSH.toLatin1().constData()); }

// Needs no connection, as it asks the library itself; the handle comes in only when an error is
// raised.
QString cMySQL::get_client_info() {
    const char* t = mysql_get_client_info();
    if (!t || !*t) raise(QStringLiteral("get_client_info"));
    return fromServer(t);
}

QString cMySQL::get_host_info() {
    const char* t = mysql_get_host_info(handle());
    if (!t || !*t) raise(QStringLiteral("get_host_info"));
    return fromServer(t);
}

QString cMySQL::get_proto_info() {
    const unsigned int v = mysql_get_proto_info(handle());
    if (v == 0) raise(QStringLiteral("get_proto_info"));
    return QString::number(v);
}

// Checks the members directly instead of calling handle(), so that asking does not create a
// handle. A connection without TLS has no cipher name and answers false.
bool cMySQL::encrypted() {
    if (!m_mysql || !m_open) return false;
    const char* cipher = nullptr;
    mariadb_get_infov(m_mysql, MARIADB_CONNECTION_SSL_CIPHER, &cipher);
    return cipher != nullptr && *cipher;
}

QString cMySQL::get_server_info() {
    const char* t = mysql_get_server_info(handle());
    if (!t || !*t) raise(QStringLiteral("get_server_info"));
    return fromServer(t);
}

// The library has a summary only after certain statements, such as an UPDATE or an INSERT of
// several rows. After others it gives null, which is raised here as an error.
QString cMySQL::info() {
    const char* t = mysql_info(handle());
    if (!t || !*t) raise(QStringLiteral("info"));
    return fromServer(t);
}

// Asks the server for its status line, so it needs a working connection, and a lost one is raised.
QString cMySQL::stat() {
    const char* t = mysql_stat(handle());
    if (!t || !*t) raise(QStringLiteral("stat"));
    return fromServer(t);
}

void cMySQL::Kill(quint32 pid) { mysql_kill(handle(), pid); }

// The library's own reconnection is switched off, so a lost connection is raised here and not
// restored.
void cMySQL::ping() {
    if (mysql_ping(handle()) != 0) raise(QStringLiteral("ping"));
}

// Asks the handle and not m_threadId; 0 means that there is no connection and is raised.
quint32 cMySQL::thread_id() {
    const quint32 id = quint32(mysql_thread_id(handle()));
    if (id == 0) raise(QStringLiteral("thread_id"));
    return id;
}

bool cMySQL::thread_safe() { return mysql_thread_safe() != 0; }

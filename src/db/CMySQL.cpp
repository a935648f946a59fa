#include "db/CMySQL.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <climits>

#ifdef Q_OS_WIN
#include <winsock2.h>
#define ZORIM_POLL WSAPoll
#else
#include <poll.h>
#include <sys/socket.h>
#define ZORIM_POLL poll
#endif

#include "common/AppState.h"
#include "common/Cp949.h"
#include "common/IniFile.h"
#include "common/Settings.h"
#include "common/messages.h"

namespace {

QString configIniPath() {
    QString folder = appState().programFolder;
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    if (!QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(QStringLiteral("config.ini"));
}

QString cp949Decode(const char* bytes, qsizetype len) {
    return len > 0 ? fromCp949(QByteArray::fromRawData(bytes, len)) : QString();
}

// --- small helpers

// 64-bit counts as their low 32 bits read signed.
qint32 low32(unsigned long long v) { return static_cast<qint32>(static_cast<quint32>(v & 0xffffffffu)); }

const char* orNull(const QByteArray& b) { return b.isEmpty() ? nullptr : b.constData(); }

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
    text.replace(QLatin1Char('\'') + value + QLatin1Char('\''), QStringLiteral("'***'"));
}

bool isUtf8Charset(const QString& cs) { return cs.startsWith(QLatin1String("utf8"), Qt::CaseInsensitive); }

bool settingFlag(const QString& v, bool def) {
    if (v.isEmpty()) return def;
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Errors of a connection that the server dropped.
bool connectionLost(int n) {
    return n == CR_SERVER_GONE_ERROR || n == CR_SERVER_LOST || n == ER_CONNECTION_KILLED;
}

// A statement that only reads, safe to repeat when it is unknown whether it ran.
bool onlyReads(const QString& sql) {
    static const char* const words[] = {"SELECT", "SHOW", "DESCRIBE", "DESC", "EXPLAIN", "HELP"};
    const QString t = sql.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t.at(n).isLetter()) ++n;
    const QString first = t.left(n);
    for (const char* w : words)
        if (first.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
    return false;
}

const QString kRecordsetSource = QStringLiteral("MySqlRecordset");

}  // namespace

// --- MySqlError

MySqlError::MySqlError(int number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)) {
    m_what = (m_source + QLatin1String(": ") + QString::number(m_number) + QLatin1Char(' ') + m_description)
                 .toUtf8();
}

// --- MySqlRecordset

int MySqlRecordset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int MySqlRecordset::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw MySqlError(3265, kRecordsetSource,
                         QStringLiteral("Item cannot be found in the collection corresponding to the "
                                        "requested name or ordinal. (") +
                             name + QLatin1Char(')'));
    return i;
}

QString MySqlRecordset::value(int row, int col) const {
    if (row < 0 || row >= m_rows)
        throw MySqlError(3021, kRecordsetSource,
                         QStringLiteral("Either BOF or EOF is True, or the current "
                                        "record has been deleted."));
    if (col < 0 || col >= fieldCount())
        throw MySqlError(3265, kRecordsetSource,
                         QStringLiteral("Item cannot be found in the collection corresponding to the "
                                        "requested name or ordinal."));
    return m_values[size_t(row) * size_t(fieldCount()) + size_t(col)];
}

QString MySqlRecordset::value(int row, const QString& name) const { return value(row, requireField(name)); }

QString MySqlRecordset::field(int col) const { return value(m_pos, col); }

QString MySqlRecordset::field(const QString& name) const { return value(m_pos, requireField(name)); }

// --- settings

MySqlServerSettings loadMySqlServerSettings(const QString& section, const QString& appName) {
    auto get = [&](const char* key, const QString& def = QString()) {
        return getSetting(section, QLatin1String(key), def, appName);
    };
    MySqlServerSettings s;
    s.host = get("Host");
    s.port = get("Port", QStringLiteral("3306")).toInt();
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
    if (ok && t >= 0) s.options.connectTimeout = t;
    return s;
}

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

// --- cMySQL

cMySQL::cMySQL() { openHandle(); }

cMySQL::~cMySQL() {
    setResult(nullptr);
    closeHandle();
}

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

st_mysql* cMySQL::handle() {
    if (!m_mysql) openHandle();
    return m_mysql;
}

void cMySQL::applyOptions() {
    MYSQL* m = m_mysql;
    m_utf8 = isUtf8Charset(m_options.charset);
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
    my_bool enforce = m_options.tls ? 1 : 0;
    mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &enforce);
    if (m_options.tls) {
        auto setPath = [m](mysql_option o, const QString& v) {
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

QString cMySQL::fromServer(const char* bytes, unsigned long length) const {
    if (!bytes || length == 0) return QString();
    return rightTrimmed(m_utf8 ? QString::fromUtf8(bytes, qsizetype(length))
                               : cp949Decode(bytes, qsizetype(length)));
}

QString cMySQL::fromServer(const char* text) const {
    return text ? fromServer(text, strlen(text)) : QString();
}

QString cMySQL::libraryMessage() {
    QString msg = fromServer(mysql_error(handle()));
    mask(msg, m_password, true);
    mask(msg, m_unixSocket, true);
    mask(msg, m_host, m_host.size() >= 4);
    mask(msg, m_user, false);
    return msg;
}

void cMySQL::raise(const QString& operation) {
    const int n = int(mysql_errno(handle()));
    throw MySqlError(n, QStringLiteral("cMysql::") + operation, libraryMessage());
}

bool cMySQL::connectWith(const MySqlServerSettings& s, bool NoErrMsg) {
    setOptions(s.options);
    return real_connect(s.host, s.user, s.password, s.db, s.port, s.unixSocket, 0, NoErrMsg);
}

bool cMySQL::real_connect(const QString& host, const QString& user, const QString& passwd, const QString& db,
                          int port, const QString& unix_socket, quint32 clientflag, bool NoErrMsg) {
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
    const QByteArray h = toServer(m_host), u = toServer(m_user), p = toServer(m_password), d = toServer(m_db);
    const QByteArray sock = QFile::encodeName(m_unixSocket);
    // Statements run one at a time: several statements in one text are refused.
    const unsigned long flags = m_clientFlags & ~static_cast<unsigned long>(CLIENT_MULTI_STATEMENTS);
    if (mysql_real_connect(m_mysql, orNull(h), orNull(u), p.constData(), orNull(d), unsigned(port),
                           orNull(sock), flags)) {
        m_open = true;
        m_threadId = quint32(mysql_thread_id(m_mysql));
        rotateThreadIds(user.isEmpty() ? m_user : user);
        return true;
    }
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
    const quint32 oldThread = m_threadId;
    const bool keep = m_noErrMsg;
    closeHandle();
    const bool ok =
        real_connect(m_host, m_user, m_password, m_db, m_port != 0 ? m_port : 3306, QString(), 0, noErrMsg);
    m_noErrMsg = keep;
    if (ok) Kill(oldThread);
    return ok;
}

void cMySQL::rotateThreadIds(const QString& account) {
    if (account.isEmpty()) return;
    IniFile ini(configIniPath());
    const QString before = ini.value(QStringLiteral("LPID"), account).left(99).trimmed();
    ini.setValue(QStringLiteral("LPID2"), account, before);
    ini.setValue(QStringLiteral("LPID"), account, QString::number(m_threadId));
    ini.save();
}

void cMySQL::setResult(st_mysql_res* res) {
    if (m_result) mysql_free_result(m_result);
    m_result = res;
}

MySqlRecordsetPtr cMySQL::takeResult(st_mysql_res* res) {
    setResult(res);
    return convert(res);
}

MySqlRecordsetPtr cMySQL::convert(st_mysql_res* res) {
    auto rs = std::make_shared<MySqlRecordset>();
    const unsigned int cols = mysql_num_fields(res);
    MYSQL_FIELD* fields = mysql_fetch_fields(res);
    std::vector<bool> qualified(cols, false);
    std::vector<QString> tables(cols);
    for (unsigned int k = 0; k < cols; ++k) {
        const QString name = fromServer(fields[k].name, fields[k].name_length);
        tables[k] = fromServer(fields[k].table, fields[k].table_length);
        bool met = false;
        for (unsigned int j = 0; j < k; ++j) {
            if (rs->m_names[int(j)] != name) continue;
            met = true;
            if (!qualified[j]) {
                rs->m_names[int(j)] = tables[j] + QLatin1Char('.') + rs->m_names[int(j)];
                qualified[j] = true;
            }
        }
        rs->m_names << (met ? tables[k] + QLatin1Char('.') + name : name);
        qualified[k] = met;
        rs->m_sizes.push_back(fields[k].length > INT_MAX ? INT_MAX : int(fields[k].length));
    }
    rs->m_values.reserve(size_t(mysql_num_rows(res)) * cols);
    mysql_data_seek(res, 0);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long* lengths = mysql_fetch_lengths(res);
        for (unsigned int j = 0; j < cols; ++j)
            rs->m_values.push_back(fromServer(row[j], lengths ? lengths[j] : 0));
        ++rs->m_rows;
    }
    rs->m_pos = 0;
    return rs;
}

bool cMySQL::droppedWhileIdle() {
    if (!m_open || !m_mysql) return false;
    my_socket fd = my_socket(-1);
    if (mariadb_get_infov(m_mysql, MARIADB_CONNECTION_SOCKET, &fd) || fd == my_socket(-1)) return false;
    pollfd p{};
    p.fd = fd;
    p.events = POLLIN;
    if (ZORIM_POLL(&p, 1, 0) <= 0) return false;  // nothing waiting: the connection stands
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
    char b;
    const auto r = recv(fd, &b, 1, MSG_PEEK);
    if (r <= 0) return true;  // closed or reset by the server
    // Between statements the server sends nothing unasked on a plain connection
    // but a notice before it closes; with TLS the bytes may be records of the TLS layer.
    const char* cipher = nullptr;
    mariadb_get_infov(m_mysql, MARIADB_CONNECTION_SSL_CIPHER, &cipher);
    return cipher == nullptr;
}

MySqlRecordsetPtr cMySQL::query(const QString& query) {
    const QByteArray sql = toServer(query);
    bool reconnected = false;
    for (;;) {
        // A connection the server closed while idle is made again before the
        // statement goes out, so that no statement is sent to a dead connection and then repeated.
        if (!reconnected && droppedWhileIdle()) {
            reconnected = true;
            if (!reconnect(m_noErrMsg)) return nullptr;
        }
        MYSQL* m = handle();
        int n = 0;
        if (mysql_real_query(m, sql.constData(), sql.size()) == 0) {
            if (MYSQL_RES* res = mysql_store_result(m)) return takeResult(res);
            if (mysql_field_count(m) == 0) return nullptr;
        }
        n = int(mysql_errno(m));
        const QString msg = libraryMessage();
        // The server dropped the connection: connect again once and repeat. A
        // changing statement is repeated only when it surely never reached the
        // server (gone away before sending).
        if (!reconnected && connectionLost(n) && (n == CR_SERVER_GONE_ERROR || onlyReads(query))) {
            reconnected = true;
            if (!reconnect(m_noErrMsg)) return nullptr;
            continue;
        }
        // A changing statement that may have run before the connection broke:
        // connect again for the next statement, but report this one instead of running it twice.
        if (!reconnected && connectionLost(n)) reconnect(true);
        msgPlain(QStringLiteral("Error ") + QString::number(n) + QStringLiteral(" (") + msg +
                 QLatin1Char(')'));
        return nullptr;
    }
}

MySqlRecordsetPtr cMySQL::real_query(const QString& query, int Length) {
    QByteArray sql = toServer(query);
    if (Length >= 0 && Length < sql.size()) sql.truncate(Length);
    MYSQL* m = handle();
    if (mysql_real_query(m, sql.constData(), sql.size()) != 0) raise(QStringLiteral("real_query"));
    if (MYSQL_RES* res = mysql_store_result(m)) return takeResult(res);
    if (mysql_field_count(m) != 0) raise(QStringLiteral("real_query"));
    return nullptr;
}

qint32 cMySQL::affected_rows() { return low32(mysql_affected_rows(handle())); }

qint32 cMySQL::insert_id() { return low32(mysql_insert_id(handle())); }

qint32 cMySQL::num_rows() { return m_result ? low32(mysql_num_rows(m_result)) : 0; }

int cMySQL::num_fields() { return m_result ? int(mysql_num_fields(m_result)) : 0; }

bool cMySQL::eof() { return m_result && mysql_eof(m_result); }

int cMySQL::err_no() { return int(mysql_errno(handle())); }

QString cMySQL::err_description() { return libraryMessage(); }

void cMySQL::create_db(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('`'), QLatin1String("``"));
    const QByteArray sql = toServer(QStringLiteral("CREATE DATABASE `") + quoted + QLatin1Char('`'));
    if (mysql_real_query(handle(), sql.constData(), sql.size()) != 0) raise(QStringLiteral("create_db"));
}

void cMySQL::debug_push(const QString& DBUG_PUSH) { mysql_debug(DBUG_PUSH.toLatin1().constData()); }

void cMySQL::dump_debug_info() {
    if (mysql_dump_debug_info(handle()) != 0) raise(QStringLiteral("dump_debug_info"));
}

QString cMySQL::escape_string(const QString& from_, int from_length) {
    QByteArray from = toServer(from_);
    if (from_length >= 0 && from_length < from.size()) from.truncate(from_length);
    QByteArray to(from.size() * 2 + 1, Qt::Uninitialized);
    const unsigned long n = mysql_real_escape_string(handle(), to.data(), from.constData(), from.size());
    if (n == static_cast<unsigned long>(-1)) raise(QStringLiteral("escape_string"));
    to.truncate(qsizetype(n));
    // Trailing blanks belong to the text here: decode without the result's trimming.
    return m_utf8 ? QString::fromUtf8(to) : cp949Decode(to.constData(), to.size());
}

QString cMySQL::quote(const QString& text) {
    return QLatin1Char('\'') + escape_string(text) + QLatin1Char('\'');
}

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

QString cMySQL::info() {
    const char* t = mysql_info(handle());
    if (!t || !*t) raise(QStringLiteral("info"));
    return fromServer(t);
}

QString cMySQL::stat() {
    const char* t = mysql_stat(handle());
    if (!t || !*t) raise(QStringLiteral("stat"));
    return fromServer(t);
}

void cMySQL::Kill(quint32 pid) { mysql_kill(handle(), pid); }

MySqlRecordsetPtr cMySQL::list_dbs(const QString& wild) {
    const QByteArray w = toServer(wild);
    MYSQL_RES* res = mysql_list_dbs(handle(), orNull(w));
    return res ? takeResult(res) : nullptr;
}

MySqlRecordsetPtr cMySQL::list_fields(const QString& table, const QString& wild) {
    const QByteArray t = toServer(table), w = toServer(wild);
    MYSQL_RES* res = mysql_list_fields(handle(), t.constData(), orNull(w));
    return res ? takeResult(res) : nullptr;
}

MySqlRecordsetPtr cMySQL::list_processes() {
    MYSQL_RES* res = mysql_list_processes(handle());
    return res ? takeResult(res) : nullptr;
}

MySqlRecordsetPtr cMySQL::list_tables(const QString& wild) {
    const QByteArray w = toServer(wild);
    MYSQL_RES* res = mysql_list_tables(handle(), orNull(w));
    return res ? takeResult(res) : nullptr;
}

void cMySQL::ping() {
    if (mysql_ping(handle()) != 0) raise(QStringLiteral("ping"));
}

void cMySQL::Refresh(quint32 refresh_options) {
    if (mysql_refresh(handle(), refresh_options) != 0) raise(QStringLiteral("refresh"));
}

void cMySQL::select_db(const QString& db) {
    m_db = db;
    const QByteArray d = toServer(db);
    if (mysql_select_db(handle(), d.constData()) != 0) raise(QStringLiteral("select_db"));
}

void cMySQL::shutdown() {
    if (mysql_shutdown(handle(), SHUTDOWN_DEFAULT) != 0) raise(QStringLiteral("shutdown"));
}

quint32 cMySQL::thread_id() {
    const quint32 id = quint32(mysql_thread_id(handle()));
    if (id == 0) raise(QStringLiteral("thread_id"));
    return id;
}

bool cMySQL::thread_safe() { return mysql_thread_safe() != 0; }

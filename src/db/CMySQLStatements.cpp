// The statements of a cMySQL connection: queries, with the reconnection of a dropped
// connection, and the library's other calls that send a statement.
#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <QByteArray>

#include "db/CMySQL.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#define ZORIM_POLL WSAPoll
#else
#include <poll.h>
#include <sys/socket.h>
#define ZORIM_POLL poll
#endif

#include "common/messages.h"
#include "db/CMySQLBytes.h"

using cmysql::cp949Decode;
using cmysql::low32;
using cmysql::orNull;

namespace {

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

}  // namespace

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

void cMySQL::create_db(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('`'), QLatin1String("``"));
    const QByteArray sql = toServer(QStringLiteral("CREATE DATABASE `") + quoted + QLatin1Char('`'));
    if (mysql_real_query(handle(), sql.constData(), sql.size()) != 0) raise(QStringLiteral("create_db"));
}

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

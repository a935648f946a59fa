#pragma once
// Client of MySQL and MariaDB servers for the outside services, over MariaDB
// Connector/C. Results are copied whole into recordsets that no connection backs (one text field a column).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "db/MySqlRecordset.h"

struct st_mysql;
struct st_mysql_res;

// Connection settings that real_connect does not take: character set and TLS.
struct MySqlOptions {
    // "euckr": texts travel in the Korean code page (CP949); "utf8mb4": in UTF-8.
    QString charset = QStringLiteral("euckr");
    bool tls = false;         // encrypt the connection
    bool tlsVerify = true;    // with tls: check the server's certificate and name
    QString tlsCa;            // CA file
    QString tlsCaPath;        // folder of CA files
    QString tlsCert;          // client certificate
    QString tlsKey;           // its key
    int connectTimeout = 15;  // seconds; 0 leaves the library's default
};

// A server account kept in settings under a section of the subsystem that uses
// it. Keys: Host, Port, User, Password, Database, Socket, CharacterSet, TLS,
// TLSVerify, TLSCA, TLSCAPath, TLSCert, TLSKey, ConnectTimeout (the password is
// a secret: never show or log it).
struct MySqlServerSettings {
    QString host;
    int port = 3306;
    QString user;
    QString password;
    QString db;
    QString unixSocket;
    MySqlOptions options;
};
MySqlServerSettings loadMySqlServerSettings(const QString& section, const QString& appName = QString());
void saveMySqlServerSettings(const QString& section, const MySqlServerSettings& s,
                             const QString& appName = QString());

class cMySQL {
public:
    // Fails with MySqlError 512 when the library cannot make a handle.
    cMySQL();
    virtual ~cMySQL();
    cMySQL(const cMySQL&) = delete;
    cMySQL& operator=(const cMySQL&) = delete;

    // Taken at the next real_connect.
    void setOptions(const MySqlOptions& o) { m_options = o; }
    const MySqlOptions& options() const { return m_options; }
    // real_connect with the account and options of s.
    bool connectWith(const MySqlServerSettings& s, bool NoErrMsg = false);

    // True when connected; a failure shows its box unless NoErrMsg and answers false.
    virtual bool real_connect(const QString& host, const QString& user, const QString& passwd,
                              const QString& db, int port = 3306, const QString& unix_socket = QString(),
                              quint32 clientflag = 0, bool NoErrMsg = false);
    virtual qint32 affected_rows();
    virtual void create_db(const QString& name);
    virtual void debug_push(const QString& DBUG_PUSH);
    virtual void dump_debug_info();
    virtual bool eof();
    virtual int err_no();
    virtual QString err_description();
    // from_ escaped for a quoted SQL literal on this connection; from_length
    // counts bytes of the connection's encoding (-1: all of it).
    virtual QString escape_string(const QString& from_, int from_length = -1);
    virtual void free_result() {}
    virtual QString get_client_info();
    virtual QString get_host_info();
    virtual QString get_proto_info();
    virtual QString get_server_info();
    // The open connection is encrypted (TLS).
    bool encrypted();
    virtual QString info();
    virtual qint32 insert_id();
    virtual void Kill(quint32 pid);
    virtual MySqlRecordsetPtr list_dbs(const QString& wild = QString());
    virtual MySqlRecordsetPtr list_fields(const QString& table, const QString& wild = QString());
    virtual MySqlRecordsetPtr list_processes();
    virtual MySqlRecordsetPtr list_tables(const QString& wild = QString());
    virtual int num_fields();
    virtual qint32 num_rows();
    virtual void ping();
    // The statement's recordset, or none (no result set, or a failure already shown).
    virtual MySqlRecordsetPtr query(const QString& query);
    // Runs the first Length bytes of the statement; failures are raised.
    virtual MySqlRecordsetPtr real_query(const QString& query, int Length = -1);
    virtual void Refresh(quint32 refresh_options);
    virtual void select_db(const QString& db);
    virtual void shutdown();
    virtual QString stat();
    virtual quint32 thread_id();
    virtual bool thread_safe();

    // Properties
    void setUser(const QString& v) { m_user = v; }
    QString user() const { return m_user; }
    void setPassword(const QString& v) { m_password = v; }
    QString password() const { return m_password; }
    void setHost(const QString& v) { m_host = v; }
    QString host() const { return m_host; }
    void setPort(qint32 v) { m_port = v; }
    qint32 port() const { return m_port; }
    void setDb(const QString& v) { m_db = v; }
    QString db() const { return m_db; }
    void setClientFlags(quint32 v) { m_clientFlags = v; }
    quint32 ClientFlags() const { return m_clientFlags; }
    void setUnix_socket(const QString& v) { m_unixSocket = v; }
    QString unix_socket() const { return m_unixSocket; }

    // A quoted literal of text for this connection: "'" + escape_string(text) + "'".
    QString quote(const QString& text);

private:
    bool droppedWhileIdle();
    bool reconnect(bool noErrMsg);
    MySqlRecordsetPtr takeResult(st_mysql_res* res);
    MySqlRecordsetPtr convert(st_mysql_res* res);
    void setResult(st_mysql_res* res);
    void openHandle();
    void closeHandle();
    void applyOptions();
    void rotateThreadIds(const QString& account);
    QByteArray toServer(const QString& text) const;
    QString fromServer(const char* bytes, unsigned long length) const;
    QString fromServer(const char* text) const;
    // The library's message, account details masked.
    QString libraryMessage();
    [[noreturn]] void raise(const QString& operation);
    st_mysql* handle();

    st_mysql* m_mysql = nullptr;
    bool m_open = false;  // the last connection attempt left an open connection
    bool m_noErrMsg = false;
    quint32 m_threadId = 0;
    st_mysql_res* m_result = nullptr;
    bool m_utf8 = false;  // texts of the current connection travel in UTF-8
    MySqlOptions m_options;

    QString m_user;
    QString m_password;
    QString m_host;
    qint32 m_port = 0;
    QString m_db;
    quint32 m_clientFlags = 0;
    QString m_unixSocket;
};

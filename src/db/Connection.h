#pragma once
// One SQLite database file. SQLite types stay inside db/.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <memory>
#include <vector>

#include "db/Recordset.h"

struct sqlite3;
struct sqlite3_stmt;

class DbError : public std::exception {
public:
    enum class Kind { NoConnection, MissingObject, Locked, ReadOnly, Constraint, Other };
    DbError(Kind kind, int code, QString message, QString sql = QString());
    Kind kind() const { return m_kind; }
    int code() const { return m_code; }  // SQLite's extended result code
    const QString& message() const { return m_message; }
    const QString& sql() const { return m_sql; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    int m_code;
    QString m_message;
    QString m_sql;
    QByteArray m_what;
};

// A statement prepared once and run many times with new bound values.
class PreparedStatement {
public:
    PreparedStatement() = default;
    PreparedStatement(PreparedStatement&& o) noexcept;
    PreparedStatement& operator=(PreparedStatement&& o) noexcept;
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    ~PreparedStatement();

    // Binds values 1..n in order.
    PreparedStatement& bind(int index, const QVariant& v);
    PreparedStatement& bindAll(const QVariantList& params);
    // Runs it (bound values stay) and answers the affected rows.
    int exec();
    Recordset query();
    bool isValid() const { return m_stmt != nullptr; }

private:
    friend class Connection;
    PreparedStatement(class Connection* c, sqlite3_stmt* s, QString sql);
    Connection* m_conn = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

enum class RecordKind;
enum class ChangeMode;
class RecordNotices;
class NoticeQueue;

class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file: foreign keys on, journal mode DELETE, 30 s busy time-out.
    void open(const QString& path, Mode mode = Mode::ReadWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }

    // Runs one statement and answers the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    // Runs several statements separated by semicolons (DDL scripts).
    void execScript(const QString& sql);
    Recordset query(const QString& sql, const QVariantList& params = {});
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    PreparedStatement prepare(const QString& sql);
    qint64 lastInsertId() const;
    int changes() const;

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);

    // Nesting transactions: the outermost level is BEGIN IMMEDIATE, inner levels savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // A record notice of the open transaction: sent (to the program's notices unless `to` is
    // given) after the outermost commit, dropped when the level it was queued in rolls back.
    // Outside a transaction it is sent at once.
    void noticeSaved(RecordKind kind, const QString& code, ChangeMode mode, bool setProduct = false,
                     RecordNotices* to = nullptr);
    void noticeRemoved(RecordKind kind, const QString& code, RecordNotices* to = nullptr);

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void raise(int rc, const QString& sql) const;

private:
    sqlite3_stmt* compile(const QString& sql);
    // A statement of exec/query/scalar: taken from the cache of recent ones, given back reset.
    sqlite3_stmt* acquire(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* st);
    void clearCache();
    friend class StatementLease;
    void registerFunctions();

    struct Cached {
        QString sql;
        sqlite3_stmt* stmt;
    };
    std::vector<Cached> m_cache;  // most recent first
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    QString m_path;
    int m_depth = 0;
    std::unique_ptr<NoticeQueue> m_notices;
    friend class NoticeBatch;
};

// A statement of the connection's cache of recent ones for as long as this lives: compiled the
// first time its text is met, given back reset when this goes, thrown errors included. Inside
// db/ (SQLite's type).
class StatementLease {
public:
    StatementLease(Connection& c, const QString& sql) : m_conn(c), m_sql(sql), m_stmt(c.acquire(sql)) {}
    ~StatementLease() { m_conn.giveBack(m_sql, m_stmt); }
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }

private:
    Connection& m_conn;
    const QString& m_sql;
    sqlite3_stmt* m_stmt;
};

// Scoped transaction level: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    void commit();
    // Record notices sent when this transaction's outermost level commits (see Connection).
    void saved(RecordKind kind, const QString& code, ChangeMode mode, bool setProduct = false) {
        m_conn.noticeSaved(kind, code, mode, setProduct);
    }
    void removed(RecordKind kind, const QString& code) { m_conn.noticeRemoved(kind, code); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& m_conn;
    bool m_done = false;
};

// Batch work (imports, numbering many lines): while one is open, the notices its transactions
// commit go out as one per record kind, without a code, when the outermost batch closes.
class NoticeBatch {
public:
    explicit NoticeBatch(Connection& c);
    ~NoticeBatch();
    NoticeBatch(const NoticeBatch&) = delete;
    NoticeBatch& operator=(const NoticeBatch&) = delete;

private:
    Connection& m_conn;
};

// A number written into SQL text: locale-free, up to 15 significant digits, no exponent.
QString sqlNumber(double v);
QString sqlNumber(qint64 v);
inline QString sqlNumber(int v) { return sqlNumber(qint64(v)); }

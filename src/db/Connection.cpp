/*
 * Wraps one SQLite connection: opening and its settings, running statements with bound values,
 * nested transactions, and errors thrown as DbError. exec, query and scalar borrow their statement
 * through a StatementLease, and statements given back are cached by their text, while a
 * PreparedStatement owns its own outside the cache. m_depth is the shared state of the
 * transactions: it chooses between a real transaction and a savepoint, goes along with each record
 * notice into the NoticeQueue, and decides when the boxes held for the main database are released.
 */
#include "db/Connection.h"

#include <sqlite3.h>

#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <cmath>
#include <cstring>

#include "common/MessageHold.h"
#include "common/RecordNotices.h"
#include "db/JetFunctions.h"
#include "db/MainDb.h"
#include "db/NoticeQueue.h"
#include "db/RestoreMark.h"

// ---------------------------------------------------------------- DbError

DbError::DbError(Kind kind, int code, QString message, QString sql)
    : m_kind(kind), m_code(code), m_message(std::move(message)), m_sql(std::move(sql)) {
    m_what = m_message.toUtf8();
}

// ---------------------------------------------------------------- helpers

namespace {

// Set before SQLite starts: no memory statistics (nothing reads them), so that no allocation of
// any connection takes SQLite's global memory lock.
[[maybe_unused]] const int kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

DbError::Kind kindOf(int rc, const char* msg) {
    // The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbError::Kind::Locked;
        case SQLITE_READONLY:
            return DbError::Kind::ReadOnly;
        case SQLITE_CONSTRAINT:
            return DbError::Kind::Constraint;
        case SQLITE_CANTOPEN:
        case SQLITE_NOTADB:
        case SQLITE_MISUSE:
            return DbError::Kind::NoConnection;
        default:
            break;
    }
    // SQLite reports a missing object with its general error code, so only the start of the
    // message tells it apart; the object's name follows after it.
    if (msg && (std::strncmp(msg, "no such table", 13) == 0 || std::strncmp(msg, "no such column", 14) == 0 ||
                std::strncmp(msg, "no such function", 16) == 0 || std::strncmp(msg, "no such view", 12) == 0))
        return DbError::Kind::MissingObject;
    return DbError::Kind::Other;
}

// The texts bound for one run of a statement, bound without a copy: declared before the lease
// that resets the statement, so that they outlast its run.
using BoundTexts = QVarLengthArray<QByteArray, 16>;

// Without keep, SQLite takes its own copy of a text.
void bindValue(Connection* c, sqlite3_stmt* st, int i, const QVariant& v, const QString& sql,
               BoundTexts* keep = nullptr) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.typeId()) {
            case QMetaType::Int:
                rc = sqlite3_bind_int64(st, i, *static_cast<const int*>(v.constData()));
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(st, i, *static_cast<const double*>(v.constData()));
                break;
            case QMetaType::Bool:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::UChar:
            case QMetaType::SChar:
                rc = sqlite3_bind_int64(st, i, v.toLongLong());
                break;
            case QMetaType::ULongLong:
            case QMetaType::ULong:
                // A value above the signed maximum wraps: 2^64 - 1 is stored as -1.
                rc = sqlite3_bind_int64(st, i, qint64(v.toULongLong()));
                break;
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                // The array is gone at the end of this case, so SQLite must take its own copy.
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(st, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Every type without a case of its own, QString included, goes in as the text that
            // toString() gives.
            default: {
                QByteArray u = v.toString().toUtf8();
                if (keep) {
                    keep->append(std::move(u));  // moved, its bytes stay where they are
                    const QByteArray& k = keep->back();
                    rc = sqlite3_bind_text64(st, i, k.constData(), sqlite3_uint64(k.size()), SQLITE_STATIC,
                                             SQLITE_UTF8);
                } else {
                    // This is the way of PreparedStatement, whose bindings outlive the call that
                    // made them.
                    rc = sqlite3_bind_text64(st, i, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                             SQLITE_UTF8);
                }
                break;
            }
        }
    }
    if (rc != SQLITE_OK) c->raise(rc, sql);
}

}  // namespace

// ---------------------------------------------------------------- Connection

// The books other PCs share wait while a box of a write transaction on them waits for the user.
namespace {
// Compared by address: a second Connection on the same file holds no boxes.
bool holdsMessages(const Connection& c) { return !c.isReadOnly() && &c == &mainDb(); }
}  // namespace

Connection::Connection() : m_notices(std::make_unique<NoticeQueue>()) {}

Connection::~Connection() { close(); }

// Opening again first closes what was open, along with its transaction and queued notices.
void Connection::open(const QString& path, Mode mode) {
    close();
    // A connection belongs to one thread at a time (a worker opens its own): SQLite's lock on
    // every call of the connection is not needed.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    sqlite3* db = nullptr;
    const QByteArray p = path.toUtf8();
    int rc = sqlite3_open_v2(p.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // the text is therefore read before that. Closing a null handle does nothing.
        QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        int ext = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw DbError(DbError::Kind::NoConnection, ext, msg + QStringLiteral(": ") + path);
    }
    // Set before the settings run, because execScript and scalar work on m_db; if one of them
    // fails, close() undoes it.
    m_db = db;
    m_readOnly = mode == Mode::ReadOnly;
    m_path = path;
    m_depth = 0;
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 30 seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(m_db, 30000);
    try {
        // A file that is not a database fails here, not at the first query.
        execScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
        // 32 MB of pages: month closings and reports touch far more than the default 2 MB
        execScript(QStringLiteral("PRAGMA cache_size = -32768;"));
        // Changing the journal mode can need a write to the file, so a read-only connection leaves
        // it alone.
        if (!m_readOnly) execScript(QStringLiteral("PRAGMA journal_mode = DELETE;"));
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError& e) {
        close();
        // Whatever the cause, even a lock that outlasted the wait, a failure here is reported as
        // NoConnection with SQLite's code kept.
        throw DbError(DbError::Kind::NoConnection, e.code(), e.message() + QStringLiteral(": ") + path);
    }
    // SQL functions belong to the handle, so each open registers them anew.
    registerFunctions();
}

void Connection::close() {
    if (!m_db) return;
    // Emptied before the loop below, which finalizes whatever the handle still lists; otherwise
    // the cache would keep pointers to dead statements.
    clearCache();
    sqlite3_stmt* st = nullptr;
    while ((st = sqlite3_next_stmt(m_db, nullptr)) != nullptr) sqlite3_finalize(st);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // Worked out before m_depth is cleared. The boxes are released last, when the file is closed
    // and its locks are gone, so that no other PC waits on them.
    const bool held = m_depth > 0 && holdsMessages(*this);
    m_depth = 0;
    m_notices->clear();
    if (held) releaseMessages();
}

void Connection::raise(int rc, const QString& sql) const {
    const char* msg = m_db ? sqlite3_errmsg(m_db) : "no database connection";
    int ext = m_db ? sqlite3_extended_errcode(m_db) : rc;
    // The handle's extended code is used only when it belongs to the same primary error: for rc 5,
    // a handle code of 517 is kept, while 0 gives way to rc.
    if ((ext & 0xff) != (rc & 0xff)) ext = rc;
    // the file was replaced under this connection: SQLite writes nothing more, the PC says why
    if (ext == SQLITE_READONLY_DBMOVED)
        throw DbError(DbError::Kind::ReadOnly, ext, databaseReplacedText(), sql);
    throw DbError(kindOf(ext, msg), ext, QString::fromUtf8(msg), sql);
}

sqlite3_stmt* Connection::compile(const QString& sql) {
    if (!m_db)
        throw DbError(DbError::Kind::NoConnection, SQLITE_MISUSE,
                      QStringLiteral("데이터베이스가 열려 있지 않습니다."), sql);
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // Only the first statement of the text is compiled and anything after it is ignored; several
    // statements need execScript.
    int rc = sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &st, nullptr);
    if (rc != SQLITE_OK) raise(rc, sql);
    // A text of blanks or comments alone compiles without an error but yields no statement.
    if (!st)  // empty statement
        throw DbError(DbError::Kind::Other, SQLITE_MISUSE, QStringLiteral("빈 SQL 문장입니다."), sql);
    return st;
}

namespace {
// Past this number, the statement given back longest ago is finalized.
constexpr size_t kCachedStatements = 48;
}

sqlite3_stmt* Connection::acquire(const QString& sql) {
    // The whole text must match, so statements with bound parameters are found again, while those
    // with values written into them rarely are.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->sql == sql) {
            // taken out while in use: the same text run inside its own loop compiles anew
            sqlite3_stmt* st = it->stmt;
            m_cache.erase(it);
            return st;
        }
    }
    return compile(sql);
}

void Connection::giveBack(const QString& sql, sqlite3_stmt* st) {
    // The reset ends the run and the locks it held. Clearing the bindings drops the pointers into
    // the caller's BoundTexts before those bytes are freed.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!m_db) {
        sqlite3_finalize(st);
        return;
    }
    // After nested runs the same text can stand here twice; acquire takes the newer one first.
    m_cache.insert(m_cache.begin(), Cached{sql, st});
    if (m_cache.size() > kCachedStatements) {
        sqlite3_finalize(m_cache.back().stmt);
        m_cache.pop_back();
    }
}

void Connection::clearCache() {
    for (const Cached& c : m_cache) sqlite3_finalize(c.stmt);
    m_cache.clear();
}

int Connection::exec(const QString& sql, const QVariantList& params) {
    BoundTexts texts;
    const StatementLease lease(*this, sql);
    sqlite3_stmt* st = lease.get();
    for (int i = 0; i < params.size(); ++i) bindValue(this, st, i + 1, params.at(i), sql, &texts);
    int rc;
    // Rows are passed over, so a statement that returns some still runs to its end.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) raise(rc, sql);
    // SQLite counts only INSERT, UPDATE and DELETE; after any other statement this is still the
    // count of an earlier one.
    return sqlite3_changes(m_db);
}

// The statements run one by one. When one fails, those before it stand unless a transaction is
// open around them.
void Connection::execScript(const QString& sql) {
    if (!m_db)
        throw DbError(DbError::Kind::NoConnection, SQLITE_MISUSE,
                      QStringLiteral("데이터베이스가 열려 있지 않습니다."), sql);
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The message is SQLite's own allocation: copied first, then freed with sqlite3_free.
        QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(m_db));
        sqlite3_free(err);
        int ext = sqlite3_extended_errcode(m_db);
        throw DbError(kindOf(ext, msg.toUtf8().constData()), ext, msg, sql);
    }
}

Recordset Connection::query(const QString& sql, const QVariantList& params) {
    BoundTexts texts;
    const StatementLease lease(*this, sql);
    sqlite3_stmt* st = lease.get();
    for (int i = 0; i < params.size(); ++i) bindValue(this, st, i + 1, params.at(i), sql, &texts);
    // Filled while the lease still holds the statement, which it loses on return.
    Recordset rs;
    Recordset_fillRows(this, st, rs, sql);
    return rs;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    BoundTexts texts;
    const StatementLease lease(*this, sql);
    sqlite3_stmt* st = lease.get();
    for (int i = 0; i < params.size(); ++i) bindValue(this, st, i + 1, params.at(i), sql, &texts);
    int rc = sqlite3_step(st);
    // No row gives an invalid variant, a null in the first column a valid but null one, so callers
    // can tell the two apart.
    if (rc == SQLITE_DONE) return QVariant();
    if (rc != SQLITE_ROW) raise(rc, sql);
    switch (sqlite3_column_type(st, 0)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(st, 0)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, 0));
        case SQLITE_NULL:
            return QVariant(QMetaType(QMetaType::QString));  // a null value
        case SQLITE_BLOB:
            // Copied, because SQLite's pointer is good only until the statement is stepped or
            // reset.
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                       sqlite3_column_bytes(st, 0)));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                              sqlite3_column_bytes(st, 0)));
    }
}

PreparedStatement Connection::prepare(const QString& sql) {
    // Compiled anew and kept out of the cache, so its bindings are never shared with another user
    // of the same text.
    return PreparedStatement(this, compile(sql), sql);
}

qint64 Connection::lastInsertId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }

int Connection::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

bool Connection::tableExists(const QString& table) {
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                                 "AND name = ? COLLATE NOCASE"),
                  {table})
               .toLongLong() > 0;
}

bool Connection::columnExists(const QString& table, const QString& column) {
    return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                  {table, column})
               .toLongLong() > 0;
}

void Connection::begin() {
    // IMMEDIATE takes the write lock at once, so a busy database shows here and not halfway
    // through the changes. A read-only connection cannot take that lock.
    if (m_depth == 0)
        execScript(m_readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    else
        execScript(QStringLiteral("SAVEPOINT zsp%1").arg(m_depth));
    // Reached only when the statement above succeeded; a failed begin leaves depth, boxes and
    // notices as they were.
    if (m_depth == 0 && holdsMessages(*this)) holdMessages();
    ++m_depth;
    m_notices->levelBegun();
}

// Without an open level this does nothing. The savepoint made at depth 1 is zsp1 and raises the
// depth to 2, so the commit at depth 2 releases zsp1. If the SQL throws, the depth is unchanged
// and a rollback can still follow.
void Connection::commit() {
    if (m_depth <= 0) return;
    if (m_depth == 1) {
        execScript(QStringLiteral("COMMIT"));
    } else {
        execScript(QStringLiteral("RELEASE zsp%1").arg(m_depth - 1));
    }
    --m_depth;
    m_notices->levelCommitted(m_depth);
    if (m_depth == 0 && holdsMessages(*this)) releaseMessages();
}

void Connection::rollback() {
    if (m_depth <= 0) return;
    // Lowered before the SQL runs, so the count is right even if that throws; the savepoint's
    // number is then m_depth itself.
    --m_depth;
    m_notices->levelRolledBack(m_depth);
    if (m_depth == 0) {
        // the boxes held come after the rollback, failed or not
        struct Release {
            bool on;
            ~Release() {
                if (on) releaseMessages();
            }
        } release{holdsMessages(*this)};
        // After some errors, such as a full disk, SQLite may have rolled back by itself; a second
        // ROLLBACK would then fail.
        if (!sqlite3_get_autocommit(m_db)) execScript(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it is released as well.
        // The one arg() fills both places.
        execScript(QStringLiteral("ROLLBACK TO zsp%1; RELEASE zsp%1").arg(m_depth));
    }
}

void Connection::noticeSaved(RecordKind kind, const QString& code, ChangeMode mode, bool setProduct,
                             RecordNotices* to) {
    // Without a receiver the notice goes to recordNotices(). The depth ties it to the transaction
    // level it was made in.
    m_notices->queue(to ? *to : recordNotices(), RecordChange{kind, code, mode, setProduct}, false, m_depth);
}

void Connection::noticeRemoved(RecordKind kind, const QString& code, RecordNotices* to) {
    m_notices->queue(to ? *to : recordNotices(), RecordChange{kind, code, ChangeMode::Removed, false}, true,
                     m_depth);
}

// Begin and end follow the object's scope, so an exception also ends the batch.
NoticeBatch::NoticeBatch(Connection& c) : m_conn(c) { m_conn.m_notices->batchBegin(); }
NoticeBatch::~NoticeBatch() { m_conn.m_notices->batchEnd(); }

void Connection::registerFunctions() { registerJetFunctions(m_db); }

// ---------------------------------------------------------------- PreparedStatement

PreparedStatement::PreparedStatement(Connection* c, sqlite3_stmt* s, QString sql)
    : m_conn(c), m_stmt(s), m_sql(std::move(sql)) {}

PreparedStatement::PreparedStatement(PreparedStatement&& o) noexcept
    : m_conn(o.m_conn), m_stmt(o.m_stmt), m_sql(std::move(o.m_sql)) {
    // The source gives up its statement, so it is finalized only once.
    o.m_stmt = nullptr;
}

PreparedStatement& PreparedStatement::operator=(PreparedStatement&& o) noexcept {
    if (this != &o) {
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_conn = o.m_conn;
        m_stmt = o.m_stmt;
        m_sql = std::move(o.m_sql);
        o.m_stmt = nullptr;
    }
    return *this;
}

PreparedStatement::~PreparedStatement() {
    if (m_stmt) sqlite3_finalize(m_stmt);
}

PreparedStatement& PreparedStatement::bind(int index, const QVariant& v) {
    // Positions count from 1, and the text is copied by SQLite, so v need not outlive the call.
    bindValue(m_conn, m_stmt, index, v, m_sql);
    return *this;
}

PreparedStatement& PreparedStatement::bindAll(const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i) bindValue(m_conn, m_stmt, i + 1, params.at(i), m_sql);
    return *this;
}

int PreparedStatement::exec() {
    // A reset keeps the bindings: a statement run again uses the former value wherever none was
    // bound since.
    sqlite3_reset(m_stmt);
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // Reset before the throw, so the failed statement holds no lock; the handle still has the
        // error for raise.
        sqlite3_reset(m_stmt);
        m_conn->raise(rc, m_sql);
    }
    const int n = sqlite3_changes(m_conn->handle());
    sqlite3_reset(m_stmt);
    return n;
}

Recordset PreparedStatement::query() {
    sqlite3_reset(m_stmt);
    Recordset rs;
    try {
        Recordset_fillRows(m_conn, m_stmt, rs, m_sql);
    } catch (...) {
        // Without this a failed read would stay open and keep its read lock.
        sqlite3_reset(m_stmt);
        throw;
    }
    sqlite3_reset(m_stmt);
    return rs;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Connection& c) : m_conn(c) { m_conn.begin(); }

Transaction::~Transaction() {
    if (!m_done) {
        // A destructor may run while another exception is under way, where a second one would end
        // the program.
        try {
            m_conn.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    // If this throws, m_done stays false and the destructor rolls back.
    m_conn.commit();
    m_done = true;
}

// ---------------------------------------------------------------- numbers

QString sqlNumber(qint64 v) { return QString::number(v); }

QString sqlNumber(double v) {
    // SQL has no literal for infinity or NaN, so both become 0.
    if (!std::isfinite(v)) return QStringLiteral("0");
    if (v == 0) return QStringLiteral("0");
    // Whole numbers of this size fit a qint64 exactly and need no decimals.
    if (std::fabs(v) < 1e15 && v == std::floor(v)) return QString::number(qint64(v));
    const int mag = int(std::floor(std::log10(std::fabs(v))));
    // Leaves 15 significant digits, which hides binary noise: 0.1 + 0.2 has mag -1, so 15
    // decimals, and ends as "0.3". For 1234.5 mag is 3, giving 11 decimals.
    int decimals = 15 - 1 - mag;
    if (decimals < 0) decimals = 0;
    if (decimals > 340) decimals = 340;
    QString s = QLocale::c().toString(v, 'f', decimals);
    s.remove(QLatin1Char(','));
    // Zeros are cut only behind a decimal point, so those of a large whole number stay.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

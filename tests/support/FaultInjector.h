#pragma once
// Makes the n-th statement run on the watched connections fail, as a failing disk makes it fail:
// SQLite interrupts it (a write inside a transaction takes the whole transaction back with it).
// Watched are the connection given and every connection opened while the injector lives, on any
// thread; their statements are counted together. ROLLBACK statements are neither counted nor
// failed (a failing rollback leaves nothing to test), nor are the statements of triggers.
// Scope::Transactions takes only the statements of write transactions (BEGIN to COMMIT): the
// all-or-nothing work, not the reads before it. With n = 0 it only counts. One at a time.
#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <functional>

#include "db/Connection.h"

class FaultInjector {
public:
    enum class Scope { Everything, Transactions };
    // With a target, only the statements of that text count: the failAt-th of them fails.
    FaultInjector(Connection* db, int failAt, Scope scope = Scope::Everything, const QString& target = {}) {
        State& s = state();
        s.count = 0;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.target = target;
            s.seen.clear();
        }
        s.transactionsOnly = scope == Scope::Transactions;
        s.failAt = failAt;
        s.armed = nullptr;
        s.failed.clear();
        s.active = true;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&FaultInjector::opened));
        if (db && db->handle()) {
            m_db = db->handle();
            watch(m_db);
        }
    }
    ~FaultInjector() {
        State& s = state();
        s.active = false;
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&FaultInjector::opened));
        if (m_db) {
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        }
    }
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    // The statements counted so far.
    int statements() const { return state().count; }
    // Whether the n-th statement came and was made to fail.
    bool fired() const { return !failedStatement().isEmpty(); }
    QString failedStatement() const {
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().failed;
    }
    // The texts of the statements counted, in the order they came.
    QStringList seen() const {
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().seen;
    }

private:
    struct State {
        std::atomic<bool> active{false};
        std::atomic<bool> transactionsOnly{false};
        std::atomic<int> count{0};
        std::atomic<int> failAt{0};
        std::atomic<sqlite3*> armed{nullptr};
        std::mutex mutex;
        QString failed, target;
        QStringList seen;
    };
    static State& state() {
        static State s;
        return s;
    }

    static void watch(sqlite3* db) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &FaultInjector::traced, nullptr);
        sqlite3_progress_handler(db, 1, &FaultInjector::progress, db);
    }
    static int opened(sqlite3* db, const char**, const void*) {
        if (state().active) watch(db);
        return SQLITE_OK;
    }
    static int traced(unsigned, void*, void* stmt, void* text) {
        State& s = state();
        const char* sql = static_cast<const char*>(text);
        if (!s.active || !sql || qstrncmp(sql, "--", 2) == 0) return 0;
        const QString t = QString::fromUtf8(sql).trimmed();
        if (t.startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive)) return 0;
        sqlite3* db = sqlite3_db_handle(static_cast<sqlite3_stmt*>(stmt));
        if (s.transactionsOnly && sqlite3_get_autocommit(db) &&
            !t.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive) &&
            !t.startsWith(QLatin1String("SAVEPOINT"), Qt::CaseInsensitive))
            return 0;
        std::lock_guard<std::mutex> lock(s.mutex);
        s.seen << t;
        if (!s.target.isEmpty() && t != s.target) return 0;
        if (++s.count == s.failAt) {
            s.failed = t;
            s.armed = db;
        }
        return 0;
    }
    static int progress(void* db) {
        State& s = state();
        sqlite3* expected = static_cast<sqlite3*>(db);
        return s.armed.compare_exchange_strong(expected, nullptr) ? 1 : 0;
    }

    sqlite3* m_db = nullptr;
};

// Every table of the connection's database, its rows in rowid order with their values' types,
// and the schema: two equal dumps are the same books.
inline QString databaseDump(sqlite3* db) {
    QString out;
    auto run = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            out += QStringLiteral("!prepare %1: %2\n").arg(sql, QString::fromUtf8(sqlite3_errmsg(db)));
            return;
        }
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        if (rc != SQLITE_DONE) out += QStringLiteral("!step %1: %2\n").arg(sql, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(st);
    };
    QStringList tables;
    run(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"), [&](sqlite3_stmt* st) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        out += type + QLatin1Char(' ') + name + QLatin1Char(' ') +
               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))) + QLatin1Char('\n');
        if (type == QLatin1String("table")) tables << name;
    });
    for (const QString& t : tables) {
        out += QStringLiteral("== %1\n").arg(t);
        QString quoted = t;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted), [&](sqlite3_stmt* st) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                out += QString::number(sqlite3_column_type(st, c)) + QLatin1Char(':') +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) +
                       QLatin1Char('|');
            }
            out += QLatin1Char('\n');
        });
    }
    return out;
}

inline QString databaseDump(Connection& db) { return databaseDump(db.handle()); }

// The dump of a database file, read on a connection of its own.
inline QString databaseFileDump(const QString& path) {
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        out = databaseDump(db);
    else
        out = QStringLiteral("!open");
    sqlite3_close(db);
    return out;
}

// Runs the operation again and again with its n-th statement failing, n = 1, 2, ... until a run
// no longer reaches its n-th statement; after each run that failed, checked(n, the statement).
// Answers the statements of the run that went through (-1 when none did within limit runs).
inline int failEachStatementInTurn(Connection* db, FaultInjector::Scope scope,
                                   const std::function<void()>& operation,
                                   const std::function<void(int n, const QString& statement)>& checked,
                                   int limit = 3000) {
    for (int n = 1; n <= limit; ++n) {
        QString statement;
        int count = 0;
        {
            FaultInjector injector(db, n, scope);
            operation();
            statement = injector.failedStatement();
            count = injector.statements();
        }
        if (statement.isEmpty()) return count;
        checked(n, statement);
    }
    return -1;
}

// For work whose statements run on several threads in no fixed order: each statement it runs
// (each text, and of a text each time it runs) is made to fail once, found by its text. After
// each run, checked(n, the statement that failed, "" when the run did not come to it). Answers the statements of a run without a
// failure; *unreached counts the statements a run did not come to (the work may take another way
// after an earlier loss). counted() follows the first run, which counts them and fails none.
inline int failEachStatementOnce(Connection* db, FaultInjector::Scope scope, const std::function<void()>& operation,
                                 const std::function<void(int n, const QString& statement)>& checked,
                                 int* unreached, const std::function<void()>& counted) {
    QStringList all;
    {
        FaultInjector counting(db, 0, scope);
        operation();
        all = counting.seen();
    }
    counted();
    QHash<QString, int> times;
    int n = 0;
    if (unreached) *unreached = 0;
    for (const QString& text : all) {
        const int k = ++times[text];
        QString statement;
        {
            FaultInjector injector(db, k, scope, text);
            operation();
            statement = injector.failedStatement();
        }
        if (statement.isEmpty() && unreached) ++*unreached;
        checked(++n, statement);
    }
    return int(all.size());
}

// A copy of the connection's books in memory, put back over them on restore() (SQLite's online
// backup both ways), so that each injected failure is judged on the same books.
class BooksSnapshot {
public:
    explicit BooksSnapshot(Connection& db) : m_db(db.handle()) {
        sqlite3_open(":memory:", &m_copy);
        copy(m_db, m_copy);
        m_dump = databaseDump(m_db);
    }
    ~BooksSnapshot() { sqlite3_close(m_copy); }
    BooksSnapshot(const BooksSnapshot&) = delete;
    BooksSnapshot& operator=(const BooksSnapshot&) = delete;
    const QString& dump() const { return m_dump; }
    // Puts the copy back when the books differ from it.
    void restore() {
        if (databaseDump(m_db) != m_dump) copy(m_copy, m_db);
    }

private:
    static void copy(sqlite3* from, sqlite3* to) {
        sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
        if (!b) return;
        sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
    }
    sqlite3* m_db;
    sqlite3* m_copy = nullptr;
    QString m_dump;
};

// The lines of two dumps that differ ("-" only in a, "+" only in b), for a failure's message.
inline std::string dumpDifference(const QString& a, const QString& b) {
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    std::string out;
    for (const QString& l : la)
        if (!lb.contains(l)) out += "- " + l.left(300).toStdString() + "\n";
    for (const QString& l : lb)
        if (!la.contains(l)) out += "+ " + l.left(300).toStdString() + "\n";
    return out;
}

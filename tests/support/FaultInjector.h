#pragma once
// Makes the n-th statement run on the watched connections fail, as a failing disk makes it fail:
// SQLite interrupts it (a write inside a transaction takes the whole transaction back with it).
// Watched are the connection given and every connection opened while the injector lives, on any
// thread; their statements are counted together. ROLLBACK statements are neither counted nor
// failed (a failing rollback leaves nothing to test), nor are the statements of triggers.
// Scope::Transactions takes only the statements of write transactions (BEGIN to COMMIT): the
// all-or-nothing work, not the reads before it. With n = 0 it only counts. One at a time.
// Mode::StaysOpen fails the n-th statement as SQLite's own tests fail one (a constraint, a full
// disk): an authorizer refuses it when it is prepared ("not authorized"), nothing else is undone
// and the transaction stays open, so that an error swallowed there shows in the books.
// Mode::Persistent refuses the n-th statement and every one after it (ROLLBACK aside), as a disk
// that filled up. These two count what ran: a refused statement is not counted. A due statement
// whose program SQLite kept (not prepared again, so not authorized again) is interrupted instead.
#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "db/Connection.h"
#include "support/BooksDump.h"

class FaultInjector {
public:
    enum class Scope { Everything, Transactions };
    enum class Mode { Interrupt, StaysOpen, Persistent };
    // With a target, only the statements of that text count: the failAt-th of them fails,
    // interrupted (Mode::Interrupt and Mode::StaysOpen: a read interrupted leaves its transaction
    // as it was), or from it on every statement on every watched connection (Mode::Persistent).
    FaultInjector(Connection* db, int failAt, Scope scope = Scope::Everything, const QString& target = {},
                  Mode mode = Mode::Interrupt) {
        State& s = state();
        s.count = 0;
        s.mode = int(mode);
        s.refused = 0;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.target = target;
            s.seen.clear();
            s.rollingBack.clear();
        }
        s.targeted = !target.isEmpty();
        s.flooding = false;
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
        s.flooding = false;
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&FaultInjector::opened));
        if (m_db) {
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
            sqlite3_set_authorizer(m_db, nullptr, nullptr);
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
    // The statements refused (Mode::StaysOpen and Mode::Persistent).
    int refused() const { return state().refused; }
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
        std::atomic<int> mode{0};
        std::atomic<int> refused{0};
        std::atomic<bool> targeted{false};
        std::atomic<bool> flooding{false};  // a targeted Mode::Persistent past its statement
        std::mutex mutex;
        QString failed, target;
        QStringList seen;
        QSet<sqlite3*> rollingBack;  // connections running a ROLLBACK while flooding
    };
    static State& state() {
        static State s;
        return s;
    }

    static bool refusing() { return state().mode != int(Mode::Interrupt) && !state().targeted; }
    static void watch(sqlite3* db) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &FaultInjector::traced, nullptr);
        sqlite3_progress_handler(db, 1, &FaultInjector::progress, db);
        if (refusing()) expire(db);
    }
    // Setting the authorizer expires every prepared statement: each is prepared again, and so
    // authorized again, before it next runs.
    static void expire(sqlite3* db) { sqlite3_set_authorizer(db, &FaultInjector::authorize, db); }
    // Whether the statement now being prepared is one to refuse.
    static bool due() {
        const State& s = state();
        if (s.failAt <= 0) return false;
        if (s.mode == int(Mode::Persistent)) return s.count >= s.failAt - 1;
        return s.count == s.failAt - 1 && s.refused == 0;
    }
    static int authorize(void* handle, int action, const char* a1, const char*, const char*,
                         const char* trigger) {
        State& s = state();
        if (!s.active || !refusing() || trigger) return SQLITE_OK;
        const QByteArray what = a1 ? QByteArray(a1) : QByteArray();
        // a rollback always goes through (and the release of a savepoint it rolled back to)
        if ((action == SQLITE_TRANSACTION && what.startsWith("ROLLBACK")) ||
            (action == SQLITE_SAVEPOINT && (what == "ROLLBACK" || what == "RELEASE")))
            return SQLITE_OK;
        sqlite3* db = static_cast<sqlite3*>(handle);
        const bool begins = action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT;
        if (s.transactionsOnly && sqlite3_get_autocommit(db) && !begins) return SQLITE_OK;
        if (!due()) return SQLITE_OK;
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.refused++ == 0)
            s.failed = QStringLiteral("refused %1 %2").arg(action).arg(QString::fromUtf8(what));
        return SQLITE_DENY;
    }
    static int opened(sqlite3* db, const char**, const void*) {
        if (state().active) watch(db);
        return SQLITE_OK;
    }
    static int traced(unsigned type, void*, void* stmt, void* text) {
        State& s = state();
        if (type == SQLITE_TRACE_PROFILE) {
            sqlite3* done = sqlite3_db_handle(static_cast<sqlite3_stmt*>(stmt));
            // the next statement prepared again: it may be the one to refuse
            if (s.active && refusing() && due()) expire(done);
            if (s.flooding) {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.rollingBack.remove(done);
            }
            return 0;
        }
        const char* sql = static_cast<const char*>(text);
        if (!s.active || !sql || qstrncmp(sql, "--", 2) == 0) return 0;
        const QString t = QString::fromUtf8(sql).trimmed();
        sqlite3* db = sqlite3_db_handle(static_cast<sqlite3_stmt*>(stmt));
        if (t.startsWith(QLatin1String("ROLLBACK"), Qt::CaseInsensitive)) {
            if (s.flooding) {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.rollingBack.insert(db);
            }
            return 0;
        }
        if (s.flooding) {
            ++s.refused;
            return 0;  // interrupted by the progress handler
        }
        if (s.transactionsOnly && sqlite3_get_autocommit(db) &&
            !t.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive) &&
            !t.startsWith(QLatin1String("SAVEPOINT"), Qt::CaseInsensitive))
            return 0;
        if (refusing() && due()) {
            // due but not refused: its program was kept (a statement given back and taken up again
            // at once is not prepared again); it fails interrupted instead, uncounted as refused ones
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.refused++ == 0) s.failed = QStringLiteral("interrupted ") + t;
            s.armed = db;
            return 0;
        }
        std::lock_guard<std::mutex> lock(s.mutex);
        s.seen << t;
        if (!s.target.isEmpty() && t != s.target) return 0;
        if (++s.count == s.failAt && !refusing()) {
            s.failed = t;
            s.armed = db;
            if (s.targeted && s.mode == int(Mode::Persistent)) s.flooding = true;
        }
        return 0;
    }
    static int progress(void* db) {
        State& s = state();
        sqlite3* expected = static_cast<sqlite3*>(db);
        if (s.armed.compare_exchange_strong(expected, nullptr)) return 1;
        if (!s.flooding || !s.active) return 0;
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.rollingBack.contains(static_cast<sqlite3*>(db)) ? 0 : 1;
    }

    sqlite3* m_db = nullptr;
};

// Runs the operation again and again with its n-th statement failing, n = 1, 2, ... until a run
// no longer reaches its n-th statement; after each run that failed, checked(n, the statement).
// Answers the statements of the run that went through (-1 when none did within limit runs).
inline int failEachStatementInTurn(Connection* db, FaultInjector::Scope scope,
                                   const std::function<void()>& operation,
                                   const std::function<void(int n, const QString& statement)>& checked,
                                   int limit = 3000,
                                   FaultInjector::Mode mode = FaultInjector::Mode::Interrupt) {
    for (int n = 1; n <= limit; ++n) {
        QString statement;
        int count = 0;
        {
            FaultInjector injector(db, n, scope, QString(), mode);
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
// each run, checked(n, the statement that failed, "" when the run did not come to it). Answers the statements
// of a run without a failure; *unreached counts the statements a run did not come to (the work may take
// another way after an earlier loss). counted() follows the first run, which counts them and fails none.
// With mode, each fails in that way (see the target above); with choose, only the n (from 1) it
// answers for the texts of the counting run.
inline int failEachStatementOnce(
    Connection* db, FaultInjector::Scope scope, const std::function<void()>& operation,
    const std::function<void(int n, const QString& statement)>& checked, int* unreached,
    const std::function<void()>& counted, FaultInjector::Mode mode = FaultInjector::Mode::Interrupt,
    const std::function<std::vector<int>(const QStringList& texts)>& choose = {}) {
    QStringList all;
    {
        FaultInjector counting(db, 0, scope);
        operation();
        all = counting.seen();
    }
    counted();
    const std::vector<int> tries = choose ? choose(all) : std::vector<int>();
    QHash<QString, int> times;
    int n = 0;
    if (unreached) *unreached = 0;
    for (const QString& text : all) {
        const int k = ++times[text];
        ++n;
        if (!tries.empty() && std::find(tries.begin(), tries.end(), n) == tries.end()) continue;
        QString statement;
        {
            FaultInjector injector(db, k, scope, text, mode);
            operation();
            statement = injector.failedStatement();
        }
        if (statement.isEmpty() && unreached) ++*unreached;
        checked(n, statement);
    }
    return int(all.size());
}

/*
 * Registers two SQL aggregates that hash whole rows and add the hashes up, so the same rows give
 * the same text in whatever order they are read. valueHash turns a value into two lanes, Sums::add
 * chains a row's values and adds the mixed result to the totals, and the final functions print
 * them. SQLite holds the totals between the step and final calls, while the row lists stay the
 * caller's.
 */
#include "tools/backupjobs/Fingerprint.h"

#include <sqlite3.h>

#include <QByteArray>
#include <cmath>
#include <cstring>

namespace {

// Two 64-bit lanes, a word at a time.
struct Lanes {
    quint64 a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
    void word(quint64 v) {
        a = (a ^ v) * 0x100000001b3ull;
        a ^= a >> 32;
        b = (b ^ v) * 0x9e3779b97f4a7c15ull;
        b ^= b >> 29;
    }
    void word(const Lanes& v) {
        word(v.a);
        b ^= v.b * 0xd6e8feb86659fd93ull;
    }
    void bytes(const unsigned char* p, int n) {
        quint64 w;
        for (; n >= 8; p += 8, n -= 8) {
            std::memcpy(&w, p, 8);
            word(w);
        }
        // At most 7 bytes remain, so the top byte is free for their count: "abc" gives
        // 0x0300000000636261. Without the count, tails of one and of two zero bytes would give the
        // same word.
        w = quint64(n) << 56;  // the tail gathered in a register, with the length
        for (int i = 0; i < n; ++i) w ^= quint64(p[i]) << (8 * i);
        word(w);
    }
};

// Each step can be undone, so two different lane values never become equal here; the mixing only
// spreads their bits before they are summed.
quint64 finish(quint64 x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

Lanes valueHash(sqlite3_value* v) {
    Lanes h;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            // The leading tag keeps types apart: integer 1 and the text "1" hash differently.
            h.word(1);
            h.word(quint64(sqlite3_value_int64(v)));
            break;
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            // A whole real takes the integer's path, so 3.0 hashes as 3, while 2.5 keeps its bits
            // under tag 2. The bound keeps the cast inside qint64, which ends near 9.22e18.
            if (d == std::floor(d) && std::fabs(d) < 9.2e18) {
                h.word(1);
                h.word(quint64(qint64(d)));
            } else {
                quint64 bits;
                std::memcpy(&bits, &d, sizeof bits);
                h.word(2);
                h.word(bits);
            }
            break;
        }
        case SQLITE_TEXT:
            h.word(3);
            h.bytes(sqlite3_value_text(v), sqlite3_value_bytes(v));
            break;
        case SQLITE_BLOB:
            h.word(4);
            h.bytes(static_cast<const unsigned char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
            break;
        default:
            h.word(5);
    }
    return h;
}

struct Sums {
    quint64 a, b;
    // one row: its values' hashes chained in order, finished so that sums over rows do not cancel
    template <class Pick>
    void add(int n, Pick&& value) {
        // Chaining makes (1, 2) and (2, 1) differ. The totals wrap at 2^64, and as they are sums,
        // row order does not matter but a row met twice counts twice.
        Lanes row;
        for (int i = 0; i < n; ++i) row.word(value(i));
        a += finish(row.a);
        b += finish(row.b ^ 0x5851f42d4c957f2dull);
    }
    QByteArray text() const { return QByteArray::number(a, 16) + ':' + QByteArray::number(b, 16); }
};

void fingerprintStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // SQLite zeroes this block on the group's first row and returns the same one afterwards, so
    // the totals start at 0 with no constructor run.
    auto* s = static_cast<Sums*>(sqlite3_aggregate_context(ctx, sizeof(Sums)));
    if (!s) return sqlite3_result_error_nomem(ctx);
    s->add(argc, [argv](int i) { return valueHash(argv[i]); });
}

void fingerprintFinal(sqlite3_context* ctx) {
    // Size 0 asks for the block without making one: null means no row was seen, and the result is
    // "0:0".
    auto* s = static_cast<Sums*>(sqlite3_aggregate_context(ctx, 0));
    const QByteArray t = s ? s->text() : Sums{0, 0}.text();
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void rowsStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto* lists = static_cast<const RowLists*>(sqlite3_user_data(ctx));
    if (!lists || lists->picks.empty()) return sqlite3_result_error(ctx, "zorim_rows: no lists", -1);
    // One Sums for each list, sized on the first row. The number of lists must stay the same until
    // rowsFinal, or s[j] would reach past the block.
    auto* s = static_cast<Sums*>(sqlite3_aggregate_context(ctx, int(sizeof(Sums) * lists->picks.size())));
    if (!s) return sqlite3_result_error_nomem(ctx);
    Lanes values[64];
    if (argc > 64) return sqlite3_result_error(ctx, "zorim_rows: too many values", -1);
    for (int i = 0; i < argc; ++i) values[i] = valueHash(argv[i]);
    for (size_t j = 0; j < lists->picks.size(); ++j) {
        const std::vector<int>& pick = lists->picks[j];
        // Positions count from 0 and must be below argc: the list {2, 0} chains the third
        // argument, then the first.
        s[j].add(int(pick.size()), [&](int i) { return values[pick[size_t(i)]]; });
    }
}

void rowsFinal(sqlite3_context* ctx) {
    const auto* lists = static_cast<const RowLists*>(sqlite3_user_data(ctx));
    if (!lists) return sqlite3_result_error(ctx, "zorim_rows: no lists", -1);
    auto* s = static_cast<Sums*>(sqlite3_aggregate_context(ctx, 0));
    QByteArray t;
    for (size_t j = 0; j < lists->picks.size(); ++j) {
        if (j) t += '\x1f';
        t += s ? s[j].text() : Sums{0, 0}.text();
    }
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

}  // namespace

void addFingerprints(sqlite3* db) {
    sqlite3_create_function_v2(db, "zorim_fingerprint", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               nullptr, fingerprintStep, fingerprintFinal, nullptr);
}

void useRowLists(sqlite3* db, const RowLists* lists) {
    // SQLite keeps the bare pointer and gets no destructor, so the caller still owns the lists.
    // Registering the name again replaces the earlier lists.
    sqlite3_create_function_v2(db, "zorim_rows", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               const_cast<RowLists*>(lists), nullptr, rowsStep, rowsFinal, nullptr);
}

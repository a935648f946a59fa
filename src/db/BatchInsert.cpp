/*
 * Collects typed values row by row and writes them as multi-row INSERT statements. Values gather
 * in m_kept, with their text bytes in m_texts, until endRow() has counted a full batch; write()
 * then binds and runs them and empties both. The statement for a full batch is prepared once and
 * reused, while flush() prepares a shorter one for the remainder. The destructor does not write,
 * so flush() must follow the last endRow().
 */
#include "db/BatchInsert.h"

#include <sqlite3.h>

#include <algorithm>

namespace {
// SQLite's default limit of bound values is 32766; a batch stays well below it.
constexpr int kMaxValues = 900;
constexpr int kMaxRows = 100;
}  // namespace

// The batch size keeps rows times columns within kMaxValues: 5 columns allow 180 rows, cut to 100
// by kMaxRows; 12 columns give 75; more than 900 columns would give 0, raised to 1.
BatchInsert::BatchInsert(Connection& db, const QString& table, const QStringList& columns)
    : m_db(db),
      m_table(table),
      m_columns(columns),
      m_batch(std::max(1, std::min(kMaxRows, kMaxValues / int(std::max<qsizetype>(1, columns.size()))))) {
    m_kept.reserve(size_t(m_batch) * size_t(columns.size()));
}

BatchInsert::~BatchInsert() { sqlite3_finalize(m_full); }

// Builds one group of placeholders per row: for 2 columns and 2 rows the text ends in "(?, ?), (?,
// ?)". At least one column is needed.
QString BatchInsert::sql(int rows) const {
    const QString group =
        QStringLiteral("(?") + QStringLiteral(", ?").repeated(m_columns.size() - 1) + QLatin1Char(')');
    QString out =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
    for (int i = 0; i < rows; ++i) {
        if (i) out += QStringLiteral(", ");
        out += group;
    }
    return out;
}

sqlite3_stmt* BatchInsert::prepare(const QString& text) const {
    if (!m_db.handle())
        throw DbError(DbError::Kind::NoConnection, SQLITE_MISUSE,
                      QStringLiteral("데이터베이스가 열려 있지 않습니다."), text);
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(m_db.handle(), utf8.constData(), int(utf8.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        m_db.raise(rc, text);
    }
    return st;
}

// Keeps an offset instead of a pointer, because m_texts may move in memory as it grows. An empty
// string is bound as empty text, not as NULL.
BatchInsert& BatchInsert::text(const QString& v) {
    const int offset = int(m_texts.size());
    m_texts += v.toUtf8();
    Value x{Value::Text, {0}};
    x.offset = offset;
    x.len = int(m_texts.size()) - offset;
    m_kept.push_back(x);
    return *this;
}

BatchInsert& BatchInsert::integer(qint64 v) {
    Value x{Value::Int, {v}};
    m_kept.push_back(x);
    return *this;
}

BatchInsert& BatchInsert::real(double v) {
    Value x{Value::Real, {0}};
    x.d = v;
    m_kept.push_back(x);
    return *this;
}

void BatchInsert::write(sqlite3_stmt* st, const QString& text) {
    int rc = SQLITE_OK;
    const char* texts = m_texts.constData();
    for (size_t i = 0; i < m_kept.size() && rc == SQLITE_OK; ++i) {
        const Value& v = m_kept[i];
        const int at = int(i) + 1;
        switch (v.type) {
            case Value::Text:
                // SQLITE_STATIC makes SQLite read the bytes in place, so m_texts must stay
                // unchanged until the statement has run and its bindings are cleared.
                rc = sqlite3_bind_text(st, at, texts + v.offset, v.len, SQLITE_STATIC);
                break;
            case Value::Int:
                rc = sqlite3_bind_int64(st, at, v.i);
                break;
            case Value::Real:
                rc = sqlite3_bind_double(st, at, v.d);
                break;
        }
    }
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // The rows are dropped before an error is raised, so a failed batch is not written again by a
    // later flush().
    m_kept.clear();
    m_texts.resize(0);
    m_rows = 0;
    if (rc != SQLITE_DONE && rc != SQLITE_OK) m_db.raise(rc, text);
}

void BatchInsert::endRow() {
    // With 3 columns, the second row must end at exactly 6 kept values; otherwise later values
    // would slip into the wrong columns.
    if (m_kept.size() != size_t(m_rows + 1) * size_t(m_columns.size()))
        throw DbError(DbError::Kind::Other, SQLITE_RANGE, QStringLiteral("column count does not match"),
                      m_table);
    if (++m_rows < m_batch) return;
    if (!m_full) {
        m_fullSql = sql(m_batch);
        m_full = prepare(m_fullSql);
    }
    write(m_full, m_fullSql);
}

// To be called between rows: values of an unfinished row would have no placeholder and the bind
// would fail.
void BatchInsert::flush() {
    if (m_rows == 0) return;
    const QString text = sql(m_rows);
    sqlite3_stmt* tail = prepare(text);
    try {
        write(tail, text);
    } catch (...) {
        sqlite3_finalize(tail);
        throw;
    }
    sqlite3_finalize(tail);
}

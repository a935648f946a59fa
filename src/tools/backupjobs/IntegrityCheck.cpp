#include "tools/backupjobs/IntegrityCheck.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>

struct IntegrityCheck::Piece {
    QString pragma;  // the check this piece runs
    qint64 cost = 0;
    QStringList found;  // its problems; empty when it said "ok"
};

namespace {

constexpr QChar kCell(0x1f);  // between the cells of a row read as text

QString ident(const QString& name) {
    QString q = name;
    return QLatin1Char('"') + q.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A read-write connection that never writes (SQLite keeps a table's CHECK constraints only on
// a connection that may write, and checks only those it keeps), the whole file mapped.
sqlite3* openReader(const QString& path, QString& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    if (sqlite3_db_readonly(db, "main") != 0) {
        error = QStringLiteral("쓰기 권한이 없어 파일을 검사할 수 없습니다.");
        sqlite3_close_v2(db);
        return nullptr;
    }
    const qint64 bytes = qMin<qint64>(QFileInfo(path).size() + (4 << 20), qint64(1) << 30);
    const QByteArray pragmas = QByteArrayLiteral("PRAGMA query_only = ON; PRAGMA mmap_size = ") +
                               QByteArray::number(bytes) + "; PRAGMA cache_size = -65536;";
    sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    return db;
}

// Every row of a statement as text, one a line in out; false when it fails.
bool rows(sqlite3* db, const QString& sql, QStringList& out, QString* error = nullptr) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        out << cells.join(kCell);
    }
    if (rc != SQLITE_DONE && error) *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Problems a check pragma reports; empty when it says "ok". A check that stops on damage keeps
// the lines it gave before, which name the place, and the error last.
QStringList problems(sqlite3* db, const QString& pragma) {
    QStringList out;
    QString error;
    if (!rows(db, pragma, out, &error)) return out << error;
    return out == QStringList{QStringLiteral("ok")} ? QStringList() : out;
}

}  // namespace

IntegrityCheck::IntegrityCheck(QString path) : m_path(std::move(path)) {
    sqlite3* db = openReader(m_path, m_planError);
    if (!db) return;
    QString error;
    QStringList tables;
    rows(db,
         QStringLiteral("SELECT s.name, (SELECT count(*) FROM pragma_index_list(s.name)), t.wr FROM "
                        "sqlite_schema s LEFT JOIN pragma_table_list t ON t.schema = 'main' AND "
                        "t.name = s.name WHERE s.type = 'table' AND s.sql NOT LIKE 'CREATE VIRTUAL%' "
                        "ORDER BY s.name"),
         tables, &error);
    qint64 total = 0;
    for (const QString& line : tables) {
        const QString name = line.section(kCell, 0, 0);
        QStringList top;
        // the largest row id tells the size of a table cheaply; a table without row ids counts as small
        if (line.section(kCell, 2, 2) != QLatin1String("1"))
            rows(db, QStringLiteral("SELECT max(rowid) FROM %1").arg(ident(name)), top);
        const qint64 lines = qMax<qint64>(1, top.value(0).toLongLong());
        total += lines;
        auto p = std::make_unique<Piece>();
        p->pragma = QStringLiteral("PRAGMA integrity_check(%1)").arg(ident(name));
        p->cost = lines * (line.section(kCell, 1, 1).toLongLong() + 1);
        m_pieces.push_back(std::move(p));
    }
    if (!error.isEmpty()) m_planError = error;
    // the checks of single tables leave out the pages no table holds: the free list, pages
    // never used; the quick check of the whole file reads every page for them
    auto pages = std::make_unique<Piece>();
    pages->pragma = QStringLiteral("PRAGMA quick_check");
    pages->cost = total;
    m_pieces.insert(m_pieces.begin(), std::move(pages));
    // the longest first, so that the last pieces to finish are short
    m_order.resize(m_pieces.size());
    for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = i;
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](size_t x, size_t y) { return m_pieces[x]->cost > m_pieces[y]->cost; });
    sqlite3_close_v2(db);
}

IntegrityCheck::~IntegrityCheck() {
    m_next = m_pieces.size();  // no piece is taken any more
    for (std::thread& t : m_threads) t.join();
}

void IntegrityCheck::start(int threads) {
    if (!m_planError.isEmpty()) return;
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
}

void IntegrityCheck::work() {
    sqlite3* db = nullptr;
    for (size_t i; (i = m_next++) < m_pieces.size();) {
        Piece& p = *m_pieces[m_order[i]];
        QString error;
        if (!db && !(db = openReader(m_path, error))) {
            p.found << error;
            continue;
        }
        p.found = problems(db, p.pragma);
    }
    sqlite3_close_v2(db);
}

QString IntegrityCheck::finish() {
    if (!m_planError.isEmpty()) return m_planError;
    if (!m_result.isEmpty()) return m_result;
    if (m_threads.empty()) work();
    for (std::thread& t : m_threads) t.join();
    m_threads.clear();
    // what the quick check alone found (the pages no table holds) first, then each table's
    // findings by name; a line both saw is kept once, as the table's
    QStringList tables;
    for (size_t i = 1; i < m_pieces.size(); ++i) tables << m_pieces[i]->found;
    QStringList all, pool = tables;
    for (const QString& line : m_pieces[0]->found)
        if (!pool.removeOne(line)) all << line;
    all << tables;
    m_result = all.isEmpty() ? QStringLiteral("ok") : all.join(QLatin1Char('\n'));
    return m_result;
}

QString checkIntegrity(const QString& path, int threads) {
    IntegrityCheck c(path);
    c.start(threads);
    return c.finish();
}

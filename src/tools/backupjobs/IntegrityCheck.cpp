#include "tools/backupjobs/IntegrityCheck.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>

#include "tools/backupjobs/Fingerprint.h"

struct IntegrityCheck::Piece {
    // every page; a table's rows hashed as each of its indexes keeps them; one index; one table whole
    enum Kind { Pages, Rows, Index, Table } kind = Pages;
    QString table, index;
    std::vector<Piece*> indexes;   // of a table's rows
    QString fromTable, fromIndex;  // an index's count and fingerprint, from each side
    QStringList keys;              // the index's key columns, quoted, each with its collation
    QStringList keyNames;          // the same without the collation
    bool unique = false;
    qint64 cost = 0;
};

namespace {

constexpr QChar kCell(0x1f);  // between the cells of a row read as text

QString ident(const QString& name) {
    QString q = name;
    return QLatin1Char('"') + q.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A read-only connection with the whole file mapped, one read transaction, the fingerprints known.
sqlite3* openReader(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    const qint64 bytes = qMin<qint64>(QFileInfo(path).size() + (4 << 20), qint64(1) << 30);
    const QByteArray pragmas = QByteArrayLiteral("PRAGMA mmap_size = ") + QByteArray::number(bytes) +
                               "; PRAGMA cache_size = -65536;";
    sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    addFingerprints(db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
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

QStringList column(sqlite3* db, const QString& sql, QString* error) {
    QStringList out;
    rows(db, sql, out, error);
    return out;
}

// Problems a check pragma reports; empty when it says "ok".
QStringList problems(sqlite3* db, const QString& pragma) {
    QStringList out;
    QString error;
    if (!rows(db, pragma, out, &error)) return {error};
    return out == QStringList{QStringLiteral("ok")} ? QStringList() : out;
}

// A table with CHECK constraints, which only the table's whole check tests.
bool needsWholeCheck(const QString& createSql) {
    return createSql.contains(QLatin1String("CHECK"), Qt::CaseInsensitive);
}

}  // namespace

IntegrityCheck::IntegrityCheck(QString path) : m_path(std::move(path)) {
    sqlite3* db = openReader(m_path);
    if (!db) {
        m_planError = QStringLiteral("unable to open database file");
        return;
    }
    QString error;
    QStringList tables;
    rows(db,
         QStringLiteral(
             "SELECT s.name, s.sql LIKE 'CREATE VIRTUAL%', t.wr OR t.strict, s.sql FROM sqlite_schema s "
             "LEFT JOIN pragma_table_list t ON t.schema = 'main' AND t.name = s.name "
             "WHERE s.type = 'table' AND s.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY s.name"),
         tables, &error);
    qint64 total = 0;
    for (const QString& line : tables) {
        const QString name = line.section(kCell, 0, 0);
        if (line.section(kCell, 1, 1) == QLatin1String("1")) continue;  // quick_check covers it
        const qint64 rowCount =
            column(db, QStringLiteral("SELECT max(rowid) FROM %1").arg(ident(name)), nullptr)
                .value(0)
                .toLongLong();
        total += rowCount;
        std::vector<std::unique_ptr<Piece>> indexes;
        bool whole =
            line.section(kCell, 2, 2) == QLatin1String("1") || needsWholeCheck(line.section(kCell, 3));
        QStringList list;
        rows(db,
             QStringLiteral("SELECT name, \"unique\", partial FROM pragma_index_list(%1)").arg(ident(name)),
             list, &error);
        for (const QString& ix : list) {
            auto p = std::make_unique<Piece>();
            p->kind = Piece::Index;
            p->table = name;
            p->index = ix.section(kCell, 0, 0);
            p->unique = ix.section(kCell, 1, 1) == QLatin1String("1");
            p->cost = rowCount;
            whole = whole || ix.section(kCell, 2, 2) == QLatin1String("1");
            QStringList keys;
            rows(db,
                 QStringLiteral(
                     "SELECT cid, name, coll FROM pragma_index_xinfo(%1) WHERE key = 1 ORDER BY seqno")
                     .arg(ident(p->index)),
                 keys, &error);
            for (const QString& k : keys) {
                whole = whole || k.section(kCell, 0, 0).toInt() < 0;  // an expression
                const QString col = ident(k.section(kCell, 1, 1));
                p->keyNames << col;
                p->keys << col + QStringLiteral(" COLLATE ") + ident(k.section(kCell, 2, 2));
            }
            whole = whole || keys.isEmpty();
            indexes.push_back(std::move(p));
        }
        if (whole) {
            auto p = std::make_unique<Piece>();
            p->kind = Piece::Table;
            p->table = name;
            p->cost = rowCount * qint64(indexes.size() + 1);
            m_pieces.push_back(std::move(p));
        } else if (!indexes.empty()) {
            auto p = std::make_unique<Piece>();
            p->kind = Piece::Rows;
            p->table = name;
            p->cost = rowCount * qint64(indexes.size());
            for (auto& ix : indexes) {
                p->indexes.push_back(ix.get());
                m_pieces.push_back(std::move(ix));
            }
            m_pieces.push_back(std::move(p));
        }
    }
    if (!error.isEmpty()) m_planError = error;
    auto pages = std::make_unique<Piece>();
    pages->cost = total * 4 + 1;
    m_pieces.push_back(std::move(pages));
    // the longest first, so that the last pieces to finish are short
    std::stable_sort(m_pieces.begin(), m_pieces.end(),
                     [](const auto& x, const auto& y) { return x->cost > y->cost; });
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
        if (!db && !(db = openReader(m_path))) {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_problems << QStringLiteral("unable to open database file");
            return;
        }
        run(db, *m_pieces[i]);
    }
    sqlite3_close_v2(db);
}

void IntegrityCheck::run(sqlite3* db, Piece& p) {
    QStringList found;
    bool suspect = false;
    if (p.kind == Piece::Pages) {
        found = problems(db, QStringLiteral("PRAGMA quick_check"));
    } else if (p.kind == Piece::Table) {
        found = problems(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(ident(p.table)));
    } else if (p.kind == Piece::Rows) {
        // the table read once, each column hashed once: its row count and, for each index, what
        // the index should hold
        QStringList columns;
        RowLists lists;
        for (const Piece* ix : p.indexes) {
            std::vector<int> pick;
            for (const QString& k : ix->keyNames) {
                if (!columns.contains(k)) columns << k;
                pick.push_back(int(columns.indexOf(k)));
            }
            lists.picks.push_back(std::move(pick));
        }
        for (std::vector<int>& pick : lists.picks) pick.push_back(int(columns.size()));  // the row id
        useRowLists(db, &lists);
        QStringList line;
        if (rows(db,
                 QStringLiteral("SELECT count(*), zorim_rows(%1, rowid) FROM %2 NOT INDEXED")
                     .arg(columns.join(QStringLiteral(", ")), ident(p.table)),
                 line) &&
            line.size() == 1) {
            const QStringList cells = line[0].split(kCell);
            for (size_t j = 0; j < p.indexes.size() && int(j) + 1 < cells.size(); ++j)
                p.indexes[j]->fromTable = cells[0] + kCell + cells[int(j) + 1];
        }
        useRowLists(db, nullptr);
    } else {
        // the index read alone: as many entries as rows, the same keys and row ids
        const QString table = ident(p.table);
        QStringList fromIndex, twice;
        suspect = !rows(db,
                        QStringLiteral("SELECT count(*), zorim_fingerprint(%1, rowid) FROM %2 INDEXED BY %3")
                            .arg(p.keyNames.join(QStringLiteral(", ")), table, ident(p.index)),
                        fromIndex);
        p.fromIndex = fromIndex.value(0);
        if (!suspect && p.unique) {
            const QString set =
                p.keyNames.join(QStringLiteral(" IS NOT NULL AND ")) + QStringLiteral(" IS NOT NULL");
            suspect = !rows(db,
                            QStringLiteral("SELECT 1 FROM %1 INDEXED BY %2 WHERE %3 GROUP BY %4 "
                                           "HAVING count(*) > 1 LIMIT 1")
                                .arg(table, ident(p.index), set, p.keys.join(QStringLiteral(", "))),
                            twice) ||
                      !twice.isEmpty();
        }
    }
    const std::lock_guard<std::mutex> hold(m_lock);
    m_problems << found;
    if (suspect) m_suspects.insert(p.table);
}

QString IntegrityCheck::finish() {
    if (!m_planError.isEmpty()) return m_planError;
    if (!m_result.isEmpty()) return m_result;
    if (m_threads.empty()) work();
    for (std::thread& t : m_threads) t.join();
    m_threads.clear();
    for (const auto& p : m_pieces)
        if (p->kind == Piece::Index && p->fromTable != p->fromIndex) m_suspects.insert(p->table);
    if (!m_suspects.empty()) {
        // the words of SQLite's own check of each table whose index did not match
        if (sqlite3* db = openReader(m_path)) {
            for (const QString& t : m_suspects)
                m_problems << problems(db, QStringLiteral("PRAGMA integrity_check(%1)").arg(ident(t)));
            sqlite3_close_v2(db);
        }
        m_suspects.clear();
    }
    m_result = m_problems.isEmpty() ? QStringLiteral("ok") : m_problems.join(QLatin1Char('\n'));
    return m_result;
}

QString checkIntegrity(const QString& path, int threads) {
    IntegrityCheck c(path);
    c.start(threads);
    return c.finish();
}

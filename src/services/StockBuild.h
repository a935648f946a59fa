#pragma once
// What the stock builds of services/StockReports.h share: one build at a time, a read snapshot of
// the books, the period's base month, the writer of invnlist, quantity sums per product and
// storehouse, and the walk over every movement part.
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "db/BatchInsert.h"
#include "db/Connection.h"
#include "services/InternedTexts.h"
#include "services/StockFilter.h"
#include "services/StockLots.h"
#include "services/StockReports.h"

class ListedProducts;

namespace stockbuild {

using stocklots::Units;

// A read transaction, so that the build sees one state of the books and holds no write lock.
class ReadSnapshot {
public:
    explicit ReadSnapshot(Connection& db) : m_db(db), m_own(db.transactionDepth() == 0) {
        if (m_own) m_db.execScript(QStringLiteral("BEGIN"));
    }
    ~ReadSnapshot() {
        if (!m_own) return;
        try {
            m_db.execScript(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
        }
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    Connection& m_db;
    bool m_own;
};

// The base month a period starts from and the first day of its read range.
struct ReadRange {
    QString base, from;
};
ReadRange readRange(Connection& db, const QString& start);

// invnlist emptied and written in one transaction of rpt, many rows a statement.
class InvnListWriter {
public:
    InvnListWriter(Connection& rpt, const QString& columns)
        : m_tr(rpt),
          m_ins((rpt.exec(QStringLiteral("DELETE FROM invnlist")), rpt), QStringLiteral("invnlist"),
                columns.split(QStringLiteral(", "))) {}
    BatchInsert& row() { return m_ins; }
    void commit() {
        m_ins.flush();
        m_tr.commit();
    }

private:
    Transaction m_tr;
    BatchInsert m_ins;
};

// One build at a time (a progress window lets events in); a failure is shown and answers false.
bool guardedBuild(const char* procedure, const std::function<void()>& body);
// The same with fresh scratch copies, the copy of the products a stage of the build when written.
bool runBuild(Connection& db, Connection& rpt, const StockFilter& f, const BuildProgress& progress,
              const char* procedure, const std::function<void()>& body);

// Quantities per product (and storehouse), with the order in which each was first met.
class QuantitySums {
public:
    struct Row {
        int pcode, scode, phase;
        Units pre = 0, in = 0, out = 0;
    };
    // scode -1: per product only
    Row& row(QByteArrayView pcode, int scode, int phase) {
        const int id = m_codes.id(pcode);
        auto [it, added] = m_index.try_emplace((qint64(id) << 32) | quint32(scode), m_rows.size());
        if (added) m_rows.push_back({id, scode, phase});
        return m_rows[it->second];
    }
    const QString& code(const Row& r) const { return m_codes.text(r.pcode); }
    std::vector<const Row*> inOrder() const {
        const std::vector<int> rank = m_codes.ranks();
        std::vector<const Row*> out;
        out.reserve(m_rows.size());
        for (const Row& r : m_rows) out.push_back(&r);
        std::sort(out.begin(), out.end(), [&](const Row* x, const Row* y) {
            return std::tie(x->phase, rank[size_t(x->pcode)], x->scode) <
                   std::tie(y->phase, rank[size_t(y->pcode)], y->scode);
        });
        return out;
    }

private:
    InternedTexts m_codes;
    std::unordered_map<qint64, size_t> m_index;
    std::vector<Row> m_rows;
};

// Every movement of the parts dated from..to: product, storehouse, whether it is dated before
// `cut`, and its signed quantity in units. Slip lines leave out lineKind; a part is skipped when
// `use` says so. With `listed` the rows of other products are left out here rather than by the
// product list in the statement.
void forEachMovement(
    Connection& db, const StockFilter& f, const QString& from, const QString& to, const QString& cut,
    int lineKind, const std::function<bool(const StockMovementPart&)>& use,
    const std::function<void(const StockMovementPart&, QByteArrayView, int, bool, Units)>& fn,
    const ListedProducts* listed = nullptr);

}  // namespace stockbuild

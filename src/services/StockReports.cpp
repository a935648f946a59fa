#include "services/StockReports.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <functional>
#include <unordered_map>

#include "common/messages.h"
#include "db/Connection.h"
#include "db/RowStream.h"
#include "services/MonthBase.h"
#include "services/StockAtDate.h"
#include "services/StockLots.h"

using stocklots::fromUnits;
using stocklots::toUnits;
using stocklots::Units;

namespace {

const QString kForm = QStringLiteral("Form FrmRPT_Invn");

// One build at a time: the builds share invnlist.
std::atomic<bool> g_building{false};
struct BuildGuard {
    bool ok = !g_building.exchange(true);
    ~BuildGuard() {
        if (ok) g_building = false;
    }
};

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

QHash<QString, double> buyPrices(Connection& db, int office) {
    QHash<QString, double> out;
    forEachRow(db, QStringLiteral("SELECT pcode, buyprice FROM product_d WHERE ocode = ?"), {office},
               [&](const RowView& r) { out.insert(r.text(0), r.toDouble(1)); });
    return out;
}

// The base month a period starts from and the first day of its read range.
struct ReadRange {
    QString base, from;
};
ReadRange readRange(Connection& db, const QString& start) {
    const QString base = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), start);
    return {base, monthbase::firstDayOfBase(base)};
}

struct OutSum {
    QString pcode;
    int scode;
    bool before;
    double qnt;
};

void readLots(Connection& db, const StockFilter& f, const QString& vat, stocklots::LotEngine& engine,
              std::vector<OutSum>& outs) {
    const ReadRange range = readRange(db, f.start);
    if (!range.base.isEmpty()) {
        QVariantList p{range.base};
        const QString sql = QStringLiteral(
                                "SELECT s.pcode, s.ocode, s.scode, s.price, s.qnt, s.indate"
                                " FROM invn_base s WHERE s.yyyymm = ?") +
                            stockConditions(f, StockSide::Plain, p) +
                            QStringLiteral(" ORDER BY s.pcode, s.scode, s.indate, s.code");
        forEachRow(db, sql, p, [&](const RowView& r) {
            engine.carry(r.text(0), int(r.toInt(1)), int(r.toInt(2)), r.text(5), r.toDouble(3),
                         r.toDouble(4));
        });
    }
    const int lineKind = excludedLineKind(f);
    const QString period = QStringLiteral(" WHERE s.dealdate >= ? AND s.dealdate <= ?");
    QVariantList p;
    auto part = [&](const QString& head, StockSide side, const QString& cond, bool slip) {
        p << range.from << f.end;
        QString sql = head + period + cond;
        if (slip) {
            sql += QStringLiteral(" AND s.gatype <> ?");
            p << lineKind;
        }
        return sql + stockConditions(f, side, p);
    };
    const QString in =
        part(QStringLiteral(
                 "SELECT 1, s.pcode, s.ocode, s.scode, s.qnt, s.price, s.total%1, s.dealdate, s.code"
                 " FROM buy s")
                 .arg(vat),
             StockSide::Plain, QString(), true) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("SELECT 2, s.pcode, s.ocode_i, s.scode_i, s.qnt, s.price, 0, s.dealdate, s.code"
                            " FROM invn_move s"),
             StockSide::TransferIn, QString(), false) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("SELECT 3, s.pcode, s.ocode, s.scode, s.qnt, s.price, 0, s.dealdate, s.code"
                            " FROM invn_edit s"),
             StockSide::Plain, QStringLiteral(" AND s.qnt > 0"), false) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("SELECT 4, s.pcode, s.ocode, s.scode, s.qnt, s.price, 0, s.dealdate, s.code"
                            " FROM makelist_m s"),
             StockSide::Plain, QStringLiteral(" AND s.maketype <> 1"), false) +
        QStringLiteral(" UNION ALL ") +
        part(QStringLiteral("SELECT 5, s.pcode, s.ocode, s.scode, -s.qnt, s.price, -(s.total%1), s.dealdate,"
                            " s.code FROM sale s")
                 .arg(vat),
             StockSide::Plain, QStringLiteral(" AND s.qnt < 0"), true) +
        QStringLiteral(" ORDER BY 2, 4, 8, 1, 9");
    forEachRow(db, in, p, [&](const RowView& r) {
        engine.receive(stocklots::InKind(r.toInt(0)), r.text(1), int(r.toInt(2)), int(r.toInt(3)), r.text(7),
                       r.toDouble(4), r.toDouble(5), r.toDouble(6));
    });
    p.clear();
    auto sum = [&](const QString& cols, const QString& from, StockSide side, const QString& cond, bool slip,
                   const QString& group) {
        p << f.start;
        const QString head =
            QStringLiteral("SELECT %1, CASE WHEN s.dealdate < ? THEN 0 ELSE 1 END AS sect, %2")
                .arg(group, cols) +
            from;
        return part(head, side, cond, slip) + QStringLiteral(" GROUP BY %1, sect").arg(group);
    };
    const QString out =
        sum(QStringLiteral("1, SUM(s.qnt)"), QStringLiteral(" FROM sale s"), StockSide::Plain,
            QStringLiteral(" AND s.qnt >= 0"), true, QStringLiteral("s.pcode, s.scode")) +
        QStringLiteral(" UNION ALL ") +
        sum(QStringLiteral("2, SUM(s.qnt)"), QStringLiteral(" FROM invn_move s"), StockSide::TransferOut,
            QString(), false, QStringLiteral("s.pcode, s.scode_o")) +
        QStringLiteral(" UNION ALL ") +
        sum(QStringLiteral("3, SUM(-s.qnt)"), QStringLiteral(" FROM invn_edit s"), StockSide::Plain,
            QStringLiteral(" AND s.qnt < 0"), false, QStringLiteral("s.pcode, s.scode")) +
        QStringLiteral(" UNION ALL ") +
        sum(QStringLiteral("4, SUM(d.qnt)"),
            QStringLiteral(" FROM makelist_m s JOIN makelist_d d ON d.code = s.code"), StockSide::Component,
            QStringLiteral(" AND s.maketype <> 2"), false, QStringLiteral("d.pcode, s.scode")) +
        QStringLiteral(" ORDER BY 1, 2, 3, 4");
    forEachRow(db, out, p, [&](const RowView& r) {
        outs.push_back({r.text(0), int(r.toInt(1)), r.toInt(2) == 0, r.toDouble(4)});
    });
}

// invnlist emptied and written in one transaction of rpt with one statement.
class InvnListWriter {
public:
    InvnListWriter(Connection& rpt, const QString& columns, int count)
        : m_tr(rpt),
          m_ins((rpt.exec(QStringLiteral("DELETE FROM invnlist")),
                 rpt.prepare(QStringLiteral("INSERT INTO invnlist (%1) VALUES (?%2)")
                                 .arg(columns, QStringLiteral(", ?").repeated(count - 1))))) {}
    void add(const QVariantList& values) {
        m_ins.bindAll(values);
        m_ins.exec();
    }
    void commit() { m_tr.commit(); }

private:
    Transaction m_tr;
    PreparedStatement m_ins;
};

// One build at a time, with fresh scratch copies; a failure is shown and answers false.
bool runBuild(Connection& db, Connection& rpt, const StockFilter& f, const char* procedure,
              const std::function<void()>& body) {
    BuildGuard guard;
    if (!guard.ok) return false;
    try {
        refreshTmpCopies(db, rpt, f.userOffice, f.includeHidden);
        body();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QLatin1String(procedure), kForm);
        return false;
    }
    return true;
}

}  // namespace

bool buildFifoStock(Connection& db, Connection& rpt, const StockFilter& f, int priceDecimals) {
    return runBuild(db, rpt, f, "CreateReport", [&] {
        QHash<QString, double> prices;
        stocklots::LotEngine engine(
            {f.start, priceDecimals, true, false, false, f.userOffice},
            [&prices](const QString& pcode, int) { return prices.value(pcode, 0.0); });
        std::vector<OutSum> outs;
        {
            ReadSnapshot snap(db);
            prices = buyPrices(db, f.userOffice);
            readLots(db, f, f.noBuyVat ? QStringLiteral(" - s.tax") : QString(), engine, outs);
        }
        engine.settle();
        for (const OutSum& o : outs) engine.issue(o.pcode, 0, o.scode, o.before, o.qnt);
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"), 9);
        for (const auto& [g, l] : engine.lotsInOrder())
            w.add({g->pcode, g->scode, l->indate, fromUnits(l->pre), fromUnits(l->in), fromUnits(l->out),
                   fromUnits(l->cur), l->price, fromUnits(l->cur) * l->price});
        w.commit();
    });
}

namespace {

// Quantities per group, with the order in which the group was first met.
struct QuantityRow {
    QString pcode;
    int scode = 0;
    int phase = 0;
    Units pre = 0, in = 0, out = 0;
};

using QuantityMap = std::unordered_map<QString, QuantityRow>;

QuantityRow& quantityRow(QuantityMap& m, const QString& pcode, int scode, int phase) {
    auto [it, added] =
        m.try_emplace(scode < 0 ? pcode : pcode + QLatin1Char('\x1f') + QString::number(scode));
    if (added) it->second = {pcode, scode, phase};
    return it->second;
}

std::vector<const QuantityRow*> inOrder(const QuantityMap& m) {
    std::vector<const QuantityRow*> rows;
    rows.reserve(m.size());
    for (const auto& [k, r] : m) rows.push_back(&r);
    std::sort(rows.begin(), rows.end(), [](const QuantityRow* a, const QuantityRow* b) {
        return std::tie(a->phase, a->pcode, a->scode) < std::tie(b->phase, b->pcode, b->scode);
    });
    return rows;
}

// Every movement of the parts dated from..to, with its signed quantity in units. Slip lines
// leave out lineKind; a part is skipped when `use` says so.
void forEachMovement(Connection& db, const StockFilter& f, const QString& from, const QString& to,
                     int lineKind, const std::function<bool(const StockMovementPart&)>& use,
                     const std::function<void(const StockMovementPart&, const RowView&, Units)>& fn) {
    for (const StockMovementPart& m : stockMovementParts()) {
        if (!use(m)) continue;
        QVariantList p{from, to};
        QString sql = QStringLiteral(
                          "SELECT %1, %2, s.dealdate, %3 FROM %4 WHERE s.dealdate >= ? AND s.dealdate <= ?"
                          " AND %5")
                          .arg(QLatin1String(m.pcode), QLatin1String(m.qnt), storehouseColumn(m.side),
                               QLatin1String(m.from), QLatin1String(m.cond));
        if (m.slipLine) {
            sql += QStringLiteral(" AND s.gatype <> ?");
            p << lineKind;
        }
        sql += stockConditions(f, m.side, p);
        forEachRow(db, sql, p, [&](const RowView& r) { fn(m, r, m.sign * toUnits(r.toDouble(1))); });
    }
}

}  // namespace

bool buildStockQuantities(Connection& db, Connection& rpt, const StockFilter& f) {
    return runBuild(db, rpt, f, "CreateReport2", [&] {
        QuantityMap rows;
        {
            ReadSnapshot snap(db);
            const ReadRange range = readRange(db, f.start);
            if (!range.base.isEmpty()) {
                QVariantList p{range.base};
                forEachRow(
                    db,
                    QStringLiteral("SELECT s.pcode, s.scode, s.qnt FROM invn_base s WHERE s.yyyymm = ?") +
                        stockConditions(f, StockSide::Plain, p),
                    p, [&](const RowView& r) {
                        quantityRow(rows, r.text(0), int(r.toInt(1)), 0).pre += toUnits(r.toDouble(2));
                    });
            }
            // slip lines go in or out by their kind, the other movements by their sign
            forEachMovement(
                db, f, range.from, f.end, excludedLineKind(f), [](const StockMovementPart&) { return true; },
                [&](const StockMovementPart& m, const RowView& r, Units q) {
                    const bool before = f.start.isEmpty() || r.text(2) < f.start;
                    const bool in = m.slipLine ? m.sign > 0 : q > 0;
                    QuantityRow& row =
                        quantityRow(rows, r.text(0), int(r.toInt(3)), (before ? 1 : 3) + (in ? 0 : 1));
                    if (before)
                        row.pre += q;
                    else if (in)
                        row.in += q;
                    else
                        row.out -= q;
                });
        }
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"), 9);
        for (const QuantityRow* r : inOrder(rows))
            w.add({r->pcode, r->scode, QStringLiteral("0000-00-00"), fromUnits(r->pre), fromUnits(r->in),
                   fromUnits(r->out), fromUnits(r->pre + r->in - r->out), 0.0, 0.0});
        w.commit();
    });
}

bool buildCarriedForward(Connection& db, Connection& rpt, const StockFilter& f) {
    return runBuild(db, rpt, f, "CreateReport", [&] {
        QuantityMap rows;
        {
            ReadSnapshot snap(db);
            const QString base = f.start.isEmpty()
                                     ? monthbase::kOpeningMonth
                                     : monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), f.start);
            const QString last =
                f.start.isEmpty() ? QStringLiteral("0000-00-00") : monthbase::dayBefore(f.start);
            QVariantList p{base};
            forEachRow(
                db,
                QStringLiteral("SELECT s.pcode, s.qnt FROM invn_base s WHERE s.yyyymm = ? AND s.qnt <> 0") +
                    stockConditions(f, StockSide::Plain, p),
                p,
                [&](const RowView& r) { quantityRow(rows, r.text(0), -1, 0).pre += toUnits(r.toDouble(1)); });
            // a transfer within all offices and storehouses adds and takes the same
            const bool transfers = f.office > 0 || f.storehouse > 0;
            int part = 0;
            const StockMovementPart* current = nullptr;
            forEachMovement(
                db, f, monthbase::firstDayOfBase(base), last, 1,
                [&](const StockMovementPart& m) {
                    const bool transfer = m.side == StockSide::TransferIn || m.side == StockSide::TransferOut;
                    return transfers || !transfer;
                },
                [&](const StockMovementPart& m, const RowView& r, Units q) {
                    if (&m != current) current = &m, ++part;
                    quantityRow(rows, r.text(0), -1, part).pre += q;
                });
        }
        InvnListWriter w(rpt, QStringLiteral("pcode, indate, preqnt"), 3);
        for (const QuantityRow* r : inOrder(rows)) w.add({r->pcode, QString(), fromUnits(r->pre)});
        w.commit();
    });
}

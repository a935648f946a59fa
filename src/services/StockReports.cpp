#include "services/StockReports.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <unordered_map>

#include "common/messages.h"
#include "db/BatchInsert.h"
#include "db/Connection.h"
#include "db/NoCase.h"
#include "db/RowStream.h"
#include "services/InternedTexts.h"
#include "services/ListedProducts.h"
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

struct InRow {
    int pcode, ocode, scode, date, kind;
    qint64 code;
    double qnt, price, value;
};

struct OutSum {
    int pcode, scode, sect, kind;
    Units qnt;
};

// What the first-in-first-out build reads: the incoming lines and the outgoing sums, put in the
// order of the walk here rather than sorted by the database.
struct LotBooks {
    InternedTexts codes, dates;
    std::vector<InRow> in;
    std::vector<OutSum> out;
    std::vector<signed char> shown;  // per code: -1 not yet asked, 0 not listed, 1 listed

    // The code of a row's product, or -1 when the filter does not list it.
    int listedCode(const ListedProducts& listed, QByteArrayView pcode) {
        const int id = codes.id(pcode);
        if (size_t(id) >= shown.size()) shown.resize(size_t(id) + 1, -1);
        signed char& s = shown[size_t(id)];
        if (s < 0) s = listed.contains(pcode) ? 1 : 0;
        return s ? id : -1;
    }
};

// The products are narrowed here by the listed ones, not by a product list in every statement.
void readLots(Connection& db, const StockFilter& f, const QString& vat, const ListedProducts& listed,
              stocklots::LotEngine& engine, LotBooks& books, const BuildProgress& pr) {
    const ReadRange range = readRange(db, f.start);
    pr.begin(QStringLiteral("자료 처리중(기초)..."));
    if (!range.base.isEmpty()) {
        QVariantList p{range.base};
        const QString sql = QStringLiteral(
                                "SELECT s.pcode, s.ocode, s.scode, s.price, s.qnt, s.indate"
                                " FROM invn_base s WHERE s.yyyymm = ?") +
                            placeConditions(f, StockSide::Plain, p) +
                            QStringLiteral(" ORDER BY s.pcode, s.scode, s.indate, s.code");
        forEachRow(db, sql, p, [&](const RowView& r) {
            if (!listed.contains(r.utf8(0))) return;
            engine.carry(r.text(0), int(r.toInt(1)), int(r.toInt(2)), r.text(5), r.toDouble(3),
                         r.toDouble(4));
            pr.advance();
        });
    }
    const int lineKind = excludedLineKind(f);
    auto read = [&](const QString& cols, const QString& from, StockSide side, const QString& cond, bool slip,
                    QVariantList p, const std::function<void(const RowView&)>& fn) {
        p << range.from << f.end;
        QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE s.dealdate >= ? AND s.dealdate <= ?%3")
                          .arg(cols, from, cond);
        if (slip) {
            sql += QStringLiteral(" AND s.gatype <> ?");
            p << lineKind;
        }
        forEachRow(db, sql + placeConditions(f, side, p), p, [&](const RowView& r) {
            fn(r);
            pr.advance();
        });
    };
    const QString inCols =
        QStringLiteral("s.pcode, s.ocode, s.scode, s.qnt, s.price, %1, s.dealdate, s.code");
    auto in = [&](int kind, const QString& cols, const QString& from, StockSide side, const QString& cond,
                  bool slip) {
        read(cols, from, side, cond, slip, {}, [&](const RowView& r) {
            const int pcode = books.listedCode(listed, r.utf8(0));
            if (pcode < 0) return;
            books.in.push_back({pcode, int(r.toInt(1)), int(r.toInt(2)), books.dates.id(r.utf8(6)), kind,
                                r.toInt(7), r.toDouble(3), r.toDouble(4), r.toDouble(5)});
        });
    };
    pr.begin(QStringLiteral("자료 처리중(입고)..."));
    in(1, inCols.arg(QStringLiteral("s.total") + vat), QStringLiteral("buy s"), StockSide::Plain, QString(),
       true);
    in(2, QStringLiteral("s.pcode, s.ocode_i, s.scode_i, s.qnt, s.price, 0, s.dealdate, s.code"),
       QStringLiteral("invn_move s"), StockSide::TransferIn, QString(), false);
    in(3, inCols.arg(QStringLiteral("0")), QStringLiteral("invn_edit s"), StockSide::Plain,
       QStringLiteral(" AND s.qnt > 0"), false);
    in(4, inCols.arg(QStringLiteral("0")), QStringLiteral("makelist_m s"), StockSide::Plain,
       QStringLiteral(" AND s.maketype <> 1"), false);
    in(5,
       QStringLiteral("s.pcode, s.ocode, s.scode, -s.qnt, s.price, -(s.total%1), s.dealdate, s.code")
           .arg(vat),
       QStringLiteral("sale s"), StockSide::Plain, QStringLiteral(" AND s.qnt < 0"), true);
    // outgoing quantities summed per product, storehouse, period part and kind
    std::unordered_map<qint64, size_t> sums;
    const QString cut = f.start.isEmpty() ? QStringLiteral("9999") : f.start;
    pr.begin(QStringLiteral("자료 처리중(출고)..."));
    auto out = [&](int kind, const QString& cols, const QString& from, StockSide side, const QString& cond,
                   bool slip) {
        read(cols, from, side, cond, slip, {cut}, [&](const RowView& r) {
            const int pcode = books.listedCode(listed, r.utf8(0));
            if (pcode < 0) return;
            const int scode = int(r.toInt(1)), sect = r.toInt(2) ? 0 : 1;
            const qint64 key = (qint64(pcode) << 32) | (qint64(quint32(scode)) << 4) | (sect << 3) | kind;
            auto [it, added] = sums.try_emplace(key, books.out.size());
            if (added) books.out.push_back({pcode, scode, sect, kind, 0});
            books.out[it->second].qnt += toUnits(r.toDouble(3));
        });
    };
    out(1, QStringLiteral("s.pcode, s.scode, s.dealdate < ?, s.qnt"), QStringLiteral("sale s"),
        StockSide::Plain, QStringLiteral(" AND s.qnt >= 0"), true);
    out(2, QStringLiteral("s.pcode, s.scode_o, s.dealdate < ?, s.qnt"), QStringLiteral("invn_move s"),
        StockSide::TransferOut, QString(), false);
    out(3, QStringLiteral("s.pcode, s.scode, s.dealdate < ?, -s.qnt"), QStringLiteral("invn_edit s"),
        StockSide::Plain, QStringLiteral(" AND s.qnt < 0"), false);
    out(4, QStringLiteral("d.pcode, s.scode, s.dealdate < ?, d.qnt"),
        QStringLiteral("makelist_m s JOIN makelist_d d ON d.code = s.code"), StockSide::Component,
        QStringLiteral(" AND s.maketype <> 2"), false);
}

// Feeds the lines read to the engine in the order of the walk: incoming per product and
// storehouse by date, kind and line, then the outgoing sums by period part and kind.
void walkLots(LotBooks& books, stocklots::LotEngine& engine, const BuildProgress& pr) {
    const std::vector<int> code = books.codes.ranks(), date = books.dates.ranks();
    std::stable_sort(books.in.begin(), books.in.end(), [&](const InRow& x, const InRow& y) {
        return std::tie(code[size_t(x.pcode)], x.scode, date[size_t(x.date)], x.kind, x.code) <
               std::tie(code[size_t(y.pcode)], y.scode, date[size_t(y.date)], y.kind, y.code);
    });
    for (const InRow& r : books.in) {
        engine.receive(stocklots::InKind(r.kind), books.codes.text(r.pcode), r.ocode, r.scode,
                       books.dates.text(r.date), r.qnt, r.price, r.value);
        pr.advance();
    }
    engine.settle();
    std::sort(books.out.begin(), books.out.end(), [&](const OutSum& x, const OutSum& y) {
        return std::tie(code[size_t(x.pcode)], x.scode, x.sect, x.kind) <
               std::tie(code[size_t(y.pcode)], y.scode, y.sect, y.kind);
    });
    for (const OutSum& o : books.out) {
        engine.issue(books.codes.text(o.pcode), 0, o.scode, o.sect == 0, stocklots::fromUnits(o.qnt));
        pr.advance();
    }
}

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
bool guardedBuild(const char* procedure, const std::function<void()>& body) {
    BuildGuard guard;
    if (!guard.ok) return false;
    try {
        body();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QLatin1String(procedure), kForm);
        return false;
    }
    return true;
}

// The copy of the products as a stage of the build, shown only when the copy is written.
ProgressFn productCopyStage(const BuildProgress& progress) {
    return [&progress, shown = -1](int done, int total) mutable {
        if (shown < 0) {
            if (done != 0) return true;  // the copy was up to date
            progress.begin(QStringLiteral("자료 준비중(상품)..."), total);
            shown = 0;
        }
        for (; shown < done; ++shown) progress.advance();
        return true;
    };
}

// The same with fresh scratch copies.
bool runBuild(Connection& db, Connection& rpt, const StockFilter& f, const BuildProgress& progress,
              const char* procedure, const std::function<void()>& body) {
    return guardedBuild(procedure, [&] {
        refreshTmpCopies(db, rpt, f.userOffice, f.includeHidden, productCopyStage(progress));
        body();
    });
}

}  // namespace

bool buildFifoStock(Connection& db, Connection& rpt, const StockFilter& f, int priceDecimals,
                    const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport", [&] {
        QHash<QString, double> prices;
        stocklots::LotEngine engine(
            {f.start, priceDecimals, true, false, false, f.userOffice},
            [&prices](const QString& pcode, int) { return prices.value(pcode, 0.0); });
        LotBooks books;
        {
            ReadSnapshot snap(db);
            prices = buyPrices(db, f.userOffice);
            readLots(db, f, f.noBuyVat ? QStringLiteral(" - s.tax") : QString(), *listedProducts(db, f),
                     engine, books, progress);
        }
        walkLots(books, engine, progress);
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"));
        for (const auto& [g, l] : engine.lotsInOrder())
            w.row()
                .text(g->pcode)
                .integer(g->scode)
                .text(l->indate)
                .real(fromUnits(l->pre))
                .real(fromUnits(l->in))
                .real(fromUnits(l->out))
                .real(fromUnits(l->cur))
                .real(l->price)
                .real(fromUnits(l->cur) * l->price)
                .endRow();
        w.commit();
    });
}

namespace {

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
    const ListedProducts* listed = nullptr) {
    for (const StockMovementPart& m : stockMovementParts()) {
        if (!use(m)) continue;
        QVariantList p{cut, from, to};
        QString sql = QStringLiteral(
                          "SELECT %1, %2, s.dealdate < ?, %3 FROM %4 WHERE s.dealdate >= ? AND"
                          " s.dealdate <= ? AND %5")
                          .arg(QLatin1String(m.pcode), QLatin1String(m.qnt), storehouseColumn(m.side),
                               QLatin1String(m.from), QLatin1String(m.cond));
        if (m.slipLine) {
            sql += QStringLiteral(" AND s.gatype <> ?");
            p << lineKind;
        }
        sql += listed ? placeConditions(f, m.side, p) : stockConditions(f, m.side, p);
        forEachRow(db, sql, p, [&](const RowView& r) {
            const QByteArrayView pcode = r.utf8(0);
            if (listed && !listed->contains(pcode)) return;
            fn(m, pcode, int(r.toInt(3)), r.toInt(2) != 0, m.sign * toUnits(r.toDouble(1)));
        });
    }
}

}  // namespace

bool buildStockQuantities(Connection& db, Connection& rpt, const StockFilter& f,
                          const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport2", [&] {
        QuantitySums sums;
        {
            ReadSnapshot snap(db);
            const ReadRange range = readRange(db, f.start);
            progress.begin(QStringLiteral("자료 처리중(기초)..."));
            if (!range.base.isEmpty()) {
                QVariantList p{range.base};
                forEachRow(
                    db,
                    QStringLiteral("SELECT s.pcode, s.scode, s.qnt FROM invn_base s WHERE s.yyyymm = ?") +
                        stockConditions(f, StockSide::Plain, p),
                    p, [&](const RowView& r) {
                        sums.row(r.utf8(0), int(r.toInt(1)), 0).pre += toUnits(r.toDouble(2));
                        progress.advance();
                    });
            }
            // slip lines go in or out by their kind, the other movements by their sign; the
            // carried days (all of them without a start) before the period, in each the
            // incoming parts before the outgoing ones
            const QString cut = f.start.isEmpty() ? QStringLiteral("9999") : f.start;
            const QString carriedTo = f.start.isEmpty() ? f.end : monthbase::dayBefore(f.start);
            const struct {
                const char* title;
                QString from, to;
                bool incoming;
            } passes[] = {{"자료 처리중(이월입고)...", range.from, carriedTo, true},
                          {"자료 처리중(이월출고)...", range.from, carriedTo, false},
                          {"자료 처리중(기간입고)...", f.start, f.end, true},
                          {"자료 처리중(기간출고)...", f.start, f.end, false}};
            for (const auto& pass : passes) {
                const bool period = &pass >= passes + 2;
                if (period && f.start.isEmpty()) continue;
                progress.begin(QString::fromUtf8(pass.title));
                forEachMovement(
                    db, f, pass.from, pass.to, cut, excludedLineKind(f),
                    [&](const StockMovementPart& m) { return (m.sign > 0) == pass.incoming; },
                    [&](const StockMovementPart& m, QByteArrayView pcode, int scode, bool before, Units q) {
                        const bool in = m.slipLine ? m.sign > 0 : q > 0;
                        auto& row = sums.row(pcode, scode, (before ? 1 : 3) + (in ? 0 : 1));
                        if (before)
                            row.pre += q;
                        else if (in)
                            row.in += q;
                        else
                            row.out -= q;
                        progress.advance();
                    });
            }
        }
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"));
        const QString noDate = QStringLiteral("0000-00-00");
        for (const auto* r : sums.inOrder())
            w.row()
                .text(sums.code(*r))
                .integer(r->scode)
                .text(noDate)
                .real(fromUnits(r->pre))
                .real(fromUnits(r->in))
                .real(fromUnits(r->out))
                .real(fromUnits(r->pre + r->in - r->out))
                .real(0.0)
                .real(0.0)
                .endRow();
        w.commit();
    });
}

namespace {

// The quantities carried in per product code as met, the first spelling of a code kept, summed
// in units: one table, by the code's bytes.
class CarriedSums {
public:
    void add(QByteArrayView pcode, Units q) {
        const size_t id = size_t(m_codes.id(pcode));
        if (id == m_units.size()) m_units.push_back(0);
        m_units[id] += q;
    }
    QHash<QString, double> totals() const {
        QHash<QString, double> out;
        out.reserve(qsizetype(m_units.size()));
        for (size_t id = 0; id < m_units.size(); ++id)
            out.insert(m_codes.text(int(id)), fromUnits(m_units[id]));
        return out;
    }

private:
    InternedTexts m_codes;
    std::vector<Units> m_units;
};

// The quantity carried into the period per product, read in one state of the books: add(pcode,
// part, q) for each, part 0 the base month's lots, then one number per movement part read.
template <class Add>
void sumCarriedForward(Connection& db, const StockFilter& f, const BuildProgress& progress, Add&& add) {
    ReadSnapshot snap(db);
    const QString base = f.start.isEmpty()
                             ? monthbase::kOpeningMonth
                             : monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), f.start);
    const QString last = f.start.isEmpty() ? QStringLiteral("0000-00-00") : monthbase::dayBefore(f.start);
    // the listed products read once while the books stay as they were
    const std::shared_ptr<const ListedProducts> listed = listedProducts(db, f);
    QVariantList p{base};
    progress.begin(QStringLiteral("자료 처리중(기초 STEP1)..."));
    // the lots of a place read in product order and summed here per product as GROUP BY sums
    // them: codes equal without case, the first spelling named, the quantities in the rows' order
    std::string code;
    double sum = 0;
    bool open = false;
    auto closeProduct = [&] {
        const QByteArrayView pcode(code.data(), qsizetype(code.size()));
        if (open && listed->contains(pcode)) add(pcode, 0, toUnits(sum));
        open = false;
    };
    forEachRow(db,
               QStringLiteral("SELECT s.pcode, s.qnt FROM invn_base s WHERE s.yyyymm = ? AND s.qnt <> 0") +
                   placeConditions(f, StockSide::Plain, p) + QStringLiteral(" ORDER BY s.pcode"),
               p, [&](const RowView& r) {
                   const QByteArrayView pcode = r.utf8(0), current(code.data(), qsizetype(code.size()));
                   // most rows spell the code of the row before them byte for byte
                   if (!open || (pcode != current && compareNoCase(pcode, current) != 0)) {
                       closeProduct();
                       code.assign(pcode.data(), size_t(pcode.size()));
                       sum = 0;
                       open = true;
                   }
                   sum += r.toDouble(1);
                   progress.advance();
               });
    closeProduct();
    progress.begin(QStringLiteral("자료 처리중(기초 STEP2)..."));
    // a transfer within all offices and storehouses adds and takes the same
    const bool transfers = f.office > 0 || f.storehouse > 0;
    int part = 0;
    const StockMovementPart* current = nullptr;
    forEachMovement(
        db, f, monthbase::firstDayOfBase(base), last, last, 1,
        [&](const StockMovementPart& m) {
            const bool transfer = m.side == StockSide::TransferIn || m.side == StockSide::TransferOut;
            return transfers || !transfer;
        },
        [&](const StockMovementPart& m, QByteArrayView pcode, int, bool, Units q) {
            if (&m != current) current = &m, ++part;
            add(pcode, part, q);
            progress.advance();
        },
        listed.get());
}

}  // namespace

bool buildCarriedForward(Connection& db, Connection& rpt, const StockFilter& f,
                         const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport", [&] {
        QuantitySums sums;
        sumCarriedForward(db, f, progress, [&](QByteArrayView pcode, int part, Units q) {
            sums.row(pcode, -1, part).pre += q;
        });
        InvnListWriter w(rpt, QStringLiteral("pcode, indate, preqnt"));
        for (const auto* r : sums.inOrder())
            w.row().text(sums.code(*r)).text(QString()).real(fromUnits(r->pre)).endRow();
        w.commit();
    });
}

std::optional<QHash<QString, double>> carriedForward(Connection& db, const StockFilter& f,
                                                     const BuildProgress& progress) {
    std::optional<QHash<QString, double>> out;
    guardedBuild("CreateReport", [&] {
        CarriedSums sums;
        sumCarriedForward(db, f, progress, [&](QByteArrayView pcode, int, Units q) { sums.add(pcode, q); });
        out = sums.totals();
    });
    return out;
}

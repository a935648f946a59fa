/*
 * Builds invnlist lot by lot, matching what went out against what came in. readLots runs inside a
 * read snapshot: it carries the base month's lots straight into the engine and collects later
 * lines in LotBooks, incoming ones singly and outgoing ones as sums. walkLots then sorts both and
 * feeds them to the engine, all receipts first, then settle, then the issues. Last, the engine's
 * lots are written out in one transaction. Products and dates travel as interned ids, which mean
 * something only together with the LotBooks that gave them.
 */
#include <QHash>
#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "db/RowStream.h"
#include "services/InternedTexts.h"
#include "services/ListedProducts.h"
#include "services/StockBuild.h"
#include "services/StockLots.h"
#include "services/StockReports.h"

using namespace stockbuild;
using stocklots::fromUnits;
using stocklots::toUnits;

// The first-in-first-out build: the lots of the base month and every line after it, walked in
// the order of the books.
namespace {

// A product without a row for the office is missing from the map; the engine's price lookup then
// answers 0.
QHash<QString, double> buyPrices(Connection& db, int office) {
    QHash<QString, double> out;
    forEachRow(db, QStringLiteral("SELECT pcode, buyprice FROM product_d WHERE ocode = ?"), {office},
               [&](const RowView& r) { out.insert(r.text(0), r.toDouble(1)); });
    return out;
}

// One incoming line. pcode and date are ids in LotBooks::codes and LotBooks::dates, not the texts;
// kind is 1 to 5 and is cast to stocklots::InKind, so the numbers given in readLots must agree
// with that enum. code breaks ties between lines of the same day and kind.
struct InRow {
    int pcode, ocode, scode, date, kind;
    qint64 code;
    double qnt, price, value;
};

// One outgoing sum. sect is 0 for lines dated before the period and 1 for the rest, so sorting by
// it puts the earlier part first.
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
        // Ids index this vector, so it grows with the codes met and new places start at -1. The
        // filter is thus asked once per code, however many lines carry it. The reference below is
        // taken after the resize, which could move the elements.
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
    // Without a base month there are no lots to carry, and the engine starts from the movements
    // alone.
    if (!range.base.isEmpty()) {
        QVariantList p{range.base};
        const QString sql = QStringLiteral(
                                "SELECT s.pcode, s.ocode, s.scode, s.price, s.qnt, s.indate"
                                " FROM invn_base s WHERE s.yyyymm = ?") +
                            placeConditions(f, StockSide::Plain, p) +
                            QStringLiteral(" ORDER BY s.pcode, s.scode, s.indate, s.code");
        // These rows go to the engine as they are read, so the statement itself has to sort them;
        // the later lines are sorted in walkLots instead.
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
        // p arrives holding the values of question marks in the select list, if there are any. The
        // dates, the line kind and the place values are appended in the order their conditions
        // join the statement; moving one without the other would bind wrong values.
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
    // The value of a purchase is its total, less the tax when vat holds that term: a total of 1100
    // with a tax of 100 gives 1000. No condition on the sign is set here, so a negative purchase
    // reaches the engine as a negative receipt.
    in(1, inCols.arg(QStringLiteral("s.total") + vat), QStringLiteral("buy s"), StockSide::Plain, QString(),
       true);
    in(2, QStringLiteral("s.pcode, s.ocode_i, s.scode_i, s.qnt, s.price, 0, s.dealdate, s.code"),
       QStringLiteral("invn_move s"), StockSide::TransferIn, QString(), false);
    in(3, inCols.arg(QStringLiteral("0")), QStringLiteral("invn_edit s"), StockSide::Plain,
       QStringLiteral(" AND s.qnt > 0"), false);
    in(4, inCols.arg(QStringLiteral("0")), QStringLiteral("makelist_m s"), StockSide::Plain,
       QStringLiteral(" AND s.maketype <> 1"), false);
    // A sale with a negative quantity comes back into stock, so the signs are turned: quantity -3
    // with total -300 is received as 3 worth 300. Kind 1 of the outgoing sums takes the other
    // sales, so no sale counts twice.
    in(5,
       QStringLiteral("s.pcode, s.ocode, s.scode, -s.qnt, s.price, -(s.total%1), s.dealdate, s.code")
           .arg(vat),
       QStringLiteral("sale s"), StockSide::Plain, QStringLiteral(" AND s.qnt < 0"), true);
    // outgoing quantities summed per product, storehouse, period part and kind
    std::unordered_map<qint64, size_t> sums;
    // Dates are compared as text, and a date such as 2024-05-01 sorts before 9999. Without a start
    // each such line therefore falls in sect 0, before the period.
    const QString cut = f.start.isEmpty() ? QStringLiteral("9999") : f.start;
    pr.begin(QStringLiteral("자료 처리중(출고)..."));
    auto out = [&](int kind, const QString& cols, const QString& from, StockSide side, const QString& cond,
                   bool slip) {
        read(cols, from, side, cond, slip, {cut}, [&](const RowView& r) {
            const int pcode = books.listedCode(listed, r.utf8(0));
            if (pcode < 0) return;
            const int scode = int(r.toInt(1)), sect = r.toInt(2) ? 0 : 1;
            // The key packs four numbers: kind in bits 0 to 2, sect in bit 3, the storehouse from
            // bit 4 and the product id from bit 32. Storehouse 5, sect 1, kind 4 give 80 + 8 + 4 =
            // 92 in the low part. A kind above 7 or a storehouse of 2^28 or more would run into
            // its neighbour.
            const qint64 key = (qint64(pcode) << 32) | (qint64(quint32(scode)) << 4) | (sect << 3) | kind;
            // The map holds positions rather than pointers, because books.out may move its
            // elements as it grows.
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
    // Ids are numbered as the texts were met, so they can't be compared for order; the ranks give
    // each id its place among the sorted texts.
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
    // Comes after the last receipt and before the first issue.
    engine.settle();
    std::sort(books.out.begin(), books.out.end(), [&](const OutSum& x, const OutSum& y) {
        return std::tie(code[size_t(x.pcode)], x.scode, x.sect, x.kind) <
               std::tie(code[size_t(y.pcode)], y.scode, y.sect, y.kind);
    });
    // Issues carry no office, only 0, and their lines are already merged, so one call covers a
    // whole sum of a product, storehouse, period part and kind.
    for (const OutSum& o : books.out) {
        engine.issue(books.codes.text(o.pcode), 0, o.scode, o.sect == 0, stocklots::fromUnits(o.qnt));
        pr.advance();
    }
}

}  // namespace

bool buildFifoStock(Connection& db, Connection& rpt, const StockFilter& f, int priceDecimals,
                    const BuildProgress& progress) {
    return runBuild(db, rpt, f, progress, "CreateReport", [&] {
        QHash<QString, double> prices;
        // The lookup holds prices by reference: the map is still empty here and is filled before
        // readLots makes the first call on the engine.
        stocklots::LotEngine engine(
            {f.start, priceDecimals, true, false, false, f.userOffice},
            [&prices](const QString& pcode, int) { return prices.value(pcode, 0.0); });
        LotBooks books;
        {
            // Prices, listed products and lines are read in this one snapshot, which ends before
            // the walk and the writing. The pointer from listedProducts lives until the readLots
            // call returns.
            ReadSnapshot snap(db);
            prices = buyPrices(db, f.userOffice);
            readLots(db, f, f.noBuyVat ? QStringLiteral(" - s.tax") : QString(), *listedProducts(db, f),
                     engine, books, progress);
        }
        walkLots(books, engine, progress);
        InvnListWriter w(
            rpt, QStringLiteral("pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount"));
        // Values are given by position, so this chain must keep the order of the column list
        // above. The amount is what is left times the lot's price: 3 left at 1200 give 3600.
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

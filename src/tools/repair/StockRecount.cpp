// The current stock recount.
#include "tools/repair/StockRecount.h"

#include <cmath>

#include "db/MainDb.h"
#include "db/NoCase.h"
#include "db/RowStream.h"
#include "services/ServiceSql.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

namespace {

// One movement source: its rows of product, office, storehouse and quantity, and the sign the
// quantity takes in the stock. Each reads a covering index of its table.
struct Source {
    const char* sql;
    // Multiplies the summed quantity, so a source whose rows carry their own minus sign keeps 1
    // here.
    int sign;
};

// readStockTotals reads the columns by position, so each query must give product, office,
// storehouse and quantity in that order. A move counts twice, added where it arrives and taken off
// where it leaves. An opening 10 with 5 bought, 3 moved out and 4 sold comes to 8. Adjustments use
// 1 in both halves because a quantity of -2 already lowers the stock.
const Source kSources[] = {
    {"SELECT pcode, ocode, scode, qnt FROM invn_base WHERE yyyymm = '000000'"
     " AND qnt <> 0 AND pcode <> '000000'",
     1},
    {"SELECT pcode, ocode, scode, qnt FROM buy WHERE gatype <> 1 AND qnt <> 0 AND pcode <> '000000'", 1},
    {"SELECT pcode, ocode_i, scode_i, qnt FROM invn_move WHERE qnt <> 0 AND pcode <> '000000'", 1},
    {"SELECT pcode, ocode_o, scode_o, qnt FROM invn_move WHERE qnt <> 0 AND pcode <> '000000'", -1},
    {"SELECT pcode, ocode, scode, qnt FROM invn_edit WHERE qnt > 0 AND pcode <> '000000'", 1},
    {"SELECT pcode, ocode, scode, qnt FROM makelist_m WHERE maketype <> 1 AND qnt <> 0"
     " AND pcode <> '000000'",
     1},
    {"SELECT pcode, ocode, scode, qnt FROM sale WHERE gatype <> 1 AND qnt <> 0 AND pcode <> '000000'", -1},
    {"SELECT pcode, ocode, scode, qnt FROM invn_edit WHERE qnt < 0 AND pcode <> '000000'", 1},
    {"SELECT d.pcode, m.ocode, m.scode, d.qnt FROM makelist_m AS m, makelist_d AS d WHERE m.code = d.code"
     " AND m.maketype <> 2 AND d.qnt <> 0 AND d.pcode <> '000000'",
     -1},
};

// A key of one source's sums: a null office or storehouse groups apart from a zero one.
struct Group {
    repair::StockKey key;
    // Bit 1 marks a null office and bit 2 a null storehouse; the key itself holds 0 for either.
    unsigned char nulls = 0;
    friend bool operator==(const Group&, const Group&) = default;
};

struct GroupHash {
    size_t operator()(const Group& g) const { return repair::StockKeyHash()(g.key) + g.nulls; }
};

// A compensated sum (Neumaier), as SQLite's SUM() adds reals.
struct Sum {
    double value = 0, error = 0;
    void add(double x) {
        const double t = value + x;
        // Collects the low digits that the addition dropped, taken from the smaller of the two
        // operands. Adding 1e16, 1 and -1e16 leaves value at 0 and error at 1, so total() gives 1
        // where a plain sum gives 0. Compiler options that reorder floating-point arithmetic would
        // cancel this out.
        error += std::fabs(value) >= std::fabs(x) ? (value - t) + x : (x - t) + value;
        value = t;
    }
    double total() const { return value + error; }
};

// A code cell as a whole number, as a fetched row reads one (a null is 0).
qint64 cellInt(const RowView::Cell& c) {
    switch (c.kind) {
        case RowView::Cell::Number:
            return qint64(c.number);
        case RowView::Cell::Text:
            // Text that is not a whole number gives 0.
            return c.utf8.toByteArray().trimmed().toLongLong();
        default:
            return 0;
    }
}

}  // namespace

// Totals and stock rows must both build their product key here; a key filled with the unfolded
// code could miss its total.
void repair::setStockProduct(StockKey& k, std::string_view code) {
    foldNoCase(QByteArrayView(code.data(), qsizetype(code.size())), k.product);
}

// Adds up each source on its own as doubles and only then puts the signed sums into the Fixed4
// totals, so rounding happens once per group and not once per movement.
repair::StockTotals repair::readStockTotals(Connection& db) {
    StockTotals out;
    std::unordered_map<Group, Sum, GroupHash> sums;
    // Reused for every row to save building a key each time, so the callback has to set every
    // field or a value from the previous row would remain.
    Group g;
    for (const Source& s : kSources) {
        sums.clear();
        forEachRow(db, QString::fromLatin1(s.sql), {}, [&](const RowView& r) {
            // one call per cell: each call into SQLite takes the connection's lock
            const RowView::Cell code = r.cell(0), office = r.cell(1), house = r.cell(2);
            const QByteArrayView text = code.kind == RowView::Cell::Text ? code.utf8 : r.utf8(0);
            setStockProduct(g.key, std::string_view(text.data(), size_t(text.size())));
            g.key.office = cellInt(office);
            g.key.house = cellInt(house);
            g.nulls =
                (office.kind == RowView::Cell::Null ? 1 : 0) | (house.kind == RowView::Cell::Null ? 2 : 0);
            sums[g].add(r.toDouble(3));
        });
        // The null marks are dropped here: groups with a null and with a zero office or storehouse
        // add up under the same stock key.
        for (const auto& [group, sum] : sums) out[group.key] += sum.total() * s.sign;
    }
    return out;
}

// Sets each invn_real row to the total of its movements. It adds no rows, so movements of a key
// without one change nothing; rprPDHouseShare, earlier in kRunOrder, creates missing rows.
bool repair::rprCVorn(RepairSink& sink) {
    sink.stepOverall();
    Recordset rows;
    StockTotals totals;
    try {
        rows =
            mainDb().query(QStringLiteral("SELECT code, pcode, ocode, scode, qnt FROM invn_real"
                                          " ORDER BY pcode, ocode, scode, code"));
        if (rows.rowCount() == 0) return true;
        totals = readStockTotals(mainDb());
    } catch (const DbError& e) {
        showPassError(e, "rprCVorn");
        return true;
    }
    const int n = rows.rowCount();
    sink.startCurrent(n);
    bool differed = false;
    StockKey key;
    for (int i = 0; i < n; ++i) {
        const QString product = rows.text(i, 1);
        const qint64 office = rows.toInt(i, 2), house = rows.toInt(i, 3);
        setStockProduct(key, product.toUtf8().toStdString());
        key.office = office;
        key.house = house;
        const auto found = totals.find(key);
        // A key without any movement has a stock of 0, so a leftover quantity in its row is
        // cleared.
        const Fixed4 total = found == totals.end() ? Fixed4() : found->second;
        const double old = rows.toDouble(i, 4);
        // The null test is separate so that a null quantity is replaced even when the total is 0.
        // Otherwise the comparison is exact, and a stored 7 against a total of 8 is rewritten.
        if (rows.isNull(i, 4) || total.toDouble() != old) {
            differed = true;
            // By the row's own number: two rows of one key are each set once.
            if (svc::execReported(
                    QStringLiteral("UPDATE invn_real SET qnt = ?, lastmodify = ? WHERE code = ?"),
                    {total.toDouble(), svc::nowStamp(), rows.value(i, 0)}) > 0)
                sink.addLog(
                    QStringLiteral("[☆복구] 재고량 복구: 상품코드=%1, 사업장코드=%2,창고코드=%3  %4 -> %5")
                        .arg(product)
                        .arg(office)
                        .arg(house)
                        .arg(logNumber(old), total.text()));
            else
                sink.addLog(QStringLiteral("[※오류] 재고량 복구중 오류발생"));
        }
        sink.stepCurrent();
        sink.setCaption(QStringLiteral("자료복구 - %1/%2").arg(i + 2).arg(n));
    }
    sink.setCaption(QStringLiteral("자료복구"));
    if (!differed) sink.addLog(QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다."));
    return true;
}

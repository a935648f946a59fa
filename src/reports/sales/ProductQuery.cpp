/*
 * Builds the SELECT for the by-product list and turns its grouped result into ProductLine records.
 * The same key list makes the SQL, the key count and the sort indexes, and the reader then picks
 * the values by position, so a change to the columns must be made in both functions. The quantity
 * limit is applied after summing, outside the SQL.
 */
#include "reports/sales/ProductQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "reports/LineGroups.h"
#include "reports/sales/GroupedQuery.h"

using namespace product;

namespace {
// Column order is a contract with readProductLines: these are keys 0 to 5, then come the kind's
// own columns, then the tail.
const QLatin1String kHead("s.pcode, p.code2, p.bcode, s.pname, s.pnorm, p.unit");
const QLatin1String kTail("s.gatype, p.packqnt, p.pic1");
// Starts with a comma because it is joined straight onto the keys. The five columns match
// spec.sums and sums 0 to 4 in the reader.
const QLatin1String kProductSums(", s.qnt, s.dc, s.tax, s.amount, s.total");

// The kind's own group columns, and what follows the order.
bool kindColumns(int kind, QString& extra, QString& orderTail) {
    // An order term must be spelled like its key column, since keyIndexes matches by text and
    // drops what it cannot find. Products adds no column but is still a valid kind.
    switch (kind) {
        case Products:
            return true;
        case PerCustomer:
            extra = QStringLiteral("s.ccode, c.compalias");
            orderTail = QStringLiteral(", c.compalias, s.ccode");
            return true;
        case PerDay:
            extra = QStringLiteral("s.dealdate");
            orderTail = QStringLiteral(", s.dealdate");
            return true;
        case PerMonth:
            extra = QStringLiteral("substr(s.dealdate, 1, 7)");
            orderTail = QStringLiteral(", substr(s.dealdate, 1, 7)");
            return true;
        case PerPrice:
            extra = QStringLiteral("s.price");
            orderTail = QStringLiteral(", s.price");
            return true;
        default:
            return false;
    }
}
}  // namespace

ProductStatement productStatement(const QString& table, const SalesFilter& f, const ProductOptions& o) {
    ProductStatement st;
    QString extra, orderTail;
    // An unknown kind leaves the SQL empty, which the reader takes as no lines.
    if (!kindColumns(o.kind, extra, orderTail)) return st;
    QString keys = kHead;
    if (!extra.isEmpty()) keys += QStringLiteral(", ") + extra;
    keys += QStringLiteral(", ") + kTail;
    const QString order = (o.sort == 1 ? QStringLiteral("s.pcode, s.pname, s.pnorm, s.gatype")
                                       : QStringLiteral("s.pname, s.pnorm, s.pcode, s.gatype")) +
                          orderTail;
    // the lines one by one, summed by their keys in the program (readLineGroups); the product
    // record's columns follow from s.pcode (p.code = s.pcode), so they make no other groups
    st.sql =
        QStringLiteral("SELECT ") + keys + kProductSums + salesLineSource(table, f, QString(), st.params);
    const SqlCondition c = buildSalesCondition(f);
    // The condition's text and its parameters are both added after those of the line source, so
    // that the placeholders and values stay in the same order.
    st.sql += c.sql;
    st.params += c.params;
    st.spec.keys = keyCount(keys);
    st.spec.sums = 5;
    st.spec.order = keyIndexes(keys, order);
    return st;
}

std::vector<ProductLine> readProductLines(Connection& db, const QString& table, const SalesFilter& f,
                                          const ProductOptions& o) {
    std::vector<ProductLine> out;
    const ProductStatement st = productStatement(table, f, o);
    if (st.sql.isEmpty()) return out;
    Transaction tr(db);
    const LineGroups groups = readLineGroups(db, st.sql, st.params, st.spec);
    // The groups hold their own copies of keys and sums, so the transaction can end before the
    // records are built.
    tr.commit();
    // Tests the group's sum, not a single line: quantities 3 and 4 under "< 5" give 7 and the
    // group is dropped. An operator other than 0, 1 or 2 works as ">=".
    const auto kept = [&](double qnt) {
        if (!o.limitQty) return true;
        switch (o.qtyOp) {
            case 0:
                return qnt < o.qty;
            case 1:
                return qnt <= o.qty;
            case 2:
                return qnt > o.qty;
            default:
                return qnt >= o.qty;
        }
    };
    out.reserve(size_t(groups.size()));
    for (int g : groups.order()) {
        if (!kept(groups.sum(g, 0))) continue;
        ProductLine l;
        l.pcode = groups.text(g, 0);
        l.code2 = groups.text(g, 1);
        l.bcode = groups.text(g, 2);
        l.pname = groups.text(g, 3);
        l.pnorm = groups.text(g, 4);
        l.unit = groups.text(g, 5);
        // Moves past the kind's columns to the shared tail: the line kind is key 6 for Products, 7
        // per day, month or price, and 8 per customer.
        int at = 6;
        switch (o.kind) {
            case PerCustomer:
                l.ccode = groups.text(g, at++);
                l.compalias = groups.text(g, at++);
                break;
            case PerDay:
            case PerMonth:
                l.sdate = groups.text(g, at++);
                break;
            case PerPrice:
                l.price = groups.number(g, at++);
                break;
            default:
                break;
        }
        l.gatype = int(groups.number(g, at++));
        l.packqnt = groups.number(g, at++);
        l.pic1 = groups.text(g, at++);
        l.qnt = groups.sum(g, 0);
        l.dc = groups.sum(g, 1);
        l.tax = groups.sum(g, 2);
        l.amount = groups.sum(g, 3);
        l.total = groups.sum(g, 4);
        out.push_back(std::move(l));
    }
    return out;
}

#include "reports/sales/ProductQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "reports/sales/GroupedQuery.h"

using namespace product;

namespace {
const QLatin1String kHead("s.pcode, p.code2, p.bcode, s.pname, s.pnorm, p.unit");
const QLatin1String kTail("s.gatype, p.packqnt, p.pic1");
const QLatin1String kSums(
    ", SUM(s.qnt) AS sumqnt, SUM(s.dc) AS sumdc, SUM(s.tax) AS sumtax, SUM(s.amount) AS sumamt,"
    " SUM(s.total) AS sumtot");

// The kind's own group columns, and what follows the order.
bool kindColumns(int kind, QString& extra, QString& orderTail) {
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

QString qtyOperator(int op) {
    static const char* const ops[] = {"<", "<=", ">", ">="};
    return QLatin1String(op >= 0 && op < 4 ? ops[op] : ops[3]);
}

ProductStatement productStatement(const QString& table, const SalesFilter& f, const ProductOptions& o) {
    ProductStatement st;
    QString extra, orderTail;
    if (!kindColumns(o.kind, extra, orderTail)) return st;
    QString keys = kHead;
    if (!extra.isEmpty()) keys += QStringLiteral(", ") + extra;
    keys += QStringLiteral(", ") + kTail;
    const QString order = (o.sort == 1 ? QStringLiteral("s.pcode, s.pname, s.pnorm, s.gatype")
                                       : QStringLiteral("s.pname, s.pnorm, s.pcode, s.gatype")) +
                          orderTail;
    st.sql = QStringLiteral("SELECT ") + keys + kSums + salesSource(table, f, QString(), st.params);
    const SqlCondition c = buildSalesCondition(f);
    st.sql += c.sql;
    st.params += c.params;
    // the product record's columns follow from s.pcode (p.code = s.pcode), so grouping by the
    // slip line's keys makes the same groups with a narrower sort
    QString lineKeys = QStringLiteral("s.pcode, s.pname, s.pnorm");
    if (!extra.isEmpty()) lineKeys += QStringLiteral(", ") + extra;
    st.sql += groupedInOrder(order, lineKeys + QStringLiteral(", s.gatype"));
    if (o.limitQty) {
        st.sql += QStringLiteral(" HAVING SUM(s.qnt) ") + qtyOperator(o.qtyOp) + QStringLiteral(" ?");
        st.params << o.qty;
    }
    st.sql += QStringLiteral(" ORDER BY ") + order;
    return st;
}

std::vector<ProductLine> readProductLines(Connection& db, const QString& table, const SalesFilter& f,
                                          const ProductOptions& o) {
    std::vector<ProductLine> out;
    const ProductStatement st = productStatement(table, f, o);
    if (st.sql.isEmpty()) return out;
    Transaction tr(db);
    forEachRow(db, st.sql, st.params, [&](const RowView& r) {
        ProductLine l;
        l.pcode = r.text(0);
        l.code2 = r.text(1);
        l.bcode = r.text(2);
        l.pname = r.text(3);
        l.pnorm = r.text(4);
        l.unit = r.text(5);
        int at = 6;
        switch (o.kind) {
            case PerCustomer:
                l.ccode = r.text(at++);
                l.compalias = r.text(at++);
                break;
            case PerDay:
            case PerMonth:
                l.sdate = r.text(at++);
                break;
            case PerPrice:
                l.price = r.toDouble(at++);
                break;
            default:
                break;
        }
        l.gatype = int(r.toInt(at++));
        l.packqnt = r.toDouble(at++);
        l.pic1 = r.text(at++);
        l.qnt = r.toDouble(at);
        l.dc = r.toDouble(at + 1);
        l.tax = r.toDouble(at + 2);
        l.amount = r.toDouble(at + 3);
        l.total = r.toDouble(at + 4);
        out.push_back(std::move(l));
    });
    tr.commit();
    return out;
}

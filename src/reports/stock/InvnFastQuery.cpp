/*
 * Reads current stock and open order balances, then merges them into display rows with subtotals
 * and a total. The two reads are independent; invnFastRows joins them by product code and does no
 * database work. It relies on the stock lines arriving with each product's lines together, which
 * the ORDER BY of the first read provides.
 */
#include "reports/stock/InvnFastQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"

// All joins are inner, so a stock line without a class, storehouse, office or price row for its
// own office is left out. Each optional condition appends its placeholder and its value together,
// which keeps both in step.
std::vector<InvnFastLine> readInvnFast(Connection& db, const InvnFastFilter& f) {
    QString sql = QStringLiteral(
        "SELECT p.classcode, c.name, p.code, p.code2, p.bcode, p.name, p.norm, p.unit, o.compname, i.scode,"
        " s.name, p.packqnt, i.qnt, d.buyprice, d.saleprice"
        " FROM product_m p INNER JOIN pclass c ON p.classcode = c.code"
        " INNER JOIN invn_real i ON p.code = i.pcode INNER JOIN storehouse s ON i.scode = s.code"
        " INNER JOIN office o ON i.ocode = o.code"
        " INNER JOIN product_d d ON p.code = d.pcode AND i.ocode = d.ocode WHERE p.hidden = 0");
    QVariantList p;
    if (!f.viewNoStock) sql += QStringLiteral(" AND p.bmanage = 1");
    if (!f.viewZero) sql += QStringLiteral(" AND i.qnt <> 0");
    if (f.office > 0) {
        sql += QStringLiteral(" AND i.ocode = ?");
        p << f.office;
    }
    if (f.storehouse > 0) {
        sql += QStringLiteral(" AND i.scode = ?");
        p << f.storehouse;
    }
    // A single code takes precedence over a code list, and the list over name, location and class.
    if (!f.pcode.isEmpty()) {
        sql += QStringLiteral(" AND i.pcode = ?");
        p << f.pcode;
    } else if (!f.codes.isEmpty()) {
        QStringList marks;
        // One placeholder per code: three codes give IN (?,?,?). The branch needs a non-empty
        // list, so the parentheses are never empty.
        for (const QString& code : f.codes) {
            marks << QStringLiteral("?");
            p << code;
        }
        sql += QStringLiteral(" AND i.pcode IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        if (!f.namePattern.isEmpty()) {
            sql += QStringLiteral(" AND p.name LIKE ?");
            p << f.namePattern;
        }
        if (!f.loadPlace.isEmpty()) {
            sql += QStringLiteral(" AND UPPER(d.loadplace) = ?");
            p << f.loadPlace.toUpper();
        }
        if (!f.classPath.isEmpty()) {
            sql += QStringLiteral(" AND c.fullpath LIKE ?");
            // A prefix match takes the class and those below it: path "01" also finds "0102".
            p << f.classPath + QLatin1Char('%');
        }
    }
    sql += QStringLiteral(" ORDER BY c.name, p.classcode, p.name, p.norm, p.code, s.name, i.scode, i.ocode");
    std::vector<InvnFastLine> out;
    forEachRow(db, sql, p, [&](const RowView& r) {
        InvnFastLine l;
        l.clscode = r.text(0);
        l.clsname = r.text(1);
        l.pcode = r.text(2);
        l.code2 = r.text(3);
        l.bcode = r.text(4);
        l.pname = r.text(5);
        l.norm = r.text(6);
        l.unit = r.text(7);
        l.oname = r.text(8);
        l.scode = int(r.toInt(9));
        l.sname = r.text(10);
        l.packqnt = r.toDouble(11);
        l.qnt = r.toDouble(12);
        l.buyprice = r.toDouble(13);
        l.saleprice = r.toDouble(14);
        out.push_back(std::move(l));
    });
    return out;
}

std::optional<QHash<QString, double>> readOpenOrderBalances(Connection& db, OrderSides sides, int office) {
    // No side asked means no balance at all, which invnFastRows shows as unset instead of 0.
    if (!sides.any()) return std::nullopt;
    QString sql = QStringLiteral(
        "SELECT d.pcode, m.part, SUM(d.ordqnt - d.delqnt) FROM ordbook_m m INNER JOIN ordbook_d d ON m.ordno "
        "= "
        "d.ordno WHERE (d.seq = d.parentseq OR d.parentseq = 0) AND d.deltype = 0");
    QVariantList p;
    // At least one side is set here, so a missing purchase side leaves customer orders (part 1),
    // and the reverse leaves part 0. With both set there is no condition.
    if (!sides.purchase)
        sql += QStringLiteral(" AND m.part = 1");
    else if (!sides.customer)
        sql += QStringLiteral(" AND m.part = 0");
    if (office > 0) {
        sql += QStringLiteral(" AND m.ocode = ?");
        p << office;
    }
    sql += QStringLiteral(" GROUP BY d.pcode, m.part");
    QHash<QString, double> out;
    bool any = false;
    forEachRow(db, sql, p, [&](const RowView& r) {
        any = true;
        const qint64 part = r.toInt(1);
        // A product can come twice, once per part, and a new entry starts at 0. Open purchases of
        // 10 and customer orders of 4 give 6.
        double& b = out[r.text(0)];
        if (part == 0) b += r.toDouble(2);
        if (part == 1) b -= r.toDouble(2);
    });
    if (!any) return std::nullopt;
    return out;
}

namespace {
// Running sums, used once for the current product and once for the whole list. Unset optional
// values are skipped.
struct Sums {
    double qnt = 0, boxes = 0, pieces = 0, balance = 0, amount = 0;
    bool anyBalance = false;
    void add(const InvnFastRow& r) {
        qnt += r.line.qnt;
        if (r.boxes) {
            boxes += double(r.boxes->boxes);
            pieces += double(r.boxes->pieces);
        }
        if (r.orderBalance) {
            balance += *r.orderBalance;
            anyBalance = true;
        }
        if (r.amount) amount += *r.amount;
    }
    // Boxes and pieces are the sums of the rows, not split again: 1 box 7 pieces and 2 boxes 6
    // pieces give 3 boxes 13 pieces. The balance stays unset unless some row had one.
    InvnFastRow row(FastRowKind kind, bool hideBuyPrice, bool withBoxes) const {
        InvnFastRow r;
        r.kind = kind;
        r.line.qnt = qnt;
        if (withBoxes) r.boxes = BoxPieces{qint64(boxes), qint64(pieces)};
        if (anyBalance) r.orderBalance = balance;
        if (!hideBuyPrice) r.amount = amount;
        return r;
    }
};
}  // namespace

// A group ends when the product code changes, so a product whose lines were scattered would get
// several groups and its balance more than once. No lines give no rows, not even a total.
std::vector<InvnFastRow> invnFastRows(const std::vector<InvnFastLine>& lines,
                                      const std::optional<QHash<QString, double>>& balances,
                                      const InvnFastShow& show) {
    std::vector<InvnFastRow> out;
    if (lines.empty()) return out;
    // Groups of two or more rows number at most half the lines, plus one total: 10 lines reserve
    // 16. One-line subtotals may exceed this, and the vector then grows.
    out.reserve(lines.size() + lines.size() / 2 + 1);
    Sums total, group;
    int groupRows = 0;
    bool singleGroup = true;
    auto closeGroup = [&](const QString& pcode) {
        if (groupRows == 0) return;
        if (show.subtotals && (groupRows > 1 || show.oneLineSubtotal)) {
            InvnFastRow s = group.row(FastRowKind::Subtotal, show.hideBuyPrice, show.useBoxes);
            s.line.pcode = pcode;
            s.line.norm = QStringLiteral("[소 계]");
            out.push_back(std::move(s));
        }
        // Reset even when no subtotal is written, or the next product would start with this one's
        // sums.
        group = Sums();
        groupRows = 0;
    };
    QString current;
    for (const InvnFastLine& l : lines) {
        if (groupRows > 0 && l.pcode != current) {
            singleGroup = false;
            closeGroup(current);
        }
        InvnFastRow r;
        r.line = l;
        if (r.line.norm.isEmpty()) r.line.norm = QStringLiteral(" ");
        // A pack quantity below 1 gives no split, and the row then adds nothing to the box sums.
        if (show.useBoxes && l.packqnt >= 1) r.boxes = boxesAndPieces(l.qnt, l.packqnt);
        if (show.hideBuyPrice)
            r.line.buyprice = 0;
        else
            r.amount = l.qnt * l.buyprice;
        // The balance belongs to the product, so only its first row carries it and the sums count
        // it once: a balance of 6 over two storehouses stays 6 in the subtotal. A product without
        // open orders gets 0.
        if (balances && groupRows == 0) r.orderBalance = balances->value(l.pcode, 0.0);
        current = l.pcode;
        ++groupRows;
        group.add(r);
        total.add(r);
        out.push_back(std::move(r));
    }
    // a list of one product only gets no subtotal
    if (!singleGroup) closeGroup(current);
    InvnFastRow t = total.row(FastRowKind::Total, show.hideBuyPrice, show.useBoxes);
    t.line.clsname = QStringLiteral("[합 계]");
    out.push_back(std::move(t));
    return out;
}

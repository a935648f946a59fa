#include "reports/stock/InvnIOQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "db/RowTexts.h"

namespace {

struct Kind {
    const char* pcode;  // product of the line
    const char* from;   // tables after "FROM"
    StockSide side;
    const char* price;
    const char* qnt;
    const char* detail;
    const char* tcode;
    const char* other;   // the other office of a transfer between offices
    const char* setQnt;  // components per set
    const char* cond;
    bool slip;  // purchases and sales: line kind and customer conditions
};

// clang-format off
const Kind kKinds[8] = {
    {"s.pcode", "buy s JOIN customer c ON c.code = s.ccode", StockSide::Plain, nullptr, "s.qnt",
     "c.compalias", "s.tcode", "0", "NULL", "s.qnt <> 0", true},
    {"s.pcode", "invn_move s", StockSide::TransferIn, "s.price", "s.qnt", "s.scode_o", "1",
     "CASE WHEN s.ocode_o <> s.ocode_i THEN s.ocode_o ELSE 0 END", "NULL", "s.qnt <> 0", false},
    {"s.pcode", "invn_edit s", StockSide::Plain, "s.price", "s.qnt", "s.bigo", "1", "0", "NULL",
     "s.qnt > 0", false},
    {"s.pcode", "makelist_m s", StockSide::Plain, "s.price", "s.qnt", "s.bigo", "1", "0", "NULL",
     "s.maketype <> 1 AND s.qnt <> 0", false},
    {"s.pcode", "sale s JOIN customer c ON c.code = s.ccode", StockSide::Plain, "s.price", "s.qnt",
     "c.compalias", "s.tcode", "0", "NULL", "s.qnt <> 0", true},
    {"s.pcode", "invn_move s", StockSide::TransferOut, "s.price", "s.qnt", "s.scode_i", "1",
     "CASE WHEN s.ocode_o <> s.ocode_i THEN s.ocode_i ELSE 0 END", "NULL", "s.qnt <> 0", false},
    {"s.pcode", "invn_edit s", StockSide::Plain, "s.price", "s.qnt * -1", "s.bigo", "1", "0", "NULL",
     "s.qnt < 0", false},
    {"d.pcode", "makelist_m s JOIN makelist_d d ON d.code = s.code JOIN product_m p2 ON p2.code = s.pcode",
     StockSide::Component, "d.price", "d.qnt", "p2.name || ' ' || p2.norm", "1", "0",
     "d.qnt / NULLIF(d.unitqnt, 0)", "s.maketype <> 2 AND d.qnt <> 0", false},
};
// clang-format on

QString kindSql(const InvnIOFilter& f, int sect, QVariantList& params) {
    const Kind& k = kKinds[sect];
    const StockFilter& b = f.build;
    const QString price = k.price ? QLatin1String(k.price)
                                  : (b.noBuyVat ? QStringLiteral("(s.total - s.tax) / s.qnt")
                                                : QStringLiteral("s.total / s.qnt"));
    QString sql =
        QStringLiteral(
            "SELECT %1 AS pcode, p.name AS pname, p.norm AS pnorm, s.dealdate AS dealdate, %2 AS sect,"
            " s.code AS code, %3 AS price, %4 AS qnt, %5 AS compalias, %6 AS tcode, p.code2, p.bcode,"
            " %7 AS other, %8 AS setqnt FROM %9 JOIN product_m p ON p.code = %1"
            " JOIN pclass pc ON pc.code = p.classcode WHERE %10")
            .arg(QLatin1String(k.pcode))
            .arg(sect)
            .arg(price, QLatin1String(k.qnt), QLatin1String(k.detail), QLatin1String(k.tcode),
                 QLatin1String(k.other), QLatin1String(k.setQnt), QLatin1String(k.from))
            .arg(QLatin1String(k.cond));
    if (!b.start.isEmpty()) {
        sql += QStringLiteral(" AND s.dealdate BETWEEN ? AND ?");
        params << b.start << b.end;
    }
    if (k.slip) {
        sql += QStringLiteral(" AND s.gatype <> ?");
        params << excludedLineKind(b);
        if (!f.customers.isEmpty()) {
            QStringList marks;
            for (const QString& c : f.customers) {
                marks << QStringLiteral("?");
                params << c;
            }
            sql += QStringLiteral(" AND s.ccode IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }
    StockFilter listed = b;
    listed.includeHidden = false;  // hidden products are never listed
    sql += stockConditions(listed, k.side, params);
    return sql;
}

}  // namespace

QString ioProductOrder() {
    return QStringLiteral("pname COLLATE NOCASE, pnorm COLLATE NOCASE, pcode COLLATE NOCASE");
}

QString invnIOLinesSql(const InvnIOFilter& f, int first, int last, QVariantList& params) {
    QStringList parts;
    for (int sect = first; sect <= last; ++sect) parts << kindSql(f, sect, params);
    return parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") + ioProductOrder() +
           QStringLiteral(", dealdate, sect, code");
}

std::vector<IOLine> readInvnIOLines(Connection& db, const InvnIOFilter& f, int first, int last) {
    QVariantList params;
    const QString sql = invnIOLinesSql(f, first, last, params);
    std::vector<IOLine> out;
    // the texts shared between lines, not one of each per line
    RepeatedText pcode, pname, pnorm, code2, bcode;
    KnownTexts dates, details;
    forEachRow(db, sql, params, [&](const RowView& r) {
        IOLine l;
        l.pcode = pcode(r.utf8(0));
        l.pname = pname(r.utf8(1));
        l.pnorm = pnorm(r.utf8(2));
        l.dealdate = dates(r.utf8(3));
        l.sect = int(r.toInt(4));
        l.price = r.toDouble(6);
        l.qnt = r.toDouble(7);
        l.compalias = details(r.utf8(8));
        l.tcode = int(r.toInt(9));
        l.code2 = code2(r.utf8(10));
        l.bcode = bcode(r.utf8(11));
        l.otherOffice = int(r.toInt(12));
        if (!r.isNull(13)) l.setQnt = r.toDouble(13);
        out.push_back(std::move(l));
    });
    return out;
}

IONames readIONames(Connection& db) {
    IONames n;
    auto load = [&](const char* sql, QHash<int, QString>& into) {
        forEachRow(db, QLatin1String(sql), {},
                   [&](const RowView& r) { into.insert(int(r.toInt(0)), r.text(1)); });
    };
    load("SELECT code, compname FROM office", n.offices);
    load("SELECT code, name FROM storehouse", n.storehouses);
    load("SELECT code, name FROM saletype", n.saleTypes);
    return n;
}

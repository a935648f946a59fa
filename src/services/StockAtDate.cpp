#include "services/StockAtDate.h"

#include <QVariantList>

#include "common/messages.h"
#include "db/Connection.h"
#include "services/MonthBase.h"

namespace {

const QString kModule = QStringLiteral("Module modMain_SQL");

// One movement kind of the stock at a date: its table part, sign and columns.
struct MovementPart {
    const char* from;      // FROM ... (aliases s for the row, p for the product)
    const char* qty;       // signed quantity
    const char* place;     // office and storehouse columns
    const char* cond;      // further condition
    bool byCustomer;       // purchases and sales follow the customer filter
};

const MovementPart kParts[] = {
    {"buy s JOIN product_m p ON p.code = s.pcode", "s.qnt", "s.ocode = ? AND s.scode = ?", "s.gatype <> 1", true},
    {"sale s JOIN product_m p ON p.code = s.pcode", "-s.qnt", "s.ocode = ? AND s.scode = ?", "s.gatype <> 1", true},
    {"invn_edit s JOIN product_m p ON p.code = s.pcode", "s.qnt", "s.ocode = ? AND s.scode = ?", "1 = 1", false},
    {"invn_move s JOIN product_m p ON p.code = s.pcode", "s.qnt", "s.ocode_i = ? AND s.scode_i = ?", "1 = 1", false},
    {"invn_move s JOIN product_m p ON p.code = s.pcode", "-s.qnt", "s.ocode_o = ? AND s.scode_o = ?", "1 = 1", false},
    {"makelist_m s JOIN product_m p ON p.code = s.pcode", "s.qnt", "s.ocode = ? AND s.scode = ?", "s.maketype <> 1",
     false},
    {"makelist_m s JOIN makelist_d d ON d.code = s.code JOIN product_m p ON p.code = d.pcode", "-d.qnt",
     "s.ocode = ? AND s.scode = ?", "s.maketype <> 2", false},
};

}  // namespace

std::vector<StockAtDateRow> stockAtDate(Connection& db, const QString& date, int office, int storehouse,
                                        const QString& custCode, int currentOffice) {
    const QString end = monthbase::dayBefore(date);
    const QString month = monthbase::lastBaseMonth(db, QStringLiteral("invn_base"), date);
    const QString start = monthbase::firstDayOfBase(month);
    QString parts;
    QVariantList params;
    if (!month.isEmpty()) {
        parts = QStringLiteral(
            "SELECT s.pcode AS pcode, 1 AS hasbase, s.qnt AS q FROM invn_base s JOIN product_m p ON p.code = s.pcode"
            " WHERE s.yyyymm = ? AND s.ocode = ? AND s.scode = ? AND s.qnt <> 0 AND p.hidden = 0"
            " AND s.pcode <> '000000'");
        params << month << office << storehouse;
    }
    for (const MovementPart& m : kParts) {
        const QString product = QString::fromLatin1(m.qty).contains(QLatin1String("d.")) ? QStringLiteral("d")
                                                                                        : QStringLiteral("s");
        QString part = QStringLiteral("SELECT %1.pcode, 0, %2 FROM %3 WHERE s.dealdate >= ? AND s.dealdate <= ?"
                                      " AND %4 AND %5 AND %1.qnt <> 0 AND p.hidden = 0 AND %1.pcode <> '000000'")
                           .arg(product, QLatin1String(m.qty), QLatin1String(m.from), QLatin1String(m.place),
                                QLatin1String(m.cond));
        params << start << end << office << storehouse;
        if (m.byCustomer && !custCode.isEmpty()) {
            part += QStringLiteral(" AND s.ccode = ?");
            params << custCode;
        }
        parts += (parts.isEmpty() ? QString() : QStringLiteral(" UNION ALL ")) + part;
    }
    params << currentOffice;
    Recordset rs = db.query(QStringLiteral("SELECT x.pcode, SUM(x.hasbase), SUM(x.q), d.buyprice FROM (%1) x"
                                           " LEFT JOIN product_d d ON d.pcode = x.pcode AND d.ocode = ?"
                                           " GROUP BY x.pcode ORDER BY x.pcode")
                                .arg(parts),
                            params);
    std::vector<StockAtDateRow> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        const bool fromBase = rs.toInt(r, 1) > 0;
        out.push_back({rs.text(r, 0), rs.toDouble(r, 2), fromBase ? rs.toDouble(r, 3) : 0.0, fromBase});
    }
    return out;
}

bool getStockList(Connection& db, Connection& rpt, const QString& date, int office, int storehouse,
                  const QString& custCode, int currentOffice) {
    try {
        rpt.exec(QStringLiteral("DELETE FROM invnlist"));
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("ClearTable"), kModule);
        return false;
    }
    try {
        const auto rows = stockAtDate(db, date, office, storehouse, custCode, currentOffice);
        Transaction tr(rpt);
        PreparedStatement ins =
            rpt.prepare(QStringLiteral("INSERT INTO invnlist (pcode, indate, preqnt, price) VALUES (?, '', ?, ?)"));
        for (const auto& r : rows) {
            ins.bindAll({r.pcode, r.qnt, r.price});
            ins.exec();
        }
        tr.commit();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("GetStockList"), kModule);
        return false;
    }
    return true;
}

void loadTmpProduct(Connection& db, Connection& rpt, int currentOffice, bool includeHidden,
                    const ProgressFn& progress) {
    try {
        if (rpt.scalar(QStringLiteral("SELECT 1 FROM tmp_product LIMIT 1")).isValid()) return;
        Recordset rs = db.query(
            QStringLiteral("SELECT p.code, p.code2, p.bcode, p.name, p.norm, p.packqnt, p.bigo, p.classcode, c.name,"
                           " p.bmanage, p.unit, p.pic1, d.buyprice, d.saleprice, d.loadplace, d.salecharge"
                           " FROM product_m p JOIN pclass c ON c.code = p.classcode"
                           " JOIN product_d d ON d.pcode = p.code AND d.ocode = ?%1 ORDER BY p.code")
                .arg(includeHidden ? QString() : QStringLiteral(" WHERE p.hidden = 0")),
            {currentOffice});
        const int total = rs.rowCount();
        if (progress) progress(0, total);
        Transaction tr(rpt);
        PreparedStatement ins = rpt.prepare(QStringLiteral(
            "INSERT INTO tmp_product (code, code2, bcode, name, norm, packqnt, bigo, clscode, clsname, manage, unit,"
            " pic1, buyprice, saleprice, loadplace, salecharge) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int r = 0; r < total; ++r) {
            QVariantList v;
            for (int c = 0; c < 16; ++c) v << rs.value(r, c);
            ins.bindAll(v);
            ins.exec();
            if (progress && (r % 500 == 499 || r + 1 == total)) progress(r + 1, total);
        }
        tr.commit();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("LoadTmpProduct"), kModule);
    }
}

void loadTmpSHouse(Connection& db, Connection& rpt) {
    try {
        if (rpt.scalar(QStringLiteral("SELECT 1 FROM tmp_shouse LIMIT 1")).isValid()) return;
        Recordset rs = db.query(QStringLiteral("SELECT code, name FROM storehouse WHERE hidden = 0 ORDER BY code"));
        Transaction tr(rpt);
        PreparedStatement ins = rpt.prepare(QStringLiteral("INSERT INTO tmp_shouse (code, name) VALUES (?, ?)"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            ins.bindAll({rs.value(r, 0), rs.value(r, 1)});
            ins.exec();
        }
        tr.commit();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("LoadTmpSHouse"), kModule);
    }
}

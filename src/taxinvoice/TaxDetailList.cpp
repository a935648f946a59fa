/*
 * Lists tax invoices from taxlist_m joined to their detail lines and customers, either one entry
 * per detail line or one per invoice with its lines summed, and sets an invoice's card flag. Both
 * lists grow their SQL and its bound values side by side, then read the result by column position.
 * The joins are inner, so an invoice without detail lines or without its customer row appears in
 * neither list.
 */
#include "taxinvoice/TaxDetailList.h"

#include "db/Connection.h"

// Filters at their neutral value add no condition: zero for the office, a negative number for
// immd, card, taxType and recved, where 0 is a value to match, and empty for the person and
// customers. The part and the date range, both ends included, apply every time.
std::vector<TaxDetailLine> listTaxDetailLines(Connection& db, const TaxDetailFilter& f) {
    QString sql = QStringLiteral(
        "SELECT m.ccode, c.compsn, c.compname, c.ceoname, m.issuedate, m.taxsn, d.dealdate, d.pname, d.unit,"
        " d.qnt, d.price, d.amount, d.tax, m.bigo, m.blank, m.code, d.seq, m.etax, m.recved, m.immd, m.iscard"
        " FROM taxlist_m AS m, taxlist_d AS d, customer AS c WHERE m.code = d.code AND m.ccode = c.code"
        " AND m.issuedate BETWEEN ? AND ?");
    QVariantList params{f.fromDate, f.toDate};
    // Keeps placeholders and values in step; each fragment must hold exactly one question mark,
    // since binding goes by order.
    auto add = [&](const char* fragment, const QVariant& v) {
        sql += QLatin1String(fragment);
        params << v;
    };
    if (f.office > 0) add(" AND m.ocode = ?", f.office);
    if (f.immd >= 0) add(" AND m.immd = ?", f.immd);
    if (f.card >= 0) add(" AND m.iscard = ?", f.card);
    if (f.taxType >= 0) add(" AND m.taxtype = ?", f.taxType);
    if (f.recved >= 0) add(" AND m.recved = ?", f.recved);
    add(" AND m.part = ?", f.part);
    if (!f.chargeCode.isEmpty()) add(" AND c.charge = ?", f.chargeCode);
    if (f.custCodes.size() == 1) add(" AND m.ccode = ?", f.custCodes.front());
    // Three codes become IN (?,?,?) with three values appended in the same order.
    if (f.custCodes.size() > 1) {
        QStringList marks;
        for (const QString& c : f.custCodes) {
            marks << QStringLiteral("?");
            params << c;
        }
        sql += QStringLiteral(" AND m.ccode IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // The customer code keeps customers of the same name apart, and the invoice code before seq
    // keeps each invoice's lines together and in order.
    sql += QStringLiteral(" ORDER BY c.compalias, c.compname, m.ccode, m.issuedate, m.taxsn, m.code, d.seq");
    const Recordset rs = db.query(sql, params);
    std::vector<TaxDetailLine> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        TaxDetailLine l;
        // The indexes follow the SELECT list above; a column inserted there shifts all that come
        // after it.
        l.custCode = rs.text(i, 0);
        l.compsn = rs.text(i, 1);
        l.custName = rs.text(i, 2);
        l.ceoName = rs.text(i, 3);
        l.issueDate = rs.text(i, 4);
        l.serial = int(rs.toInt(i, 5));
        l.dealDate = rs.text(i, 6);
        l.item = rs.text(i, 7);
        l.unit = rs.text(i, 8);
        l.qnt = rs.toDouble(i, 9);
        l.price = rs.toDouble(i, 10);
        l.amount = rs.toDouble(i, 11);
        l.vat = rs.toDouble(i, 12);
        l.remark = rs.text(i, 13);
        l.blank = int(rs.toInt(i, 14));
        l.code = rs.text(i, 15);
        l.seq = int(rs.toInt(i, 16));
        l.etax = int(rs.toInt(i, 17));
        // A NULL recved is handed out as 1, not as 0.
        l.recved = rs.isNull(i, 18) ? 1 : int(rs.toInt(i, 18));
        l.immd = int(rs.toInt(i, 19));
        l.card = int(rs.toInt(i, 20));
        out.push_back(std::move(l));
    }
    return out;
}

QString DirectTaxInvoice::summary() const {
    // Four lines with first item A give "A 외3건"; a single line gives the item name alone.
    if (lines <= 1) return firstItem;
    return firstItem + QStringLiteral(" 외") + QString::number(lines - 1) + QStringLiteral("건");
}

std::vector<DirectTaxInvoice> listDirectTaxInvoices(Connection& db, const DirectTaxFilter& f) {
    // Grouping by m.code gives one row per invoice; the other grouped columns are there because
    // they are selected. MIN(d.pname) takes the lowest name in sort order, which need not be the
    // line with the lowest seq.
    QString sql = QStringLiteral(
        "SELECT m.issuedate, m.ccode, c.compname, SUM(d.amount), SUM(d.tax), MIN(d.pname), COUNT(*), m.code"
        " FROM taxlist_m AS m, taxlist_d AS d, customer AS c WHERE m.code = d.code AND m.ccode = c.code"
        " AND m.part = ? AND m.immd = 1 AND m.ocode = ? AND m.issuedate BETWEEN ? AND ?");
    QVariantList params{f.part, f.office, f.fromDate, f.toDate};
    if (!f.custCode.isEmpty()) {
        sql += QStringLiteral(" AND m.ccode = ?");
        params << f.custCode;
    }
    sql += QStringLiteral(" GROUP BY m.issuedate, m.ccode, c.compname, m.code ORDER BY m.issuedate, m.code");
    const Recordset rs = db.query(sql, params);
    std::vector<DirectTaxInvoice> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        DirectTaxInvoice v;
        v.issueDate = rs.text(i, 0);
        v.custCode = rs.text(i, 1);
        v.custName = rs.text(i, 2);
        v.supply = rs.toDouble(i, 3);
        v.vat = rs.toDouble(i, 4);
        v.firstItem = rs.text(i, 5);
        v.lines = int(rs.toInt(i, 6));
        v.code = rs.text(i, 7);
        out.push_back(std::move(v));
    }
    return out;
}

// Answers false when no invoice has the code.
bool setTaxInvoiceCard(Connection& db, const QString& code, bool card) {
    return db.exec(QStringLiteral("UPDATE taxlist_m SET iscard = ? WHERE code = ?"), {card ? 1 : 0, code}) >
           0;
}

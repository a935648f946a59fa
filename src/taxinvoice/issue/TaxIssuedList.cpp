/*
 * Reads stored invoices joined with their detail lines and customers, and streams the result into
 * one TaxIssueRow per detail line. The filter either names a single invoice or limits by office,
 * issue date and entry kind, then optionally by customer or person in charge and by tax type. The
 * row callback reads columns by number, so the SELECT list and those indexes must change together.
 * An invoice without detail lines gives no row, because the joins are inner ones.
 */
#include "taxinvoice/issue/TaxIssuedList.h"

#include <QVariantList>

#include "db/Connection.h"
#include "db/RowStream.h"
#include "taxinvoice/TaxNumbering.h"

QString taxStateWord(qint64 etax, const QString& pubCode) {
    // The order of the tests matters: a positive etax wins over a filled pubCode, and a filled
    // pubCode wins over etax -1.
    if (etax > 0) return QStringLiteral("메일발행");
    if (!pubCode.isEmpty()) return QStringLiteral("전자신고");
    if (etax == -1) return QStringLiteral("종이발행");
    return QString();
}

std::vector<TaxIssueRow> listIssuedTaxLines(Connection& db, const TaxIssuedFilter& f) {
    QString sql = QStringLiteral(
        "SELECT m.ccode, c.compname, m.issuedate, m.taxsn, d.dealdate, d.pname, d.unit, d.qnt, d.price,"
        " d.amount, d.tax, m.bigo, m.code, m.bookno, m.issueno, m.etax, m.etaxpubcode, m.taxtype"
        " FROM taxlist_m AS m JOIN taxlist_d AS d ON d.code = m.code"
        " JOIN customer AS c ON c.code = m.ccode WHERE ");
    QVariantList params;
    if (!f.invoiceCode.isEmpty()) {
        sql += QStringLiteral("m.code = ?");
        params << f.invoiceCode;
    } else {
        sql += QStringLiteral("m.ocode = ? AND m.issuedate BETWEEN ? AND ? AND m.immd = ? AND m.part = 1");
        params << f.office << f.fromDate << f.toDate << f.immd;
        if (!f.custCode.isEmpty()) {
            sql += QStringLiteral(" AND m.ccode = ?");
            params << f.custCode;
        } else if (!f.chargeCode.isEmpty()) {
            sql += QStringLiteral(" AND c.charge = ?");
            params << f.chargeCode;
        }
        if (f.vat == 1) sql += QStringLiteral(" AND m.taxtype = 1");
        if (f.vat == 2) sql += QStringLiteral(" AND m.taxtype = 0");
    }
    // Sorting by m.code before d.seq keeps the lines of an invoice together; printTaxBills relies
    // on this, as it opens a new document when the code changes.
    sql += QStringLiteral(" ORDER BY c.compname, m.ccode, m.issuedate, m.taxsn, m.code, d.seq");
    std::vector<TaxIssueRow> rows;
    forEachRow(db, sql, params, [&](const RowView& v) {
        TaxIssueRow r;
        r.custCode = v.text(0);
        r.custName = v.text(1);
        r.issueDate = v.text(2);
        const TaxNumbers n{int(v.toInt(3)), int(v.toInt(13)), int(v.toInt(14))};
        r.serial = n.serialText();
        r.dealDate = v.text(4);
        r.item = v.text(5);
        r.unit = v.text(6);
        // A stored 0 leaves quantity or price unset, so "none" and 0 are the same to the readers
        // of the row.
        if (v.toDouble(7) != 0) r.qnt = v.toDouble(7);
        if (v.toDouble(8) != 0) r.price = v.toDouble(8);
        r.supply = v.toDouble(9);
        r.vat = v.toDouble(10);
        // The query takes no total; it is formed from the two stored amounts.
        r.total = r.supply + r.vat;
        r.remark = v.text(11);
        r.invoiceCode = v.text(12);
        r.book = n.bookText();
        r.issue = n.issueText();
        r.etaxNo1 = QString::number(v.toInt(15));
        r.etaxNo2 = v.text(16);
        r.state = taxStateWord(v.toInt(15), r.etaxNo2);
        r.taxClass = int(v.toInt(17));
        r.key = QStringLiteral("1");
        rows.push_back(std::move(r));
    });
    return rows;
}

int taxInvoiceOffice(Connection& db, const QString& code) {
    return int(db.scalar(QStringLiteral("SELECT ocode FROM taxlist_m WHERE code = ?"), {code}).toLongLong());
}

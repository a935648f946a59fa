/*
 * Reads the two lists of the purchase invoice window and proposes the next serial. Unprocessed
 * lines come from the purchase table, with supply and tax worked out by purchaseAmounts; processed
 * ones come from the stored invoices with the amounts kept there. Both fill the same line type, so
 * one grid can show either. Their sort orders matter, because subtotals and deletion work on
 * neighbouring rows.
 */
#include "taxinvoice/purchase/PurchaseTaxList.h"

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "db/Connection.h"
#include "taxinvoice/TaxIssueRow.h"

// Without a discount the stored amounts are taken as they are. With one, a tax-free line puts the
// whole total into supply, and a taxed line is split at 10 percent: a total of 10500 gives 10500 /
// 1.1 = 9545.45, so supply 9545 and tax 955. Taking the tax as the remainder keeps the two adding
// up to the total.
void purchaseAmounts(double amount, double tax, double dc, double total, double& supply, double& vat) {
    if (dc == 0) {
        supply = amount;
        vat = tax;
    } else if (tax == 0) {
        supply = total;
        vat = 0;
    } else {
        supply = roundHalfUp(total / 1.1, 0);
        vat = total - supply;
    }
}

// The inner joins leave out a purchase line whose customer or product record does not exist. Both
// ends of the period are included.
std::vector<PurchaseTaxLine> listUnprocessedBuyLines(Connection& db, const PurchaseTaxFilter& f) {
    QString sql = QStringLiteral(
        "SELECT s.ccode, c.compname, s.dealdate, s.pname, s.pnorm, s.qnt, s.price, s.amount, s.tax, s.dc,"
        " s.total, s.code, p.unit FROM buy AS s, customer AS c, product_m AS p"
        " WHERE s.ccode = c.code AND s.pcode = p.code AND s.dealdate BETWEEN ? AND ?"
        " AND s.taxlistno = '' AND s.ocode = ?");
    QVariantList params{f.fromDate, f.toDate, f.office};
    if (!f.custCode.isEmpty()) {
        sql += QStringLiteral(" AND s.ccode = ?");
        // Parameters are bound by position, so this one has to be appended in step with its
        // condition.
        params << f.custCode;
    }
    if (f.vat == 1) sql += QStringLiteral(" AND s.tax <> 0");
    if (f.vat == 2) sql += QStringLiteral(" AND s.tax = 0");
    // The customer code after the name keeps two customers of the same name apart.
    sql += QStringLiteral(" ORDER BY c.compname, s.ccode, s.dealdate, s.code");
    const Recordset rs = db.query(sql, params);
    std::vector<PurchaseTaxLine> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        PurchaseTaxLine l;
        l.custCode = rs.text(i, 0);
        l.custName = rs.text(i, 1);
        // This text marks a line as not yet invoiced; AddTaxRecords compares with it to see which
        // lines got an invoice.
        l.issueDate = l.serial = l.invoiceCode = tax::unissuedText();
        l.dealDate = rs.text(i, 2);
        l.item = appendParenthesized(rs.text(i, 3), rs.value(i, 4));
        l.qnt = rs.toDouble(i, 5);
        l.price = rs.toDouble(i, 6);
        purchaseAmounts(rs.toDouble(i, 7), rs.toDouble(i, 8), rs.toDouble(i, 9), rs.toDouble(i, 10), l.supply,
                        l.vat);
        l.total = rs.toDouble(i, 10);
        l.lineCode = rs.text(i, 11);
        l.unit = rs.text(i, 12);
        out.push_back(std::move(l));
    }
    return out;
}

// Gives one line per invoice detail, so the invoice's date, serial and code repeat on each of its
// lines.
std::vector<PurchaseTaxLine> listProcessedBuyInvoices(Connection& db, const PurchaseTaxFilter& f) {
    QString sql = QStringLiteral(
        "SELECT m.ccode, c.compname, m.issuedate, m.taxsn, d.dealdate, d.pname, d.unit, d.qnt, d.price,"
        " d.amount, d.tax, m.code FROM taxlist_m AS m, taxlist_d AS d, customer AS c"
        " WHERE m.code = d.code AND m.ccode = c.code AND m.issuedate BETWEEN ? AND ? AND m.ocode = ?");
    QVariantList params{f.fromDate, f.toDate, f.office};
    if (!f.custCode.isEmpty()) {
        sql += QStringLiteral(" AND m.ccode = ?");
        params << f.custCode;
    }
    sql += QStringLiteral(" AND m.immd = 0 AND m.part = 0");
    if (f.vat == 1) sql += QStringLiteral(" AND m.taxtype = 1");
    if (f.vat == 2) sql += QStringLiteral(" AND m.taxtype = 0");
    // The invoice code comes before the detail sequence, so the details of one invoice stay
    // together, as DeleteTaxRecords requires.
    sql += QStringLiteral(" ORDER BY c.compname, m.ccode, m.issuedate, m.taxsn, m.code, d.seq");
    const Recordset rs = db.query(sql, params);
    std::vector<PurchaseTaxLine> out;
    out.reserve(size_t(rs.rowCount()));
    // A stored 0 becomes no value, so the grid leaves the cell blank.
    auto optional = [](double v) { return v == 0 ? std::nullopt : std::optional<double>(v); };
    for (int i = 0; i < rs.rowCount(); ++i) {
        PurchaseTaxLine l;
        l.custCode = rs.text(i, 0);
        l.custName = rs.text(i, 1);
        l.issueDate = rs.text(i, 2);
        l.serial = QStringLiteral("%1").arg(rs.toInt(i, 3), 6, 10, QLatin1Char('0'));
        l.dealDate = rs.text(i, 4);
        l.item = rs.text(i, 5);
        l.unit = rs.text(i, 6);
        l.qnt = optional(rs.toDouble(i, 7));
        l.price = optional(rs.toDouble(i, 8));
        l.supply = rs.toDouble(i, 9);
        l.vat = rs.toDouble(i, 10);
        l.total = l.supply + l.vat;
        // Any text that is not blank would do: it only makes the row count as a line and not as a
        // sum row.
        l.lineCode = QStringLiteral("1");
        l.invoiceCode = rs.text(i, 11);
        out.push_back(std::move(l));
    }
    return out;
}

// Numbers run per office and year, the year being the first four characters of the date. A highest
// serial of 41 gives 42, and a year without invoices gives 1. Unlike the processed list this does
// not filter on immd, so the highest serial may belong to an invoice not listed there. Nothing is
// reserved by the call.
int nextPurchaseSerial(Connection& db, int office, const QString& periodTo) {
    return int(db.scalar(QStringLiteral("SELECT COALESCE(MAX(taxsn), 0) + 1 FROM taxlist_m"
                                        " WHERE ocode = ? AND issuedate LIKE ? AND part = 0"),
                         {office, periodTo.left(4) + QLatin1Char('%')})
                   .toLongLong());
}

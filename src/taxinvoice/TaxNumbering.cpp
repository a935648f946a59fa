/*
 * Derives the next printed numbers and the next invoice code from the rows already in taxlist_m,
 * without a counter of its own. Two number draws with no insert between them give the same result,
 * so each invoice must be written before the next draw.
 */
#include "taxinvoice/TaxNumbering.h"

#include "db/Codes.h"
#include "db/Connection.h"

namespace {
// Pads 7 to "000007" at width 6; a number wider than the field is kept whole, not cut.
QString padded(int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')); }
}  // namespace

QString TaxNumbers::serialText() const { return padded(serial, 6); }
QString TaxNumbers::bookText() const { return padded(book, 3); }
QString TaxNumbers::issueText() const { return padded(issue, 3); }

// Only the year counts: "2024-03-15" searches issue dates that begin with "2024".
TaxNumbers nextTaxNumbers(Connection& db, int office, const QString& baseDate, int part) {
    return nextTaxNumbersOf(db, office, baseDate.left(4), part);
}

TaxNumbers nextTaxNumbersOf(Connection& db, int office, const QString& issuePrefix, int part) {
    const QString where = QStringLiteral(" FROM taxlist_m WHERE ocode = ? AND part = ? AND issuedate LIKE ?");
    const QVariantList params{office, part, issuePrefix + QLatin1Char('%')};
    TaxNumbers n;
    n.serial =
        int(db.scalar(QStringLiteral("SELECT IFNULL(MAX(taxsn), 0)") + where, params).toLongLong()) + 1;
    n.book = int(db.scalar(QStringLiteral("SELECT IFNULL(MAX(bookno), 0)") + where, params).toLongLong());
    // With no invoices yet the book becomes 1, and the query below then finds issue 0 and gives 1.
    if (n.book == 0) n.book = 1;
    n.issue = int(db.scalar(QStringLiteral("SELECT IFNULL(MAX(issueno), 0)") + where +
                                QStringLiteral(" AND bookno = ?"),
                            params + QVariantList{n.book})
                      .toLongLong()) +
              1;
    // Highest issue 999 in book 4 gives 1000, which turns into book 5, issue 1. The serial is not
    // affected.
    if (n.issue > 999) {
        ++n.book;
        n.issue = 1;
    }
    return n;
}

// "2024-03" becomes "2024-03-01" and then the prefix "240301"; with the four-character serial and
// the two-character user code the result has 12 characters.
QString newTaxInvoiceCode(Connection& db, const QString& date, const QString& userCode) {
    // a month line stands for its first day
    const QString day = date.size() == 7 ? date + QStringLiteral("-01") : date;
    const QString prefix = day.mid(2, 2) + day.mid(5, 2) + day.mid(8, 2);
    const QString serial =
        getNextSlipNumber(db, QStringLiteral("taxlist_m"), QStringLiteral("code"), 10, prefix);
    if (serial.size() != 10) return QString();
    // User code "7" becomes "07", and of a longer code the last two characters are used.
    return serial + userCode.rightJustified(2, QLatin1Char('0')).right(2);
}

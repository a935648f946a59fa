/*
 * Reads one customer's ledger out of an archive database and puts a running balance on it.
 * readArchiveLedger takes the opening balance with one query and the merged slips and money rows
 * with a second, then hands both to runArchiveBalance. That pass relies on the order the second
 * query set, so the moves must not be reordered between the two steps.
 */
#include "reports/ledger/LedgerDelQuery.h"

#include <QRegularExpression>

#include "db/Connection.h"

bool isArchiveName(const QString& name) {
    static const QRegularExpression kName(QStringLiteral("^dbDelete_[^/\\\\:]*\\.db$"));
    return kName.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

ArchiveLedger readArchiveLedger(Connection& archive, int side, const QString& ccode) {
    const bool sales = side != 0;
    ArchiveLedger l;
    // Without a base row the opening stays unset, which differs from an opening of 0.
    const Recordset base = archive.query(
        QStringLiteral("SELECT ") + (sales ? QStringLiteral("baln_sale") : QStringLiteral("baln_buy")) +
            QStringLiteral(" FROM cust_base WHERE ccode = ? AND yyyymm = '000000'"),
        {ccode});
    if (base.rowCount() > 0) l.opening = base.toDouble(0, 0);
    // ?1 stands in both halves of the UNION, so the single bound ccode serves both. ORDER BY goes
    // by position: date, kind, code.
    const Recordset rs = archive.query(
        QStringLiteral(
            "SELECT 0 AS kind, dealdate, pcode, (IFNULL(pname, '') || ' ' || IFNULL(pnorm, '')) AS name,"
            " qnt, total, code FROM ") +
            (sales ? QStringLiteral("sale") : QStringLiteral("buy")) +
            QStringLiteral(" WHERE ccode = ?1 UNION ALL SELECT 1, dealdate, '000000', '입금', 0,"
                           " (IFNULL(amount, 0) + IFNULL(dc, 0) + IFNULL(usepoint, 0)), code FROM ") +
            (sales ? QStringLiteral("receive") : QStringLiteral("payment")) +
            QStringLiteral(" WHERE ccode = ?1 ORDER BY 2, 1, 7"),
        {ccode});
    l.moves.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r)
        l.moves.push_back({int(rs.toInt(r, 0)), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3),
                           rs.toDouble(r, 4), rs.toDouble(r, 5), 0});
    runArchiveBalance(l);
    return l;
}

void runArchiveBalance(ArchiveLedger& l) {
    double b = l.opening.value_or(0);
    for (ArchiveMove& m : l.moves) {
        // Opening 1000, a slip of 300 and a receipt of 500 give balances 1300 and 800.
        b += m.kind == 0 ? m.total : -m.total;
        m.balance = b;
    }
}

/*
 * Computes the slip totals grid: refresh picks how many period rows to renew, slipPeriodSums
 * queries the line sums and the money sums for each, and slipBalance gives the running balance.
 * The queries share scopeCondition, which limits them to a customer or an office. The mode, the
 * last date and the cells live in SlipTotals; changeMode clears the last date, so the next refresh
 * no longer reuses month and year rows.
 */
#include "slips/SlipTotals.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>

#include "db/Connection.h"
#include "slips/SlipList.h"

namespace {
// Appends its values to params in the order of its placeholders, so it must be called after the
// period condition has added its own. A chosen customer replaces the office condition; the two are
// not combined.
QString scopeCondition(const SlipTotalsScope& s, QVariantList& params) {
    QString w;
    if (!s.customer.isEmpty()) {
        w = QStringLiteral(" AND ccode = ?");
        params << s.customer;
    } else {
        w = QStringLiteral(" AND ocode = ?");
        params << s.office;
    }
    if (s.ownOnly) {
        w += QStringLiteral(" AND regucode = ?");
        params << s.userCode;
    }
    return w;
}

std::optional<double> opt(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toDouble();
}
}  // namespace

SlipPeriodSums slipPeriodSums(Connection& db, const SlipTotalsScope& s, const QString& dateOrPrefix,
                              bool exactDay) {
    SlipPeriodSums out;
    {
        QVariantList params;
        const QString period =
            slipPeriodCondition(QStringLiteral("dealdate"), dateOrPrefix, exactDay, params);
        const QString sql = QStringLiteral("SELECT SUM(amount), SUM(dc), SUM(tax), SUM(total) FROM ") +
                            slipTable(s.side) + QStringLiteral(" WHERE ") + period +
                            QStringLiteral(" AND tcode = 1 AND gatype <> 2") + scopeCondition(s, params);
        Recordset rs = db.query(sql, params);
        // SUM over no rows still returns one row, holding NULL. The test leaves all four sums
        // empty then, which refresh tells apart from a sum of 0.
        if (rs.rowCount() > 0 && !rs.isNull(0, 0)) {
            out.amount = opt(rs.value(0, 0));
            out.dc = opt(rs.value(0, 1)).value_or(0);
            out.tax = opt(rs.value(0, 2)).value_or(0);
            out.total = opt(rs.value(0, 3)).value_or(0);
        }
    }
    {
        QVariantList params;
        const QString period =
            slipPeriodCondition(QStringLiteral("dealdate"), dateOrPrefix, exactDay, params);
        const QString sql = QStringLiteral("SELECT SUM(amount), SUM(dc) FROM ") +
                            (s.side == 0 ? QStringLiteral("payment") : QStringLiteral("receive")) +
                            QStringLiteral(" WHERE ") + period + scopeCondition(s, params);
        Recordset rs = db.query(sql, params);
        if (rs.rowCount() > 0 && !rs.isNull(0, 0)) {
            out.money = opt(rs.value(0, 0));
            out.moneyDc = opt(rs.value(0, 1)).value_or(0);
        }
    }
    return out;
}

double slipBalance(Connection& db, const SlipTotalsScope& s) {
    Recordset rs =
        s.customer.isEmpty()
            ? db.query(QStringLiteral("SELECT SUM(curn_baln_buy), SUM(curn_baln_sale) FROM customer "
                                      "WHERE ocode = ?"),
                       {s.office})
            : db.query(QStringLiteral("SELECT SUM(curn_baln_buy), SUM(curn_baln_sale) FROM customer "
                                      "WHERE code = ?"),
                       {s.customer});
    // A customer table without matching rows gives NULL sums, which count as a balance of 0.
    if (rs.rowCount() == 0 || rs.isNull(0, 0) || rs.isNull(0, 1)) return 0;
    return rs.toDouble(0, s.side == 0 ? 0 : 1);
}

double customerPoints(Connection& db, const QString& customer) {
    return db.scalar(QStringLiteral("SELECT curnpoint FROM customer WHERE code = ?"), {customer}).toDouble();
}

// Columns and rows are the grid's own numbers, used directly as indexes. Outside columns 2 to 7
// and rows 1 to 3 the answer is blank, and setCell ignores the write.
std::optional<double> SlipTotals::cell(int col, int row) const {
    if (col < 2 || col > 7 || row < 1 || row > 3) return std::nullopt;
    return m_cells[size_t(row)][size_t(col)];
}

void SlipTotals::setCell(int col, int row, std::optional<double> v) {
    if (col < 2 || col > 7 || row < 1 || row > 3) return;
    m_cells[size_t(row)][size_t(col)] = v;
}

bool SlipTotals::changeMode(int mode) {
    m_mode = mode;
    if (mode >= 1 && mode <= 3) {
        // The mode number is also the first row to blank: 1 clears rows 1 to 3, 2 clears month and
        // year, 3 clears the year only.
        for (int r = mode; r <= 3; ++r)
            for (int c = 2; c <= 6; ++c) setCell(c, r, std::nullopt);
        if (mode == SumHideAll) setCell(7, 1, std::nullopt);
    }
    m_sumDate.clear();
    return mode != SumHideAll;
}

void SlipTotals::refresh(Connection& db, const SlipTotalsScope& scope, const QString& dateText,
                         bool skipBalance) {
    if (m_mode == SumHideAll) return;
    if (scope.customer.isEmpty() && skipWithoutCustomer) return;
    int n = 3;
    // Month and year rows are kept when the new day falls in the same period. From 2024-03-10 to
    // 2024-03-15 only the day row is renewed, to 2024-04-02 day and month, to 2025-01-01 all
    // three.
    if (m_sumCust == scope.customer && dateText.left(4) == m_sumDate.left(4))
        n = dateText.mid(5, 2) == m_sumDate.mid(5, 2) ? 1 : 2;
    if (m_mode == SumHideMonthYear) n = std::min(n, 1);
    if (m_mode == SumHideYear) n = std::min(n, 2);
    for (int r = 1; r <= n; ++r)
        for (int c = 2; c <= 6; ++c) setCell(c, r, 0.0);
    if (!skipBalance) setCell(7, 1, 0.0);
    for (int r = 1; r <= n; ++r) {
        // The period is cut from the day: "2024-03-15" gives "2024-03" for row 2 and "2024" for
        // row 3.
        const QString period = r == 1 ? dateText : dateText.left(r == 2 ? 7 : 4);
        const SlipPeriodSums sums = slipPeriodSums(db, scope, period, r == 1);
        if (sums.amount) {
            setCell(2, r, sums.amount);
            setCell(3, r, sums.tax);
            setCell(4, r, sums.dc);
            setCell(5, r, sums.total);
        }
        if (sums.money) {
            setCell(6, r, sums.money);
            // Column 4 adds both kinds of discount: 500 on the lines and 200 on the receipts show
            // 700. Without lines the 0 set above is the base.
            setCell(4, r, cell(4, r).value_or(0) + sums.moneyDc.value_or(0));
        }
    }
    m_sumDate = dateText;
    if (!skipBalance) setCell(7, 1, slipBalance(db, scope));
}

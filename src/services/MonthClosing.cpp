/*
 * Moves the base months and the stored closing month together, forward by closing and backward by
 * reopening. Both runs check for the administrator first, then change cust_base, invn_base and the
 * option inside one Transaction, and set appState().closingMonth only after the commit. Months are
 * compared as "yyyymm" text, whose fixed width makes string order the same as calendar order.
 */
#include "services/MonthClosing.h"

#include "common/AppState.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/Statistics.h"
#include "services/Authority.h"

namespace {
// "2009-05" -> "200905"
QString compact(const QString& dashed) { return QString(dashed).remove(QLatin1Char('-')); }

}  // namespace

QString closingAdminOnlyText() { return adminOnlyRightText(); }

bool refusedToNonAdministrator() {
    if (appState().isAdmin()) return false;
    msgWarn(closingAdminOnlyText());
    return true;
}

MonthClosing::MonthClosing(Connection& db, monthbase::LotCosting costing) : m_db(db), m_costing(costing) {}

QString MonthClosing::storedClosingMonth() {
    const QVariant v =
        m_db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {kClosingMonthOption});
    const QString s = v.isNull() ? QString() : v.toString();
    return s.isEmpty() ? monthbase::kOpeningMonth : s;
}

QString MonthClosing::firstOpenMonth() {
    const QString closed = storedClosingMonth();
    if (closed != monthbase::kOpeningMonth) {
        // "200912" gives month 13, which rolls over to 1 and raises the year, so the answer is
        // "2010-01".
        int y = closed.left(4).toInt(), m = closed.right(2).toInt() + 1;
        if (m > 12) m = 1, ++y;
        return QStringLiteral("%1-%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    }
    QString parts;
    for (const char* t : {"sale", "buy", "receive", "payment", "invn_edit"}) {
        if (!parts.isEmpty()) parts += QStringLiteral(" UNION ALL ");
        // Empty and all-zero dates do not sort above '0000-00-00' and are left out. A table
        // without dated rows yields NULL, which the outer d <> '' drops.
        parts += QStringLiteral("SELECT MIN(dealdate) AS d FROM %1 WHERE dealdate > '0000-00-00'")
                     .arg(QLatin1String(t));
    }
    const QVariant v = m_db.scalar(QStringLiteral("SELECT MIN(d) FROM (%1) WHERE d <> ''").arg(parts));
    if (v.isNull() || v.toString().isEmpty()) return monthbase::kOpeningMonth;
    return v.toString().left(7);
}

bool MonthClosing::isClosed(const QString& yyyymm) {
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm = ?"),
                       {monthbase::nextMonth(yyyymm)})
               .toLongLong() != 0;
}

void MonthClosing::writeClosingMonth(const QString& value) {
    // The update reports how many rows it changed; 0 means the option has no row yet, and only
    // then is one inserted.
    if (m_db.exec(QStringLiteral("UPDATE options SET optvalue = ? WHERE optname = ?"),
                  {value, kClosingMonthOption}) == 0)
        m_db.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"),
                  {kClosingMonthOption, value});
}

bool MonthClosing::closeMonths(const QString& firstOpen, const QString& last, const ProgressFn& progress) {
    if (refusedToNonAdministrator()) return false;
    QStringList months;  // base months to write: firstOpen + 1 .. last + 1
    // "2009-05" to "2009-07" gives the bases 200906, 200907 and 200908, so total becomes 6.
    for (QString m = compact(firstOpen); m <= compact(last); m = monthbase::nextMonth(m))
        months << monthbase::nextMonth(m);
    const int total = int(months.size()) * 2;
    int done = 0;
    if (progress && !progress(0, total)) return false;
    Transaction tr(m_db);
    for (const QString& base : months) {
        monthbase::rebuildCustBase(m_db, base);
        // Leaving here skips the commit, so the bases already rebuilt in this run are dropped with
        // the transaction.
        if (progress && !progress(++done, total)) return false;
        monthbase::rebuildInvnBase(m_db, base, m_costing);
        if (progress && !progress(++done, total)) return false;
    }
    const QString closing = compact(last);
    writeClosingMonth(closing);
    tr.commit();
    appState().closingMonth = closing;
    // the new month's lots may leave the statistics behind
    optimizeStatistics(m_db);
    return true;
}

QString MonthClosing::reopen(const QString& yyyymm) {
    if (refusedToNonAdministrator()) return QString();
    const QString next = monthbase::nextMonth(yyyymm);
    Transaction tr(m_db);
    // Reopening 200905 deletes from 200906 on; with 200905 then the greatest base left, 200904
    // becomes the closing month. The opening base "000000" sorts below and stays.
    m_db.exec(QStringLiteral("DELETE FROM cust_base WHERE yyyymm >= ?"), {next});
    m_db.exec(QStringLiteral("DELETE FROM invn_base WHERE yyyymm >= ?"), {next});
    const QVariant top = m_db.scalar(QStringLiteral("SELECT MAX(yyyymm) FROM cust_base"));
    const QString greatest = top.isNull() ? QString() : top.toString();
    const QString closing = greatest.isEmpty() || greatest == monthbase::kOpeningMonth
                                ? monthbase::kOpeningMonth
                                : monthbase::previousMonth(greatest);
    writeClosingMonth(closing);
    tr.commit();
    appState().closingMonth = closing;
    return closing;
}

bool isStoredClosedMonth(Connection& db, const QString& date) {
    // With no closing stored the right side is "000000", below the month of a real date, so
    // nothing counts as closed.
    return monthbase::monthOfDate(date) <= MonthClosing(db).storedClosingMonth();
}

#include "messaging/SmsTargetList.h"

#include <QStringList>
#include <QVariantList>

#include "common/NumberFormat.h"
#include "db/Connection.h"

namespace {
bool mobileLike(const QString& n) { return n.startsWith(QLatin1String("01")); }
}  // namespace

QString smsMobileNumber(const QString& hpno, const QString& telno1) {
    if (mobileLike(hpno)) return hpno;
    return mobileLike(telno1) ? telno1 : QString();
}

QString smsSearchNumbers(const SmsTargetFilter& f, const QString& hpno, const QString& telno1,
                         const QString& fax) {
    QStringList n;
    if (f.mobile) {
        const QString m = smsMobileNumber(hpno, telno1);
        if (!m.isEmpty()) n << m;
    }
    if (f.landline && !telno1.isEmpty() && !mobileLike(telno1)) n << telno1;
    if (f.fax && !fax.isEmpty() && !mobileLike(fax)) n << fax;
    return n.join(QLatin1Char(','));
}

bool anniversaryWraps(const QString& from, const QString& to) {
    return from.mid(5, 2) > to.mid(5, 2) && from < to;
}

SmsTargetQuery smsTargetQuery(const SmsTargetFilter& f) {
    const bool sales = f.side == 1;
    const QString balance = sales ? QStringLiteral("c.curn_baln_sale") : QStringLiteral("c.curn_baln_buy");
    const QString lines = sales ? QStringLiteral("sale") : QStringLiteral("buy");
    SmsTargetQuery q;
    QString select = QStringLiteral("SELECT c.compname, c.telno1, c.fax, c.hpno, c.opendate, ") + balance;
    QStringList where = {QStringLiteral("c.hidden = 0"), QStringLiteral("(c.ocode = ? OR c.custshare = 1)"),
                         QStringLiteral("(c.part = 2 OR c.part = ?)")};
    q.params << f.office << f.side;
    const bool oneCustomer = f.kind == SmsTargetFilter::All && !f.customer.isEmpty();
    if (!oneCustomer) {
        if (f.group > 0) {
            where << QStringLiteral("c.gcode = ?");
            q.params << f.group;
        }
        if (!f.charge.isEmpty()) {
            where << QStringLiteral("c.charge = ?");
            q.params << f.charge;
        }
    }
    // the customer's lines through the index of customer and day
    switch (f.kind) {
        case SmsTargetFilter::All:
            if (oneCustomer) {
                where << QStringLiteral("c.code = ?");
                q.params << f.customer;
            }
            break;
        case SmsTargetFilter::Balance:
            where << balance + QStringLiteral(" >= ?");
            q.params << f.minBalance;
            break;
        case SmsTargetFilter::Anniversary:
            if (anniversaryWraps(f.from, f.to)) {
                where << QStringLiteral(
                    "c.opendate <> '' AND (substr(c.opendate, 6) >= ? OR substr(c.opendate, 6) <= ?)");
            } else {
                where << QStringLiteral("substr(c.opendate, 6) BETWEEN ? AND ?");
            }
            q.params << f.from.mid(5) << f.to.mid(5);
            break;
        case SmsTargetFilter::NoDealsAfter:
            select =
                QStringLiteral("SELECT * FROM (") + select +
                QStringLiteral(", (SELECT MAX(s.dealdate) FROM %1 s WHERE s.ccode = c.code) AS lastdealdate")
                    .arg(lines);
            break;
        case SmsTargetFilter::DealsIn:
            where << QStringLiteral(
                         "EXISTS (SELECT 1 FROM %1 s WHERE s.ccode = c.code AND s.dealdate BETWEEN ? AND ?)")
                         .arg(lines);
            q.params << f.from << f.to;
            break;
    }
    q.sql = select + QStringLiteral(" FROM customer c WHERE ") + where.join(QStringLiteral(" AND "));
    if (f.kind == SmsTargetFilter::NoDealsAfter) {
        q.sql += QStringLiteral(") WHERE lastdealdate <= ?");
        q.params << f.noDealsAfter;
        q.sql += QStringLiteral(" ORDER BY compname");
    } else {
        q.sql += QStringLiteral(" ORDER BY c.compname");
    }
    return q;
}

std::vector<SmsTargetRow> loadSmsTargets(Connection& db, const SmsTargetFilter& f) {
    const SmsTargetQuery q = smsTargetQuery(f);
    const Recordset rs = db.query(q.sql, q.params);
    std::vector<SmsTargetRow> rows;
    rows.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString telno1 = rs.text(r, 1), fax = rs.text(r, 2), hpno = rs.text(r, 3);
        SmsTargetRow row{rs.text(r, 0), smsSearchNumbers(f, hpno, telno1, fax), smsMobileNumber(hpno, telno1),
                         QString()};
        if (f.kind == SmsTargetFilter::Balance)
            row.note = formatWithMask(rs.toDouble(r, 5), QStringLiteral("#,##0"));
        else if (f.kind == SmsTargetFilter::Anniversary)
            row.note = rs.text(r, 4);
        else if (f.kind == SmsTargetFilter::NoDealsAfter)
            row.note = rs.text(r, 6);
        rows.push_back(row);
    }
    return rows;
}

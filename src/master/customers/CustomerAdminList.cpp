#include "master/customers/CustomerAdminList.h"

#include "db/Connection.h"
#include "db/SearchCondition.h"

namespace {

QString selectText(int part) {
    return QStringLiteral(
               "SELECT c.code, c.code2, c.compname, c.compalias, g.name AS gname, c.ceoname, u.name AS rname,"
               " c.telno1, c.hpno, c.fax, c.compsn, ") +
           (part == 0 ? QStringLiteral("c.curn_baln_buy") : QStringLiteral("c.curn_baln_sale")) +
           QStringLiteral(
               " AS curn_baln, c.billday, c.zipcode, c.addr1, c.addr2, c.status, c.item, c.email, c.loginid,"
               " c.bigo, c.note, c.taxmode, c.telno2, c.telno3, c.telno4, c.limitbaln, c.hidden, c.part,"
               " c.ocode, c.custshare"
               " FROM customer AS c LEFT JOIN local_user AS u ON c.charge = u.code"
               " LEFT JOIN custgroup AS g ON c.gcode = g.code");
}

QList<CustomerAdminRow> rowsOf(const Recordset& rs) {
    QList<CustomerAdminRow> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        int c = 0;
        auto t = [&] { return rs.text(r, c++); };
        auto n = [&] { return rs.toDouble(r, c++); };
        auto i = [&] { return int(rs.toInt(r, c++)); };
        CustomerAdminRow x;
        x.code = t(), x.code2 = t(), x.compname = t(), x.compalias = t(), x.groupName = t();
        x.ceoname = t(), x.chargeName = t(), x.telno1 = t(), x.hpno = t(), x.fax = t(), x.compsn = t();
        x.balance = n(), x.billday = i();
        x.zipcode = t(), x.addr1 = t(), x.addr2 = t(), x.status = t(), x.item = t(), x.email = t();
        x.loginid = t(), x.bigo = t(), x.note = t();
        x.taxmode = i();
        x.telno2 = t(), x.telno3 = t(), x.telno4 = t();
        x.limitbaln = n();
        x.hidden = i() == 1;
        x.part = i(), x.ocode = i(), x.custshare = i();
        out.push_back(std::move(x));
    }
    return out;
}
}  // namespace

QString CustomerAdminList::sql(const CustomerAdminFilter& f, QVariantList& params) {
    QString s = selectText(f.part) + QStringLiteral(" WHERE c.part = ?");
    params << f.part;
    if (!f.showHidden) s += QStringLiteral(" AND COALESCE(c.hidden, 0) = 0");
    if (f.office != 0) {
        s += QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)");
        params << f.office;
    }
    if (!f.word.isEmpty() && !f.findKey.isEmpty()) {
        const QString cond = buildFindCondition(f.findKey, f.word, f.findMode);
        if (!cond.isEmpty()) s += QStringLiteral(" AND ") + cond;
    }
    s += f.orderByCode ? QStringLiteral(" ORDER BY c.code")
                       : QStringLiteral(" ORDER BY c.compalias, c.compname, c.code");
    if (f.rowLimit > 0) {
        s += QStringLiteral(" LIMIT ?");
        params << f.rowLimit;
    }
    return s;
}

QList<CustomerAdminRow> CustomerAdminList::query(const CustomerAdminFilter& f) {
    QVariantList params;
    const QString s = sql(f, params);
    return rowsOf(m_db.query(s, params));
}

std::optional<CustomerAdminRow> CustomerAdminList::row(const QString& code, int part) {
    const QList<CustomerAdminRow> r =
        rowsOf(m_db.query(selectText(part) + QStringLiteral(" WHERE c.code = ?"), {code}));
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

CustomerCounts CustomerAdminList::counts(bool showHidden, int office) {
    QString s = QStringLiteral("SELECT part, COUNT(*) FROM customer WHERE 1 = 1");
    QVariantList params;
    if (!showHidden) s += QStringLiteral(" AND COALESCE(hidden, 0) = 0");
    if (office != 0) {
        s += QStringLiteral(" AND (ocode = ? OR custshare = 1)");
        params << office;
    }
    s += QStringLiteral(" GROUP BY part");
    const Recordset rs = m_db.query(s, params);
    CustomerCounts out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int n = int(rs.toInt(r, 1));
        out.byPart[int(rs.toInt(r, 0))] += n;
        out.total += n;
    }
    return out;
}

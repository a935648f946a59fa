/*
 * Builds the user queries and turns their results into records. Both query and row pass their
 * result to the same helper, which reads the columns by position, so every SELECT here must keep
 * the same seven columns in the same order.
 */
#include "master/offices/UserList.h"

#include "db/Connection.h"

namespace {
// Fields outside the seven columns, such as the login ID and office, keep their defaults.
QList<UserRecord> rows(const Recordset& rs) {
    QList<UserRecord> out;
    out.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i) {
        UserRecord r;
        r.code = rs.text(i, 0);
        r.name = rs.text(i, 1);
        r.telno = rs.text(i, 2);
        r.hpno = rs.text(i, 3);
        r.addr1 = rs.text(i, 4);
        r.addr2 = rs.text(i, 5);
        r.bigo = rs.text(i, 6);
        out.push_back(std::move(r));
    }
    return out;
}
}  // namespace

QList<UserRecord> UserList::query(const UserListFilter& f) {
    QString sql = f.byName ? QStringLiteral(
                                 "SELECT u.code, u.name, u.telno, u.hpno, u.addr1, u.addr2, u.bigo"
                                 " FROM local_user AS u WHERE u.hidden = 0 AND u.code <> ''")
                           : QStringLiteral(
                                 "SELECT u.code, u.name, u.telno, u.hpno, u.addr1, u.addr2, u.bigo"
                                 " FROM local_user AS u, office AS o WHERE u.ocode = o.code"
                                 " AND u.hidden = 0 AND u.code <> ''");
    // Values are bound in the order of their question marks, so each clause is appended together
    // with its value: the code, the search words, then the limit.
    QVariantList params;
    if (!f.onlyCode.isEmpty()) {
        sql += QStringLiteral(" AND u.code = ?");
        params << f.onlyCode;
    }
    appendFieldSearch(sql, params, f.word, f.fields, true);
    sql += f.byName ? QStringLiteral(" ORDER BY u.name, u.code") : QStringLiteral(" ORDER BY u.code");
    appendRowLimit(sql, params, f.rowLimit);
    return rows(m_db.query(sql, params));
}

// Unlike query, this also finds a hidden user.
std::optional<UserRecord> UserList::row(const QString& code) {
    const QList<UserRecord> r = rows(m_db.query(
        QStringLiteral("SELECT code, name, telno, hpno, addr1, addr2, bigo FROM local_user WHERE code = ?"),
        {code}));
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

/*
 * Reads offices for lists, either filtered or by a single code, through one shared SELECT and one
 * row converter. The records carry only the ten selected columns; the other fields keep their
 * defaults, so they are not fit to be saved back.
 */
#include "master/offices/OfficeList.h"

#include "db/Connection.h"

namespace {
const QString kSelect = QStringLiteral(
    "SELECT code, compname, ceoname, compsn, telno1, telno2, hpno, addr1, addr2, bigo FROM office");

// Reads by position, so the indexes 0 to 9 must follow the column order of kSelect.
QList<OfficeRecord> rows(const Recordset& rs) {
    QList<OfficeRecord> out;
    out.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i) {
        OfficeRecord r;
        r.code = int(rs.toInt(i, 0));
        r.compname = rs.text(i, 1);
        r.ceoname = rs.text(i, 2);
        r.compsn = rs.text(i, 3);
        r.telno1 = rs.text(i, 4);
        r.telno2 = rs.text(i, 5);
        r.hpno = rs.text(i, 6);
        r.addr1 = rs.text(i, 7);
        r.addr2 = rs.text(i, 8);
        r.bigo = rs.text(i, 9);
        out.push_back(std::move(r));
    }
    return out;
}
}  // namespace

QList<OfficeRecord> OfficeList::query(const OfficeListFilter& f) {
    QString sql = kSelect;
    QVariantList params;
    // Search, order and limit are appended in the order SQL demands, and their values reach params
    // in the same order as their placeholders.
    appendFieldSearch(sql, params, f.word, f.fields, false);
    // The code comes last in the name order, so offices with equal names and representatives still
    // list in a fixed order.
    sql += f.byName ? QStringLiteral(" ORDER BY compname, ceoname, code") : QStringLiteral(" ORDER BY code");
    appendRowLimit(sql, params, f.rowLimit);
    return rows(m_db.query(sql, params));
}

std::optional<OfficeRecord> OfficeList::row(int code) {
    const QList<OfficeRecord> r = rows(m_db.query(kSelect + QStringLiteral(" WHERE code = ?"), {code}));
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

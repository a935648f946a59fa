/*
 * Reads and writes the incentive figures of one office, fixed when the store is made. products()
 * runs two queries over the same filter and joins their rows in memory, so each product carries
 * its level entries. The entry codes found there are what saveLevel and the rebased inputs of
 * saveProductField use to address rows. Edits that touch several rows run inside a transaction and
 * count once commit() is reached.
 */
#include "master/products/IncentiveStore.h"

#include <QDateTime>
#include <QHash>

#include "common/SqlSearch.h"
#include "common/StoredNumber.h"
#include "common/Val.h"
#include "db/Connection.h"

QString incentiveTimestamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::vector<IncentiveLevel> IncentiveStore::levels() {
    Recordset rs =
        m_db.query(QStringLiteral("SELECT code, name FROM bonus_list WHERE code <> 1 ORDER BY code"));
    std::vector<IncentiveLevel> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) out.push_back({int(rs.toInt(i, 0)), rs.text(i, 1)});
    return out;
}

std::vector<IncentiveProduct> IncentiveStore::products(const IncentiveFilter& f) {
    // Placeholders are bound by position, so the text and params must grow together in the same
    // order; a condition added to one needs its value added to the other at the same point.
    QString where = QStringLiteral(" WHERE p.hidden = 0 AND d.ocode = ?");
    QVariantList params{m_office};
    if (!f.withSets) where += QStringLiteral(" AND p.bmanage <> 2");
    // A small class wins over the path prefix, which is then ignored.
    if (!f.smallClass.isEmpty()) {
        where += QStringLiteral(" AND p.classcode = ?");
        params << f.smallClass;
    } else {
        appendAnd(where, params, startsWithCondition(QStringLiteral("c.fullpath"), f.pathPrefix));
    }
    if (!f.findText.isEmpty()) {
        // Gets params so that its values can join at this point of the order. An empty condition
        // is skipped, since a bare AND would break the statement.
        const QString cond = findConditionParams(f.findColumns, f.findText, f.findMode, params);
        if (!cond.isEmpty()) where += QStringLiteral(" AND ") + cond;
    }
    if (!f.supplier.isEmpty()) {
        where += QStringLiteral(" AND p.ccode = ?");
        params << f.supplier;
    }
    // Shared by both queries, so they range over the same products. The inner join on product_d
    // leaves out a product without a row for this office.
    const QString from = QStringLiteral(
        " FROM product_m AS p INNER JOIN pclass AS c ON p.classcode = c.code"
        " INNER JOIN product_d AS d ON p.code = d.pcode");
    Recordset rs =
        m_db.query(QStringLiteral("SELECT p.code, p.name, p.norm, p.unit, d.safeqnt, p.code2, p.bcode,"
                                  " d.buyprice, d.saleprice, d.baseprice") +
                       from + where +
                       (f.orderBy == 0 ? QStringLiteral(" ORDER BY p.code, p.name, p.norm")
                                       : QStringLiteral(" ORDER BY p.name, p.norm, p.code")),
                   params);
    std::vector<IncentiveProduct> out;
    out.reserve(size_t(rs.rowCount()));
    // Maps a product code to its place in the list. The second query comes sorted by product code,
    // the list perhaps by name, so the places do not match by order.
    QHash<QString, size_t> index;
    for (int i = 0; i < rs.rowCount(); ++i) {
        IncentiveProduct p;
        p.code = rs.text(i, 0);
        p.name = rs.text(i, 1);
        p.norm = rs.text(i, 2);
        p.unit = rs.text(i, 3);
        p.safeqnt = rs.toDouble(i, 4);
        p.code2 = rs.text(i, 5);
        p.bcode = rs.text(i, 6);
        p.buyprice = rs.toDouble(i, 7);
        p.saleprice = rs.toDouble(i, 8);
        p.baseprice = rs.toDouble(i, 9);
        index.insert(p.code, out.size());
        out.push_back(std::move(p));
    }
    if (out.empty()) return out;
    // The office goes in once more at the front, because the placeholder of the multy_bonus join
    // stands before those of the WHERE part. For office 3 and supplier S the list binds 3, ..., S
    // and this query 3, 3, ..., S.
    QVariantList bonusParams{m_office};
    bonusParams += params;
    Recordset mb =
        m_db.query(QStringLiteral("SELECT m.pcode, m.code, m.pseq, m.price, m.pricetype") + from +
                       QStringLiteral(" INNER JOIN multy_bonus AS m ON p.code = m.pcode AND m.ocode = ?"
                                      " AND m.part = 1") +
                       where + QStringLiteral(" ORDER BY m.pcode, m.pseq, m.code"),
                   bonusParams);
    for (int i = 0; i < mb.rowCount(); ++i) {
        const auto it = index.constFind(mb.text(i, 0));
        // A product that turned up between the two queries has no place in the list, so its
        // entries are dropped.
        if (it == index.constEnd()) continue;
        // Appending keeps the query order, which gives each product its entries by level and then
        // by code.
        out[*it].entries.push_back(
            {mb.toInt(i, 1), int(mb.toInt(i, 2)), mb.toDouble(i, 3), int(mb.toInt(i, 4))});
    }
    return out;
}

namespace {
struct FieldTarget {
    bool master;  // product_m, else product_d
    const char* column;
    bool number;
};
// A placeholder can stand for a value but not for a column, so the column name is inserted into
// the statement text and comes from this fixed list.
FieldTarget targetOf(EditableField f) {
    switch (f) {
        case EditableField::Code2:
            return {true, "code2", false};
        case EditableField::Barcode:
            return {true, "bcode", false};
        case EditableField::Unit:
            return {true, "unit", false};
        case EditableField::BuyPrice:
            return {false, "buyprice", true};
        case EditableField::SalePrice:
            return {false, "saleprice", true};
        case EditableField::BasePrice:
            return {false, "baseprice", true};
        case EditableField::SafeQnt:
            return {false, "safeqnt", true};
    }
    return {true, "code2", false};
}
}  // namespace

bool IncentiveStore::saveProductField(const ProductFieldEdit& e) {
    const FieldTarget t = targetOf(e.field);
    const QVariant value = t.number ? QVariant(val(e.text)) : QVariant(e.text);
    // All numbers of the edit are checked before the transaction opens, so one that cannot be
    // stored turns down the whole edit.
    if (t.number && !isStorableNumber(value.toDouble())) return false;
    if (e.salePrice && !isStorableNumber(*e.salePrice)) return false;
    for (const auto& rebased : e.rebasedInputs)
        if (!isStorableNumber(rebased.second)) return false;
    Transaction tr(m_db);
    const int n =
        t.master
            ? m_db.exec(
                  QStringLiteral("UPDATE product_m SET %1 = ? WHERE code = ?").arg(QLatin1String(t.column)),
                  {value, e.product})
            : m_db.exec(QStringLiteral("UPDATE product_d SET %1 = ? WHERE pcode = ? AND ocode = ?")
                            .arg(QLatin1String(t.column)),
                        {value, e.product, m_office});
    // Leaves without commit and before the follow-up writes, so rebased inputs and sales price are
    // never stored without their product field.
    if (n == 0) return false;
    const QString now = incentiveTimestamp();
    for (const auto& [code, price] : e.rebasedInputs)
        m_db.exec(QStringLiteral("UPDATE multy_bonus SET price = ?, lastmodify = ? WHERE code = ?"),
                  {price, now, code});
    if (e.salePrice)
        m_db.exec(QStringLiteral("UPDATE product_d SET saleprice = ? WHERE pcode = ? AND ocode = ?"),
                  {*e.salePrice, e.product, m_office});
    tr.commit();
    return true;
}

std::optional<qint64> IncentiveStore::saveLevel(qint64 code, const QString& product, int level,
                                                bool methodColumn, int method, double price) {
    // The price is checked even when just the method is to be written, so an unstorable price
    // blocks that too.
    if (!isStorableNumber(price)) return std::nullopt;
    const QString now = incentiveTimestamp();
    // An existing row gets one column, chosen by methodColumn, and the other argument is ignored.
    // A new row needs both, so the caller has to pass a sensible method and price each time.
    if (code != 0) {
        const int n =
            methodColumn
                ? m_db.exec(
                      QStringLiteral("UPDATE multy_bonus SET pricetype = ?, lastmodify = ? WHERE code = ?"),
                      {method, now, code})
                : m_db.exec(QStringLiteral("UPDATE multy_bonus SET price = ?, lastmodify = ? WHERE code = ?"),
                            {price, now, code});
        if (n == 0) return std::nullopt;
        return code;
    }
    // The part is fixed at 1, the same value products() filters on, so the new entry shows up in
    // the next read.
    const int n =
        m_db.exec(QStringLiteral("INSERT INTO multy_bonus (ocode, part, pcode, pseq, price, pricetype, bigo,"
                                 " lastmodify) VALUES (?, 1, ?, ?, ?, ?, '', ?)"),
                  {m_office, product, level, price, method, now});
    if (n == 0) return std::nullopt;
    return m_db.lastInsertId();
}

int IncentiveStore::copyFromBaseOffice(const std::function<void(int, int)>& progress) {
    Transaction tr(m_db);
    // Reading by code settles duplicates: if two rows of office 1 share part, product and level,
    // the later one overwrites what the first wrote, and both are counted.
    Recordset rs =
        m_db.query(QStringLiteral("SELECT part, pcode, pseq, price, pricetype, bigo FROM multy_bonus"
                                  " WHERE ocode = 1 ORDER BY code"));
    const QString now = incentiveTimestamp();
    // Both statements are prepared once and bound again per row. Their orders differ: the update
    // takes its key values last, the insert takes them first.
    PreparedStatement update = m_db.prepare(
        QStringLiteral("UPDATE multy_bonus SET price = ?, pricetype = ?, bigo = ?, lastmodify = ?"
                       " WHERE ocode = ? AND part = ? AND pcode = ? AND pseq = ?"));
    PreparedStatement insert = m_db.prepare(QStringLiteral(
        "INSERT INTO multy_bonus (ocode, part, pcode, pseq, price, pricetype, bigo, lastmodify)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    int written = 0;
    const int total = rs.rowCount();
    if (progress && total > 0) progress(0, total);
    for (int i = 0; i < total; ++i) {
        const QVariant part = rs.value(i, 0), pcode = rs.value(i, 1), pseq = rs.value(i, 2),
                       price = rs.value(i, 3), type = rs.value(i, 4), bigo = rs.text(i, 5);
        int n = update.bindAll({price, type, bigo, now, m_office, part, pcode, pseq}).exec();
        // An update that hits nothing means the office has no such row yet, so it is inserted.
        if (n == 0) n = insert.bindAll({m_office, part, pcode, pseq, price, type, bigo, now}).exec();
        // Counts source rows rather than changed rows: an update that hits three rows adds 1.
        written += n > 0 ? 1 : 0;
        if (progress) progress(i + 1, total);
    }
    // Everything is committed together after the last row, so an exception on the way, even one
    // from progress, leaves before this point.
    tr.commit();
    return written;
}

int IncentiveStore::addLevel(const QString& name) {
    // Level names are stored under office 1 whatever office the store was made for, and levels()
    // reads them without an office filter.
    m_db.exec(QStringLiteral("INSERT INTO bonus_list (ocode, name) VALUES (1, ?)"), {name});
    return int(m_db.lastInsertId());
}

bool IncentiveStore::renameLevel(int code, const QString& name) {
    // Code 1 is shut out here just as in levels(), so renaming it changes no row and gives false.
    return m_db.exec(QStringLiteral("UPDATE bonus_list SET ocode = 1, name = ? WHERE code = ? AND code <> 1"),
                     {name, code}) > 0;
}

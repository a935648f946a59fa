/*
 * Builds the queries that list a slip and turns their rows into structs. lines() and taxMarks()
 * share whereOf, so customer, period and user restrict both in the same way. The placeholders are
 * positional: each value must join params in the order in which its question mark stands in the
 * finished SQL. lookups() reads the names behind the codes separately, for the caller to match
 * with the lines.
 */
#include "slips/SlipList.h"

#include <QStringList>

#include "db/Connection.h"
#include "db/RowStream.h"

QString slipPeriodCondition(const QString& column, const QString& dateOrPrefix, bool exactDay,
                            QVariantList& params) {
    if (exactDay) {
        params << dateOrPrefix;
        return column + QStringLiteral(" = ?");
    }
    // a prefix as a range, so that the date index serves it
    params << dateOrPrefix << dateOrPrefix + QChar(0xFFFF);
    // In code point order "2024-01-31" lies between "2024-01" and "2024-01" followed by U+FFFF,
    // while "2024-02-01" lies beyond. The column name goes into the SQL as text, so it must come
    // from the code and not from input.
    return column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
}

namespace {
// The conditions name their columns through the alias s, which the calling query must give to the
// slip table.
QString whereOf(const SlipListFilter& f, bool withProductAndDealNo, QVariantList& params) {
    QStringList w;
    params << f.customer;
    w << QStringLiteral("s.ccode = ?") << QStringLiteral("s.tcode = 1");
    // The day view compares with one full date, such as "2024-01-05"; otherwise the month alone
    // serves as the prefix.
    w << slipPeriodCondition(QStringLiteral("s.dealdate"),
                             f.dayView ? f.month + QLatin1Char('-') + f.day : f.month, f.dayView, params);
    if (withProductAndDealNo && !f.productCode.isEmpty()) {
        w << QStringLiteral("s.pcode = ?");
        params << f.productCode;
    }
    if (withProductAndDealNo && !f.dealNo.isEmpty()) {
        w << QStringLiteral("s.deallistno = ?");
        params << f.dealNo;
    }
    if (f.ownOnly) {
        w << QStringLiteral("s.regucode = ?");
        params << f.userCode;
    }
    return QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND "));
}
}  // namespace

std::vector<SlipListLine> SlipList::lines(const SlipListFilter& f) {
    // Each flag both adds columns to the SELECT and reads them below; the two places must stay in
    // step.
    const bool delivery = f.side == 1 && f.businessType == 17;
    const bool listPrice = f.businessType == 3;
    // The reader takes these columns by position, 0 to 29, so a column added or moved here shifts
    // the indexes below. The last one tells whether the LEFT JOIN found a product, since a line
    // without one is still listed.
    QString sql = QStringLiteral(
        "SELECT s.code, s.scode, s.pcode, s.pname, s.pnorm, s.regucode, s.qnt, s.weight, s.price, s.dc, "
        "s.tax, "
        "s.amount, s.dealdate, s.dealtime, s.delcarcode, s.cartage, s.deallistno, s.taxlistno, s.charge, "
        "p.packqnt, s.boxqnt, s.piceqnt, s.prnbigo, p.unit, s.gcode, s.gatype, p.code2, p.bcode, p.pic1, "
        "p.code IS NOT NULL");
    if (listPrice) sql += QStringLiteral(", d.saleprice");
    if (delivery)
        sql += QStringLiteral(
            ", s.receipttype, s.delivertype, s.message, s.dename, s.denick, s.dezip, s.deaddr1, "
            "s.deaddr2, s.detel, s.dehp");
    sql += QStringLiteral(" FROM ") + slipTable(f.side) +
           QStringLiteral(" s LEFT JOIN product_m p ON p.code = s.pcode");
    QVariantList params;
    if (listPrice) {
        sql += QStringLiteral(" LEFT JOIN product_d d ON d.pcode = s.pcode AND d.ocode = ?");
        // The office belongs to a placeholder in the JOIN, which stands before the WHERE, so it
        // must be appended before whereOf adds its values.
        params << f.office;
    }
    sql += whereOf(f, true, params);
    // The line code as last sort key gives lines with equal date and time, or equal statement
    // number, a fixed order.
    sql += f.sortByTime ? QStringLiteral(" ORDER BY s.dealdate, s.dealtime, s.code")
                        : QStringLiteral(" ORDER BY s.dealdate, s.deallistno, s.code");
    std::vector<SlipListLine> out;
    forEachRow(m_db, sql, params, [&](const RowView& r) {
        SlipListLine l;
        l.code = r.text(0);
        l.scode = int(r.toInt(1));
        l.pcode = r.text(2);
        l.pname = r.text(3);
        l.pnorm = r.text(4);
        l.regucode = r.text(5);
        l.qnt = r.toDouble(6);
        l.weight = r.toDouble(7);
        l.price = r.toDouble(8);
        l.dc = r.toDouble(9);
        l.tax = r.toDouble(10);
        l.amount = r.toDouble(11);
        l.dealdate = r.text(12);
        l.dealtime = r.text(13);
        l.delcarcode = r.toInt(14);
        l.cartage = r.toDouble(15);
        l.deallistno = r.text(16);
        l.taxlistno = r.text(17);
        l.charge = r.text(18);
        l.packqnt = r.toDouble(19);
        l.boxqnt = r.toDouble(20);
        l.piceqnt = r.toDouble(21);
        l.prnbigo = r.text(22);
        l.unit = r.text(23);
        l.gcode = r.toInt(24);
        l.gatype = int(r.toInt(25));
        l.code2 = r.text(26);
        l.bcode = r.text(27);
        l.pic1 = r.text(28);
        l.hasProduct = r.toInt(29) != 0;
        // Optional columns follow the 30 fixed ones. For a delivery slip, receipttype is 30,
        // delivertype 31 and the eight texts 32 to 39, in the order of the array below.
        int c = 30;
        if (listPrice) l.listPrice = r.toDouble(c++);
        if (delivery) {
            l.receipttype = int(r.toInt(c++));
            l.delivertype = int(r.toInt(c++));
            QString* de[] = {&l.message, &l.dename,  &l.denick, &l.dezip,
                             &l.deaddr1, &l.deaddr2, &l.detel,  &l.dehp};
            for (QString* s : de) *s = r.text(c++);
        }
        out.push_back(std::move(l));
    });
    return out;
}

// Users are read for all offices, cars and sites for the given one only. A map that is not asked
// for stays empty.
SlipLookups SlipList::lookups(int office, bool cars, bool sites) {
    SlipLookups n;
    forEachRow(m_db, QStringLiteral("SELECT code, name FROM local_user"), {},
               [&](const RowView& r) { n.users.insert(r.text(0), r.text(1)); });
    if (cars)
        forEachRow(m_db, QStringLiteral("SELECT code, carno FROM delcar WHERE ocode = ?"), {office},
                   [&](const RowView& r) { n.cars.insert(r.toInt(0), r.text(1)); });
    if (sites)
        forEachRow(m_db, QStringLiteral("SELECT code, constname FROM constrt WHERE ocode = ?"), {office},
                   [&](const RowView& r) { n.sites.insert(r.toInt(0), r.text(1)); });
    return n;
}

// Passing false leaves out the product and statement filters, so the result can hold more lines
// than lines() returns for the same filter.
std::vector<std::pair<QString, QString>> SlipList::taxMarks(const SlipListFilter& f) {
    QVariantList params;
    const QString sql = QStringLiteral("SELECT s.code, s.taxlistno FROM ") + slipTable(f.side) +
                        QStringLiteral(" s") + whereOf(f, false, params) + QStringLiteral(" ORDER BY s.code");
    std::vector<std::pair<QString, QString>> out;
    forEachRow(m_db, sql, params, [&](const RowView& r) { out.emplace_back(r.text(0), r.text(1)); });
    return out;
}

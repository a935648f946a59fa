/*
 * Reads the customer data shown with a slip, such as contact lines, trade terms, price level, last
 * storehouse and linked office, and can store the customer's person in charge. The functions keep
 * no state between calls and query the connection given to them each time. A customer or link that
 * is not found comes back as a default value, not as an error.
 */
#include "slips/CustomerPanel.h"

#include "db/Connection.h"
#include "slips/SlipList.h"

namespace {
QString shown(const QVariant& v) {
    if (v.isNull()) return QString();
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3 and 12.0 as 12. From
    // 1e15 upwards the exponent form appears.
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}
}  // namespace

CustomerPanel loadCustomerPanel(Connection& db, const QString& code) {
    CustomerPanel p;
    if (code.isEmpty()) return p;
    // The values below are read by column position, with compname at 12, so a new column belongs
    // at the end of the list.
    Recordset rs =
        db.query(QStringLiteral("SELECT ceoname, telno1, charge, taxmode, hpno, fax, multypriceno, "
                                "sale_dc, salestop, limitbaln, whatcode, endsalerate, compname "
                                "FROM customer WHERE code = ?"),
                 {code});
    if (rs.rowCount() == 0) return p;
    p.found = true;
    p.name = rs.text(0, 12);
    p.field[0] = rs.text(0, 0);
    p.field[1] = QStringLiteral(" T.") + rs.text(0, 1);
    p.field[2] = QStringLiteral(" H.") + rs.text(0, 4);
    p.field[8] = QStringLiteral(" F.") + rs.text(0, 5);
    p.vatKind = int(rs.toInt(0, 3));
    p.tradeStop = int(rs.toInt(0, 8));
    // The trade stop and the credit limit are kept as numbers and also as text, because the text
    // stays blank for NULL where a number cannot.
    p.field[4] = shown(rs.value(0, 8));
    p.creditLimit = rs.toDouble(0, 9);
    p.field[5] = shown(rs.value(0, 9));
    p.field[6] = shown(rs.value(0, 10));
    p.field[7] = shown(rs.value(0, 11));
    p.charge = rs.text(0, 2);
    p.priceLevel = int(rs.toInt(0, 6));
    p.priceLevelName = priceLevelName(db, p.priceLevel);
    p.discountRate = rs.toDouble(0, 7);
    return p;
}

QString priceLevelName(Connection& db, int level) {
    if (level == 0) return QStringLiteral("기본단가");
    // Level 3 looks up the option 다중단가명_003; without a name there the result is 3번단가. Level 0
    // needs no query.
    const QString name = db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"),
                                   {QStringLiteral("다중단가명_%1").arg(level, 3, 10, QLatin1Char('0'))})
                             .toString();
    return name.isEmpty() ? QString::number(level) + QStringLiteral("번단가") : name;
}

bool customerHasMemo(Connection& db, const QString& code) {
    // A NULL note fails the comparison in SQL and so counts as no memo, like an empty one.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = ? AND note <> ''"), {code})
               .toLongLong() > 0;
}

// The latest slip is the one with the highest code, not the latest date. With no matching slip the
// result is 0.
int latestStorehouse(Connection& db, int side, const QString& customer) {
    return db
        .scalar(QStringLiteral("SELECT scode FROM ") + slipTable(side) +
                    QStringLiteral(" WHERE ccode = ? AND tcode = 1 ORDER BY code DESC LIMIT 1"),
                {customer})
        .toInt();
}

// A code that matches no customer changes no row; exec's result is passed on to the caller.
int setMainCharge(Connection& db, const QString& customer, const QString& userCode) {
    return db.exec(QStringLiteral("UPDATE customer SET charge = ? WHERE code = ?"), {userCode, customer});
}

OfficeLink officeLink(Connection& db, int currentOffice, const QString& customer) {
    OfficeLink l;
    const QVariant to =
        db.scalar(QStringLiteral("SELECT ocode_to FROM ocustlink WHERE ocode_from = ? AND ccode = ?"),
                  {currentOffice, customer});
    // Without a forward link the default result goes back, with reverseMissing left as it was.
    if (!to.isValid() || to.isNull()) return l;
    const int office = to.toInt();
    // The link must exist in both directions: if office 1 links the customer to office 2, a row
    // from 2 to 1 is needed too. The inner join also treats a reverse link whose customer record
    // is gone as missing.
    Recordset rs =
        db.query(QStringLiteral("SELECT l.ccode, c.compname FROM ocustlink l JOIN customer c ON c.code = "
                                "l.ccode WHERE l.ocode_from = ? AND l.ocode_to = ? LIMIT 1"),
                 {office, currentOffice});
    if (rs.rowCount() == 0) {
        l.reverseMissing = true;
        return l;
    }
    l.office = office;
    l.linkCustCode = rs.text(0, 0);
    l.linkCustName = rs.text(0, 1);
    return l;
}

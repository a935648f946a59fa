/*
 * Writes one or two sale_log rows that share a log number and a time stamp, the stored state first
 * and the changed state as the next part.
 */
#include "slips/store/EditLog.h"

#include <QDateTime>

#include "services/ServiceSql.h"
#include "slips/store/SlipLine.h"

namespace editlog {

QString stamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm")); }

namespace {
void insertRow(Connection& db, qint64 logno, int part, const SlipLine& l, const QString& time,
               const QString& user) {
    svc::write(
        db,
        QStringLiteral(
            "INSERT INTO sale_log (logno, part, saleno, ocode, scode, ccode, pcode, qnt, price, amount,"
            " tax, dc, total, dealdate, logtime, regucode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?)"),
        {logno, part, l.code, l.ocode, l.scode, l.ccode, l.pcode, l.qnt, l.price, l.amount, l.tax, l.dc,
         l.total, l.dealdate, time, user});
}
}  // namespace

qint64 write(Connection& db, const SlipLine& stored, int part, const SlipLine* after,
             const QString& userCode) {
    // An empty table gives 1. The caller's transaction has to cover this read and the inserts, or
    // two writers could take the same number.
    const qint64 logno =
        db.scalar(QStringLiteral("SELECT IFNULL(MAX(logno), 0) + 1 FROM sale_log")).toLongLong();
    const QString time = stamp();
    insertRow(db, logno, part, stored, time, userCode);
    // Part 0 is followed by part 1 when after is given; part 2 stands alone.
    if (part != 2 && after) insertRow(db, logno, part + 1, *after, time, userCode);
    return logno;
}

}  // namespace editlog

/*
 * Composes a 12-character line code from the deal date, a serial counted per date in the given
 * table, and the user code.
 */
#include "slips/store/LineCode.h"

#include <QDate>

#include "db/Codes.h"
#include "db/Connection.h"

QString lineCodeFullText() {
    return QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.");
}

QString makeLineCode(Connection& db, const QString& table, const QString& dealDate, const QString& userCode) {
    const QString prefix = QDate::fromString(dealDate, Qt::ISODate).toString(QStringLiteral("yyMMdd"));
    // A range on the key instead of LIKE, so that the primary key index answers it.
    const QVariant top = db.scalar(QStringLiteral("SELECT MAX(code) FROM ") + table +
                                       QStringLiteral(" WHERE code >= ? AND code < ? AND length(code) = 12"),
                                   {prefix, prefix + QLatin1Char('~')});
    // The serial sits at characters 7 to 10: a top code of 240315001207 yields 0012, so the next
    // line gets 0013, whoever enters it.
    QString serial =
        top.isNull() || !top.isValid() ? QStringLiteral("1") : nextSlipSerial(top.toString().mid(6, 4), 4);
    // A fifth character means the date has no serial left; callers must test for the empty result.
    if (serial.size() > 4) return QString();
    serial = serial.rightJustified(4, QLatin1Char('0'));
    return prefix + serial + userCode.rightJustified(2, QLatin1Char('0')).left(2);
}

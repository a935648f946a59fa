#include "common/Fixed4.h"

#include <cmath>

Fixed4 Fixed4::fromDouble(double v) {
    if (!std::isfinite(v)) return {};
    // The decimal text rounded at the tenth place decides: 2.00005, kept a hair below in binary,
    // still counts as the half it was written as.
    const QString t = QString::number(std::fabs(v), 'f', 10);
    const int dot = t.indexOf(QLatin1Char('.'));
    qint64 units =
        QStringView(t).left(dot).toLongLong() * 10000 + QStringView(t).mid(dot + 1, 4).toLongLong();
    const QStringView rest = QStringView(t).mid(dot + 5);
    const int first = rest.at(0).digitValue();
    bool beyond = false;
    for (QChar c : rest.mid(1))
        if (c != QLatin1Char('0')) beyond = true;
    if (first > 5 || (first == 5 && (beyond || units % 2 == 1))) ++units;
    return fromUnits(v < 0 ? -units : units);
}

QString Fixed4::text() const {
    const qint64 a = m_units < 0 ? -m_units : m_units;
    QString s = QString::number(a / 10000);
    const qint64 frac = a % 10000;
    if (frac != 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return m_units < 0 ? QLatin1Char('-') + s : s;
}

#include "master/customers/CustomerCodes.h"

#include "db/Connection.h"

namespace {
// The tail of n digits as a GLOB pattern.
QString digitsPattern(int n) { return QStringLiteral("[0-9]").repeated(n); }

QString padded(qint64 v, int n) { return QStringLiteral("%1").arg(v, n, 10, QLatin1Char('0')); }

// prefix + the next tail after the largest code of that shape; "" on overflow.
QString nextWithPrefix(Connection& db, const QString& prefix) {
    const int n = kCustomerCodeLength - int(prefix.size());
    const QVariant max =
        db.scalar(QStringLiteral("SELECT MAX(substr(code, ?1 + 1)) FROM customer"
                                 " WHERE length(code) = ?2 AND substr(code, 1, ?1) = ?3 COLLATE NOCASE"
                                 " AND substr(code, ?1 + 1) GLOB ?4"),
                  {int(prefix.size()), kCustomerCodeLength, prefix, digitsPattern(n)});
    const qint64 next = max.isNull() || !max.isValid() ? 1 : max.toString().toLongLong() + 1;
    const QString tail = padded(next, n);
    return tail.size() > n ? QString() : prefix + tail;
}
}  // namespace

QString nextCustomerCode(Connection& db) { return nextWithPrefix(db, QString()); }

QString completedCustomerCode(Connection& db, const QString& prefix) {
    if (prefix.size() >= kCustomerCodeLength) return prefix;
    return nextWithPrefix(db, prefix);
}

bool customerCodeExists(Connection& db, const QString& code) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = ? COLLATE NOCASE"), {code})
               .toLongLong() > 0;
}

QString customerCodeFullText() {
    return QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.(customer.code)");
}

QString customerCodeExistsText(const QString& code) {
    return QStringLiteral("『") + code + QStringLiteral("』는 이미 존재하는 코드입니다.");
}

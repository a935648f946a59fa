#include "services/ServiceSql.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "common/messages.h"
#include "db/MainDb.h"

namespace svc {

void showStatementFailure(const DbError& e) {
    if (e.kind() == DbError::Kind::ReadOnly) {
        msgPlain(QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다."));
        return;
    }
    msgPlain(QStringLiteral("Error ") + QString::number(e.code()) + QStringLiteral(": ") + e.message());
}

void showQueryFailure(const DbError& e) {
    const QString sql = QStringLiteral("\r") + e.sql();
    switch (e.kind()) {
        case DbError::Kind::NoConnection:
            msgInfo(QStringLiteral("Data Base MDB가 선언되지 않았습니다.") + sql, QStringLiteral("MDB 오류"));
            break;
        case DbError::Kind::MissingObject:
            msgInfo(QStringLiteral("Jet Data Base Engine의 식을 확인하세요.") + sql, QStringLiteral("Query"));
            break;
        case DbError::Kind::Locked: msgInfo(e.message() + sql, QStringLiteral("MDB 오류")); break;
        default: msgInfo(e.message() + sql, QStringLiteral("ERROR")); break;
    }
}

void showModuleError(const DbError& e, const QString& procedure, const QString& module) {
    showTrappedError(e.code(), e.message(), procedure, QStringLiteral("Module ") + module);
}

int execReported(const QString& sql, const QVariantList& params) {
    try {
        return mainDb().exec(sql, params);
    } catch (const DbError& e) {
        showStatementFailure(e);
        return -1;
    }
}

int openReported(Recordset& rs, const QString& sql, const QVariantList& params) {
    rs.close();
    try {
        rs = mainDb().query(sql, params);
        return rs.rowCount();
    } catch (const DbError& e) {
        rs = Recordset();
        showQueryFailure(e);
        return -1;
    }
}

double textValue(const QString& text) {
    // Leading blanks, an optional sign, digits with at most one point.
    int i = 0;
    const int n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) ++i;
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    return text.mid(start, i - start).toDouble();
}

qint64 parseCode(const QString& text, bool* ok) {
    bool good = false;
    const qint64 v = text.trimmed().toLongLong(&good);
    if (ok) *ok = good;
    return good ? v : -1;
}

namespace {
// Cleans floating-point noise: 15 significant digits, read back.
double clean(double v) { return QString::number(v, 'g', 15).toDouble(); }

double scaled(double value, int digits, double bias) {
    const double scale = digits == 0 ? 1.0 : std::pow(10.0, digits);
    double x = value * scale;
    x += value >= 0 ? bias : -bias;
    return std::trunc(clean(x)) / scale;
}
}  // namespace

double roundHalfUp(double value, int digits) { return scaled(value, digits, 0.5); }
double roundUpNine(double value, int digits) { return scaled(value, digits, 0.9); }
double truncateTo(double value, int digits) { return scaled(value, digits, 0.0); }

QString plainNumber(double v) { return sqlNumber(v); }

QString amountText(double v) {
    const double r = roundHalfUp(v, 0);
    if (r == 0) return QString();
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(qint64(r));
}

QString nowStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace svc

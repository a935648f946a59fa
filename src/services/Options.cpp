#include "services/Options.h"

#include "common/messages.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"

namespace {
void showOptionError(const DbError& e) {
    showErrorInfo(QStringLiteral("프로그램 수행도중 오류가 발생했습니다."), e.code(), e.message());
}
}  // namespace

QString getOption(const QString& name, const QString& def) {
    try {
        Recordset rs = mainDb().query(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {name});
        if (rs.rowCount() == 0) {
            svc::execReported(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"), {name, def});
            return def;
        }
        return rs.text(0, 0);
    } catch (const DbError& e) {
        showOptionError(e);
        return def;
    }
}

bool setOption(const QString& name, const QString& value) {
    qint64 count = 0;
    try {
        count = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM options WHERE optname = ?"), {name}).toLongLong();
    } catch (const DbError& e) {
        showOptionError(e);
        return false;
    }
    const int changed =
        count != 0
            ? svc::execReported(QStringLiteral("UPDATE options SET optvalue = ? WHERE optname = ?"), {value, name})
            : svc::execReported(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"), {name, value});
    return changed > 0;
}

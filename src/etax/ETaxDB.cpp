#include "etax/ETaxDB.h"

#include "common/Val.h"

namespace {
ETaxDB* g_client = nullptr;
}

QString ETaxDB::cnvSQLData_ETAX(const QString& value) {
    QString s = value;
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    if (nul >= 0) s.truncate(nul);
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return s;
}

QString ETaxDB::quoted(const QString& value) {
    return QLatin1Char('\'') + cnvSQLData_ETAX(value) + QLatin1Char('\'');
}

int ETaxDB::execute(const QString& sql, const QVariantList& params) {
    QString text;
    qsizetype next = 0;
    for (const QChar c : sql) {
        if (c != QLatin1Char('?') || next >= params.size()) {
            text += c;
            continue;
        }
        const QVariant& v = params.at(next++);
        const auto type = v.typeId();
        const bool number = type == QMetaType::Int || type == QMetaType::LongLong ||
                            type == QMetaType::UInt || type == QMetaType::ULongLong;
        text += number ? QString::number(v.toLongLong()) : quoted(v.toString());
    }
    return sqlExecute_ETAX(text);
}

qint64 ETaxDB::getSQLCount_ETAX(const QString& table, const QString& where) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return getSQLResult_ETAX(sql).toLongLong();
}

bool ETaxDB::isJoinedMember(const QString& regNo) {
    return getSQLCount_ETAX(QStringLiteral("bill_zorim"), QStringLiteral("companyNum = ") + quoted(regNo)) >
           0;
}

bool ETaxDB::checkPWD(const QString& regNo, const QString& pwd) {
    if (!passwordMayTravel()) return false;
    const QString where =
        QStringLiteral("companyNum = ") + quoted(regNo) + QStringLiteral(" AND pwd = ") + quoted(pwd);
    if (getSQLCount_ETAX(QStringLiteral("bill_zorim"), where) <= 0) return false;
    addPassMember(regNo);
    return true;
}

qint64 ETaxDB::getLeftPoint(const QString& regNo) {
    const QString text = getSQLResult_ETAX(
        QStringLiteral("SELECT leftpoint FROM bill_zorim WHERE companyNum = ") + quoted(regNo));
    return valInt(text);
}

void ETaxDB::addPassMember(const QString& regNo) {
    if (!m_passed.contains(regNo)) m_passed << regNo;
}

ETaxDB* etaxDb() { return g_client; }

void setETaxDb(ETaxDB* client) { g_client = client; }

void ETaxDBClose() {
    if (g_client) g_client->close();
}

bool deleteSentInvoice(qint64 idx, const QString& supplierRegNo) {
    if (!g_client || idx <= 0) return false;
    // only the sender's own record, its number as the sending wrote it
    return g_client->execute(QStringLiteral("DELETE FROM bill_publish WHERE idx = ? AND from_companynum = ?"),
                             {idx, supplierRegNo}) > 0;
}

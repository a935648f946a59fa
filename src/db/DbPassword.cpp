#include "db/DbPassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "db/Connection.h"

namespace {
const QString kTable = QStringLiteral("zorim_dbpassword");

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              32);
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
}  // namespace

bool hasDatabasePassword(Connection& c) {
    return c.tableExists(kTable) &&
           c.scalar(QStringLiteral("SELECT count(*) FROM ") + kTable).toLongLong() > 0;
}

bool checkDatabasePassword(Connection& c, const QString& password) {
    if (!c.tableExists(kTable)) return true;
    Recordset rs =
        c.query(QStringLiteral("SELECT salt, hash, iterations FROM ") + kTable + QStringLiteral(" LIMIT 1"));
    if (rs.rowCount() == 0) return true;
    const QByteArray salt = rs.value(0, 0).toByteArray();
    const QByteArray hash = rs.value(0, 1).toByteArray();
    const int iterations = int(rs.toInt(0, 2));
    if (iterations <= 0 || hash.isEmpty()) return false;
    return sameBytes(derive(password, salt, iterations), hash);
}

void setDatabasePassword(Connection& c, const QString& password, int iterations) {
    Transaction t(c);
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kTable +
           QStringLiteral(" (salt BLOB NOT NULL, hash BLOB NOT NULL, iterations INTEGER NOT NULL)"));
    c.exec(QStringLiteral("DELETE FROM ") + kTable);
    if (password.isEmpty()) {
        c.exec(QStringLiteral("DROP TABLE ") + kTable);
    } else {
        QByteArray salt(16, Qt::Uninitialized);
        for (qsizetype i = 0; i < salt.size(); ++i) salt[i] = char(QRandomGenerator::system()->bounded(256));
        c.exec(QStringLiteral("INSERT INTO ") + kTable +
                   QStringLiteral(" (salt, hash, iterations) VALUES (?, ?, ?)"),
               {salt, derive(password, salt, iterations), iterations});
    }
    t.commit();
}

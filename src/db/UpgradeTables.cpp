// The tables that upgrade steps create, as the schema gives them at the step that makes them.
#include <QStringList>

#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "db/UpgradeSteps.h"

namespace {

// The first rows a step writes into the table it creates.
QStringList firstRows(const QString& table) {
    if (table == QLatin1String("qlty"))
        return {QStringLiteral(
            "INSERT INTO qlty (code, name, dcrate, dctype, bigo) VALUES (1, '', 0, 0, '시스템 기본자료')")};
    if (table == QLatin1String("saletype")) {
        QStringList rows;
        const QStringList names = {QStringLiteral("매출"), QStringLiteral("샘플"), QStringLiteral("파손"),
                                   QStringLiteral("기증"), QStringLiteral("자가소비")};
        for (int i = 0; i < names.size(); ++i)
            rows << QStringLiteral("INSERT INTO saletype (code, name) VALUES (%1, '%2')")
                        .arg(i + 1)
                        .arg(names.at(i));
        return rows;
    }
    if (table == QLatin1String("custgroup"))
        return {QStringLiteral("INSERT INTO custgroup (code, name, bigo) VALUES (1, '', '시스템 기본자료')")};
    if (table == QLatin1String("officegroup"))
        return {QStringLiteral("INSERT INTO officegroup (name) VALUES ('미지정')")};
    return {};
}

}  // namespace

void createUpgradeTable(Connection& db, const QString& table) {
    const SchemaTable* t = mainTable(table);
    if (!t || t->step == 0)
        throw DbError(DbError::Kind::Other, 1, QStringLiteral("no upgrade table named ") + table);
    if (db.tableExists(table)) return;
    // Made with its columns and keys as of its step: later steps add the rest.
    db.execScript(createTableSql(*t, t->step));
    for (const QString& row : firstRows(table)) db.exec(row);
}

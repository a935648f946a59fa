// Comparable text of a database's structure, read back from SQLite itself.
#include <sqlite3.h>

#include <QMap>

#include "db/Connection.h"
#include "db/SchemaMain.h"

namespace {

QString columnLine(Connection& c, const QString& table, const Recordset& info, int row) {
    const QString name = info.text(row, "name");
    const char* type = nullptr;
    const char* coll = nullptr;
    int notNull = 0, pk = 0, autoinc = 0;
    sqlite3_table_column_metadata(c.handle(), "main", table.toUtf8().constData(), name.toUtf8().constData(),
                                  &type, &coll, &notNull, &pk, &autoinc);
    QString s =
        QStringLiteral("  column ") + name.toLower() + QLatin1Char(' ') + info.text(row, "type").toUpper();
    if (coll && QByteArray(coll).toUpper() != "BINARY")
        s += QStringLiteral(" collate ") + QString::fromUtf8(coll).toUpper();
    if (info.toInt(row, "notnull")) s += QStringLiteral(" notnull");
    if (!info.isNull(row, info.columnIndex("dflt_value")))
        s += QStringLiteral(" default ") + info.text(row, "dflt_value");
    if (info.toInt(row, "pk")) s += QStringLiteral(" pk") + QString::number(info.toInt(row, "pk"));
    if (autoinc) s += QStringLiteral(" autoincrement");
    return s;
}

}  // namespace

QString describeStructure(Connection& c) {
    QStringList out;
    Recordset tables = c.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY lower(name)"));
    for (int t = 0; t < tables.rowCount(); ++t) {
        const QString table = tables.text(t, 0);
        out << QStringLiteral("table ") + table.toLower();

        Recordset info = c.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        QMap<QString, QString> cols;
        for (int r = 0; r < info.rowCount(); ++r)
            cols.insert(info.text(r, "name").toLower(), columnLine(c, table, info, r));
        out << cols.values();

        Recordset fks = c.query(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(table));
        QStringList fkLines;
        for (int r = 0; r < fks.rowCount(); ++r)
            fkLines << QStringLiteral("  fk %1 -> %2.%3 on delete %4 on update %5")
                           .arg(fks.text(r, "from").toLower(), fks.text(r, "table").toLower(),
                                fks.text(r, "to").toLower(), fks.text(r, "on_delete"),
                                fks.text(r, "on_update"));
        fkLines.sort();
        out << fkLines;

        Recordset idx = c.query(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table));
        QStringList ixLines;
        for (int r = 0; r < idx.rowCount(); ++r) {
            const QString name = idx.text(r, "name");
            Recordset cols2 = c.query(QStringLiteral("PRAGMA index_info(\"%1\")").arg(name));
            QStringList names;
            for (int k = 0; k < cols2.rowCount(); ++k) names << cols2.text(k, "name").toLower();
            const QString origin = idx.text(r, "origin");
            QString line = QStringLiteral("  index ");
            // Automatic indexes of keys and UNIQUE constraints carry engine-made names.
            line += origin == QLatin1String("c") ? name.toLower() : origin;
            if (idx.toInt(r, "unique")) line += QStringLiteral(" unique");
            line += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
            ixLines << line;
        }
        ixLines.sort();
        out << ixLines;
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

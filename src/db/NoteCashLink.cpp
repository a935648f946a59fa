/*
 * Builds the table and its indexes from the schema description of the main database.
 */
#include "db/NoteCashLink.h"

#include "db/Connection.h"
#include "db/SchemaMain.h"

void ensureNoteCashLinkTable(Connection& db) {
    const QString name = QStringLiteral("billnote_cash");
    if (db.isReadOnly() || !db.tableExists(QStringLiteral("billnote")) || db.tableExists(name)) return;
    const SchemaTable* t = mainTable(name);
    if (!t) return;
    // One transaction for both: a table left without its indexes would pass the existence check at
    // the next start.
    Transaction tr(db);
    db.execScript(createTableSql(*t));
    for (const QString& sql : createIndexSql(*t)) db.execScript(sql);
    tr.commit();
}

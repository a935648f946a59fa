/*
 * Checks the indexes of billnote for one that keeps codes unique, and otherwise creates it if the
 * stored codes allow. The check runs first, so a file already in order costs only a few lookups.
 */
#include "db/NoteCodeIndex.h"

#include "common/messages.h"
#include "db/Connection.h"

bool noteCodeIsUnique(Connection& db) {
    const Recordset list =
        db.query(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('billnote')"));
    for (int i = 0; i < list.rowCount(); ++i) {
        if (list.toInt(i, 1) != 1) continue;
        const Recordset cols =
            db.query(QStringLiteral("SELECT lower(name) FROM pragma_index_info(?)"), {list.text(i, 0)});
        // An index over code and another column would still admit the same code twice, so only a
        // single-column one counts.
        if (cols.rowCount() == 1 && cols.text(0, 0) == QLatin1String("code")) return true;
    }
    return false;
}

QStringList duplicateNoteCodes(Connection& db, int limit) {
    const Recordset rs = db.query(
        QStringLiteral("SELECT code FROM billnote GROUP BY code HAVING COUNT(*) > 1 ORDER BY code LIMIT ?"),
        {limit});
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0);
    return out;
}

bool ensureNoteCodeUnique(Connection& db) {
    if (db.isReadOnly() || !db.tableExists(QStringLiteral("billnote")) || noteCodeIsUnique(db)) return true;
    // Looked up beforehand because SQLite refuses a unique index over duplicate values; the
    // message lists at most the default 10.
    const QStringList dupes = duplicateNoteCodes(db);
    if (!dupes.isEmpty()) {
        msgWarn(
            QStringLiteral("같은 어음번호로 등록된 어음이 있어 어음번호 중복방지 색인을 만들지 못했습니다.") +
            QStringLiteral("\r\n\r\n") + dupes.join(QStringLiteral(", ")) + QStringLiteral("\r\n\r\n") +
            QStringLiteral("어음번호를 정리하면 다음 시작 때 색인이 만들어집니다."));
        return false;
    }
    db.execScript(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ux_billnote_code ON billnote (code)"));
    return true;
}

/*
 * Reads, writes and searches the note column of customer directly, with no state besides the
 * connection. find() returns plain hits, which memoFindLine() turns into display lines one at a
 * time.
 */
#include "master/customers/CustomerMemo.h"

#include "common/KoreanText.h"
#include "db/Connection.h"
#include "db/SqlExec.h"

QString CustomerMemo::load(const QString& code) {
    return m_db.scalar(QStringLiteral("SELECT note FROM customer WHERE code = ?"), {code}).toString();
}

int CustomerMemo::save(const QString& code, const QString& text) {
    // A text of blanks only is stored as "" and so clears the memo; a result of 0 means that no
    // customer has the code.
    return m_db.exec(QStringLiteral("UPDATE customer SET note = ? WHERE code = ?"), {text.trimmed(), code});
}

QList<MemoHit> CustomerMemo::find(const QString& word) {
    QString sql = QStringLiteral("SELECT code, compname, note FROM customer");
    QVariantList params;
    if (word == QLatin1String("*")) {
        // The comparison also leaves out NULL notes, because NULL <> '' is not true in SQL.
        sql += QStringLiteral(" WHERE note <> ''");
    } else {
        bool escaped = false;
        params << QLatin1Char('%') + sqlLikeLiteral(word, &escaped) + QLatin1Char('%');
        sql += QStringLiteral(" WHERE note LIKE ?") + (escaped ? likeEscapeClause() : QString());
    }
    sql += QStringLiteral(" ORDER BY compalias, compname, code");
    const Recordset rs = m_db.query(sql, params);
    QList<MemoHit> out;
    for (int r = 0; r < rs.rowCount(); ++r) out.push_back({rs.text(r, 0), rs.text(r, 1), rs.text(r, 2)});
    return out;
}

QString memoFindLine(const MemoHit& hit) {
    QString note = hit.note;
    // Each CR LF pair becomes one blank in a copy; the hit keeps its breaks.
    note.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return hit.code + QLatin1Char(' ') + rpad(hit.compname, 20) + QStringLiteral(" : ") + note;
}

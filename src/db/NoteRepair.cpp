/*
 * Finds open notes that payments refer to, marks them with outtype 2 and gathers a text report of
 * the codes changed. The two passes differ by part: the first also stores date and customer, the
 * second sets the state alone. Writing the report to disk is a separate call, which takes the
 * returned text.
 */
#include "db/NoteRepair.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTime>

#include "common/AppState.h"
#include "db/Connection.h"

namespace {

// "AMPM HH:MM:SS" on the 12-hour clock.
QString logTime() {
    const QTime t = QTime::currentTime();
    const QLocale loc = QLocale::system();
    // Hours 0 and 12 both show as 12, and 13 shows as 01.
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return (t.hour() < 12 ? loc.amText() : loc.pmText()) + QLatin1Char(' ') +
           QStringLiteral("%1:%2:%3")
               .arg(h12, 2, 10, QLatin1Char('0'))
               .arg(t.minute(), 2, 10, QLatin1Char('0'))
               .arg(t.second(), 2, 10, QLatin1Char('0'));
}

}  // namespace

QString billNoteSubRtn(Connection& db) {
    const QString crlf = QStringLiteral("\r\n");
    QString log;

    // Inner joins: a payment whose customer is missing yields no row, so its note keeps its state
    // in this pass. The condition outtype = 0 makes a second run skip notes already marked.
    Recordset rs =
        db.query(QStringLiteral("SELECT b.code, p.dealdate, c.compalias"
                                " FROM billnote AS b, payment AS p, customer AS c"
                                " WHERE p.subcode = b.code AND p.ccode = c.code"
                                " AND b.part = 1 AND b.outtype = 0"));
    if (rs.rowCount() > 0) {
        log +=
            crlf + QStringLiteral("[받을어음update ]") + crlf + QStringLiteral("시작: ") + logTime() + crlf;
        PreparedStatement up = db.prepare(
            QStringLiteral("UPDATE billnote SET outtype = 2, outdate = ?, outbigo = ? WHERE code = ?"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            // Bound in the order of the UPDATE, not of the SELECT: deal date, customer alias, then
            // the code for the WHERE.
            up.bindAll({rs.text(r, 1), rs.text(r, 2), rs.text(r, 0)});
            if (up.exec() > 0) log += rs.text(r, 0) + crlf;
        }
        log += QStringLiteral("완료: ") + logTime() + crlf;
    }

    // No customer is joined here, as the update below leaves outdate and outbigo alone.
    rs =
        db.query(QStringLiteral("SELECT b.code FROM billnote AS b, payment AS p"
                                " WHERE p.subcode = b.code AND b.part = 0 AND b.outtype = 0"));
    if (rs.rowCount() > 0) {
        log +=
            crlf + QStringLiteral("[지급어음update ]") + crlf + QStringLiteral("시작: ") + logTime() + crlf;
        PreparedStatement up = db.prepare(QStringLiteral("UPDATE billnote SET outtype = 2 WHERE code = ?"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            up.bindAll({rs.text(r, 0)});
            // A code enters the log only when its update touched a row.
            if (up.exec() > 0) log += rs.text(r, 0) + crlf;
        }
        log += QStringLiteral("완료: ") + logTime() + crlf;
    }
    return log;
}

bool appendDbUpdateLog(const QString& blocks) {
    // With nothing to report the file is not even opened, so no empty log appears.
    if (blocks.isEmpty()) return true;
    QFile f(QDir(appState().programFolder).filePath(QStringLiteral("DB_UPDATE_LOG.log")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    // QFile answers -1 for a failed write; otherwise the number of bytes.
    return f.write(blocks.toUtf8()) >= 0;
}

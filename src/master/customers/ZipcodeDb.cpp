/*
 * Looks up postal codes in one SQLite file through a read-only connection owned by the object.
 * open replaces the current connection, search turns the typed word into a single SELECT with
 * bound values, and the free functions shape a found row for the caller. isValidFile works on a
 * connection of its own, so a candidate file can be tested without touching an open ZipcodeDb.
 */
#include "master/customers/ZipcodeDb.h"

#include <QDir>
#include <QFileInfo>

#include "common/AppState.h"
#include "db/SqlExec.h"

namespace {
const char* const kColumns[] = {"ZIPCODE", "SIDO", "GUGUN", "DONG", "BUNJI"};

// Compares with '0' to '9' rather than using QChar::isDigit, which would also accept the digits of
// other scripts. An empty string is no number.
bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool hasPostTable(Connection& db, QString* why) {
    if (!db.tableExists(QStringLiteral("Post"))) {
        if (why) *why = QStringLiteral("Post 테이블이 없습니다.");
        return false;
    }
    for (const char* c : kColumns)
        if (!db.columnExists(QStringLiteral("Post"), QLatin1String(c))) {
            if (why)
                *why =
                    QStringLiteral("Post 테이블에 ") + QLatin1String(c) + QStringLiteral(" 열이 없습니다.");
            return false;
        }
    return true;
}
}  // namespace

QString ZipcodeDb::defaultPath() {
    const AppState& s = appState();
    const QString folder =
        s.dbFolder.isEmpty() ? QDir(s.programFolder).filePath(QStringLiteral("DBS")) : s.dbFolder;
    return QDir(folder).filePath(QStringLiteral("dbPost.db"));
}

// quick_check looks at the structure of the whole file, so a damaged copy with an intact table
// list is refused too. The last SELECT proves that the columns can be read; an empty Post table
// still passes.
bool ZipcodeDb::isValidFile(const QString& path, QString* why) {
    try {
        Connection db;
        db.open(path, Connection::Mode::ReadOnly);
        if (!hasPostTable(db, why)) return false;
        const QString check = db.scalar(QStringLiteral("PRAGMA quick_check")).toString();
        if (check != QLatin1String("ok")) {
            if (why) *why = check;
            return false;
        }
        db.query(QStringLiteral("SELECT ZIPCODE, SIDO, GUGUN, DONG, BUNJI FROM Post LIMIT 1"));
        return true;
    } catch (const DbError& e) {
        if (why) *why = e.message();
        return false;
    }
}

// The old connection is closed before anything is tested, so after a failure nothing is open,
// though path() already names the new file. An empty why marks a missing file, any other text a
// failed open; frmZipcode::openDatabase relies on that difference.
bool ZipcodeDb::open(const QString& path, QString* why) {
    m_path = path;
    m_db.close();
    if (!QFileInfo::exists(path)) {
        if (why) *why = QString();
        return false;
    }
    try {
        m_db.open(path, Connection::Mode::ReadOnly);
        return true;
    } catch (const DbError& e) {
        if (why) *why = QString::number(e.code()) + QStringLiteral(" : ") + e.message();
        return false;
    }
}

QList<ZipcodeRow> ZipcodeDb::search(const QString& word) {
    QString sql = QStringLiteral("SELECT ZIPCODE, SIDO, GUGUN, DONG, BUNJI FROM Post");
    QVariantList params;
    if (!word.isEmpty()) {
        QString digits = word;
        // Dashes are dropped for the test alone. A word of nothing but dashes becomes empty here,
        // is no number and so goes to the DONG search.
        digits.remove(QLatin1Char('-'));
        if (allDigits(digits)) {
            sql += QStringLiteral(" WHERE ZIPCODE = ?");
            params << word;
        } else {
            bool escaped = false;
            sql += QStringLiteral(" WHERE DONG LIKE ?");
            params << sqlLikeLiteral(word, &escaped) + QLatin1Char('%');
            // The escape clause belongs to the LIKE just written, so it has to be added before
            // ORDER BY.
            if (escaped) sql += likeEscapeClause();
        }
    }
    sql += QStringLiteral(" ORDER BY ZIPCODE");
    const Recordset rs = m_db.query(sql, params);
    QList<ZipcodeRow> out;
    out.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        out.push_back({rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3), rs.text(r, 4)});
    return out;
}

// "123456" becomes "123-456"; a code of any other length, such as "12345", is returned unchanged.
QString zipPost(const QString& zipcode) {
    return zipcode.size() == 6 ? zipcode.left(3) + QLatin1Char('-') + zipcode.mid(3) : zipcode;
}

QString zipAddr(const ZipcodeRow& row) {
    return row.sido + QLatin1Char(' ') + row.gugun + QLatin1Char(' ') + row.dong;
}

/*
 * Builds COUNT and MAX queries from table, column and condition texts, and works out the next free
 * code from the largest one stored. The overloads without a connection pass mainDb() on to those
 * that take one. Prefixed codes and slip numbers take the same path: a MAX narrowed by startsWith,
 * the tail raised by one, zeros put in front, then a length check that refuses a tail grown too
 * long. Nothing here writes or reserves a code, so it stays free only until another connection
 * stores it.
 */
#include "db/Codes.h"

#include "common/Val.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"

namespace {

// The condition goes in as it stands. One with an OR at its top level needs its own parentheses
// when it follows AND, which binds tighter.
QString where(const QString& condition, bool first) {
    if (condition.isEmpty()) return QString();
    return (first ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
}

// The first column of the first row, an invalid QVariant for none or null.
QVariant firstValue(Connection& db, const QString& sql) {
    QVariant v = db.scalar(sql);
    // MAX over no rows still gives one row holding null, so both cases become invalid and callers
    // test only isValid().
    if (!v.isValid() || v.isNull()) return QVariant();
    return v;
}

// Leading hexadecimal digits of a text, either case.
qint64 leadingHex(const QString& s) {
    // Stops at the first other character: "12G4" gives 0x12 = 18, and a text without leading hex
    // digits gives 0.
    qint64 v = 0;
    for (QChar ch : s) {
        const ushort c = ch.unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            break;
        // Below 2^58 the product plus 15 stays under 2^62, so it cannot overflow; digits past that
        // are passed over.
        if (v < (qint64(1) << 58)) v = v * 16 + d;
    }
    return v;
}

// Never shortens: "10000" padded to 4 stays five characters, which is how callers notice that a
// serial ran over.
QString padded(const QString& s, int n) {
    return s.size() >= n ? s : QString(n - s.size(), QLatin1Char('0')) + s;
}

// "col LIKE 'prefix%'" matching the prefix literally; for a prefix without letters also a range
// on the column so that an index serves the search (same rows: the prefix has no case).
QString startsWith(const QString& column, const QString& prefix) {
    bool esc = false;
    QString sql =
        column + QStringLiteral(" LIKE '") + sqlLikeLiteral(sqlQuote(prefix), &esc) + QStringLiteral("%'");
    if (esc) sql += likeEscapeClause();
    // The last character must be under 0x7E so that its successor is still plain ASCII. A letter
    // rules the range out, because LIKE ignores ASCII case while the range comparison may not.
    bool caseless = !prefix.isEmpty() && prefix.back().unicode() < 0x7E;
    for (QChar c : prefix)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c.isLetter()) caseless = false;
    if (caseless) {
        // The upper bound is the prefix with its last character raised by one: "2403" gives >=
        // '2403' and < '2404', and "2409" gives < '240:'.
        QString upper = prefix;
        upper[upper.size() - 1] = QChar(ushort(upper.at(upper.size() - 1).unicode() + 1));
        sql += QStringLiteral(" AND ") + column + QStringLiteral(" >= '") + sqlQuote(prefix) +
               QStringLiteral("' AND ") + column + QStringLiteral(" < '") + sqlQuote(upper) +
               QLatin1Char('\'');
    }
    return sql;
}

void outOfRange(const QString& text) { msgInfo(text); }

}  // namespace

int countRows(const QString& table, const QString& condition) {
    return countRows(mainDb(), table, condition);
}

int countRows(Connection& db, const QString& table, const QString& condition) {
    return int(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + where(condition, true)).toLongLong());
}

int getMaxNumber(const QString& table, const QString& column, const QString& condition) {
    const QVariant v = firstValue(mainDb(), QStringLiteral("SELECT MAX(") + column +
                                                QStringLiteral(") FROM ") + table + where(condition, true));
    // 0 for an empty table or a column of nulls, so getNextNumber starts at 1.
    return v.isValid() ? int(v.toLongLong()) : 0;
}

// The order is the column's own: in a text column '9' ranks above '10'.
QString getMaxText(const QString& table, const QString& column, const QString& condition) {
    const QVariant v = firstValue(mainDb(), QStringLiteral("SELECT MAX(") + column +
                                                QStringLiteral(") FROM ") + table + where(condition, true));
    return v.isValid() ? v.toString() : QString();
}

int getNextNumber(const QString& table, const QString& column, const QString& condition) {
    return getMaxNumber(table, column, condition) + 1;
}

QString getNextNumericCode(const QString& table, const QString& column, int length,
                           const QString& condition) {
    return getNextNumericCode(mainDb(), table, column, length, condition);
}

QString getNextNumericCode(Connection& db, const QString& table, const QString& column, int length,
                           const QString& condition) {
    return numericCodeAfter(largestNumericCode(db, table, column, length, condition), length);
}

QVariant largestNumericCode(Connection& db, const QString& table, const QString& column, int length,
                            const QString& condition) {
    // With the length fixed, text order agrees with number order ("0999" before "1000"), so MAX
    // finds the largest number. LEN and ISNUMERIC are not built into SQLite and must be registered
    // on the connection.
    const QString sql = QStringLiteral("SELECT MAX(") + column + QStringLiteral(") FROM ") + table +
                        QStringLiteral(" WHERE LEN(") + column + QStringLiteral(") = ") +
                        QString::number(length) + QStringLiteral(" AND ISNUMERIC(") + column +
                        QLatin1Char(')') + where(condition, false);
    return firstValue(db, sql);
}

QString numericCodeAfter(const QVariant& largest, int length) {
    // For length 4, "0041" gives "0042" and an invalid value "0001"; "9999" gives "10000", which
    // is not refused here.
    const qint64 next = largest.isValid() ? valInt(largest.toString()) + 1 : 1;
    return padded(QString::number(next), length);
}

QString getNextPrefixedCode(const QString& table, const QString& column, int totalLength,
                            const QString& prefix, const QString& condition) {
    return getNextPrefixedCode(mainDb(), table, column, totalLength, prefix, condition);
}

QString getNextPrefixedCode(Connection& db, const QString& table, const QString& column, int totalLength,
                            const QString& prefix, const QString& condition) {
    if (prefix.size() >= totalLength) return prefix;
    const int n = totalLength - int(prefix.size());
    const QString zeros(n, QLatin1Char('0')), nines(n, QLatin1Char('9'));
    QString sql = QStringLiteral("SELECT MAX(") + column + QStringLiteral(") FROM ") + table;
    if (!prefix.isEmpty()) {
        // A negative start makes substr count from the end. For prefix "A" and total length 5 the
        // last 4 characters must lie between '0000' and '9999'.
        sql += QStringLiteral(" WHERE ") + startsWith(column, prefix) + QStringLiteral(" AND substr(") +
               column + QStringLiteral(", -") + QString::number(n) + QStringLiteral(") BETWEEN '") + zeros +
               QStringLiteral("' AND '") + nines + QLatin1Char('\'');
    } else {
        // The text range alone would also let in '05' or '12345', hence the tests of length and
        // digits.
        sql += QStringLiteral(" WHERE ") + column + QStringLiteral(" BETWEEN '") + zeros +
               QStringLiteral("' AND '") + nines + QStringLiteral("' AND LEN(") + column +
               QStringLiteral(") = ") + QString::number(n) + QStringLiteral(" AND ISNUMERIC(") + column +
               QLatin1Char(')');
    }
    sql += where(condition, false);
    const QVariant v = firstValue(db, sql);
    // Only the tail is counted: "A0041" with n = 4 gives 42, and the answer is "A0042".
    const qint64 next = v.isValid() ? valInt(v.toString().right(n)) + 1 : 1;
    QString answer = prefix + padded(QString::number(next), n);
    // After "A9999" the answer would be "A10000", six characters where five are allowed.
    if (answer.size() > totalLength) {
        outOfRange(QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.(") + table +
                   QLatin1Char('.') + column + QLatin1Char(')'));
        return QString();
    }
    return answer;
}

QString nextSlipSerial(const QString& s, int n) {
    const QString nines(n, QLatin1Char('9'));
    if (s < nines) {  // compares character codes
        const qint64 dec = valInt(s);
        // A serial counts as decimal only when padding its value gives the same text back: "0041"
        // does and returns "42".
        if (padded(QString::number(dec), n) == s) return QString::number(dec + 1);
        // Reached by a text below the nines that is no padded decimal, such as "2A00": as hex it
        // is 10752, so the next is "2A01".
        const qint64 hex = leadingHex(s);
        if (hex >= 9999) return QString::number(hex + 1, 16).toUpper();
        return QString::number(hex + 1);
    }
    // The nines themselves land here, which starts the hex run: "9999" is read as 0x9999 and gives
    // "999A". "FFFF" gives "10000", one character too long for the caller.
    return QString::number(leadingHex(s) + 1, 16).toUpper();
}

QString getNextSlipNumber(const QString& table, const QString& column, int length, const QString& prefix,
                          const QString& condition) {
    return getNextSlipNumber(mainDb(), table, column, length, prefix, condition);
}

QString getNextSlipNumber(Connection& db, const QString& table, const QString& column, int length,
                          const QString& prefix, const QString& condition) {
    // The prefix must be shorter than length; the rest is the serial, 4 characters for length 10
    // and prefix "240315".
    const int n = length - int(prefix.size());
    const QString sql = QStringLiteral("SELECT MAX(") + column + QStringLiteral(") FROM ") + table +
                        QStringLiteral(" WHERE ") + startsWith(column, prefix) + where(condition, false);
    const QVariant v = firstValue(db, sql);
    // left(length) first drops whatever follows the number: "2403150041-1" becomes "2403150041",
    // and its last four characters "0041" are the serial.
    QString serial;
    if (!v.isValid())
        serial = QStringLiteral("1");
    else
        serial = nextSlipSerial(v.toString().left(length).right(n), n);
    QString answer = prefix + padded(serial, n);
    if (answer.size() > length) {
        outOfRange(QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다."));
        return QString();
    }
    return answer;
}

bool confirmDuplicate(const QString& table, const QString& column, const QString& value,
                      const QString& condition, bool ask, const QString& label, const QString& shownValue) {
    return confirmDuplicate(mainDb(), table, column, value, condition, ask, label, shownValue);
}

bool confirmDuplicate(Connection& db, const QString& table, const QString& column, const QString& value,
                      const QString& condition, bool ask, const QString& label, const QString& shownValue) {
    // NOCASE folds only the ASCII letters, so other scripts are compared exactly.
    const QString cond = column + QStringLiteral("='") + sqlQuote(value) +
                         QStringLiteral("' COLLATE NOCASE") + where(condition, false);
    if (countRows(db, table, cond) <= 0) return false;
    if (!ask) return true;
    const QString shown = shownValue.isEmpty() ? value : shownValue;
    const int a = msgAsk(QStringLiteral("『") + shown + QStringLiteral("』는 이미 등록된 ") + label +
                             QStringLiteral("입니다.\r\n\r\n그래도, 등록하시겠습니까?"),
                         QStringLiteral("동일 ") + label + QStringLiteral(" 발견"));
    // Any answer but yes stops the save.
    return a != MsgYes;
}

bool existsNumber(const QString& table, const QString& column, qint64 number, const QString& condition) {
    return countRows(table, column + QLatin1Char('=') + QString::number(number) + where(condition, false)) !=
           0;
}

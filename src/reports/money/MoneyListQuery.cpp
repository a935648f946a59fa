/*
 * Builds each report's SELECT as text with a parallel list of bound values, runs it on the given
 * connection and copies the result into plain records. Conditions and values are appended in step,
 * because the placeholders are matched by position. The receipt list and the single receipt share
 * one column list, one FROM clause and one row reader, so a record read again has the same shape
 * as a listed one. The reading loops take columns by index, so a changed SELECT has to be carried
 * into its loop. The sort orders matter beyond display, as the grouping of rows relies on equal
 * keys being adjacent.
 */
#include "reports/money/MoneyListQuery.h"

#include <QVariantList>

#include "common/SqlSearch.h"
#include "db/Connection.h"

namespace {

// A fragment with n placeholders must bring n values in the same order; otherwise the values after
// it shift to the wrong placeholders.
struct Sql {
    QString text;
    QVariantList params;
    void add(const QString& t, const QVariantList& p = {}) {
        text += t;
        params += p;
    }
};

// 3 gives "?, ?, ?". Zero gives an empty text and so an empty IN list, which is why the callers
// test the codes for emptiness first.
QString marks(int n) {
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

QVariantList values(const QStringList& codes) {
    QVariantList v;
    for (const QString& c : codes) v << c;
    return v;
}

// receiptRecords reads these columns by index 0 to 19, so a new column belongs at the end or the
// indexes there must move with it. The due date is NULL for every type but 2.
const QString kReceiptColumns = QStringLiteral(
    "SELECT s.code, s.dealdate, s.ccode, c.compalias, s.amount, s.dc, s.fee, s.savepoint, s.usepoint,"
    " s.type, s.submemo, s.userstype, s.subcode, s.bigo, s.charge, u.name AS uname, s.regucode,"
    " s.deallistno, s.gcode, CASE WHEN s.type = 2 THEN b.expiredate END AS expiredate");

// A table name cannot be bound, so it is joined into the text; the callers here pass "payment" or
// "receive" and no user input. The inner join drops records whose customer row does not exist,
// while the left joins keep those without a user or a note.
QString receiptFrom(const QString& table) {
    // the note of a kind-2 row by a left join: no query per row
    return QStringLiteral(" FROM ") + table +
           QStringLiteral(
               " AS s JOIN customer AS c ON s.ccode = c.code"
               " LEFT JOIN local_user AS u ON s.charge = u.code"
               " LEFT JOIN billnote AS b ON s.type = 2 AND b.code = s.submemo");
}

std::vector<ReceiptListRecord> receiptRecords(const Recordset& rs) {
    std::vector<ReceiptListRecord> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        ReceiptListRecord x;
        x.code = rs.toInt(r, 0);
        x.dealdate = rs.text(r, 1);
        x.ccode = rs.text(r, 2);
        x.compalias = rs.text(r, 3);
        x.amount = rs.toDouble(r, 4);
        x.dc = rs.toDouble(r, 5);
        x.fee = rs.toDouble(r, 6);
        x.savepoint = rs.toDouble(r, 7);
        x.usepoint = rs.toDouble(r, 8);
        x.type = int(rs.toInt(r, 9));
        x.submemo = rs.text(r, 10);
        x.userstype = rs.text(r, 11);
        x.subcode = rs.text(r, 12);
        x.bigo = rs.text(r, 13);
        x.charge = rs.text(r, 14);
        x.uname = rs.text(r, 15);
        x.regucode = rs.text(r, 16);
        x.deallistno = rs.text(r, 17);
        x.gcode = rs.toInt(r, 18);
        x.expiredate = rs.text(r, 19);
        out.push_back(std::move(x));
    }
    return out;
}

}  // namespace

std::vector<ReceiptListRecord> readReceiptList(Connection& db, const ReceiptListFilter& f) {
    Sql q;
    q.add(kReceiptColumns + receiptFrom(f.table()) + QStringLiteral(" WHERE s.dealdate BETWEEN ? AND ?"),
          {f.dateFrom, f.dateTo});
    // Once a customer is chosen the office is not tested, so with custCode set and office 3 the
    // records of a customer from another office are still listed. The parentheses in the office
    // condition keep its OR from taking in the conditions joined by AND.
    if (!f.custCode.isEmpty())
        q.add(QStringLiteral(" AND s.ccode = ?"), {f.custCode});
    else if (!f.custCodes.isEmpty())
        q.add(QStringLiteral(" AND s.ccode IN (") + marks(int(f.custCodes.size())) + ')',
              values(f.custCodes));
    else if (f.office > 0)
        q.add(QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)"), {f.office});
    // uname comes from the record's own person in both cases, so when the customer's person is
    // filtered the name shown in a row can differ from the one asked for.
    if (!f.charge.isEmpty())
        q.add(f.chargeOfReceipt ? QStringLiteral(" AND s.charge = ?") : QStringLiteral(" AND c.charge = ?"),
              {f.charge});
    if (f.payKind > 0) q.add(QStringLiteral(" AND s.type = ?"), {f.payKind});
    // An empty string held in userType still filters, for records with an empty kind; only nullopt
    // lifts the condition.
    if (f.userType) q.add(QStringLiteral(" AND s.userstype = ?"), {*f.userType});
    // Grouping closes a group wherever the key changes, so the rows of one customer, or of one
    // date in order 2, must be adjacent. By name, ccode follows the names so that two customers
    // sharing a name do not interleave.
    switch (f.order) {
        case 1:
            q.add(QStringLiteral(" ORDER BY s.ccode, s.dealdate, s.code"));
            break;
        case 2:
            q.add(QStringLiteral(" ORDER BY s.dealdate, c.compalias, c.compname, s.ccode, s.code"));
            break;
        default:
            q.add(QStringLiteral(" ORDER BY c.compalias, c.compname, s.ccode, s.dealdate, s.code"));
    }
    return receiptRecords(db.query(q.text, q.params));
}

// The list's inner join applies here too: nullopt also results when the record exists but its
// customer row does not.
std::optional<ReceiptListRecord> readReceiptRecord(Connection& db, int side, qint64 code) {
    const QString table = side == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
    const auto rows = receiptRecords(
        db.query(kReceiptColumns + receiptFrom(table) + QStringLiteral(" WHERE s.code = ?"), {code}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

QStringList readReceiptUserTypes(Connection& db, int side) {
    const QString table = side == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
    // Reads the whole table, not a period, so kinds without a record in the listed dates are
    // offered as well.
    const Recordset rs = db.query(QStringLiteral("SELECT DISTINCT userstype FROM ") + table +
                                  QStringLiteral(" ORDER BY userstype"));
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.text(r, 0);
    return out;
}

// Only the customer part of the filter counts. With neither a code nor a selection the sites of
// all customers are read, whatever the office.
std::unordered_map<qint64, QString> readSiteNames(Connection& db, const ReceiptListFilter& f) {
    Sql q;
    q.add(QStringLiteral("SELECT code, constname FROM constrt"));
    if (!f.custCode.isEmpty())
        q.add(QStringLiteral(" WHERE ccode = ?"), {f.custCode});
    else if (!f.custCodes.isEmpty())
        q.add(QStringLiteral(" WHERE ccode IN (") + marks(int(f.custCodes.size())) + ')',
              values(f.custCodes));
    const Recordset rs = db.query(q.text, q.params);
    std::unordered_map<qint64, QString> out;
    for (int r = 0; r < rs.rowCount(); ++r) out.emplace(rs.toInt(r, 0), rs.text(r, 1));
    return out;
}

std::vector<CashBookEntry> readCashBookEntries(Connection& db, const CashReportFilter& f) {
    Sql q;
    q.add(QStringLiteral("SELECT c.acntname, c.sdate, c.ctype, c.subcode, c.detail, c.income, c.outlay"
                         " FROM cashbook AS c WHERE c.sdate BETWEEN ? AND ?"),
          {f.dateFrom, f.dateTo});
    if (f.office > 0) q.add(QStringLiteral(" AND c.ocode = ?"), {f.office});
    SqlCondition account = containsCondition(QStringLiteral("c.acntname"), f.account);
    appendAnd(q.text, q.params, account);
    appendAnd(q.text, q.params, containsCondition(QStringLiteral("c.detail"), f.detail));
    // Any value other than 0 and 1 adds no condition, which also lets through entries where both
    // amounts are zero.
    if (f.incomeOutlay == 0) q.add(QStringLiteral(" AND c.income <> 0"));
    if (f.incomeOutlay == 1) q.add(QStringLiteral(" AND c.outlay <> 0"));
    // subcode counts only beneath a kind: subcode 5 with kind 0 adds nothing. Bank books and cards
    // come from separate tables, so the same number can occur in both.
    if (f.kind > 0) {
        q.add(QStringLiteral(" AND c.ctype = ?"), {f.kind});
        if (f.subcode > 0) q.add(QStringLiteral(" AND c.subcode = ?"), {f.subcode});
    }
    if (f.hideTransfer) q.add(QStringLiteral(" AND c.transfer = 0"));
    // The account leads the sort because buildCashBookRows groups by it; any other leading column
    // would split an account into several subtotals.
    q.add(QStringLiteral(" ORDER BY c.acntname, c.sdate, c.code"));
    const Recordset rs = db.query(q.text, q.params);
    std::vector<CashBookEntry> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        CashBookEntry e;
        e.acntname = rs.text(r, 0);
        e.sdate = rs.text(r, 1);
        e.ctype = int(rs.toInt(r, 2));
        e.subcode = int(rs.toInt(r, 3));
        e.detail = rs.text(r, 4);
        e.income = rs.toDouble(r, 5);
        e.outlay = rs.toDouble(r, 6);
        out.push_back(std::move(e));
    }
    return out;
}

CashSettlementNames readCashSettlementNames(Connection& db) {
    CashSettlementNames n;
    const Recordset books = db.query(QStringLiteral("SELECT code, bkname, name FROM bankbook"));
    // trimmed removes the joining space when one of the two names is empty.
    for (int r = 0; r < books.rowCount(); ++r)
        n.bankBooks.emplace(int(books.toInt(r, 0)), (books.text(r, 1) + ' ' + books.text(r, 2)).trimmed());
    const Recordset cards = db.query(QStringLiteral("SELECT code, name FROM crcard"));
    for (int r = 0; r < cards.rowCount(); ++r) n.cards.emplace(int(cards.toInt(r, 0)), cards.text(r, 1));
    return n;
}

std::vector<NoteListRecord> readNoteList(Connection& db, const NoteListFilter& f) {
    Sql q;
    // WHERE 1 = 1 lets each later condition begin with AND, whichever of them comes first.
    q.add(
        QStringLiteral("SELECT b.dealdate, b.expiredate, b.issuedate, b.code, b.amount, c.compalias,"
                       " b.bkname, b.publisher, b.backsign, b.bigo, b.outtype, b.outdate, b.outamount,"
                       " b.outbigo FROM billnote AS b JOIN customer AS c ON b.ccode = c.code WHERE 1 = 1"));
    if (!f.noteNo.isEmpty()) {
        // the number alone: no dates, states or side
        appendAnd(q.text, q.params, startsWithCondition(QStringLiteral("b.code"), f.noteNo));
    } else {
        // Indexed by dateKind. Slot 0 is null, and the range test keeps it and anything above 4
        // from being used; such values leave the dates unlimited.
        static const char* dateCols[] = {nullptr, "b.expiredate", "b.dealdate", "b.issuedate", "b.outdate"};
        if (f.dateKind > 0 && f.dateKind <= 4)
            q.add(QStringLiteral(" AND ") + QLatin1String(dateCols[f.dateKind]) +
                      QStringLiteral(" BETWEEN ? AND ?"),
                  {f.dateFrom, f.dateTo});
        // States are one higher than outtype because 0 stands for all: state 3 selects outtype 2.
        if (f.side == 1 && f.state > 0) q.add(QStringLiteral(" AND b.outtype = ?"), {f.state - 1});
        // A payable due today falls under state 1, one due yesterday under state 2.
        if (f.side == 0 && f.state == 1) q.add(QStringLiteral(" AND b.expiredate >= ?"), {f.today});
        if (f.side == 0 && f.state == 2) q.add(QStringLiteral(" AND b.expiredate < ?"), {f.today});
        q.add(QStringLiteral(" AND b.part = ?"), {f.side == 1 ? 1 : 0});
    }
    // Office, hidden mark and kind apply to a number search as well. Office 0 is compared as a
    // value here and does not mean all offices.
    q.add(QStringLiteral(" AND b.ocode = ? AND b.hidden = 0"), {f.office});
    if (f.kind > 0) q.add(QStringLiteral(" AND b.type = ?"), {f.kind});
    q.add(QStringLiteral(" ORDER BY b.dealdate, b.expiredate, b.code"));
    const Recordset rs = db.query(q.text, q.params);
    std::vector<NoteListRecord> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r) {
        NoteListRecord n;
        n.dealdate = rs.text(r, 0);
        n.expiredate = rs.text(r, 1);
        n.issuedate = rs.text(r, 2);
        n.code = rs.text(r, 3);
        n.amount = rs.toDouble(r, 4);
        n.compalias = rs.text(r, 5);
        n.bkname = rs.text(r, 6);
        n.publisher = rs.text(r, 7);
        n.backsign = rs.text(r, 8);
        n.bigo = rs.text(r, 9);
        n.outtype = int(rs.toInt(r, 10));
        n.outdate = rs.text(r, 11);
        n.outamount = rs.toDouble(r, 12);
        n.outbigo = rs.text(r, 13);
        out.push_back(std::move(n));
    }
    return out;
}

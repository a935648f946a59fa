/*
 * Reads and writes invoices as a head row in taxlist_m and line rows in taxlist_d that share its
 * code. Each write clears the last error first, and a DbError becomes an empty, -1, false or
 * nullopt answer with its text kept for error(); the two reads let DbError through to the caller.
 * Numbers are checked before they reach SQL and text is cut to its column width. Creating, adding
 * and deleting run in a Transaction that counts only once commit is reached, while the updates are
 * single statements.
 */
#include "taxinvoice/direct/DirectTaxStore.h"

#include <cmath>

#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "db/Connection.h"
#include "taxinvoice/TaxNumbering.h"

namespace directtax {

namespace {

// Byte widths of the text columns.
constexpr int kItemBytes = 50, kUnitBytes = 50, kRemarkBytes = 255, kDateBytes = 10;

// The width is measured with lenB, not with the number of characters in the QString; text that
// fits comes back unchanged.
QString cut(const QString& text, int bytes) { return lenB(text) > bytes ? leftB(text, bytes, true) : text; }

// The refusal of a line holding a number no column can hold; empty when it holds none.
QString lineRefusal(const Line& l) {
    return unstorableNumberRefusal(
        {{"수량", l.quantity}, {"단가", l.price}, {"공급가액", l.supply}, {"세액", l.vat}});
}

// The order must match the column list of kInsertLine, because the placeholders are filled by
// position. The line's own seq is ignored in favour of the one the caller gives.
QVariantList lineValues(const QString& code, int seq, const Line& l) {
    return {code,
            seq,
            cut(l.dealDate, kDateBytes),
            cut(l.item, kItemBytes),
            cut(l.unit, kUnitBytes),
            l.quantity,
            l.price,
            l.supply,
            l.vat};
}

const QString kInsertLine = QStringLiteral(
    "INSERT INTO taxlist_d (code, seq, dealdate, pname, unit, qnt, price, amount, tax)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The stored column, its kind (text width in bytes, 0 for a number) and its caption.
struct Column {
    const char* name;
    int bytes;
    const char* caption;
};

Column column(LineColumn c) {
    switch (c) {
        case LineColumn::DealDate:
            return {"dealdate", kDateBytes, "일자"};
        case LineColumn::Item:
            return {"pname", kItemBytes, "품목"};
        case LineColumn::Unit:
            return {"unit", kUnitBytes, "규격"};
        case LineColumn::Quantity:
            return {"qnt", 0, "수량"};
        case LineColumn::Price:
            return {"price", 0, "단가"};
        case LineColumn::Supply:
            return {"amount", 0, "공급가액"};
        case LineColumn::Vat:
            return {"tax", 0, "세액"};
    }
    // Reached only by a value outside the enum. A new enumerator needs its own case above, or
    // update would build its SET clause with an empty column name.
    return {"", 0, ""};
}

Column column(HeadColumn c) {
    switch (c) {
        case HeadColumn::IssueDate:
            return {"issuedate", kDateBytes, "작성일자"};
        case HeadColumn::Remark:
            return {"bigo", kRemarkBytes, "비고"};
        case HeadColumn::Serial:
            return {"taxsn", 0, "일련번호"};
        case HeadColumn::Book:
            return {"bookno", 0, "권"};
        case HeadColumn::Issue:
            return {"issueno", 0, "호"};
        case HeadColumn::Card:
            return {"iscard", 0, "카드"};
        case HeadColumn::TaxType:
            return {"taxtype", 0, "과세구분"};
        case HeadColumn::Receipt:
            return {"recved", 0, "영수/청구"};
        case HeadColumn::Office:
            return {"ocode", 0, "사업장"};
        case HeadColumn::Customer:
            // createWithFirstLine cuts the customer code to the same 6 bytes, so a change of width
            // has to be made in both places.
            return {"ccode", 6, "거래처"};
    }
    return {"", 0, ""};
}

// One UPDATE of the given columns; nullopt, with the refusal, when a number is no storable one.
template <class C>
std::optional<int> update(Connection& db, const char* table, const QString& where, const QVariantList& keys,
                          const std::vector<std::pair<C, QVariant>>& values, QString& refusal) {
    QStringList sets;
    QVariantList params;
    for (const auto& [c, v] : values) {
        const Column col = column(c);
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(col.name));
        if (col.bytes > 0) {
            params << cut(v.toString(), col.bytes);
        } else {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // One bad number, such as text that does not convert, ends the call before any SQL
            // runs, so the other columns in the list are not written either.
            if (!ok || !isStorableNumber(d)) {
                refusal = unstorableNumberText(QString::fromUtf8(col.caption));
                return std::nullopt;
            }
            params << d;
        }
    }
    // Without columns the statement would be invalid SQL; the callers treat this 0 as nothing
    // written.
    if (sets.isEmpty()) return 0;
    return db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), where),
                   params + keys);
}

}  // namespace

std::optional<Head> Store::head(const QString& code) const {
    const Recordset rs = m_db.query(
        QStringLiteral(
            "SELECT code, taxsn, bookno, issueno, ocode, part, taxtype, ccode, issuedate, bigo, recved,"
            " iscard FROM taxlist_m WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    Head h;
    h.code = rs.text(0, 0);
    h.serial = int(rs.toInt(0, 1));
    h.book = int(rs.toInt(0, 2));
    h.issue = int(rs.toInt(0, 3));
    h.office = int(rs.toInt(0, 4));
    h.part = int(rs.toInt(0, 5));
    // A taxtype of 0 means exempt and any other value taxed; createWithFirstLine writes the same
    // rule back as 0 or 1.
    h.exempt = rs.toInt(0, 6) == 0;
    h.customer = rs.text(0, 7);
    h.issueDate = rs.text(0, 8);
    h.remark = rs.text(0, 9);
    h.receipt = int(rs.toInt(0, 10));
    h.card = rs.toInt(0, 11) == 1;
    return h;
}

std::vector<Line> Store::lines(const QString& code) const {
    const Recordset rs =
        m_db.query(QStringLiteral("SELECT seq, dealdate, pname, unit, qnt, price, amount, tax"
                                  " FROM taxlist_d WHERE code = ? ORDER BY seq"),
                   {code});
    std::vector<Line> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out.push_back({int(rs.toInt(i, 0)), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3), rs.toDouble(i, 4),
                       rs.toDouble(i, 5), rs.toDouble(i, 6), rs.toDouble(i, 7)});
    return out;
}

// The code in the given head is ignored. A new one is drawn inside the transaction that also
// inserts the head and the line, so the three belong to one commit.
QString Store::createWithFirstLine(const Head& h, const Line& first, const QString& userCode) {
    m_error.clear();
    m_refusal = lineRefusal(first);
    if (!m_refusal.isEmpty()) {
        m_error = m_refusal;
        return {};
    }
    try {
        Transaction t(m_db);
        const QString code = newTaxInvoiceCode(m_db, h.issueDate, userCode);
        if (code.isEmpty()) {
            m_error = QStringLiteral("no invoice code left for the day");
            return {};
        }
        // Fourteen columns take twelve parameters, because immd is fixed at 1 and blank at 0 in
        // the SQL. A new column has to go into the same position in the parameter list.
        m_db.exec(
            QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype,"
                           " ccode, issuedate, blank, bigo, recved, iscard)"
                           " VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 0, ?, ?, ?)"),
            {code, h.serial, h.book, h.issue, h.office, h.part, h.exempt ? 0 : 1, cut(h.customer, 6),
             cut(h.issueDate, kDateBytes), cut(h.remark, kRemarkBytes), h.receipt, h.card ? 1 : 0});
        m_db.exec(kInsertLine, lineValues(code, 1, first));
        t.saved(RecordKind::TaxInvoice, code, ChangeMode::Added);
        t.commit();
        return code;
    } catch (const DbError& e) {
        m_error = e.message();
        return {};
    }
}

int Store::addLine(const QString& code, const Line& line) {
    m_error.clear();
    m_refusal = lineRefusal(line);
    if (!m_refusal.isEmpty()) {
        m_error = m_refusal;
        return -1;
    }
    try {
        Transaction t(m_db);
        // The head is looked up inside the same transaction as the insert, so that a line is not
        // added under a code whose head has already been deleted.
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE code = ?"), {code})
                .toLongLong() == 0) {
            m_error = QStringLiteral("the invoice is gone");
            return -1;
        }
        const int seq =
            int(m_db.scalar(QStringLiteral("SELECT IFNULL(MAX(seq), 0) FROM taxlist_d WHERE code = ?"),
                            {code})
                    .toLongLong()) +
            1;
        m_db.exec(kInsertLine, lineValues(code, seq, line));
        t.saved(RecordKind::TaxInvoice, code, ChangeMode::Edited);
        t.commit();
        return seq;
    } catch (const DbError& e) {
        m_error = e.message();
        return -1;
    }
}

bool Store::updateLine(const QString& code, int seq,
                       const std::vector<std::pair<LineColumn, QVariant>>& values) {
    m_error.clear();
    m_refusal.clear();
    try {
        const auto n =
            update(m_db, "taxlist_d", QStringLiteral("code = ? AND seq = ?"), {code, seq}, values, m_refusal);
        // A refused number has no count and fills error(); a count of 0 also answers false but
        // leaves error() empty.
        if (!n) m_error = m_refusal;
        return n.value_or(0) > 0;
    } catch (const DbError& e) {
        m_error = e.message();
        return false;
    }
}

bool Store::updateHead(const QString& code, const std::vector<std::pair<HeadColumn, QVariant>>& values) {
    m_error.clear();
    m_refusal.clear();
    try {
        const auto n = update(m_db, "taxlist_m", QStringLiteral("code = ?"), {code}, values, m_refusal);
        if (!n) m_error = m_refusal;
        // The notice goes out only when a row was written, and straight through the connection, as
        // no Transaction is open here.
        if (n.value_or(0) > 0) m_db.noticeSaved(RecordKind::TaxInvoice, code, ChangeMode::Edited);
        return n.value_or(0) > 0;
    } catch (const DbError& e) {
        m_error = e.message();
        return false;
    }
}

std::optional<bool> Store::deleteLine(const QString& code, int seq) {
    m_error.clear();
    try {
        Transaction t(m_db);
        // Leaving here with an empty error() means there was no such line, whereas a database
        // failure leaves its text there.
        if (m_db.exec(QStringLiteral("DELETE FROM taxlist_d WHERE code = ? AND seq = ?"), {code, seq}) == 0)
            return std::nullopt;
        // Counted after the delete, so 0 means the line just removed was the last one and the head
        // has to go too.
        const bool last = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {code})
                              .toLongLong() == 0;
        if (last) m_db.exec(QStringLiteral("DELETE FROM taxlist_m WHERE code = ?"), {code});
        t.saved(RecordKind::TaxInvoice, code, last ? ChangeMode::Removed : ChangeMode::Edited);
        t.commit();
        return last;
    } catch (const DbError& e) {
        m_error = e.message();
        return std::nullopt;
    }
}

bool Store::deleteInvoice(const QString& code) {
    m_error.clear();
    try {
        Transaction t(m_db);
        // The head's count alone decides the answer and the notice. Lines are deleted even if no
        // head was found, so lines left under that code go as well although the answer is false.
        const int n = m_db.exec(QStringLiteral("DELETE FROM taxlist_m WHERE code = ?"), {code});
        m_db.exec(QStringLiteral("DELETE FROM taxlist_d WHERE code = ?"), {code});
        if (n > 0) t.saved(RecordKind::TaxInvoice, code, ChangeMode::Removed);
        t.commit();
        return n > 0;
    } catch (const DbError& e) {
        m_error = e.message();
        return false;
    }
}

}  // namespace directtax

/*
 * Gives statement numbers to the ticked slip lines and takes them back, keeping the receipts in
 * the money table in step for sales. issue(), remove() and cancel() each work through tickedRows()
 * statement by statement, every statement in a transaction of its own, so one failure leaves the
 * others standing. The rows in memory change only after the commit and therefore match the
 * database. remove() frees just the ticked lines, while cancel() frees every line that carries the
 * number.
 */
#include "print/statements/StatementNumbering.h"

#include "common/RecordNotices.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"

namespace {
// The ticked rows before the first balance-only row, by index.
std::vector<size_t> tickedRows(const std::vector<StatementRow>& rows) {
    // Holds indexes, not copies, so callers can write the new number back. They stay valid because
    // the callers change only dealNo and never add or remove rows.
    std::vector<size_t> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StatementRow& r = rows[i];
        if (r.isBalance()) break;
        if (r.kind == StatementRow::Kind::Line && r.ticked && r.tickable()) out.push_back(i);
    }
    return out;
}

// Runs the statement's work in its own transaction; false (rolled back) when it failed.
template <class F>
bool inTransaction(Connection& db, F work) {
    // A DbError ends here and becomes false, so callers see one kind of failure. What the work
    // noted in captured variables before failing can still be read afterwards.
    try {
        Transaction tr(db);
        if (!work()) return false;
        tr.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}
}  // namespace

// "2024-01-15" gives "240115".
QString statementNumberPrefix(const QString& date) {
    return date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2);
}

// "240115001207" gives "240115-0012-07": date, serial, user code. A blank number gives a single
// space.
QString formatStatementNumber(const QString& number) {
    if (number.trimmed().isEmpty()) return QStringLiteral(" ");
    return number.left(6) + QLatin1Char('-') + number.mid(6, 4) + QLatin1Char('-') + number.mid(10);
}

// An empty text means that deletion is allowed. With lock 1 only user "00" may delete.
QString StatementNumbering::deletionRefusal(int editLock, const QString& userCode) {
    if (editLock == 1 && userCode != QLatin1String("00"))
        return QStringLiteral("환경설정에 의해 명세표 발행된 자료는 관리자만 삭제할 수 있습니다.");
    return QString();
}

// The transfer table's code is bound as a number, that of the other tables as text. A transfer
// code that isn't numeric becomes 0.
QVariant StatementNumbering::lineKey(const QString& slipCode) const {
    if (m_ctx.table == QLatin1String("invn_move")) return slipCode.toLongLong();
    return slipCode;
}

// Called as the last step of a statement's work, so a statement that failed earlier announces
// nothing.
void StatementNumbering::announce(const QStringList& codes) const {
    if (!m_ctx.announce) return;
    for (const QString& c : codes) m_db.noticeSaved(RecordKind::Slip, c, ChangeMode::Edited);
}

QString statementTakenElsewhereText() {
    return QStringLiteral("다른 PC에서 방금 명세표 번호를 부여한 자료가 있습니다. 목록을 다시 조회합니다.");
}

// One number goes to each run of neighbouring ticked rows with the same customer text, and the
// same date when numbering daily. The list must therefore be sorted by customer: a customer whose
// rows stand apart gets several numbers.
NumberingOutcome StatementNumbering::issue(std::vector<StatementRow>& rows) {
    NumberingOutcome out;
    NoticeBatch batch(m_db);
    const std::vector<size_t> ticked = tickedRows(rows);
    // The test for an empty number keeps a line that already has one from being overwritten; the
    // update then hits no row and the statement fails.
    const QString update =
        QStringLiteral("UPDATE %1 SET deallistno = ? WHERE code = ? AND deallistno = ''").arg(m_ctx.table);
    const QString numberOf = QStringLiteral("SELECT deallistno FROM %1 WHERE code = ?").arg(m_ctx.table);
    const QString stamp = QStringLiteral(
                              "UPDATE %1 SET deallistno = ? WHERE dealdate = ? AND ccode = ? AND ocode = ?"
                              " AND deallistno = ''")
                              .arg(m_ctx.moneyTable);
    size_t i = 0;
    while (i < ticked.size()) {
        // the run of ticked rows with one key
        auto keyOf = [&](size_t k) {
            const StatementRow& r = rows[ticked[k]];
            // The zero character separates the two parts, so a customer text and a date can't run
            // together into the key of another pair.
            return m_ctx.daily ? r.customerText + QChar(0) + r.dealDate : r.customerText;
        };
        size_t end = i + 1;
        while (end < ticked.size() && keyOf(end) == keyOf(i)) ++end;
        const StatementRow& first = rows[ticked[i]];
        QString number;
        bool overflow = false, taken = false;
        QStringList codes;
        for (size_t k = i; k < end; ++k) codes << rows[ticked[k]].slipCode;
        const bool done = inTransaction(m_db, [&] {
            // The date of the run's first line sets the prefix, even if later lines have other
            // dates. An empty serial means that no further number could be had.
            const QString serial = getNextSlipNumber(m_db, m_ctx.table, QStringLiteral("deallistno"), 10,
                                                     statementNumberPrefix(first.dealDate));
            if (serial.isEmpty()) {
                overflow = true;
                return false;
            }
            number = serial + m_ctx.userCode;
            for (size_t k = i; k < end; ++k) {
                const QVariant key = lineKey(rows[ticked[k]].slipCode);
                if (m_db.exec(update, {number, key}) == 1) continue;
                // read in this transaction: a number another PC gave the line since the list was read
                taken = !m_db.scalar(numberOf, {key}).toString().isEmpty();
                return false;
            }
            // Takes in the receipts of that day, customer and office that have no number yet. The
            // row count isn't checked, since a day without receipts is normal.
            if (sales()) m_db.exec(stamp, {number, first.dealDate, first.ccode, m_ctx.office});
            announce(codes);
            return true;
        });
        if (done) {
            for (size_t k = i; k < end; ++k) rows[ticked[k]].dealNo = number;
            out.lineCodes << codes;
            out.numbers << number;
        } else {
            ++out.failures;
            // The notice about another PC appears once, however many statements are hit, and the
            // remaining statements are still tried. An exhausted serial shows no message here and
            // only counts as a failure.
            if (taken) {
                if (!out.takenElsewhere) msgInfo(statementTakenElsewhereText());
                out.takenElsewhere = true;
            } else if (!overflow) {
                msgInfo(QStringLiteral("명세표 번호 부여중 오류가 발생했습니다."));
            }
        }
        i = end;
    }
    return out;
}

// Gives the statement's number to receipts entered after it was issued. The loop in
// StatementLoop.cpp finds the receipts of a one-day statement by number and would leave them out
// otherwise. A failure is passed over silently.
void StatementNumbering::stampReprintReceipts(const std::vector<StatementRow>& rows) {
    if (!sales()) return;
    const QString stamp = QStringLiteral(
                              "UPDATE %1 SET deallistno = ? WHERE dealdate = ? AND ccode = ? AND ocode = ?"
                              " AND deallistno = ''")
                              .arg(m_ctx.moneyTable);
    QString prev;
    for (size_t i : tickedRows(rows)) {
        const StatementRow& r = rows[i];
        if (r.dealNo.isEmpty() || r.dealNo == prev) continue;
        prev = r.dealNo;
        inTransaction(m_db, [&] {
            m_db.exec(stamp, {r.dealNo, r.dealDate, r.ccode, m_ctx.office});
            return true;
        });
    }
}

// Works on runs of neighbouring ticked rows with the same number. Each line is freed by its own
// code, and one that can't be updated undoes the whole run.
NumberingOutcome StatementNumbering::remove(std::vector<StatementRow>& rows) {
    NumberingOutcome out;
    NoticeBatch batch(m_db);
    const std::vector<size_t> ticked = tickedRows(rows);
    const QString update = QStringLiteral("UPDATE %1 SET deallistno = '' WHERE code = ?").arg(m_ctx.table);
    const QString freeMoney =
        QStringLiteral("UPDATE %1 SET deallistno = '' WHERE deallistno = ?").arg(m_ctx.moneyTable);
    size_t i = 0;
    while (i < ticked.size()) {
        const QString number = rows[ticked[i]].dealNo;
        size_t end = i + 1;
        while (end < ticked.size() && rows[ticked[end]].dealNo == number) ++end;
        QStringList codes;
        for (size_t k = i; k < end; ++k) codes << rows[ticked[k]].slipCode;
        const bool done = inTransaction(m_db, [&] {
            for (size_t k = i; k < end; ++k)
                if (m_db.exec(update, {lineKey(rows[ticked[k]].slipCode)}) != 1) return false;
            // Without the test for an empty number, the update would run over all receipts that
            // have none.
            if (sales() && !number.isEmpty()) m_db.exec(freeMoney, {number});
            announce(codes);
            return true;
        });
        if (done) {
            for (size_t k = i; k < end; ++k) rows[ticked[k]].dealNo.clear();
            out.lineCodes << codes;
            out.numbers << number;
        } else {
            ++out.failures;
            msgInfo(QStringLiteral("발행내역 삭제중 오류가 발생했습니다."));
        }
        i = end;
    }
    return out;
}

// One ticked line is enough to cancel its whole statement, including lines that are unticked or
// not in the list.
NumberingOutcome StatementNumbering::cancel(std::vector<StatementRow>& rows) {
    NumberingOutcome out;
    NoticeBatch batch(m_db);
    const QString lines = QStringLiteral("SELECT code FROM %1 WHERE deallistno = ?").arg(m_ctx.table);
    const QString update =
        QStringLiteral("UPDATE %1 SET deallistno = '' WHERE deallistno = ?").arg(m_ctx.table);
    const QString freeMoney =
        QStringLiteral("UPDATE %1 SET deallistno = '' WHERE deallistno = ?").arg(m_ctx.moneyTable);
    QString prev;
    for (size_t i : tickedRows(rows)) {
        const QString number = rows[i].dealNo;
        // Prevents a second try after a failure, when the following rows still carry the number.
        // After a success their numbers are already empty and the next test skips them.
        if (number == prev) continue;
        prev = number;
        if (number.isEmpty()) continue;
        QStringList codes;
        const bool done = inTransaction(m_db, [&] {
            // The codes must be read before the update, because afterwards no line can be found by
            // this number.
            const Recordset rs = m_db.query(lines, {number});
            for (int r = 0; r < rs.rowCount(); ++r) codes << rs.text(r, 0);
            // No line updated means that the number is no longer in the table, for instance
            // because it was cancelled elsewhere; this counts as a failure.
            if (m_db.exec(update, {number}) == 0) return false;
            if (sales()) m_db.exec(freeMoney, {number});
            announce(codes);
            return true;
        });
        if (done) {
            // Goes over all rows, not just the ticked ones, since the database has freed every
            // line of the number.
            for (StatementRow& r : rows)
                if (r.kind == StatementRow::Kind::Line && r.dealNo == number) r.dealNo.clear();
            out.lineCodes << codes;
            out.numbers << number;
        } else {
            ++out.failures;
            msgInfo(QStringLiteral("인쇄취소 중 오류가 발생했습니다."));
        }
    }
    return out;
}

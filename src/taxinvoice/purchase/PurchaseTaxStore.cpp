/*
 * Turns marked purchase lines into purchase tax invoices, one per run of lines with the same
 * customer code, and deletes such invoices again. Making first checks the numbers of the whole
 * list, then writes each invoice in its own transaction, so a failure ends the run but leaves the
 * invoices already committed. buy.taxlistno ties a purchase line to its invoice: making stamps it
 * only while it is empty, and removal empties it again. The caller's lines are changed only after
 * the commit.
 */
#include "taxinvoice/purchase/PurchaseTaxStore.h"

#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/TaxNumbering.h"

namespace {
// An invoice that cannot be written whole; its transaction rolls back.
struct Stop {
    QString why;
};

// The lines of each invoice, in order: a new one at each change of customer.
std::vector<std::vector<size_t>> invoicesOf(const std::vector<PurchaseTaxLine>& lines) {
    std::vector<std::vector<size_t>> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only the group before is compared, so lines of one customer must stand together: codes
        // A, A, B give {0, 1} and {2}, while A, B, A would give three invoices.
        if (out.empty() || lines[out.back().front()].custCode != lines[i].custCode) out.emplace_back();
        out.back().push_back(i);
    }
    return out;
}
}  // namespace

PurchaseMakeOutcome PurchaseTaxStore::make(std::vector<PurchaseTaxLine>& lines,
                                           const PurchaseMakeContext& ctx) {
    PurchaseMakeOutcome out;
    int serial = ctx.firstSerial;
    for (const PurchaseTaxLine& l : lines) {
        // Checked for the whole list before the first transaction opens: one refused number means
        // no invoice is written at all. An empty quantity or price is checked, and later stored,
        // as 0.
        const QString refusal = unstorableNumberRefusal({{"수량", l.qnt.value_or(0)},
                                                         {"단가", l.price.value_or(0)},
                                                         {"공급가액", l.supply},
                                                         {"부가세", l.vat}});
        if (!refusal.isEmpty()) {
            out.why = refusal;
            return out;
        }
    }
    for (const std::vector<size_t>& invoice : invoicesOf(lines)) {
        const PurchaseTaxLine& head = lines[invoice.front()];
        QString code;
        std::vector<size_t> stamped;
        try {
            Transaction t(m_db);
            code = newTaxInvoiceCode(m_db, head.dealDate, ctx.userCode);
            if (code.isEmpty()) throw Stop{taxNumberingFailedText()};
            m_db.exec(
                QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd,"
                               " taxtype, ccode, issuedate, blank) VALUES (?, ?, 0, 0, ?, 0, 0, ?, ?, ?, 0)"),
                {code, serial, ctx.office, head.vat != 0 ? 1 : 0, head.custCode, ctx.issueDate});
            PreparedStatement stamp = m_db.prepare(
                QStringLiteral("UPDATE buy SET taxlistno = ? WHERE code = ? AND taxlistno = ''"));
            PreparedStatement line = m_db.prepare(QStringLiteral(
                "INSERT INTO taxlist_d (code, seq, dealdate, pname, unit, qnt, price, amount, tax)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            int seq = 0;
            for (size_t i : invoice) {
                const PurchaseTaxLine& l = lines[i];
                // the line first: one that another invoice took meanwhile is not counted twice
                if (stamp.bindAll({code, l.lineCode}).exec() != 1) {
                    ++out.unstamped;
                    continue;
                }
                // seq rises only for stamped lines, so the numbering has no gaps: when the second
                // of three lines is already taken, the others get 1 and 2.
                line.bindAll({code, ++seq, l.dealDate, leftB(l.item, 50, true), leftB(l.unit, 50, true),
                              l.qnt.value_or(0), l.price.value_or(0), l.supply, l.vat})
                    .exec();
                stamped.push_back(i);
            }
            if (seq == 0) continue;  // rolled back: no head without lines, the serial stays
            if (ctx.announce) t.saved(RecordKind::TaxInvoice, code, ChangeMode::Added);
            t.commit();
        } catch (const Stop& s) {
            // Invoices of earlier rounds are committed and stay listed in out.codes, next to the
            // reason the run ended.
            out.why = s.why;
            return out;
        } catch (const DbError& e) {
            out.why = taxNumberingFailedText() + QStringLiteral("\r\n\r\n") + shownText(e);
            return out;
        }
        const QString serialText = QStringLiteral("%1").arg(serial, 6, 10, QLatin1Char('0'));
        for (size_t i : stamped) {
            lines[i].invoiceCode = code;
            lines[i].issueDate = ctx.issueDate;
            lines[i].serial = serialText;
        }
        out.codes << code;
        // Advances only for a committed invoice: with firstSerial 7 and three customers, the
        // second left without lines, the serials are 7 and 8 and lastSerial is 8.
        out.lastSerial = serial++;
    }
    return out;
}

bool PurchaseTaxStore::remove(const QString& code, bool announce) {
    try {
        Transaction t(m_db);
        // part = 0 and immd = 0 are the values make() writes, so a taxlist_m row with others ends
        // here untouched.
        const Recordset head = m_db.query(
            QStringLiteral("SELECT code FROM taxlist_m WHERE code = ? AND part = 0 AND immd = 0"), {code});
        if (head.rowCount() == 0) return false;
        m_db.exec(QStringLiteral("UPDATE buy SET taxlistno = '' WHERE taxlistno = ?"), {code});
        m_db.exec(QStringLiteral("DELETE FROM taxlist_d WHERE code = ?"), {code});
        // Leaving before the commit also undoes the freed purchase lines and the deleted invoice
        // lines.
        if (m_db.exec(QStringLiteral("DELETE FROM taxlist_m WHERE code = ?"), {code}) != 1) return false;
        if (announce) t.saved(RecordKind::TaxInvoice, code, ChangeMode::Removed);
        t.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}

/*
 * Turns ticked list rows into stored sales invoices and takes stored invoices out again. Making
 * splits the rows into groups of row indexes, and for each group recomputes the amounts, draws
 * code and numbers, writes head and lines and marks the covered sale rows. Each group has its own
 * transaction, so invoices committed before a failure stay and are listed in the outcome for the
 * caller to handle. Removal goes the other way: it clears the marks and then deletes the invoice's
 * rows. Both sides meet in taxlistno, which is empty for an uncovered slip line and otherwise
 * holds the invoice code.
 */
#include "taxinvoice/TaxInvoiceStore.h"

#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"

QString taxNumberingFailedText() { return QStringLiteral("계산서 번호 부여중 오류가 발생했습니다."); }
QString taxDeleteFailedText() { return QStringLiteral("발행내역 삭제중 오류가 발생했습니다."); }

namespace {
// An invoice that cannot be written whole; the transaction rolls back.
struct Stop {
    QString why;
};

// The ticked rows of each invoice, in order: one customer (and site) per invoice, one row per
// invoice in 집계, at most three lines for the relay.
std::vector<std::vector<size_t>> invoicesOf(const std::vector<TaxIssueRow>& rows, const TaxMakeContext& ctx) {
    // Holds indexes instead of copies, so that make() can write the results back into the caller's
    // rows.
    std::vector<std::vector<size_t>> out;
    QString key;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TaxIssueRow& r = rows[i];
        // A skipped row does not end the current invoice, because only accepted rows update the
        // key.
        if (!r.ticked || !r.selectable()) continue;
        // Only neighbouring rows are compared: customers A, B, A give three invoices, not two, so
        // the order of the list matters.
        const QString rowKey = r.custCode + r.custName;
        // With way 4, seven consecutive rows of one customer become invoices of 3, 3 and 1 lines.
        if (out.empty() || rowKey != key || ctx.grouping == tax::Grouping::PerCustomer ||
            (ctx.way == 4 && out.back().size() >= 3))
            out.emplace_back();
        out.back().push_back(i);
        key = rowKey;
    }
    return out;
}

struct Amounts {
    double supply, vat, total;
};

// Works on a copy, so the row keeps its listed amounts and every call for the same row and context
// gives the same result. The number check, the head and the lines rely on that.
Amounts recomputed(const TaxIssueRow& r, const TaxMakeContext& ctx) {
    Amounts a{r.supply, r.vat, r.total};
    vatRecalc(ctx.vatKind, ctx.vatRounding, a.supply, a.vat, a.total);
    return a;
}
}  // namespace

// With nothing ticked the outcome is ok and has no codes. On failure the rows of the failed
// invoice keep their old values, while those of earlier invoices already carry their codes.
TaxMakeOutcome TaxInvoiceStore::make(std::vector<TaxIssueRow>& rows, const TaxMakeContext& ctx) {
    TaxMakeOutcome out;
    bool first = true;
    for (const std::vector<size_t>& invoice : invoicesOf(rows, ctx)) {
        const TaxIssueRow& head = rows[invoice.front()];
        for (size_t i : invoice) {
            const Amounts a = recomputed(rows[i], ctx);
            const TaxIssueRow& r = rows[i];
            // The recomputed amounts are checked because they are the ones written, and this
            // happens before the transaction opens, so a refused invoice draws no code.
            const QString refusal = unstorableNumberRefusal({{"수량", r.qnt.value_or(0)},
                                                             {"단가", r.price.value_or(0)},
                                                             {"공급가액", a.supply},
                                                             {"부가세", a.vat},
                                                             {"합계액", a.total}});
            if (!refusal.isEmpty()) {
                out.ok = false;
                out.why = refusal;
                return out;
            }
        }
        QString code;
        TaxNumbers numbers;
        try {
            // Anything thrown in this block skips the commit, so head, lines and marks disappear
            // together.
            Transaction t(m_db);
            // The code takes the deal date of the first row, not the issue date.
            code = newTaxInvoiceCode(m_db, head.dealDate, ctx.userCode);
            if (code.isEmpty()) throw Stop{taxNumberingFailedText()};
            // Typed numbers serve the first invoice only. The later ones are drawn after the
            // previous commit and therefore see its numbers.
            if (ctx.autoNumbers)
                numbers = nextTaxNumbers(m_db, ctx.office, ctx.issueDate, 1);
            else if (first)
                numbers = ctx.typed;
            else
                numbers = nextTaxNumbers(m_db, ctx.office, ctx.periodTo, 1);
            // The first row decides the tax type of the whole invoice: VAT 0 with total 5000 is
            // stored as 0, exempt, while VAT 0 with total 0 stays 1, taxed.
            const Amounts h = recomputed(head, ctx);
            m_db.exec(
                QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, "
                               "taxtype, ccode, issuedate, blank, bigo, recved, iscard) "
                               "VALUES (?, ?, ?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?)"),
                {code, numbers.serial, numbers.book, numbers.issue, ctx.office,
                 h.vat == 0 && h.total != 0 ? 0 : 1, head.custCode, ctx.issueDate, head.blank.value_or(0),
                 head.siteCode != 0 ? leftB(head.remark, 255, true) : QString(), ctx.receipt ? 1 : 0,
                 ctx.card ? 1 : 0});
            PreparedStatement line = m_db.prepare(QStringLiteral(
                "INSERT INTO taxlist_d (code, seq, dealdate, pname, unit, qnt, price, amount, tax) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            // The condition on an empty taxlistno makes the update miss a line that another
            // invoice has covered since the list was read.
            PreparedStatement mark = m_db.prepare(
                QStringLiteral("UPDATE sale SET taxlistno = ? WHERE code = ? AND taxlistno = ''"));
            int seq = 0;
            for (size_t i : invoice) {
                const TaxIssueRow& r = rows[i];
                const Amounts a = recomputed(r, ctx);
                line.bindAll({code, ++seq, r.dealDate, leftB(r.item, 50, true), leftB(r.unit, 50, true),
                              r.qnt.value_or(0), r.price.value_or(0), a.supply, a.vat})
                    .exec();
                // exactly the lines the row was listed for, none covered meanwhile
                int marked = 0;
                // Three line codes of which one is covered by now mark 2 rows, and 2 against 3
                // stops the invoice. A row without line codes marks 0 and stops it too.
                for (const QString& lineCode : r.lineCodes) marked += mark.bindAll({code, lineCode}).exec();
                if (marked == 0 || marked != r.lineCodes.size()) throw Stop{taxNumberingFailedText()};
            }
            if (ctx.announce) t.saved(RecordKind::TaxInvoice, code, ChangeMode::Added);
            t.commit();
        } catch (const Stop& s) {
            out.ok = false;
            out.why = s.why;
            return out;
        } catch (const DbError& e) {
            out.ok = false;
            out.why = taxNumberingFailedText() + QStringLiteral("\r\n\r\n") + shownText(e);
            return out;
        }
        first = false;
        out.codes << code;
        out.next = numbers;
        // Reached only after the commit, so a row never shows a code that was rolled back.
        for (size_t i : invoice) {
            TaxIssueRow& r = rows[i];
            r.invoiceCode = code;
            r.issueDate = ctx.issueDate;
            r.serial = numbers.serialText();
            r.book = numbers.bookText();
            r.issue = numbers.issueText();
        }
    }
    return out;
}

// The flags tell three results apart: deleted, failed, or neither when no head with this code
// exists.
TaxDeleteOutcome TaxInvoiceStore::remove(const QString& code, bool announce) {
    TaxDeleteOutcome out;
    try {
        Transaction t(m_db);
        const Recordset part =
            m_db.query(QStringLiteral("SELECT part, ocode FROM taxlist_m WHERE code = ?"), {code});
        if (part.rowCount() == 0) return out;
        out.office = int(part.toInt(0, 1));
        // The side picks the table whose lines carry the mark, since purchase invoices cover buy
        // rows and sales invoices sale rows.
        const bool sales = part.toInt(0, 0) != 0;
        const QString table = sales ? QStringLiteral("sale") : QStringLiteral("buy");
        // nearly every line carries no invoice: by the statistics alone the lines would be scanned
        const Recordset lines =
            m_db.query(QStringLiteral("SELECT code FROM ") + table +
                           (sales ? QStringLiteral(" INDEXED BY ix_sale_taxlistno") : QString()) +
                           QStringLiteral(" WHERE taxlistno = ?"),
                       {code});
        // Checking the code again in the update leaves a line alone if it no longer carries this
        // invoice's mark.
        PreparedStatement free =
            m_db.prepare(QStringLiteral("UPDATE ") + table +
                         QStringLiteral(" SET taxlistno = '' WHERE code = ? AND taxlistno = ?"));
        for (int i = 0; i < lines.rowCount(); ++i) {
            out.freedLines << lines.text(i, 0);
            free.bindAll({lines.text(i, 0), code}).exec();
        }
        m_db.exec(QStringLiteral("DELETE FROM taxlist_d WHERE code = ?"), {code});
        m_db.exec(QStringLiteral("DELETE FROM taxlist_m WHERE code = ?"), {code});
        if (announce) t.saved(RecordKind::TaxInvoice, code, ChangeMode::Removed);
        t.commit();
        out.deleted = true;
    } catch (const DbError&) {
        // A fresh outcome is returned because the other one may already list lines as freed
        // although the rollback restored their marks.
        TaxDeleteOutcome failed;
        failed.failed = true;
        return failed;
    }
    return out;
}

/*
 * Deletes or takes back invoices by walking the ticked rows of the list, handling each invoice
 * code once although several rows may share it. The local record goes first through
 * TaxInvoiceStore, and what follows depends on the numbers in the row: a remote deletion, a
 * warning, or nothing. The row vector is changed in place, so the caller has to redraw the grid
 * cells from it afterwards.
 */
#include "taxinvoice/issue/TaxInvoiceDeletion.h"

#include <QSet>

#include "common/messages.h"
#include "db/Connection.h"
#include "etax/ETaxDB.h"
#include "taxinvoice/TaxInvoiceStore.h"

namespace {
QString eFiledWord() { return QStringLiteral("전자신고"); }

QString relayWarning() {
    return QStringLiteral(
        "PC에 저장된 계산서 자료가 삭제되었습니다.\r\n\r\n국세청신고 자료는 발급취소 되지 않았으므로 발급 "
        "취소시\r\n"
        "트러스빌 홈페이지에서 자료를 별도로 발급취소 하셔야 합니다.\r\n\r\n(트러스빌에서 발급취소 하지 "
        "않으면 "
        "PC전산상과\r\n실제 국세청신고 내용에 차이가 발생합니다.)\r\n\r\n지금 트러스빌로 이동하시겠습니까?");
}

QString officeRegNo(Connection& db, int office) {
    return db.scalar(QStringLiteral("SELECT compsn FROM office WHERE code = ?"), {office}).toString();
}
}  // namespace

// Compares the state text exactly, so a state with extra characters doesn't count. Unticked rows
// are ignored.
bool hasEFiledRow(const std::vector<TaxIssueRow>& rows) {
    for (const TaxIssueRow& r : rows)
        if (r.ticked && r.state == eFiledWord()) return true;
    return false;
}

TaxDeletionOutcome deleteTaxInvoices(Connection& db, std::vector<TaxIssueRow>& rows,
                                     const TaxDeletionContext& ctx, TaxDeleteQuestions& q) {
    TaxDeletionOutcome out;
    if (!ctx.issuedView) return out;
    // Directly entered invoices get this extra question first, with No as the default answer; a
    // refusal leaves every row untouched and asked false.
    if (ctx.direct &&
        !q.ask(QStringLiteral("임의발행내역은 삭제후 재발행되지 않습니다. 삭제를 계속하시겠습니까?"), false))
        return out;
    bool any = false;
    for (const TaxIssueRow& r : rows) any = any || (r.ticked && r.selectable());
    if (!any) {
        q.info(QStringLiteral("삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요."));
        return out;
    }
    QString question = QStringLiteral("선택된 계산서 발행 자료를 삭제 하시겠습니까?");
    if (hasEFiledRow(rows))
        question += QStringLiteral(
            "\r\n\r\n(국세청에 전자신고된 계산서를 삭제하면 트러스빌\r\n 홈페이지에서 자료를 별도로 발급취소 "
            "하셔야 "
            "합니다.)");
    if (!q.ask(question, true)) return out;
    // Set before any removal, so asked can be true while the deleted list stays empty.
    out.asked = true;
    TaxInvoiceStore store(db);
    QSet<QString> handled;
    for (size_t i = 0; i < rows.size(); ++i) {
        TaxIssueRow& r = rows[i];
        if (!r.ticked || !r.selectable()) continue;
        const QString code = r.invoiceCode.trimmed();
        // A row without an issued invoice has nothing to delete and is passed over silently.
        if (code.isEmpty() || code == tax::unissuedText()) continue;
        if (handled.contains(code)) {
            r.invoiceCode = tax::unissuedText();
            continue;
        }
        handled.insert(code);
        const TaxDeleteOutcome d = store.remove(code);
        if (!d.deleted) {
            q.info(taxDeleteFailedText());
            continue;
        }
        out.deleted << code;
        r.invoiceCode = tax::unissuedText();
        // Blank or non-numeric text converts to 0 and so falls through to the etaxNo2 test; "123"
        // takes the remote deletion.
        const qint64 idx = r.etaxNo1.trimmed().toLongLong();
        if (idx > 0) {
            // The local invoice is already gone here, so the office comes from the removal's
            // outcome. A failed remote deletion is only reported, with i + 1 as the row number,
            // and the local deletion stands.
            if (!deleteSentInvoice(idx, officeRegNo(db, d.office)))
                q.info(QStringLiteral("전자계산서 삭제를 실패하였습니다.(") + QString::number(i + 1) +
                       QStringLiteral("행)\r\n이미 삭제 되었을수도 있습니다."));
        } else if (!r.etaxNo2.trimmed().isEmpty()) {
            // The question itself carries the warning, so it is asked whatever the address is; the
            // site opens only on Yes and with an https address.
            if (q.ask(relayWarning(), false) && ctx.relaySite.startsWith(QLatin1String("https://")))
                q.openSite(ctx.relaySite);
        }
    }
    return out;
}

QStringList takeBackTaxInvoices(Connection& db, std::vector<TaxIssueRow>& rows) {
    TaxInvoiceStore store(db);
    QStringList out;
    QSet<QString> seen;
    bool failed = false;
    for (const TaxIssueRow& r : rows) {
        if (!r.ticked || !r.selectable()) continue;
        const QString code = r.invoiceCode;
        if (code.isEmpty() || code == tax::unissuedText() || seen.contains(code)) continue;
        // Marked as seen before the etaxNo1 test, so the first ticked row of an invoice decides
        // whether it is spared.
        seen.insert(code);
        if (r.etaxNo1.trimmed().toLongLong() > 0) continue;
        if (store.remove(code).failed) {
            failed = true;  // it stands, and its rows show it
            continue;
        }
        out << code;
    }
    // Told once after the loop, however many removals failed.
    if (failed) msgInfo(taxDeleteFailedText());
    // Runs over all rows, not just the ticked ones, so every line of a taken-back invoice loses
    // its code.
    for (TaxIssueRow& r : rows)
        if (out.contains(r.invoiceCode)) r.invoiceCode = tax::unissuedText();
    return out;
}

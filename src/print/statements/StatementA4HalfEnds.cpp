// The half-page statements: page footers (totals rows, notice board) and statement ends.
#include <algorithm>

#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementA4Half.h"
#include "print/statements/StatementBalances.h"

using namespace a4half;

// Prints the notice at column 15, with the caption written downwards at column 10 if asked. The
// captioned form changes the font and then sets size 11 again for the totals row that follows it.
void A4HalfBands::noticeBoard(double line, bool caption) const {
    if (caption) {
        prnSetFont(10, 0);
        prnTextLines(QStringLiteral("알\r\n림\r\n판"), line, 10, 3);
        prnTextLines(m_notice, line, 15, 3);
        prnSetFont(11, 0);
    } else {
        prnTextLines(m_notice, line, 15, 3);
    }
}

// Prints one totals row for copy k. Plain rows show the sums without the money sign; the balances
// and the receipts carry it in either case. A value that is switched off leaves its text empty and
// its cell is skipped.
void A4HalfBands::totalsRow(const StatementPrintState& s, const FooterRow& r, int k, double cur, double prev,
                            bool plain) const {
    const int ad = s.opt.amountDecimals;
    const QString sign = s.set.moneySign;
    auto sum = [&](double v, int decimals) {
        return plain ? formatAmount(v, decimals) : statementMoneyText(sign, v, decimals, false);
    };
    auto balance = [&](double v) { return statementMoneyText(sign, v, ad, true); };
    const bool balances = s.printBalance == 1;
    for (int i = 0; i < r.count; ++i) {
        const FooterCell& c = r.cells[i];
        QString text;
        switch (c.value) {
            case Value::Supply:
                // Non-plain rows are not reached with printTotal at 0, because pageFooter returns
                // first. Kind 10 calls this regardless, so the test here hides its sums while the
                // quantity still prints.
                if (!plain || s.set.printTotal == 1) text = sum(s.sumAmount, ad);
                break;
            case Value::Vat:
                if (!plain || s.set.printTotal == 1) text = sum(s.sumTax, ad);
                break;
            case Value::Total:
                text = sum(s.sumTotal, ad);
                break;
            case Value::Qty:
                text = formatAmount(s.sumQty, s.opt.qtyDecimals);
                break;
            case Value::Prev:
                if (balances) text = balance(prev);
                break;
            case Value::Cur:
                if (balances) text = balance(cur);
                break;
            case Value::PrevPlusTotal:
                // This is the balance before receipts: 50000 brought forward and a total of 11000
                // give 61000.
                if (balances) text = balance(prev + s.sumTotal);
                break;
            case Value::Receipts:
                if (s.set.printReceipts == 1) text = balance(s.sumRecv);
                break;
        }
        // The figure may begin half a column after the form's rule, or at the cell's column if
        // there is none. The previous balance of kFooterHalf has column 76.5 and rule 80.5, so it
        // begins at 81; a cell at 15 without a rule begins at 15.
        if (!text.isEmpty())
            prnNumberFieldFrom(r.line + r.copyStep * k, c.col, std::max(c.col, c.rule + 0.5), text, c.width,
                               11, true);
    }
}

// The place of the printTotal test decides whether the notice survives without totals: kinds 10
// and 30 print it before the test, the remaining kinds drop it along with the totals.
void A4HalfBands::pageFooter(StatementPrintState& s, double cur, double prev) {
    prnSetFont(11, -1);
    const int n = copies(s);
    if (m_kind == 10) {
        for (int k = 0; k < n; ++k) {
            if (s.set.useNoticeBoard != 0) noticeBoard(27 + kCopyStep * k, true);
            totalsRow(s, kFooterB, k, cur, prev, true);
        }
        return;
    }
    // Kind 30 prints one footer even when both halves are in use, so copy 0 is passed directly.
    if (m_kind == 30) {
        if (!m_notice.isEmpty()) noticeBoard(27, false);
        if (s.set.printTotal == 0) return;
        totalsRow(s, kFooterMolvane, 0, cur, prev, false);
        return;
    }
    if (s.set.printTotal == 0) return;
    if (m_kind == 22) {
        for (int k = 0; k < n; ++k) totalsRow(s, kFooterBook, k, cur, prev, false);
        return;
    }
    if (m_kind == 23) {
        for (int k = 0; k < n; ++k) {
            if (!m_notice.isEmpty()) noticeBoard(27 + kCopyStep * k, false);
            totalsRow(s, kFooterBarcode, k, cur, prev, false);
        }
        return;
    }
    // For this business type endGeneral prints the totals as a text line under the details, so the
    // fixed row is left out.
    if (s.opt.businessType == 4) return;
    for (int k = 0; k < n; ++k) {
        if (s.set.useNoticeBoard != 0) noticeBoard(27 + kCopyStep * k, true);
        totalsRow(s, kFooterHalf, k, cur, prev, false);
    }
}

double A4HalfBands::endY(const StatementPrintState& s, int k) const {
    const int n = s.pageLine;
    if (m_kind == 10) return n + 14 + 0.38 * n + kCopyStep * k;
    return n + 14 + kCopyStep * k;
}

void A4HalfBands::statementEnd(StatementPrintState& s, const StatementRow& row) {
    prnSetFont(10, -1);
    if (m_kind == 22)
        endShort(s, row, kEndBook, false);
    else if (m_kind == 23 || m_kind == 30)
        endShort(s, row, kEndBarcode, true);
    else
        endGeneral(s, row, m_kind == 15 || m_kind == 16);
}

// The order of the blocks is the order of the lines on paper. In each condition
// takeStatementEndLine stands last, so a line is asked for just when there is something to print,
// and nothing is printed if it returns false.
void A4HalfBands::endGeneral(StatementPrintState& s, const StatementRow& row, bool remarks) {
    const EndColumns& c = remarks ? kEndHalfRemark : kEndHalf;
    const int ad = s.opt.amountDecimals;
    const int n = copies(s);
    if (s.sumDc != 0 && s.set.dcMethod == 1 && takeStatementEndLine(s, row, true))
        for (int k = 0; k < n; ++k)
            prnLabelledField(endY(s, k), c.dc, QStringLiteral("dc:"), formatAmount(s.sumDc, ad), 10, 10);
    // Kind 10 already has the quantity in its footer row. Business type 7 totals the weight
    // instead, with its own label and decimals.
    if (s.set.qtyTotal == 1 && m_kind != 10 && takeStatementEndLine(s, row, true)) {
        const bool weight = s.opt.businessType == 7;
        const QString qty = weight ? formatAmount(s.sumWeight, s.opt.weightDecimals)
                                   : formatAmount(s.sumQty, s.opt.qtyDecimals);
        for (int k = 0; k < n; ++k) {
            prnText(endY(s, k), 9, weight ? QStringLiteral("[중량합계]") : QStringLiteral("[수량합계]"), 10);
            prnNumberField(endY(s, k), c.qty, qty, 10, 10);
        }
    }
    if (s.sumRecv != 0 && s.set.printReceipts == 1 && takeStatementEndLine(s, row, true))
        for (int k = 0; k < n; ++k) {
            prnText(endY(s, k), 9, QStringLiteral("[ 입  금 ]"), 10);
            prnNumberField(endY(s, k), c.receipts, formatAmount(s.sumRecv, ad), 12, 10);
        }
    if (s.opt.provisionalSales && s.db) {
        // The text is fetched before a line is taken, since an empty result must not use one up.
        const QString rest = prnLeftVirtualSale(*s.db, s.table, s.dealNo);
        if (!rest.isEmpty() && takeStatementEndLine(s, row, true))
            for (int k = 0; k < n; ++k) prnText(endY(s, k), 9, rest, 10);
    }
    if (takeStatementEndLine(s, row, false))
        for (int k = 0; k < n; ++k)
            prnText(endY(s, k), c.endMark, QStringLiteral("==== 이 하 여 백 ===="), 10);
    if (s.opt.businessType == 4 && s.set.printTotal == 1) {
        StatementBalances b;
        // Without a connection, or for a transfer, b keeps its initial state. With printBalance
        // off the labels still print, with nothing after them.
        if (s.db && !s.transfer) b = calcStatementBalances(*s.db, statementBalanceInputs(s), row);
        const bool bal = s.printBalance == 1;
        const QString sign = s.set.moneySign;
        const QString text = QStringLiteral("합계: ") + statementMoneyText(sign, s.sumTotal, ad, false) +
                             QStringLiteral("  전미수금:") +
                             (bal ? statementMoneyText(sign, b.previous, ad, true) : QString()) +
                             QStringLiteral("  총합계:") +
                             (bal ? statementMoneyText(sign, b.current, ad, true) : QString());
        ++s.pageLine;  // without a look at the page
        for (int k = 0; k < n; ++k) prnText(endY(s, k), 9, text, 12, true);
        // Undoes the size 12 bold of the totals text for whatever is printed next.
        prnSetFont(10, -1);
    }
}

// The shorter ending has no receipts line. The caller passes dc as false for kind 22, whose column
// table has no place for the discount.
void A4HalfBands::endShort(StatementPrintState& s, const StatementRow& row, const EndColumns& c, bool dc) {
    const int n = copies(s);
    if (dc && s.sumDc != 0 && s.set.dcMethod == 1 && takeStatementEndLine(s, row, true))
        for (int k = 0; k < n; ++k)
            prnLabelledField(endY(s, k), c.dc, QStringLiteral("dc:"),
                             formatAmount(s.sumDc, s.opt.amountDecimals), 10, 10);
    if (s.set.qtyTotal == 1 && takeStatementEndLine(s, row, true))
        for (int k = 0; k < n; ++k) {
            prnText(endY(s, k), 9, QStringLiteral("[수량합계]"), 10);
            prnNumberField(endY(s, k), c.qty, formatAmount(s.sumQty, s.opt.qtyDecimals), 10, 10);
        }
    // The end mark comes after the optional lines, so it stands below whichever of them were
    // printed.
    if (takeStatementEndLine(s, row, false))
        for (int k = 0; k < n; ++k)
            prnText(endY(s, k), c.endMark, QStringLiteral("==== 이 하 여 백 ===="), 10);
}

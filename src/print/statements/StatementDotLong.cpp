// The 27-, 30- and 46-line forms: their position tables and band routines.
#include "print/statements/StatementDotLong.h"

#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"

using namespace dotform;

namespace dotlong {
using HW = HdrWhen;
// Kinds 4 and 12 print all rows, kind 27 only the first kHeader30Rows. The order therefore
// matters: a row inserted near the top also reaches kind 27 and pushes another one out of its
// share.
const HeaderText kHeader27[17] = {
    {3, 4, 10, false, Hdr::Account, "", HW::Always},
    {4, 12, 10, false, Hdr::Number, "", HW::Always},
    {6, 12, 10, false, Hdr::DateKorean, "", HW::IssueDate},
    {5, 38, 10, false, Hdr::RecvTel, "", HW::Always},
    {6, 38, 10, false, Hdr::SendTel, "", HW::Always},
    {7.5, 26, 14, true, Hdr::Supplier, "compsn", HW::Supplier},
    {7.5, 88, 14, true, Hdr::Recipient, "compsn", HW::Always},
    {9.5, 16, 10, false, Hdr::Supplier, "compname", HW::Supplier},
    {9.5, 44, 10, false, Hdr::Supplier, "ceoname", HW::Supplier},
    {9.5, 76, 10, false, Hdr::Recipient, "compname", HW::Always},
    {9.5, 107.5, 10, false, Hdr::Recipient, "ceoname", HW::Always},
    {11.5, 16, 9, false, Hdr::Supplier, "address", HW::Supplier},
    {11.5, 76, 9, false, Hdr::Recipient, "address", HW::Always},
    {13.5, 16, 10, false, Hdr::Supplier, "status", HW::Supplier},
    {13.5, 39, 10, false, Hdr::Supplier, "item", HW::Supplier},
    {13.5, 76, 10, false, Hdr::Recipient, "status", HW::Always},
    {13.5, 100, 10, false, Hdr::Recipient, "item", HW::Always},
};
const HeaderText kHeader46[17] = {
    {2, 4, 10, false, Hdr::Account, "", HW::Always},
    {3.5, 11, 10, false, Hdr::DateKorean, "", HW::IssueDate},
    {2, 78, 10, false, Hdr::RecvTel, "", HW::Always},
    {3, 78, 10, false, Hdr::SendTel, "", HW::Always},
    {5.5, 11, 14, true, Hdr::Supplier, "compsn", HW::Supplier},
    {5.5, 62, 14, true, Hdr::Recipient, "compsn", HW::Always},
    {7.5, 11, 10, false, Hdr::Supplier, "compname", HW::Supplier},
    {7.5, 42, 10, false, Hdr::Supplier, "ceoname", HW::Supplier},
    {7.5, 62, 10, false, Hdr::Recipient, "compname", HW::Always},
    {7.5, 93, 10, false, Hdr::Recipient, "ceoname", HW::Always},
    {9.5, 11, 9, false, Hdr::Supplier, "address", HW::Supplier},
    {9.5, 62, 9, false, Hdr::Recipient, "address", HW::Always},
    {11.5, 11, 10, false, Hdr::Supplier, "status", HW::Supplier},
    {11.5, 30, 10, false, Hdr::Supplier, "item", HW::Supplier},
    {11.5, 62, 10, false, Hdr::Recipient, "status", HW::Always},
    {11.5, 83, 10, false, Hdr::Recipient, "item", HW::Always},
    {62.5, 98, 11, true, Hdr::PageMark, "", HW::Always},
};
// Kind 4, with the quantity split into boxes and pieces. There is no remark column; remarks are
// gathered and printed at the page's end. The columns 67.5 and 79.5 are repeated in statementEnd
// for the quantity totals and have to move together with these.
const DetailCol kDetail27Box[7] = {
    {4, Val::Lead, Fit::Plain, 0, false, When::Always},
    {39.5, Val::Spec, Fit::Plain, 0, false, When::Always},
    {57, Val::PerBox, Fit::Number, 9, true, When::Box},
    {67.5, Val::Box, Fit::Number, 10, true, When::Box},
    {79.5, Val::Piece, Fit::Number, 10, true, When::Piece},
    {92, Val::Price, Fit::Number, 11, false, When::Price},
    {105, Val::LineTotal, Fit::Number, 15, false, When::Amount},
};
// Shared by kinds 12 and 27, so a change shows on both forms. The amount is price times quantity,
// whereas kind 4 prints the line total.
const DetailCol kDetail27[6] = {
    {4, Val::Lead, Fit::Plain, 0, false, When::Always},
    {46, Val::Spec, Fit::Cut, 10, false, When::Always},
    {60, Val::QtyText, Fit::Number, 8, false, When::Always},
    {70, Val::Price, Fit::Number, 14, false, When::Price},
    {86, Val::PriceTimesQty, Fit::Number, 16, false, When::Amount},
    {106, Val::Remark, Fit::Cut, 10, false, When::Remark},
};
// The tax follows the same condition as the amount, so both appear or vanish together. Remarks
// have no place on this form.
const DetailCol kDetail46[6] = {
    {4, Val::LeadCode18, Fit::Plain, 0, false, When::Always},
    {51, Val::Spec, Fit::Cut, 5, false, When::Always},
    {59, Val::QtyText, Fit::Number, 6, false, When::Always},
    {69, Val::Price, Fit::Number, 11, false, When::Price},
    {82.5, Val::PriceTimesQty, Fit::Number, 13, false, When::Amount},
    {98, Val::Tax, Fit::Number, 12, false, When::Amount},
};
using SW = SumWhen;
const FooterFigure kFooter27Box[7] = {
    {61, 3, Sum::Amount, 13, false, SW::NotZero, "", 11},
    {61, 20, Sum::Tax, 13, false, SW::NotZero, "", 11},
    {61, 37, Sum::Dc, 13, false, SW::NotZero, "", 11},
    {61, 54, Sum::Total, 13, false, SW::NotZero, "", 11},
    {61, 71, Sum::Prev, 13, true, SW::Balance, "", 11},
    {61, 88, Sum::Recv, 13, false, SW::ReceiptsNotZero, "", 11},
    {61, 105, Sum::Cur, 13, true, SW::Balance, "", 11},
};
// Kind 12 leaves out amount, tax and discount and keeps the total and the balances.
const FooterFigure kFooter27[4] = {
    {61, 43, Sum::Total, 13, false, SW::NotZero, "", 11},
    {61, 65, Sum::Prev, 13, true, SW::Balance, "", 11},
    {61, 85, Sum::Recv, 13, false, SW::ReceiptsNotZero, "", 11},
    {61, 100, Sum::Cur, 13, true, SW::Balance, "", 11},
};
const FooterFigure kFooter30[4] = {
    {65, 46, Sum::Total, 13, false, SW::NotZero, "", 11},
    {65, 67, Sum::Amount, 13, false, SW::NotZero, "", 11},
    {65, 87, Sum::Tax, 13, false, SW::NotZero, "", 11},
    {65, 106, Sum::Total, 13, false, SW::NotZero, "", 11},
};
const FooterFigure kFooter46[4] = {
    {60.6, 10, Sum::Amount, 13, false, SW::NotZero, "", 11},
    {60.6, 30, Sum::Tax, 13, false, SW::NotZero, "", 11},
    {60.6, 52, Sum::Total, 13, false, SW::NotZero, "", 11},
    {60.6, 72.5, Sum::Cur, 13, true, SW::Balance, "", 11},
};
// The page's own sums on the first line, the sums so far on the second, matching the labels set in
// pageSubtotals. They are marked Always, unlike the NotZero totals above.
const FooterFigure kSubtotals46[6] = {
    {62.5, 10, Sum::PageAmount, 13, false, SW::Always, "", 11},
    {62.5, 30, Sum::PageTax, 13, false, SW::Always, "", 11},
    {62.5, 52, Sum::PageNet, 13, false, SW::Always, "", 11},
    {63.5, 10, Sum::RunAmount, 13, false, SW::Always, "", 11},
    {63.5, 30, Sum::RunTax, 13, false, SW::Always, "", 11},
    {63.5, 52, Sum::RunTotal, 13, false, SW::Always, "", 11},
};

// Kind 14 sets its rows one line apart: row 1 at 14, row 46 at 59. The others use one and a half
// lines: row 1 at 16.8, row 27 at 55.8.
double detailY(int kind, int pageLine) { return kind == 14 ? pageLine + 13 : pageLine * 1.5 + 15.3; }
StatementFormReach formReach(int kind) {
    if (kind == 14) return {98, 63.5};
    if (kind == 27) return {106, 65};
    return {107.5, 61};
}
}  // namespace dotlong

using namespace dotlong;

void DotLongBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // Starts each page without remarks, so none carries over from the page before.
    m_slot.clear();
    if (m_kind == 14)
        printHeaderTexts(s, t, kHeader46);
    else if (m_kind == 27)
        printHeaderTexts(s, t, std::span(kHeader27).first(kHeader30Rows));
    else
        printHeaderTexts(s, t, kHeader27);
    prnSetFont(10, 0);
}

void DotLongBands::detailLine(StatementPrintState& s, const StatementRow&) {
    const double y = detailY(m_kind, s.pageLine);
    if (m_kind == 4) {
        printDetailColumns(s, y, 10, kDetail27Box);
        // Only collected here; pageClosing prints the page's remarks together.
        m_slot.add(s.line.remark);
    } else if (m_kind == 14) {
        printDetailColumns(s, y, 10, kDetail46);
    } else {
        printDetailColumns(s, y, 10, kDetail27);
    }
}

void DotLongBands::pageClosing(StatementPrintState&) {
    // Kind 4 alone fills the slot. A page without remarks prints nothing, not even an empty text.
    if (m_kind != 4 || m_slot.isEmpty()) return;
    prnText(kRemarkLine, kRemarkCol, m_slot.text(kRemarkBytes), 10, false);
    // Emptied once printed, so a further call for the same page would not print the remarks again.
    m_slot.clear();
}

void DotLongBands::pageFooter(StatementPrintState& s, double curBaln, double prevBaln) {
    // With totals switched off, kind 14 also loses the subtotals that this method would add.
    if (s.set.printTotal != 1) return;
    switch (m_kind) {
        case 4:
            printFooterFigures(s, curBaln, prevBaln, kFooter27Box, true);
            break;
        case 12:
            printFooterFigures(s, curBaln, prevBaln, kFooter27, true);
            break;
        case 27:
            printFooterFigures(s, curBaln, prevBaln, kFooter30, true);
            break;
        case 14:
            printFooterFigures(s, curBaln, prevBaln, kFooter46, true);
            // The page that carries the footer gets its subtotals from here, after the totals.
            pageSubtotals(s);
            break;
    }
}

void DotLongBands::pageSubtotals(StatementPrintState& s) {
    // On a single page both sums would merely repeat the totals.
    if (m_kind != 14 || s.pageCount == 1) return;
    prnText(62.5, 4, QStringLiteral("소계"), 11, false);
    prnText(63.5, 4, QStringLiteral("누계"), 11, false);
    // The balances are passed as 0 because no entry of kSubtotals46 asks for one.
    printFooterFigures(s, 0, 0, kSubtotals46, false);
}

// Kinds 4 and 12 add a quantity total if that is switched on, kind 14 an end mark; kind 27 prints
// nothing here.
void DotLongBands::statementEnd(StatementPrintState& s, const StatementRow& row) {
    const int ad = s.opt.amountDecimals;
    const auto money = [ad](double v) { return formatAmount(v, ad, true, true); };
    if (m_kind == 4 && s.set.qtyTotal == 1) {
        // Must come before detailY: the total needs a line of its own, and y is read from pageLine
        // once that line has been taken.
        takeStatementEndLine(s, row, true);
        const double y = detailY(4, s.pageLine);
        prnSetFont(10, 0);
        prnText(y, 4, QStringLiteral("[수량합계]"), 10, false);
        prnNumberField(y, 67.5, money(s.sumBox), 10, 10);
        prnNumberField(y, 79.5, money(s.sumPiece), 10, 10);
    } else if (m_kind == 12 && s.set.qtyTotal == 1) {
        // A fixed place between the last item row at 55.8 and the footer at 61, so unlike kind 4
        // it uses up no item line.
        prnSetFont(10, 0);
        prnText(57.5, 50, QStringLiteral("수 량 합 계"), 10, false);
        prnNumberField(57.5, 59, money(s.sumQty), 9, 10);
    } else if (m_kind == 14) {
        const QString marker = QStringLiteral("==== 이 하 여 백 ====");
        if (!printEndMarker(s, marker, 14, [](int line) { return detailY(14, line); }))
            prnText(62, 14, marker, 10, false);
    }
}

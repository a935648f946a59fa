// The 10-, 11-, 15- and 18-line forms: their position tables and band routines.
#include "print/statements/StatementDotShort.h"

#include "print/engine/PrintEngine.h"
#include "print/statements/StatementBalances.h"
#include "print/statements/StatementPrintHelpers.h"
#include "print/statements/StatementSettings.h"

using namespace dotform;

namespace dotshort {
using HW = HdrWhen;
const HeaderText kHeader11[9] = {
    {1, 13, 10, false, Hdr::Number, "", HW::Always},
    {1, 31, 10, false, Hdr::AccountComma, "", HW::Always},
    {1, 96, 10, false, Hdr::DateSpaced, "", HW::IssueDate},
    {2.2, 77, 14, true, Hdr::Recipient, "compsn", HW::Always},
    {3.8, 77, 11, false, Hdr::Recipient, "compname", HW::Always},
    {3.8, 107, 11, false, Hdr::Recipient, "ceoname", HW::Always},
    {5.3, 77, 9, false, Hdr::Recipient, "address", HW::Always},
    {6.8, 77, 11, false, Hdr::Recipient, "status", HW::Kind5},
    {6.8, 107, 11, false, Hdr::Recipient, "item", HW::Kind5},
};
const HeaderText kHeader10[14] = {
    {3, 16, 10, false, Hdr::Number, "", HW::Always},
    {4.4, 16, 10, false, Hdr::DateDots, "", HW::IssueDate},
    {4.4, 100, 10, false, Hdr::PageMark, "", HW::Always},
    {3, 40, 10, false, Hdr::SendTel, "", HW::Always},
    {4.4, 40, 10, false, Hdr::RecvTel, "", HW::Always},
    {27, 7, 10, false, Hdr::AccountMark, "", HW::Always},
    {5.6, 19, 14, true, Hdr::Supplier, "compsn", HW::Supplier},
    {7.2, 19, 11, false, Hdr::Supplier, "compname", HW::Supplier},
    {7.2, 47, 11, false, Hdr::Supplier, "ceoname", HW::Supplier},
    {8.7, 19, 9, false, Hdr::Supplier, "address", HW::Supplier},
    {5.6, 79, 14, true, Hdr::Recipient, "compsn", HW::Always},
    {7.2, 79, 11, false, Hdr::Recipient, "compname", HW::Always},
    {7.2, 110, 11, false, Hdr::Recipient, "ceoname", HW::Always},
    {8.7, 79, 9, false, Hdr::Recipient, "address", HW::Always},
};
// The recipient's ceoname at column 147 is the rightmost start on this form, and formReach repeats
// that column.
const HeaderText kHeader18[11] = {
    {1.5, 22, 10, false, Hdr::DateDots, "", HW::IssueDate},
    {3.5, 121, 10, false, Hdr::Number, "", HW::Always},
    {3.5, 22, 10, false, Hdr::Site, "", HW::Always},
    {4.5, 31, 10, false, Hdr::Supplier, "compsn", HW::Supplier},
    {5.5, 31, 10, false, Hdr::Supplier, "compname", HW::Supplier},
    {5.5, 69, 10, false, Hdr::Supplier, "ceoname", HW::Supplier},
    {6.5, 31, 10, false, Hdr::Supplier, "address", HW::Supplier},
    {4.5, 110, 10, false, Hdr::Recipient, "compsn", HW::Always},
    {5.5, 110, 10, false, Hdr::Recipient, "compname", HW::Always},
    {5.5, 147, 10, false, Hdr::Recipient, "ceoname", HW::Always},
    {6.5, 110, 10, false, Hdr::Recipient, "address", HW::Always},
};
// The name is plain text and may run on until the next column that prints: up to 43.5 when there
// is a spec, up to 54.5 when the spec is empty and the quantity prints.
const DetailCol kDetail11[8] = {
    {17, Val::CodeName, Fit::Plain, 0, false, When::Always},
    {44, Val::Spec, Fit::Cut, 9, false, When::Always},
    {55, Val::Qty, Fit::Number, 6, true, When::Always},
    {64, Val::Unit, Fit::Cut, 4, false, When::Always},
    {68, Val::Price, Fit::Number, 14, false, When::Price},
    {87, Val::Amount, Fit::Number, 13, true, When::Amount},
    {103, Val::Tax, Fit::Number, 11, true, When::Amount},
    {118, Val::DcRate, Fit::Number, 3, false, When::Dc},
};
const DetailCol kDetail10[7] = {
    {7, Val::LeadDateSpec, Fit::Plain, 0, false, When::Always},
    {63.5, Val::Qty, Fit::Number, 3, true, When::UnitOn},
    {68, Val::Unit, Fit::Left, 3, false, When::UnitOn},
    {64, Val::Qty, Fit::Number, 7, true, When::UnitOff},
    {75, Val::Price, Fit::Number, 12, false, When::Price},
    {93, Val::AmountTax, Fit::Number, 12, true, When::Amount},
    {110, Val::Remark, Fit::RightText, 11, false, When::Always},
};
// The box column is five bytes of figure followed by the slash.
const DetailCol kDetail18[9] = {
    {10, Val::LeadSpec, Fit::Plain, 0, false, When::Always},
    {55, Val::Unit, Fit::Plain, 0, false, When::Always},
    {63, Val::BoxSlash, Fit::Number, 6, false, When::Box},
    {68.5, Val::Piece, Fit::Number, 5, false, When::Piece},
    {82, Val::Qty, Fit::Number, 7, true, When::Always},
    {90, Val::Price, Fit::Number, 9, false, When::Price},
    {102, Val::Amount, Fit::Number, 15, false, When::Amount},
    {118, Val::Tax, Fit::Number, 15, false, When::Amount},
    {136, Val::Remark, Fit::Plain, 0, false, When::Remark},
};
using SW = SumWhen;
const FooterFigure kFooter11[8] = {
    {26, 20, Sum::Prev, 15, true, SW::Balance, "원", 11},
    {27.1, 20, Sum::TotalPlusDc, 15, true, SW::TotalNotZero, "원", 11},
    {27.1, 42, Sum::Dc, 15, true, SW::Always, "", 11},
    {27.1, 86, Sum::Amount, 13, true, SW::NotZero, "", 11},
    {27.1, 103, Sum::Tax, 10, true, SW::NotZero, "", 11},
    {28.2, 20, Sum::Recv, 15, true, SW::Receipts, "원", 11},
    {29.3, 20, Sum::Cur, 15, true, SW::Balance, "원", 11},
    {28.8, 62, Sum::Total, 10, true, SW::Always, "", 16},
};
// No row uses the balances or the receipts, so kind 29 leaves them out whatever the settings say.
const FooterFigure kFooter15[3] = {
    {30.4, 33, Sum::Amount, 13, true, SW::NotZero, "", 11},
    {30.4, 70, Sum::Tax, 10, true, SW::NotZero, "", 11},
    {30.4, 100, Sum::Total, 15, true, SW::NotZero, "", 11},
};
// The total disappears when it is zero, while the balances and receipts print a zero as long as
// their settings are on.
const FooterFigure kFooter10[4] = {
    {30, 51, Sum::Total, 10, true, SW::NotZero, "", 11},
    {30, 65, Sum::Prev, 15, true, SW::Balance, "", 11},
    {30, 85, Sum::Recv, 15, true, SW::Receipts, "", 11},
    {30, 101, Sum::Cur, 15, true, SW::Balance, "", 11},
};
// These figures are printed with the money sign, which shares the 13 bytes of the field with the
// digits.
const FooterFigure kFooter18[3] = {
    {28, 42, Sum::Amount, 13, false, SW::NotZero, "", 11},
    {28, 95, Sum::Tax, 13, false, SW::NotZero, "", 11},
    {28, 143, Sum::Total, 13, false, SW::NotZero, "", 11},
};

double shortDetailY(int kind, int pageLine) {
    switch (kind) {
        case 5:
            return pageLine * 1.5 + 8.3;
        case 29:
            return pageLine * 1.5 + 6.8;
        case 6:
            return pageLine * 1.4 + 11.4;
        default:
            return pageLine + 8.5;
    }
}

// The values repeat the largest start column and the lowest line of the tables above, for instance
// 118 from the discount rate and 29.3 from the current balance on kind 5. A row moved beyond them
// needs the same change here.
StatementFormReach formReach(int kind) {
    switch (kind) {
        case 5:
            return {118, 29.3};
        case 29:
            return {118, 30.4};
        case 6:
            return {110, 30};
        default:
            return {147, 31.7};  // the notice board's two lines below the totals
    }
}
}  // namespace dotshort

using namespace dotshort;

// The table is chosen by m_kind, but its kind 5 rows test s.layout, so both must name the same
// kind.
void DotShortBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    if (m_kind == 6)
        printHeaderTexts(s, t, kHeader10);
    else if (m_kind == 24)
        printHeaderTexts(s, t, kHeader18);
    else
        printHeaderTexts(s, t, kHeader11);
}

// The values come from s.line and the position from s.pageLine, not from the row argument. Both
// must therefore be set for this line before the call; nothing here advances the page line.
void DotShortBands::detailLine(StatementPrintState& s, const StatementRow&) {
    const double y = shortDetailY(m_kind, s.pageLine);
    if (m_kind == 6)
        printDetailColumns(s, y, 11, kDetail10);
    else if (m_kind == 24)
        printDetailColumns(s, y, 10, kDetail18);
    else
        printDetailColumns(s, y, 11, kDetail11);
}

// With totals switched off the whole footer is skipped, including the notice of kind 24.
void DotShortBands::pageFooter(StatementPrintState& s, double curBaln, double prevBaln) {
    if (s.set.printTotal != 1) return;
    switch (m_kind) {
        case 5:
            printFooterFigures(s, curBaln, prevBaln, kFooter11, false);
            break;
        case 29:
            printFooterFigures(s, curBaln, prevBaln, kFooter15, false);
            break;
        case 6:
            printFooterFigures(s, curBaln, prevBaln, kFooter10, false);
            break;
        case 24: {
            printFooterFigures(s, curBaln, prevBaln, kFooter18, true);
            // The notice starts at 29.5, under the totals at 28. prnTextLines is given no size, so
            // the font is set just before it.
            const QString notice = statementSettingText(stmtset::noticeBoard);
            if (!notice.isEmpty()) {
                prnSetFont(10, 0);
                prnTextLines(notice, 29.5, 16, 2);
            }
            break;
        }
    }
}

void DotShortBands::statementEnd(StatementPrintState& s, const StatementRow& row) {
    const QString marker = QStringLiteral("===== 이     하     여     백 =====");
    const int kind = m_kind;
    // printEndMarker takes a plain function pointer, which cannot carry the kind, so each lambda
    // captures nothing and names its kind as a literal. The unary plus turns them into one pointer
    // type; without it the branches of the conditional would have unrelated types and not compile.
    const auto lineY = kind == 5    ? +[](int l) { return shortDetailY(5, l); }
                       : kind == 29 ? +[](int l) { return shortDetailY(29, l); }
                       : kind == 6  ? +[](int l) { return shortDetailY(6, l); }
                                    : +[](int l) { return shortDetailY(24, l); };
    printEndMarker(s, marker, kind == 24 ? 70 : 44, lineY);
    // Only kind 6 goes on to the provisional remainder, and s.db is tested here because the next
    // line dereferences it.
    if (kind != 6 || !s.opt.provisionalSales || !s.db) return;
    const QString rest = prnLeftVirtualSale(*s.db, s.table, row.dealNo);
    if (rest.isEmpty()) return;
    // The line is taken first because the position below is worked out from s.pageLine as this
    // call leaves it. An empty remainder has already returned, so it uses up no line.
    takeStatementEndLine(s, row, true);
    prnText(shortDetailY(6, s.pageLine), 7, rest, 10, false);
}

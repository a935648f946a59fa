// The receipt-roll statements: header rows, lines of one or two rows, and the footer totals.
#include "print/statements/StatementReceipt.h"

#include <QDateTime>
#include <algorithm>

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/statements/StatementSettings.h"

using namespace receipt;

namespace receipt {
using H = HeaderRow;
const HeaderRow kHeaderA[13] = {
    {1, 14, H::Title, "", "", 14, H::Bold},
    {3, 1, H::Supplier, "*상    호: ", "compname", 9, H::BySetting},
    {4, 1, H::Supplier, "*주    소: ", "addr1", 9, H::BySetting},
    {5, 1, H::Supplier, "           ", "addr2", 9, H::BySetting},
    {6, 1, H::Supplier, "*등록번호: ", "compsn", 9, H::BySetting},
    {7, 1, H::Supplier, "*대 표 자: ", "ceoname", 9, H::BySetting},
    {8, 1, H::Supplier, "*전화번호: ", "telno1", 9, H::BySetting},
    {10, 1, H::Recipient, "*거 래 처: ", "compname", 12, H::BySetting},
    {12, 1, H::DateSerial, "*거래일자: ", "", 9, H::BySetting},
    {13, 1, H::Rule, "", "", 9, H::BySetting},
    {14, 1, H::Label, "상품명          수량     단가     금액", "", 9, H::BySetting},
    {15, 1, H::Rule, "", "", 9, H::BySetting},
    {0, 0, H::Label, "", "", 0, H::Plain},  // end
};
// The Plain rows, the date and the column captions, stay light even when the bold setting is on.
const HeaderRow kHeaderB[9] = {
    {1, 14, H::Label, "계 산 서", "", 14, H::Bold},
    {3, 1, H::RecipientTo, "귀하", "compname", 12, H::BySetting},
    {5, 1, H::Date, "일자 : ", "", 9, H::Plain},
    {6, 1, H::Supplier, "상호 : ", "compname", 9, H::BySetting},
    {7, 1, H::Supplier, "TEL  : ", "telno1", 9, H::BySetting},
    {8, 1, H::Rule, "", "", 9, H::BySetting},
    {9, 1, H::Label, "  품 명         수량     단가     금액", "", 9, H::Plain},
    {10, 1, H::Rule, "", "", 9, H::BySetting},
    {0, 0, H::Label, "", "", 0, H::Plain},  // end
};

// Cuts by position without checking the date; an empty date gives "..".
QString dotDate(const QString& isoDate) {
    return isoDate.left(4) + QLatin1Char('.') + isoDate.mid(5, 2) + QLatin1Char('.') + isoDate.mid(8, 2);
}
}  // namespace receipt

namespace {
// A column the record does not have reads as empty text, so its header row prints the label alone.
QString field(const QVariantMap& rec, const char* column) {
    return rec.value(QString::fromLatin1(column)).toString();
}
// The column where the text's byte b begins, for a text starting at col in the current font.
double byteColumn(double col, int bytes) { return col + prnTextWidth(QString(bytes, QLatin1Char(' '))) * 15; }
QString money(double v, int decimals) { return formatAmount(v, decimals, true, true); }
}  // namespace

// Kind 9 selects the A header, lead and footer; any other kind gets the B set.
ReceiptBands::ReceiptBands(int kind) : m_kind(kind) {}

void ReceiptBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // Starts the count afresh, so that the rows of the previous statement cannot push this one's
    // footer down.
    m_linesUsed = 0;
    const QString date = dotDate(t.prnDate);
    // The walk stops at the row with size 0, not at the array's length. That end row must stay
    // last, and no real row may have size 0.
    for (const HeaderRow* h = kindA() ? kHeaderA : kHeaderB; h->size > 0; ++h) {
        const QString label = QString::fromUtf8(h->label);
        QString text;
        switch (h->what) {
            case HeaderRow::Title:
                text = statementSettingText(stmtset::receiptTitle);
                break;
            case HeaderRow::Label:
                text = label;
                break;
            case HeaderRow::Supplier:
                text = label + field(s.supplier, h->column);
                break;
            case HeaderRow::Recipient:
                text = label + field(s.customer, h->column);
                break;
            case HeaderRow::RecipientTo:
                // The one row where the label follows the field: the customer's name, padded with
                // width 25, then "귀하".
                text = cPad(field(s.customer, h->column), 25) + label;
                break;
            case HeaderRow::Date:
                text = label + date;
                break;
            case HeaderRow::DateSerial:
                text = label + date + QStringLiteral("  *거래번호: ") + t.serial.trimmed();
                break;
            case HeaderRow::Rule:
                text = kRule;
                break;
        }
        // A Bold row ignores the setting, a BySetting row follows it, and a Plain row is never
        // bold.
        const bool bold = h->style == HeaderRow::Bold || (h->style == HeaderRow::BySetting && s.receiptBold);
        prnSetFont(h->size, bold ? 1 : 0);
        prnText(h->line, h->col, text, h->size, bold);
    }
}

// The fields start at fixed byte offsets from col: quantity at 0, price at 5, amount at 5 + 10 =
// 15. Leaving out the price therefore does not move the amount. The amount shown is goods plus
// tax, taken from the record's two parts.
void ReceiptBands::moneyPart(const StatementPrintState& s, double y, double col, bool bold) {
    const StatementLineRecord& L = s.line;
    prnNumberField(y, byteColumn(col, 0), L.qtyText, kQtyBytes, 9, bold);
    if (s.set.printPrice == 1)
        prnNumberField(y, byteColumn(col, kQtyBytes), formatAmount(L.price, s.opt.priceDecimals), kPriceBytes,
                       9, bold);
    if (s.set.printAmount == 1)
        prnNumberField(y, byteColumn(col, kQtyBytes + kPriceBytes),
                       money(L.amount + L.tax, s.opt.amountDecimals), kAmountBytes, 9, bold);
}

void ReceiptBands::detailLine(StatementPrintState& s, const StatementRow&) {
    const StatementLineRecord& L = s.line;
    const bool bold = s.receiptBold;
    // Must come before the byteColumn calls, which measure spaces in the current font; with
    // another size set, the money columns would shift.
    prnSetFont(9, bold ? 1 : 0);
    // Kind 9 puts date and product code ahead of the name. The other kind has the code only on the
    // second row, so with one row per line it prints no code.
    const QString lead = kindA()
                             ? L.lineNoText + L.dateText + L.codeText + appendParenthesized(L.name, L.spec)
                             : L.lineNoText + appendParenthesized(L.name, L.spec);
    // Taken before pageLine grows below, so y stays the line's first row.
    const double y = s.pageLine + (kindA() ? kTopA : kTopB);
    const bool twoRows = statementSettingOn(stmtset::twoLines);
    const int leadBytes = kLeadBytes;
    if (!twoRows) {
        // The lead is padded to 14 bytes, the same width from which the money columns are
        // measured.
        prnText(y, 1, rpad(lead, leadBytes), 9, bold);
        moneyPart(s, y, byteColumn(1, kLeadBytes), bold);
    } else {
        // With the money on the next row, the lead may use the full width: 39 is the sum of the
        // four fields, 14 + 5 + 10 + 10.
        prnText(y, 1, kindA() ? lead : rpad(lead, 39), 9, bold);
        if (!kindA()) prnText(y + 1, 1, rpad(L.codeText, leadBytes), 9, bold);
        moneyPart(s, y + 1, byteColumn(1, kLeadBytes), bold);
        // Counts the second row. Without it the footer, which starts one row after the lines used,
        // would print over the money of the last line.
        ++s.pageLine;
    }
    // Kept for the footer, which finds its first row from this count.
    m_linesUsed = s.pageLine;
}

void ReceiptBands::pageFooter(StatementPrintState& s, double curBaln, double prevBaln) {
    if (kindA())
        footerA(s, curBaln, prevBaln);
    else
        footerB(s, curBaln, prevBaln);
}

void ReceiptBands::footerA(const StatementPrintState& s, double cur, double prev) {
    const bool bold = s.receiptBold;
    const int ad = s.opt.amountDecimals;
    // The row just below the last detail row: with 4 lines used, that row is at 4 + 15 = 19 and
    // the footer starts at 20.
    double y = m_linesUsed + kTopA + 1;
    // Without totals only the closing block prints, one row lower, which leaves a blank row under
    // the lines.
    if (s.set.printTotal != 1) {
        footerEnd(s, y + 1, bold);
        return;
    }
    const bool balances = s.printBalance == 1;
    const double sales = s.sumAmount + s.sumTax;
    // Moves y on with each call, so a row left out below closes up instead of leaving a gap.
    const auto row = [&](const QString& label, const QString& figure) {
        prnLabelledField(y++, 1, label, figure, kFooterBytesA, 9, bold);
    };
    prnText(y++, 1, kRule, 9, bold);
    row(QStringLiteral("*당일매출: "), money(sales, ad));
    row(QStringLiteral("*할    인: "), money(s.sumDc, ad));
    // The previous balance, total, receipts and current balance stand or fall together with
    // printBalance; sales and discount print regardless.
    if (balances) {
        row(QStringLiteral("*전일미수: "), money(prev, ad));
        if (s.set.receiptTotal) row(QStringLiteral("*합    계: "), money(sales + s.sumDc + prev, ad));
        // With receipts switched off the label still prints, with an empty figure beside it.
        row(QStringLiteral("*수    금: "), s.set.printReceipts == 1 ? money(s.sumRecv, ad) : QString());
        row(QStringLiteral("*미수잔액: "), money(cur, ad));
    }
    footerEnd(s, y, bold);
}

// Follows the same course as footerA from its own header height, but has no discount or total row
// and gives the figures a field of 31 bytes instead of 11.
void ReceiptBands::footerB(const StatementPrintState& s, double cur, double prev) {
    const bool bold = s.receiptBold;
    const int ad = s.opt.amountDecimals;
    double y = m_linesUsed + kTopB + 1;
    if (s.set.printTotal != 1) {
        footerEnd(s, y + 1, bold);
        return;
    }
    const auto row = [&](const QString& label, const QString& figure) {
        prnLabelledField(y++, 1, label, figure, kFooterBytesB, 9, bold);
    };
    prnText(y++, 1, kRule, 9, bold);
    row(QStringLiteral("매  출: "), money(s.sumAmount + s.sumTax, ad));
    if (s.printBalance == 1) {
        row(QStringLiteral("전미수: "), money(prev, ad));
        // As in kind 9, the row stays and only its figure is blank when receipts are switched off.
        row(QStringLiteral("입  금: "), s.set.printReceipts == 1 ? money(s.sumRecv, ad) : QString());
        row(QStringLiteral("총잔액: "), money(cur, ad));
    }
    footerEnd(s, y, bold);
}

void ReceiptBands::footerEnd(const StatementPrintState& s, double y, bool bold) {
    prnSetFont(9, bold ? 1 : 0);
    prnText(y++, 1, kRule, 9, bold);
    // The moment this footer is printed, not the deal date, so a reprint shows a new time.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm"));
    prnText(y++, 1, (kindA() ? QStringLiteral("*발행일시: ") : QStringLiteral("발행일시: ")) + now, 9, bold);
    // The last row of the roll: only kind 9 has it, and only when an account is set.
    if (kindA() && !s.set.accountNo.isEmpty()) prnText(y, 1, QStringLiteral("*") + s.set.accountNo, 9, bold);
}

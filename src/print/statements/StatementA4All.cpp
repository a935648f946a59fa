// The full-page statements: header, detail line, footer, statement end and the remark box.
#include "print/statements/StatementA4All.h"

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDealListA4All.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementSettings.h"

using namespace a4all;

namespace a4all {
// Each entry holds whose data it is, the column, the print line and position, the font size, bold,
// and a width for two-line text (0 prints one line). "group" and "charge" are not read from the
// customer record: pageHeader takes them from the print state.
const HeaderItem kHeader[20] = {
    {HeaderItem::Supplier, "compsn", 8, 24, 14, true, 0},
    {HeaderItem::RecipientNot18, "compsn", 8, 78.5, 14, true, 0},
    {HeaderItem::Supplier, "compname", 9.8, 13, 10, false, 24},
    {HeaderItem::Supplier, "ceoname", 9.8, 43, 10, false, 10},
    {HeaderItem::Recipient, "compname", 9.8, 63, 10, false, 24},
    {HeaderItem::Recipient, "ceoname", 9.8, 93.5, 10, false, 18},
    {HeaderItem::Supplier, "addr1", 11.5, 13, 10, false, 0},
    {HeaderItem::Recipient, "addr1", 11.5, 63, 10, false, 0},
    {HeaderItem::Supplier, "addr2", 12.5, 13, 10, false, 0},
    {HeaderItem::Recipient, "addr2", 12.5, 63, 10, false, 0},
    {HeaderItem::Supplier, "status", 14, 13, 10, false, 0},
    {HeaderItem::Supplier, "item", 14, 32, 10, false, 0},
    {HeaderItem::Recipient18, "group", 7.5, 58.5, 10, false, 0},
    {HeaderItem::Recipient18, "status", 8, 68, 10, false, 0},
    {HeaderItem::Recipient18, "item", 8, 93.5, 10, false, 0},
    {HeaderItem::Recipient18, "telno1", 14, 63, 10, false, 0},
    {HeaderItem::Recipient18, "hpno", 14, 84, 10, false, 0},
    {HeaderItem::Recipient18, "charge", 62, 92, 10, false, 0},
    {HeaderItem::RecipientNot18, "status", 14, 63, 10, false, 0},
    {HeaderItem::RecipientNot18, "item", 14, 84, 10, false, 0},
};
// Pairs of position and width for price, amount, tax and total. The total is empty here because
// moneyColumns prints it for kind 21 alone, which uses the narrower set below.
const MoneyColumns kMoney{{71, 11}, {83.5, 14}, {99.5, 13}, {0, 0}};
const MoneyColumns kMoneyD{{72, 7}, {82, 9}, {93.5, 7}, {103.5, 9}};

bool doubleLine(int kind) { return kind == 7 || kind == 8 || kind == 11; }
// Gives the print line of detail row k. Row 3 falls on 22.2 in the double-line kinds, where each
// row takes two lines, and on 20 in the others.
double detailY(int kind, int k) { return doubleLine(kind) ? 2 * k + 16.2 : 17 + k; }

// Chooses the form to draw beneath the texts; -1 draws none. Kinds 2, 7 and 20 go onto paper that
// already carries the form, so they skip it on the printer but still show it in the preview: kind
// 20 gives -1 there and 3 here.
int formVariant(int kind, bool toPrinter, bool consumerPrice) {
    const bool preprinted = kind == 2 || kind == 7 || kind == 20;
    if (preprinted && toPrinter) return -1;
    if (kind == 18) return 2;
    if (kind == 19 || kind == 20) return 3;
    if (kind == 21) return 4;
    return consumerPrice ? 5 : 0;
}
}  // namespace a4all

namespace {
QString field(const QVariantMap& rec, const char* column) {
    return rec.value(QString::fromLatin1(column)).toString();
}
bool lens(int kind) { return kind == 19 || kind == 20; }
// The two-line name of the 21-line kinds, 0.15 line below the layout's y - 0.1, so that its first
// line stays clear of the row's rule above.
constexpr double kTwoLineDrop = 0.05;
// The lens kinds' name column ends before the form's rule of the power column.
constexpr double kLensNameEnd = 25;
}  // namespace

// Both settings are read once, so a change made later does not affect bands that already exist.
A4AllBands::A4AllBands(int kind) : m_kind(kind) {
    m_firstTradeMark = statementSettingOn(stmtset::firstTradeMark);
    m_printPoints = statementSettingText(stmtset::printPoints) == QLatin1String("1");
}

void A4AllBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // The collected remarks belong to one page, so each page starts with none.
    m_slot.clear();
    const QString date = statementDateText(t.prnDate) + t.serial;
    if (!s.seal.isNull() && s.set.printSeal == 1) prnPicture(s.seal, 8.2, 44.6, 0.7, 0.7);
    const int variant = formVariant(m_kind, s.toPrinter, s.set.consumerPriceInTax);
    // The margins shift the form on the printer only; the preview draws it unshifted.
    if (variant >= 0)
        printFormDealListA4All(s.toPrinter ? s.set.marginLeft * 12 : 0, s.toPrinter ? s.set.marginTop * 6 : 0,
                               s.set.codeKind >= 1, variant, !doubleLine(m_kind));
    // The rule stands one position left of the spec text that detailLine prints: a width of 10
    // puts the rule at 40 and the text at 41. The lens kinds are left out because they have three
    // spec columns of their own.
    if (s.set.splitSpec == 1 && !lens(m_kind)) {
        const double col = 50 - s.set.specWidth;
        prnLine(17.4, col, 59.4, col, variant >= 0 ? 1 : 4, kFormBlue);
    }
    // The page number moves only on the printer; the preview shows 1 before the page count.
    const int page = s.toPrinter ? s.docPage : 1;
    prnText(0.5, 106, QStringLiteral("(%1/%2)").arg(page).arg(s.pageCount), 10, false);
    if (!t.recvTel.isEmpty() && m_kind != 18) prnText(5.2, 76, t.recvTel, 10, false);
    if (!t.sendTel.isEmpty()) prnText(6.2, 76, t.sendTel, 10, false);
    if (!s.set.accountNo.isEmpty()) prnText(61, 14, s.set.accountNo, 10, false);
    if (m_kind == 11) prnText(6, 78, s.siteText, 12, true);
    if (s.set.printIssueDate == 1) prnText(6, 14, date, 10, false);
    for (const HeaderItem& it : kHeader) {
        // The three tests drop entries that do not suit the settings or the kind. Plain Recipient
        // entries pass for every kind.
        if (it.who == HeaderItem::Supplier && s.set.printSupplier != 1) continue;
        if (it.who == HeaderItem::RecipientNot18 && m_kind == 18) continue;
        if (it.who == HeaderItem::Recipient18 && m_kind != 18) continue;
        const QVariantMap& rec = it.who == HeaderItem::Supplier ? s.supplier : s.customer;
        const QString col = QString::fromLatin1(it.column);
        const QString text = col == QLatin1String("group")    ? s.custGroup
                             : col == QLatin1String("charge") ? QStringLiteral("담당자: ") + s.chargeName
                                                              : field(rec, it.column);
        prnSetFont(it.size, it.bold ? 1 : 0);
        if (it.fit > 0)
            prnTextTwoLines(text, it.fit, it.line, it.col);
        else
            prnText(it.line, it.col, text, it.size, it.bold);
    }
    if (s.opt.useBoxes == 1 && s.set.boxPiece == 1) prnText(17, 60, QStringLiteral("(박스/낱개)"), 8, false);
    prnSetFont(10, 0);
}

void A4AllBands::detailLine(StatementPrintState& s, const StatementRow& row) {
    const StatementLineRecord& L = s.line;
    prnSetFont(10, -1);
    const double y = detailY(m_kind, s.pageLine);
    const bool split = s.set.splitSpec == 1;
    // The spec is added to the name in brackets only where it has no column of its own, otherwise
    // it would appear twice.
    const QString lead = L.lineNoText + L.dateText + L.codeText +
                         (lens(m_kind) || split ? L.name : appendParenthesized(L.name, L.spec));
    // With a split spec even the double-line kinds take the single-line branch below, which keeps
    // the name on one line cut to 42.
    if (doubleLine(m_kind) && !split)
        prnTextTwoLines(lead, 42, y + kTwoLineDrop, 6);
    else if (lens(m_kind))
        prnCutField(y, 6, lead, 42, kLensNameEnd, 10);
    else
        prnText(y, 6, leftB(lead, 42, true), 10, false);
    if (lens(m_kind)) {
        // A spec such as "a*b*c" fills the three columns. value() returns an empty text for a
        // missing part, so a shorter spec leaves its last columns blank, and parts after the third
        // are not printed.
        const QStringList parts = L.spec.split(QLatin1Char('*'));
        const double cols[] = {26, 35, 44};
        for (int i = 0; i < 3; ++i) prnText(y, cols[i], lPad(parts.value(i), 7), 10, false);
    } else if (split) {
        prnText(y, 51 - s.set.specWidth, L.spec, 10, false);
    }
    prnText(y, 53, leftB(L.unit, 5, true), 10, false);
    prnNumberField(y, 58.5, L.qtyText, 11, 10);
    moneyColumns(s, row, y);
    if (!L.remark.isEmpty()) {
        // The remark either goes on this row in the tax column or is collected and printed
        // together by pageClosing.
        if (s.set.remarkInTax == 1)
            prnText(y, (m_kind == 21 ? kMoneyD : kMoney).tax.col, L.remark, 10, false);
        else
            m_slot.add(L.remark);
    }
}

void A4AllBands::moneyColumns(StatementPrintState& s, const StatementRow& row, double y) {
    const StatementLineRecord& L = s.line;
    const MoneyColumns& c = m_kind == 21 ? kMoneyD : kMoney;
    const int pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    if (s.set.printPrice == 1) prnNumberField(y, c.price.col, formatAmount(L.price, pd), c.price.width, 10);
    // The unit price has its own switch above; this one leaves out the amount, the tax column and
    // the total of kind 21.
    if (s.set.printAmount != 1) return;
    // A priceChangeMark of 1 puts a mark in the tax column, unless billPriceEdit is on, in which
    // case the ordinary figure is shown as it is for 0.
    const bool mark = s.priceChangeMark == 1 && !s.billPriceEdit;
    const bool vatShown = s.priceChangeMark == 0 || (s.priceChangeMark == 1 && s.billPriceEdit);
    if (s.opt.useSellingPrice) {
        prnNumberField(y, c.amount.col, formatAmount(L.total, ad), c.amount.width, 10);
        const QString text = mark ? statementPriceMark(s, row, m_firstTradeMark) : QString();
        // Without a mark for this row the column shows the selling price instead.
        if (!text.isEmpty())
            prnText(y, c.tax.col, text, 10, false);
        else
            prnNumberField(y, c.tax.col, formatAmount(L.sellPrice, pd), c.tax.width, 10);
    } else {
        // With vatInSupply an amount of 1000 and a tax of 100 print as 1100. The tax column is
        // decided separately below.
        prnNumberField(y, c.amount.col,
                       formatAmount(s.set.vatInSupply == 1 ? L.amount + L.tax : L.amount, ad), c.amount.width,
                       10);
        // When remarkInTax is 1 the column is left to the remark that detailLine prints there.
        if (s.set.remarkInTax != 1) {
            if (s.set.consumerPriceInTax) {
                double price = 0;
                // The consumer price is looked up for each row by product code. Without a
                // connection it stays 0.
                if (s.db)
                    price = s.db->scalar(QStringLiteral("SELECT sellingprice FROM product_m WHERE code = ?"),
                                         {row.pcode})
                                .toDouble();
                prnNumberField(y, c.tax.col, formatAmount(price, pd), c.tax.width, 10);
            } else if (vatShown) {
                prnNumberField(y, c.tax.col, formatAmount(L.tax, ad), c.tax.width, 10);
            } else {
                prnText(y, c.tax.col, statementPriceMark(s, row, m_firstTradeMark), 10, false);
            }
        }
    }
    if (m_kind == 21) prnNumberField(y, c.total.col, formatAmount(L.amount + L.tax, ad), c.total.width, 10);
}

// Prints the remarks that detailLine collected, so it has to run after the page's last row and
// before the next pageHeader, which discards them.
void A4AllBands::pageClosing(StatementPrintState&) {
    if (m_slot.isEmpty()) return;
    prnSetFont(10, -1);
    prnTextLines(m_slot.boxText(kRemarkBoxBytes, 0), 60, 14);
    m_slot.clear();
}

void A4AllBands::pageFooter(StatementPrintState& s, double cur, double prev) {
    // This switch drops the whole footer, the previous balance and the points included.
    if (s.set.printTotal == 0) return;
    const QString sign = s.set.moneySign;
    const int ad = s.opt.amountDecimals;
    QString prevLine, balanceCell;
    if (s.printBalance == 1 && m_kind != 18) {
        prevLine = QStringLiteral("전미수: ") + statementMoneyText(sign, prev, ad, true);
        if (s.set.prevBalanceMethod == 2)
            prevLine += QStringLiteral(", 입금액: ") + statementMoneyText(sign, s.periodRecv, ad, true);
        balanceCell = statementMoneyText(sign, cur, ad, true);
    }
    const QString amountCell = statementMoneyText(sign, s.sumAmount, ad, false);
    const QString taxCell = statementMoneyText(sign, s.sumTax, ad, false);
    QString totalCell;
    if (m_kind == 18) {
        // Kind 18 prints the period's discount in the cell that the others use for the balance.
        // Its total is reduced by it: 50000 less a discount of 2000 gives 48000, while a sum of 0
        // leaves the cell empty.
        balanceCell = s.periodDc != 0 ? statementMoneyText(sign, s.periodDc, ad, true) : QString();
        if (s.sumTotal != 0) totalCell = statementMoneyText(sign, s.sumTotal - s.periodDc, ad, true);
    } else {
        totalCell = statementMoneyText(sign, s.sumTotal, ad, false);
    }
    prnSetFont(11, 1);
    // in the remarks box, clear of its bottom rule
    if (!prevLine.isEmpty()) prnText(kPrevBalanceLine, 13, prevLine, 11, true);
    // each cell right of its caption's rule
    if (!amountCell.isEmpty()) prnNumberFieldFrom(64, 9.8, 12.3, amountCell, 16, 11, true);
    if (!taxCell.isEmpty()) prnNumberFieldFrom(64, 30, 33.6, taxCell, 15, 11, true);
    if (!totalCell.isEmpty()) prnNumberFieldFrom(64, 49.7, 53.1, totalCell, 16, 11, true);
    if (!balanceCell.isEmpty())
        prnNumberFieldFrom(64, 71.5, 76.7, balanceCell, m_kind == 18 ? 15 : 16, 11, true);
    // The points need both the program option and the setting read in the constructor. They share
    // the print line of the previous balance, further to the right.
    if (s.opt.usePoints && m_printPoints) {
        auto n = [](double v) { return formatAmount(v, 0, true, true); };
        prnText(kPrevBalanceLine, 45,
                QStringLiteral("[포인트] 적립:") + n(s.savedPoints) + QStringLiteral(" 사용:") +
                    n(s.usedPoints) + QStringLiteral(" 잔여:") + n(s.pointBalance),
                11, true);
    }
    prnSetFont(10, 0);
}

// Writes the closing rows in a fixed order: discount, quantity total, receipts, then the
// blank-below mark. takeStatementEndLine stands last in each condition, so a row that is not
// wanted takes no line.
void A4AllBands::statementEnd(StatementPrintState& s, const StatementRow& row) {
    prnSetFont(10, -1);
    const int ad = s.opt.amountDecimals;
    // The position is worked out anew at each use, because s.pageLine can differ after each line
    // taken.
    auto y = [&] { return detailY(m_kind, s.pageLine); };
    if (s.sumDc != 0 && s.set.dcMethod == 1 && takeStatementEndLine(s, row, true))
        prnLabelledField(y(), 83.5, QStringLiteral("dc:"), formatAmount(s.sumDc, ad), 11, 10);
    if (s.set.qtyTotal == 1 && takeStatementEndLine(s, row, true)) {
        prnText(y(), 6, QStringLiteral("[수량합계]"), 10, false);
        prnNumberField(y(), 58.5, formatAmount(s.sumQty, s.opt.qtyDecimals), 11, 10);
    }
    if (s.sumRecv != 0 && s.set.printReceipts == 1 && takeStatementEndLine(s, row, true)) {
        prnText(y(), 6, QStringLiteral("[ 입  금 ]"), 10, false);
        prnNumberField(y(), 83.5, formatAmount(s.sumRecv, ad), 14, 10);
    }
    // When no line is granted for the mark, the statement ends without it.
    if (!takeStatementEndLine(s, row, false)) return;
    const QString mark = QStringLiteral("===== 이     하     여     백 =====");
    if (lens(m_kind))
        prnTextField(y(), 6, kLensNameEnd, mark, 10);  // clear of the 규격 columns' rules
    else
        prnText(y(), 10, mark, 10, false);
}

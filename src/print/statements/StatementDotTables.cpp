/*
 * Prints the tables of the continuous forms: each routine walks its rows, tests the row's
 * condition against the print state, fetches the value and places it at the row's own position
 * through the print engine. Conditions and values are looked up in separate helpers, so a row
 * combines them freely. Detail columns read the current line record and footer figures the sums in
 * the state, so both must be filled before the call. The state is only read, except by the end
 * marker, which takes up a page line.
 */
#include "print/statements/StatementDotTables.h"

#include <cmath>

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/statements/StatementSettings.h"

namespace dotform {

namespace {
// A column the record lacks gives an empty text. An address without either part still gives the
// single blank between them, which is why the header routine tests the trimmed text.
QString recordText(const QVariantMap& rec, const char* column) {
    const QString c = QString::fromLatin1(column);
    if (c == QLatin1String("address"))
        return rec.value(QStringLiteral("addr1")).toString() + QLatin1Char(' ') +
               rec.value(QStringLiteral("addr2")).toString();
    return rec.value(c).toString();
}

// A setting counts as on only at exactly 1. A condition without a case of its own would fall
// through to true and print.
bool headerShown(const StatementPrintState& s, HdrWhen w) {
    switch (w) {
        case HdrWhen::IssueDate:
            return s.set.printIssueDate == 1;
        case HdrWhen::Supplier:
            return s.set.printSupplier == 1;
        case HdrWhen::Kind5:
            return s.layout == 5;
        case HdrWhen::Always:
            break;
    }
    return true;
}

// The unit setting is passed in so that it is read once per line rather than for each column. Box
// and piece are tested on the record because plainNumber turns 0 into "0", which is not empty and
// would print.
bool columnShown(const StatementPrintState& s, When w, bool unitWithQty) {
    const StatementLineRecord& L = s.line;
    switch (w) {
        case When::Price:
            return s.set.printPrice == 1;
        case When::Amount:
            return s.set.printAmount == 1;
        case When::Box:
            return L.box != 0;
        case When::Piece:
            return L.piece != 0;
        case When::Remark:
            return !L.remark.isEmpty();
        case When::UnitOn:
            return unitWithQty;
        case When::UnitOff:
            return !unitWithQty;
        case When::Dc:
            return s.set.printAmount == 1 && L.dc != 0;
        case When::Always:
            break;
    }
    return true;
}

// The balances are handed in by the caller; everything else is kept in the state at three levels:
// statement sums, page sums and running sums.
double sumValue(const StatementPrintState& s, Sum w, double cur, double prev) {
    switch (w) {
        case Sum::Amount:
            return s.sumAmount;
        case Sum::Tax:
            return s.sumTax;
        case Sum::Dc:
            return s.sumDc;
        case Sum::Total:
            return s.sumTotal;
        case Sum::TotalPlusDc:
            return s.sumTotal + s.sumDc;
        case Sum::Prev:
            return prev;
        case Sum::Cur:
            return cur;
        case Sum::Recv:
            return s.sumRecv;
        case Sum::PageAmount:
            return s.pageAmount;
        case Sum::PageTax:
            return s.pageTax;
        // The page discount is subtracted here: amount 10,000, tax 1,000 and discount 500 give
        // 10,500.
        case Sum::PageNet:
            return s.pageAmount + s.pageTax - s.pageDc;
        case Sum::RunAmount:
            return s.runAmount;
        case Sum::RunTax:
            return s.runTax;
        case Sum::RunTotal:
            return s.runTotal;
    }
    return 0;
}

bool figureShown(const StatementPrintState& s, SumWhen w, double v) {
    switch (w) {
        case SumWhen::NotZero:
            return v != 0;
        case SumWhen::Balance:
            return s.printBalance == 1;
        case SumWhen::Receipts:
            return s.set.printReceipts == 1;
        case SumWhen::ReceiptsNotZero:
            return s.set.printReceipts == 1 && v != 0;
        // Tests the statement total, not the figure itself: with a total of 0 and a discount of
        // 500 the total before discount is 500, yet it stays off the form.
        case SumWhen::TotalNotZero:
            return s.sumTotal != 0;
        case SumWhen::Always:
            break;
    }
    return true;
}
}  // namespace

// The parts are cut at fixed positions 0, 5 and 8, so the text must have the year in four digits
// and one separator after year and month. The separators are added even when a part is missing.
QString dateText(Hdr style, const QString& d) {
    const QString y = d.left(4), m = d.mid(5, 2), day = d.mid(8, 2);
    if (style == Hdr::DateKorean)
        return y + QStringLiteral("년 ") + m + QStringLiteral("월 ") + day + QStringLiteral("일");
    if (style == Hdr::DateSpaced) return y + QStringLiteral("      ") + m + QStringLiteral("       ") + day;
    return y + QLatin1Char('.') + m + QLatin1Char('.') + day;
}

// Dashes are removed before the cut to eight characters, so YYYY-MM-DD with serial 12 becomes
// YYYYMMDD-12 and anything after the day is dropped. The removal works on a copy.
QString numberText(const StatementHeaderTexts& t) {
    return QString(t.prnDate).remove(QLatin1Char('-')).left(8) + QLatin1Char('-') + t.serial.trimmed();
}

QString pageMark(const StatementPrintState& s) {
    // Away from the printer the page is fixed at 1, while the page count is still the real one
    // from the state.
    const int page = s.toPrinter ? s.docPage : 1;
    return QStringLiteral("%1/%2쪽").arg(page).arg(s.pageCount);
}

// A discount of 1,500 on 10,000 + 1,000 is 13.63 per cent and prints "13%"; one of 50 prints "0%".
// The zero test comes before the division.
QString discountRate(double dc, double amount, double tax) {
    const double base = amount + tax;
    if (base == 0) return {};
    return plainNumber(std::trunc(dc / base * 100)) + QLatin1Char('%');
}

// The comparison with 0 also catches negative zero, which would otherwise print as "-0". Up to 15
// significant digits are kept without trailing zeros; from 1e15 on the format changes to an
// exponent.
QString plainNumber(double v) { return QString::number(v == 0 ? 0 : v, 'g', 15); }

// The lead texts are joined without separators, so the number, date and code texts must bring
// their own spacing.
QString detailValue(const StatementPrintState& s, const DetailCol& c) {
    const StatementLineRecord& L = s.line;
    const int qd = s.opt.qtyDecimals, pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    const bool z = c.zeroShown;
    switch (c.what) {
        case Val::Lead:
            return L.lineNoText + L.codeText + L.name;
        case Val::LeadCode18:
            return L.lineNoText + rpad(L.codeText, 18) + L.name;
        case Val::CodeName:
            return L.codeText + L.name;
        case Val::LeadSpec:
            return L.lineNoText + L.codeText + appendParenthesized(L.name, L.spec);
        case Val::LeadDateSpec:
            return L.lineNoText + L.dateText + L.codeText + appendParenthesized(L.name, L.spec);
        case Val::Spec:
            return L.spec;
        case Val::QtyText:
            return L.qtyText;
        case Val::Qty:
            return formatAmount(L.qty, qd, true, z);
        case Val::Unit:
            return L.unit;
        case Val::Price:
            return formatAmount(L.price, pd, true, z);
        case Val::PerBox:
            // Quantity 65 with 5 loose pieces in 6 boxes gives 10 a box; without boxes the value
            // is empty, which avoids the division by zero.
            return L.box == 0 ? QString() : plainNumber((L.qty - L.piece) / L.box);
        case Val::Box:
            return plainNumber(L.box);
        case Val::BoxSlash:
            return plainNumber(L.box) + QLatin1Char('/');
        case Val::Piece:
            return plainNumber(L.piece);
        case Val::LineTotal:
            // Under discount method 1 the line shows amount plus tax; otherwise it shows the total
            // stored in the record.
            return formatAmount(s.set.dcMethod == 1 ? L.amount + L.tax : L.total, ad, true, z);
        case Val::PriceTimesQty:
            return formatAmount(L.price * L.qty, ad, true, z);
        case Val::Amount:
            return formatAmount(L.amount, ad, true, z);
        case Val::Tax:
            return formatAmount(L.tax, ad, true, z);
        case Val::AmountTax:
            return formatAmount(L.amount + L.tax, ad, true, z);
        case Val::DcRate:
            return discountRate(L.dc, L.amount, L.tax);
        case Val::Remark:
            return L.remark;
    }
    return {};
}

void printHeaderTexts(const StatementPrintState& s, const StatementHeaderTexts& t,
                      std::span<const HeaderText> rows) {
    for (const HeaderText& h : rows) {
        if (!headerShown(s, h.when)) continue;
        QString text;
        switch (h.what) {
            case Hdr::Account:
                text = s.set.accountNo;
                break;
            case Hdr::AccountComma:
                // The prefix is added only to an existing account number; a lone comma would pass
                // the blank test below and print.
                if (!s.set.accountNo.isEmpty()) text = QStringLiteral(", ") + s.set.accountNo;
                break;
            case Hdr::AccountMark:
                if (!s.set.accountNo.isEmpty()) text = QStringLiteral("※") + s.set.accountNo;
                break;
            case Hdr::Number:
                text = numberText(t);
                break;
            case Hdr::DateKorean:
            case Hdr::DateSpaced:
            case Hdr::DateDots:
                text = dateText(h.what, t.prnDate);
                break;
            case Hdr::RecvTel:
                text = t.recvTel;
                break;
            case Hdr::SendTel:
                text = t.sendTel;
                break;
            case Hdr::PageMark:
                text = pageMark(s);
                break;
            case Hdr::Site:
                text = s.siteText;
                break;
            case Hdr::Supplier:
                text = recordText(s.supplier, h.column);
                break;
            case Hdr::Recipient:
                text = recordText(s.customer, h.column);
                break;
        }
        if (text.trimmed().isEmpty()) continue;
        // Size and weight change from row to row, so the font is set for each text.
        prnSetFont(h.size, h.bold ? 1 : 0);
        prnText(h.y, h.x, text, h.size, h.bold);
    }
}

void printDetailColumns(const StatementPrintState& s, double y, int size, std::span<const DetailCol> cols) {
    prnSetFont(size, 0);
    bool unitWithQty = false;
    // The setting is looked up only when the table has a column that depends on it, and one lookup
    // serves the whole line.
    for (const DetailCol& c : cols)
        if (c.when == When::UnitOn || c.when == When::UnitOff) {
            unitWithQty = statementSettingOn(stmtset::unitWithQty);
            break;
        }
    for (const DetailCol& c : cols) {
        if (!columnShown(s, c.when, unitWithQty)) continue;
        const QString v = detailValue(s, c);
        if (v.isEmpty()) continue;
        // a text stays clear of the next column that prints
        double next = c.x + 200;
        // Finds the nearest column to the right that really prints, whatever the order of the
        // table. Hidden or empty columns do not count, so a long name can use their room. With
        // nothing to the right, the limit stays 200 columns away.
        for (const DetailCol& o : cols)
            if (o.x > c.x && o.x < next && columnShown(s, o.when, unitWithQty) &&
                !detailValue(s, o).isEmpty())
                next = o.x;
        switch (c.fit) {
            case Fit::Plain:
                prnTextField(y, c.x, next - 0.5, v, size);
                break;
            case Fit::Number:
                prnNumberField(y, c.x, v, c.width, size, false);
                break;
            case Fit::RightText:
                prnText(y, c.x, lPad(v, c.width), size, false);
                break;
            case Fit::Cut:
                prnCutField(y, c.x, v, c.width, next - 0.5, size);
                break;
            case Fit::Left:
                // A shorter text is filled with blanks: a two-byte unit in a field of 3 gets one.
                if (lenB(v) >= c.width)
                    prnCutField(y, c.x, v, c.width, next - 0.5, size);
                else
                    prnText(y, c.x, rpad(v, c.width), size, false);
                break;
        }
    }
}

void printFooterFigures(const StatementPrintState& s, double curBaln, double prevBaln,
                        std::span<const FooterFigure> rows, bool sign) {
    const int ad = s.opt.amountDecimals;
    for (const FooterFigure& f : rows) {
        const double v = sumValue(s, f.what, curBaln, prevBaln);
        if (!figureShown(s, f.when, v)) continue;
        // Zeros are filtered here, so formatAmount below can be told to show them.
        if (v == 0 && !f.zeroShown) continue;
        // Sign, digits and suffix form one right-aligned text, so all three count towards the
        // field width.
        const QString text = (sign ? s.set.moneySign : QString()) + formatAmount(v, ad, true, true) +
                             QString::fromUtf8(f.suffix);
        prnNumberField(f.y, f.x, text, f.width, f.size, true);
    }
}

bool printEndMarker(StatementPrintState& s, const QString& marker, double x, double (*lineY)(int)) {
    if (s.pageLine >= s.linesPerPage) return false;
    ++s.pageLine;
    prnSetFont(10, 0);
    prnText(lineY(s.pageLine), x, marker, 10, false);
    return true;
}

}  // namespace dotform

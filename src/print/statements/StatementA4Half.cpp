// The half-page statements: page header, detail lines and the page remark slot.
#include "print/statements/StatementA4Half.h"

#include <QStringList>

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDealListA4Half.h"
#include "print/engine/forms/FormDealListA4HalfB.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementSettings.h"
#include "services/Lookups.h"

using namespace a4half;

namespace {
// A column missing from the record gives an invalid QVariant, whose toString is empty, so the
// field prints blank instead of failing.
QString halfField(const QVariantMap& rec, const char* column) {
    return rec.value(QString::fromLatin1(column)).toString();
}
// These two kinds give the remark a column of its own, so their other columns sit further left;
// the form variant and the 규격 rule in pageHeader depend on this test.
bool remarkKind(int kind) { return kind == 15 || kind == 16; }
// The remark column of kinds 15 and 16 ends before the form's right border.
constexpr double kRemarkColumnEnd = 115.5;
// The remark slot above the title of kinds 0, 1 and 10 ends before the copy's caption.
constexpr double kRemarkSlotEnd = 99;
}  // namespace

// The settings are read once, here, so a band set keeps these values for its whole life and a
// changed setting needs a new one.
A4HalfBands::A4HalfBands(int kind) : m_kind(kind) {
    m_personInCharge = statementSettingText(stmtset::personInCharge) == QLatin1String("1");
    // toInt gives 0 for empty or non-numeric text, so an unset, unreadable or negative size ends
    // up as 10.
    const int size = statementSettingText(stmtset::nameFontSize).toInt();
    m_nameSize = size > 0 ? size : 10;
    m_remarkBesideSpec = statementSettingText(stmtset::remarkBesideSpec) == QLatin1String("1");
    m_firstTradeMark = statementSettingOn(stmtset::firstTradeMark);
    m_notice = statementSettingText(stmtset::noticeBoard);
}

double A4HalfBands::lineY(int n, int k) const {
    if (m_kind == 10) return n + 14 + 0.38 * n + kCopyStep * k;
    if (m_kind == 23 || m_kind == 30) return n + 13.8 + kCopyStep * k;
    return n + 14 + kCopyStep * k;
}

// Draws the seal and the form first, then the optional 규격 rule and captions, then the texts of
// each copy. The value cs picks what the page holds: 0 labels an upper and a lower half, while 1
// and 2 label the upper half alone, with recvTel or sendTel.
void A4HalfBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // detailGeneral gathers remarks here and pageClosing prints them, so the slot has to start
    // empty or a page would repeat the remarks of the one before.
    m_slot.clear();
    const int cs = s.set.upperOnly;
    const bool both = s.set.bothHalves == 1;
    if (!s.seal.isNull() && s.set.printSeal == 1) {
        prnPicture(s.seal, 5.5, 52, 0.7, 0.7);
        if (both) prnPicture(s.seal, 40.5, 52, 0.7, 0.7);
    }
    // The margins shift the form on the printer alone; on screen it is drawn from the origin.
    const double left12 = s.toPrinter ? s.set.marginLeft * 12 : 0;
    const double top6 = s.toPrinter ? s.set.marginTop * 6 : 0;
    // Kinds 1, 10 and 16 get the drawn form on every pass, kinds 0 and 15 just when not printing.
    // Kinds 22, 23 and 30 get no form from this method.
    if (m_kind == 10)
        printFormDealListA4HalfB(left12, top6);
    else if (m_kind == 1 || m_kind == 16 || ((m_kind == 0 || m_kind == 15) && !s.toPrinter))
        printFormDealListA4Half(left12, top6, remarkKind(m_kind), cs);
    // The rule stands one column left of the 규격 text, whose column is specBase - specWidth. With a
    // width of 10, kind 0 has the rule at 52 - 10 = 42 and the text at 53 - 10 = 43; kinds 15 and
    // 16 have 37 and 38. Change these numbers together with specBase in the tables.
    if (s.set.splitSpec == 1) {
        const double col = (remarkKind(m_kind) ? 47 : 52) - s.set.specWidth;
        prnLine(14.3, col, m_kind == 10 ? 24.2 : 29.3, col, 4, cs == 2 ? kFormBlue : kFormRed);
        // The second rule is the first one moved down by kCopyStep: 14.3 + 35.1 = 49.4 and 29.3 +
        // 35.1 = 64.4.
        if (cs == 0) prnLine(49.4, col, m_kind == 10 ? 59.3 : 64.4, col, 4, kFormBlue);
    }
    QString caption;
    if (s.opt.useBoxes == 1 && s.set.boxPiece == 1)
        caption = QStringLiteral("(박스/낱개)");
    else if (s.opt.businessType == 7)
        caption = QStringLiteral("(수량/중량)");
    if (!caption.isEmpty()) {
        prnText(14, 63, caption, 8, false);
        prnText(49, 63, caption, 8, false);
    }
    prnSetFont(10, -1);
    // Kind 10 prints the customer's own number near the right edge; the other kinds print the
    // prepared texts from t at the left.
    if (m_kind == 10) {
        const QString tel = halfField(s.customer, "telno1");
        prnText(3, 99, tel, 10);
        if (cs == 0) prnText(38, 99, tel, 10);
    } else {
        prnSetFont(9, 0);
        // An empty text is skipped here, so the branches below need no test of their own.
        auto phone = [](double line, const QString& text) {
            if (!text.isEmpty()) prnText(line, 9, text, 9, false);
        };
        if (cs == 0) {
            phone(1.5, t.recvTel);
            phone(36.5, t.sendTel);
        } else if (cs == 1) {
            phone(1.5, t.recvTel);
        } else if (cs == 2) {
            phone(1.5, t.sendTel);
        }
        prnSetFont(10, -1);
    }
    // The account number appears once a page: on the lower copy when both halves are printed,
    // otherwise at the top of the single one.
    if (!s.set.accountNo.isEmpty()) prnText(both ? 35.5 : 0.5, 9, s.set.accountNo, 10, false);
    if (m_personInCharge) prnText(33, 8, QStringLiteral("담당자: ") + s.chargeName, 10, false);
    const QString date = statementDateText(t.prnDate) + t.serial;
    // Off the printer the page number is fixed at 1, whatever docPage holds; the page count after
    // the slash is still pageCount.
    const int page = s.toPrinter ? s.docPage : 1;
    for (int k = 0; k < copies(s); ++k) {
        const double d = kCopyStep * k;
        // Set again for each copy because party leaves a different font setting behind.
        prnSetFont(10, -1);
        prnText(0.5 + d, 106, QStringLiteral("(%1/%2)").arg(page).arg(s.pageCount), 10, false);
        if (s.set.printIssueDate == 1) prnText(3 + d, 16, date, 10, false);
        if (!s.siteText.isEmpty()) prnTextTwoLines(s.siteText, 20, 3 + d, 94.5);
        party(s, d);
    }
}

// Prints the party fields of one copy from kParty, d lines lower than the table says. With
// printSupplier off the supplier's rows are skipped and the recipient's still print.
void A4HalfBands::party(const StatementPrintState& s, double d) const {
    for (const PartyItem& it : kParty) {
        if (it.supplier && s.set.printSupplier != 1) continue;
        const QVariantMap& rec = it.supplier ? s.supplier : s.customer;
        prnSetFont(it.size, it.bold ? 1 : 0);
        // The address is no column of the record but two joined ones, so it is handled before the
        // general cases. The test compares the text, not the pointer.
        if (qstrcmp(it.column, "addr") == 0) {
            const QString a1 = halfField(rec, "addr1"), a2 = halfField(rec, "addr2");
            const QString one = a1 + QLatin1Char(' ') + a2;
            // The limit is in bytes and includes the joining blank. For the supplier (limit 40),
            // parts of 20 and 19 bytes make exactly 40 and stay on one line at 9.1; one byte more
            // splits them, half a line above and half a line below that.
            if (lenB(one) <= it.fit) {
                prnText(it.line + d, it.col, one, it.size, false);
            } else {
                prnText(8.6 + d, it.col, a1, it.size, false);
                prnText(9.6 + d, it.col, a2, it.size, false);
            }
        } else if (it.fit == 0) {
            prnText(it.line + d, it.col, halfField(rec, it.column), it.size, it.bold);
        } else {
            prnTextTwoLines(halfField(rec, it.column), it.fit, it.line + d, it.col);
        }
    }
    prnSetFont(10, 0);
}

// Tells whether the tax figure may be printed: with mark 0 always, with mark 1 just for a bill
// whose price was edited, with other values not at all. On false the general and remark routines
// print statementPriceMark in the tax column; detailCoded falls back to it when the line has no
// remark.
bool A4HalfBands::vatShown(const StatementPrintState& s) const {
    return s.priceChangeMark == 0 || (s.priceChangeMark == 1 && s.billPriceEdit);
}

// Kinds 0, 1 and 10 reach the last branch, as does any kind not named here.
void A4HalfBands::detailLine(StatementPrintState& s, const StatementRow& row) {
    prnSetFont(10, -1);
    if (m_kind == 15 || m_kind == 16)
        detailRemark(s, row);
    else if (m_kind == 22)
        detailBook(s, row);
    else if (m_kind == 23)
        detailCoded(s, row, kBarcode);
    else if (m_kind == 30)
        detailCoded(s, row, kMolvane);
    else
        detailGeneral(s, row);
}

// Composes the name once, then prints it on each copy. L refers to s.line, so the composed name
// stays in the record; a second call for the same record would add the number, date and code
// again.
void A4HalfBands::detailGeneral(StatementPrintState& s, const StatementRow& row) {
    StatementLineRecord& L = s.line;
    const LineColumns& c = kGeneral;
    QString name = L.lineNoText + L.dateText + L.codeText +
                   (s.set.splitSpec == 1 ? L.name : appendParenthesized(L.name, L.spec));
    // This runs one query for each detail line. Without a connection, or when the product has no
    // text, the name stays as it is.
    if (m_remarkBesideSpec && s.db) {
        const QString bigo =
            s.db->scalar(QStringLiteral("SELECT bigo FROM product_m WHERE code = ?"), {row.pcode})
                .toString()
                .trimmed();
        if (!bigo.isEmpty()) name += QLatin1Char(' ') + bigo;
    }
    // The two line kinds win over the sample label, so a sample line of kind 1 or 2 shows its own
    // tag and not typeName.
    if (L.lineKind == 1)
        name += QStringLiteral(" [가출]");
    else if (L.lineKind == 2)
        name += QStringLiteral(" [가대]");
    else if (s.sample)
        name += QStringLiteral(" [") + row.typeName + QLatin1Char(']');
    L.name = name;
    const int pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    for (int k = 0; k < copies(s); ++k) {
        const double y = lineY(s.pageLine, k);
        // the name clear of the 규격 column or the unit
        const double spec = c.specBase - s.set.specWidth;
        // The name ends half a column before its neighbour. With a 규격 width of 10 it runs from 9
        // to 42.5; without the split it may go on to 54.5, before the unit at 55.
        prnTextField(y, c.name, (s.set.splitSpec == 1 ? spec : c.unit) - 0.5, name, m_nameSize);
        if (s.set.splitSpec == 1) prnTextField(y, spec, c.unit - 0.5, L.spec, m_nameSize);
        prnSetFont(10, -1);
        prnText(y, c.unit, L.unit, 10, false);
        // The brackets show which figure is special: kind 1 brackets the quantity, kind 2 the
        // amount and the tax.
        if (L.lineKind == 1)
            prnParenField(y, c.qty.col, L.qtyText, c.qty.width, 10);
        else
            prnNumberField(y, c.qty.col, L.qtyText, c.qty.width, 10);
        if (s.set.printPrice == 1)
            prnNumberField(y, c.price.col, formatAmount(L.price, pd), c.price.width, 10);
        if (s.set.printAmount == 1) {
            // With vatInSupply on, 1000 plus a tax of 100 prints as 1100. The tax column is
            // decided separately below.
            const QString amount = formatAmount(s.set.vatInSupply == 1 ? L.amount + L.tax : L.amount, ad);
            if (L.lineKind == 2)
                prnParenField(y, c.amount.col, amount, c.amount.width, 10);
            else
                prnNumberField(y, c.amount.col, amount, c.amount.width, 10);
        }
        // The tax and the remark share column 103, so remarkInTax lets just one of them in;
        // printing both would overlay them.
        if (s.set.printAmount == 1 && s.set.remarkInTax == 0) {
            if (vatShown(s)) {
                const QString tax = formatAmount(L.tax, ad);
                if (L.lineKind == 2)
                    prnParenField(y, c.tax.col, tax, c.tax.width, 10);
                else
                    prnNumberField(y, c.tax.col, tax, c.tax.width, 10);
            } else {
                prnText(y, c.tax.col, statementPriceMark(s, row, m_firstTradeMark), 10, false);
            }
        }
        if (s.set.remarkInTax == 1 && !L.remark.isEmpty()) {
            prnText(y, c.remark, L.remark, m_nameSize, false);
            prnSetFont(10, -1);
        }
    }
    // Added outside the copy loop, so two copies do not store the same remark twice. With
    // remarkInTax on, the remark has already gone into the tax column.
    if (s.set.remarkInTax == 0) m_slot.add(L.remark);
}

// Kinds 15 and 16 print the remark in its own column on the line itself, so nothing goes to the
// page slot. The composed name is written back to s.line here too.
void A4HalfBands::detailRemark(StatementPrintState& s, const StatementRow& row) {
    StatementLineRecord& L = s.line;
    const LineColumns& c = kRemark;
    L.name = L.lineNoText + L.dateText + L.codeText +
             (s.set.splitSpec == 1 ? L.name : appendParenthesized(L.name, L.spec));
    const int pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    for (int k = 0; k < copies(s); ++k) {
        const double y = lineY(s.pageLine, k);
        const double spec = c.specBase - s.set.specWidth;
        prnTextField(y, c.name, (s.set.splitSpec == 1 ? spec : c.unit) - 0.5, L.name, 10);
        if (s.set.splitSpec == 1) prnTextField(y, spec, c.unit - 0.5, L.spec, 10);
        prnText(y, c.unit, L.unit, 10, false);
        // The form has a rule at 55.3 inside this field, which starts at 54. from() gives 55.8, so
        // a long quantity stays clear of the rule.
        prnNumberFieldFrom(y, c.qty.col, c.qty.from(), L.qtyText, c.qty.width, 10);
        if (s.set.printPrice == 1)
            prnNumberField(y, c.price.col, formatAmount(L.price, pd), c.price.width, 10);
        if (s.set.printAmount == 1) {
            prnNumberField(y, c.amount.col, formatAmount(L.amount, ad), c.amount.width, 10);
            if (vatShown(s))
                prnNumberField(y, c.tax.col, formatAmount(L.tax, ad), c.tax.width, 10);
            else
                prnText(y, c.tax.col, statementPriceMark(s, row, m_firstTradeMark), 10, false);
        }
        if (!L.remark.isEmpty()) prnTextField(y, c.remark, kRemarkColumnEnd, L.remark, 10);
    }
}

// Kind 22 shows the list price, the rate and the selling price side by side. The rate is the price
// as a percentage of the list price, rounded to a whole number: 8500 of 10000 gives 85%.
void A4HalfBands::detailBook(StatementPrintState& s, const StatementRow& row) {
    StatementLineRecord& L = s.line;
    const BookColumns& c = kBook;
    L.name = L.lineNoText + L.dateText + L.codeText + L.name;
    const int pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    double listPrice = 0;
    // The list price serves just the price columns, so the lookup is skipped when they are off.
    // The sale and base prices are received but not used.
    if (s.set.printPrice == 1) {
        double sale = 0, base = 0;
        listPrice = getProdPrices(row.pcode, 1, sale, base);
    }
    // no list price, no rate (instead of a division by 0)
    const QString rate = listPrice != 0
                             ? QString::number(roundHalfUp(L.price / listPrice * 100, 0)) + QLatin1Char('%')
                             : QString();
    for (int k = 0; k < copies(s); ++k) {
        const double y = lineY(s.pageLine, k);
        prnTextField(y, c.name, c.qty.col - 0.5, L.name, 10);
        prnNumberField(y, c.qty.col, L.qtyText, c.qty.width, 10);
        if (s.set.printPrice == 1) {
            prnNumberField(y, c.listPrice.col, formatAmount(listPrice, pd), c.listPrice.width, 10);
            prnNumberField(y, c.rate.col, rate, c.rate.width, 10);
            prnNumberField(y, c.price.col, formatAmount(L.price, pd), c.price.width, 10);
        }
        if (s.set.printAmount == 1)
            prnNumberField(y, c.total.col, formatAmount(L.total, ad), c.total.width, 10);
    }
}

// Shared by kinds 23 and 30, which differ just in the column table and the remark. The code has
// its own column, so it is not put before the name, and s.line is left unchanged.
void A4HalfBands::detailCoded(StatementPrintState& s, const StatementRow& row, const LineColumns& c) {
    const StatementLineRecord& L = s.line;
    const int pd = s.opt.priceDecimals, ad = s.opt.amountDecimals;
    QString remark;
    // The line's own remark comes first, then nothing if the tax may be shown, then the price
    // mark. Kind 30 has no remark column, so its text stays empty.
    if (m_kind == 23 && s.set.printAmount == 1)
        remark = !L.remark.isEmpty() ? L.remark
                 : vatShown(s)       ? QString()
                                     : statementPriceMark(s, row, m_firstTradeMark);
    for (int k = 0; k < copies(s); ++k) {
        const double y = lineY(s.pageLine, k);
        prnText(y, c.code, L.codeText, 10, false);
        prnCutField(y, c.name, L.name, c.nameBytes, c.spec - 0.5, 10);
        prnText(y, c.spec, leftB(L.spec, c.specBytes), 10, false);
        prnNumberField(y, c.qty.col, L.qtyText, c.qty.width, 10);
        if (s.set.printPrice == 1)
            prnNumberField(y, c.price.col, formatAmount(L.price, pd), c.price.width, 10);
        // These tables have no tax column, so the amount always includes the tax: 1000 and 100
        // print as 1100.
        if (s.set.printAmount == 1)
            prnNumberField(y, c.amount.col, formatAmount(L.amount + L.tax, ad), c.amount.width, 10);
        if (!remark.isEmpty()) prnText(y, c.remark, remark, 10, false);
    }
}

// Has to run after the last detail line of the page, when the slot holds all its remarks.
void A4HalfBands::pageClosing(StatementPrintState& s) {
    // kinds 0, 1 and 10: one remark text a page at line 1, column 46
    if (!(m_kind == 0 || m_kind == 1 || m_kind == 10) || m_slot.isEmpty()) return;
    prnSetFont(10, -1);
    const QString text = m_slot.text(65);
    // clear of the page number and the copy's caption at its right, and of the title box below
    for (int k = 0; k < copies(s); ++k) prnTextField(1 + kCopyStep * k, 46, kRemarkSlotEnd, text, 10);
    // Emptied once printed, so a second call without new detail lines prints nothing.
    m_slot.clear();
}

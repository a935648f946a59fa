// The Kafo and Merustan statements: the empty form, the header, the lines and the footer.
#include "print/statements/StatementOwnForms.h"

#include <QDate>
#include <QGuiApplication>
#include <cmath>

#include "common/Dates.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementPrintHelpers.h"
#include "services/BalanceAtDate.h"

using namespace ownform;

namespace {
// A column the record lacks gives an empty text. "addr" is no column of its own but a joined
// value, so it keeps its blank even when addr2 is empty.
QString field(const QVariantMap& rec, const char* column) {
    if (qstrcmp(column, "addr") == 0)
        return rec.value(QStringLiteral("addr1")).toString() + QLatin1Char(' ') +
               rec.value(QStringLiteral("addr2")).toString();
    return rec.value(QString::fromLatin1(column)).toString();
}
// A number cell of the list as the list shows it ("" when empty).
QString listNumber(const std::optional<double>& v) { return v ? formatAmount(*v, 0, true, true) : QString(); }

// Override cursors are stacked, so each one set needs one restore; the destructor does that
// however the scope is left. Without an application object both steps are skipped.
struct WaitCursor {
    WaitCursor() {
        if (qGuiApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (qGuiApp) QGuiApplication::restoreOverrideCursor();
    }
};

constexpr const char* kEndMark = "==== 이 하 여 백 ====";
}  // namespace

// Any kind other than 31 gets the Kafo form. The reference is to a constant of static lifetime, so
// nothing is owned here.
OwnFormBands::OwnFormBands(int kind) : m_form(kind == 31 ? kMerustan : kKafo) {}

// Compares with a tolerance because callers work the rule out by subtraction, and 72.4 - 0.7 need
// not be exactly 71.7. A column that is not in the list, such as 3, 59.5 or 116, is the same on
// both forms and comes back unchanged.
double OwnFormBands::column(double kafoCol) const {
    for (int i = 0; i < 9; ++i)
        if (std::abs(kKafo.headerCols[i] - kafoCol) < 1e-6) return m_form.headerCols[i];
    return kafoCol;
}

// Draws nothing when the object was built for the other form; the same holds for
// Prn_Form_MERUSTAN.
void OwnFormBands::Prn_Form_KAFO() {
    if (m_form.kind == 28) drawForm();
}

void OwnFormBands::Prn_Form_MERUSTAN() {
    if (m_form.kind == 31) drawForm();
}

// Draws both copies whatever the bothHalves setting says; that setting limits only the data.
void OwnFormBands::drawForm() {
    const WaitCursor wait;
    for (int k = 0; k < 2; ++k) {
        const double t = m_form.top[k];
        const qint32 ink = k == 0 ? kFormRed : kFormBlue;
        prnSetFontEx(QString(), 0, ink);
        const double bottom = t + m_form.height;
        prnLine(t, 3, t, 116, 4, ink);
        prnLine(bottom, 3, bottom, 116, 4, ink);
        prnLine(t, 3, bottom, 3, 4, ink);
        prnLine(t, 116, bottom, 116, 4, ink);
        prnText(t + 0.8, 14, QStringLiteral("거 래 명 세 표"), 18, true);
        prnSetFont(9, -1);
        const QString caption =
            k == 0 ? QStringLiteral("(공급자 보관용)") : QStringLiteral("(공급받는자 보관용)");
        prnText(t + 1.3, m_form.captionRight, caption, 0, false, 2, m_form.captionRight);
        // Header rules go through column() since they are stored in Kafo columns; the body rules
        // after them already belong to this form and must not be mapped.
        for (const Rule& r : kHeaderRules)
            prnLine(t + r.y1, column(r.x1), t + r.y2, column(r.x2), r.width, ink);
        for (const Rule& r : m_form.bodyRules) prnLine(t + r.y1, r.x1, t + r.y2, r.x2, r.width, ink);
        // Takes 0.7 off to get the cell's left rule, maps it and adds 0.7 again: 72.4 gives 71.7,
        // which is 71.5 on the Merustan form, so the caption's cell starts at 72.2.
        for (const Caption& c : kHeaderCaptions)
            prnText(t + c.y, column(c.x - 0.7) + 0.7, QString::fromUtf8(c.text), 9, false, 1,
                    column(c.right));
        for (const Caption& c : m_form.bodyCaptions)
            prnText(t + c.y, c.x, QString::fromUtf8(c.text), 9, false, 1, c.right);
    }
    // The data printed next must be black; without this it would follow in the blue of the second
    // copy.
    prnSetFontEx(QString(), 0, kFormBlack);
}

void OwnFormBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // The printer's paper already carries the form, so drawing it there would print it twice.
    if (!s.toPrinter) drawForm();
    const double inset = m_form.dataInset;
    const double dateX = column(83.7) + inset;
    const QDate day = QDate::fromString(t.prnDate, Qt::ISODate);
    const QString date = statementDateText(t.prnDate) + QLatin1Char(' ') + getWeekdayName(day, false) +
                         QStringLiteral(" - ") + t.serial.trimmed();
    const bool kafo = m_form.kind == 28;
    for (int k = 0; k < copies(s); ++k) {
        const double top = m_form.top[k];
        if (!kafo) prnSetFont(9, -1);
        prnText(top + 0.7, dateX, date, kafo ? 9 : 0, false);
        prnText(top + 1.7, dateX, s.chargeName, 0, false);
        for (const HeaderField& f : kHeaderFields) {
            // The supplier's data is printed only when the setting is 1; the customer's is always
            // printed.
            if (f.supplier && s.set.printSupplier != 1) continue;
            const QString text = field(f.supplier ? s.supplier : s.customer, f.column);
            // Turns the stored x back into its rule, maps that and adds this form's inset: 99.1
            // gives 97.9, then 97.75 + 0.7 = 98.45 for Merustan.
            prnText(top + f.y, column(f.x - kKafoInset) + inset, text, 0, false);
        }
    }
}

void OwnFormBands::detailLine(StatementPrintState& s, const StatementRow& row) {
    for (int k = 0; k < copies(s); ++k) {
        const double y = m_form.top[k] + 8.2 + s.pageLine;
        if (m_form.kind == 28)
            detailKafo(s, row, y);
        else
            detailMerustan(s, row, y);
    }
}

void OwnFormBands::detailKafo(StatementPrintState& s, const StatementRow& row, double y) {
    StatementLineRecord& L = s.line;
    const StatementLoopOptions& o = s.opt;
    // An empty cell leaves its side of the dash blank: boxes without pieces end in the dash, and
    // with neither only the dash is printed.
    L.unit = listNumber(row.boxes) + QLatin1Char('-') + listNumber(row.pieces);
    prnNumberField(y, 3.35, QString::number(s.lineNo), 3);
    prnTextField(y, 7.4, 49.3, L.spec.isEmpty() ? L.name : L.name + QLatin1Char('-') + L.spec);
    // Judged by the line's tax amount alone: a tax of 0 prints 면세.
    prnText(y, 49.8, L.tax == 0 ? QStringLiteral("면세") : QStringLiteral("과세"), 0, false);
    prnTextField(y, 56, 60, L.unit);  // boxes-pieces within the unit column's rules
    // right-aligned figures between the column's rules (the rule left of it + 0.4), a wider one smaller
    auto right = [y](double rule, double edge, const QString& text) {
        // A text that fits keeps the current size; a wider one, or an empty one, goes to the field
        // call. For the quantity the room is 66.55 - 60.4 - 0.4 = 5.75 columns.
        if (lenB(text) > 0 && prnTextWidth(text) * 15 <= edge - rule - 0.4)
            prnText(y, edge, text, 0, false, 2, edge);
        else
            prnFieldText(y, rule + 0.4, edge - rule - 0.4, text, 0, false, PrnAlign::Right);
    };
    right(60.4, 66.55, L.qtyText);
    right(66.9, 74.35, formatAmount(L.price, o.priceDecimals, true, true));
    right(74.7, 84.95, formatAmount(L.amount, o.amountDecimals, true, true));
    right(85.3, 93.35, formatAmount(L.tax, o.amountDecimals, true, true));
    right(93.7, 103.65, formatAmount(L.total, o.amountDecimals, true, true));
    prnText(y, 105.26, L.loadPlace, 0, false);
}

void OwnFormBands::detailMerustan(StatementPrintState& s, const StatementRow& row, double y) {
    StatementLineRecord& L = s.line;
    const StatementLoopOptions& o = s.opt;
    // Mark setting 0 looks up no mark, and 1 does so only while billPriceEdit is off; any other
    // value always does. A mark found replaces the line's remark, while an empty one leaves the
    // remark in place.
    if (s.priceChangeMark != 0 && !(s.priceChangeMark == 1 && s.billPriceEdit)) {
        const QString mark = statementPriceMark(s, row, statementSettingOn(stmtset::firstTradeMark));
        if (!mark.isEmpty()) L.remark = mark;
    }
    L.unit = listNumber(row.boxes) + QLatin1Char('/') + listNumber(row.pieces);
    // Numbers by the line on the page, where the Kafo form prints s.lineNo.
    prnNumberField(y, 3.7, QString::number(s.pageLine), 3);
    prnTextField(y, 8.7, 55.2, L.spec.isEmpty() ? L.name : L.name + QLatin1Char('-') + L.spec);
    prnTextField(y, 55.7, 62.2, L.unit);
    prnNumberField(y, 62.7, L.qtyText, 5);
    prnNumberField(y, 68.7, formatAmount(L.price, o.priceDecimals, true, false), 7);
    prnNumberField(y, 77, formatAmount(L.amount, o.amountDecimals, true, false), 10);
    prnTextField(y, 86.7, 98.2, L.remark);
    prnText(y, 98.7, L.loadPlace, 0, false);
}

void OwnFormBands::pageFooter(StatementPrintState& s, double curBaln, double prevBaln) {
    const QString ccode = s.customer.value(QStringLiteral("code")).toString();
    double day = 0;
    // Both date bounds are dateTo, so only that day's receipts are summed. Without a database or a
    // customer code the sum stays 0.
    if (s.db && !ccode.isEmpty()) day = getSumRecv(*s.db, s.dateTo, s.dateTo, ccode, 1, QString(), true);
    const bool todayShown = statementSettingText(stmtset::todayReceipts) == QLatin1String("1");
    // Every branch must return double, as the lambda's return type is deduced. PrevPlusTotal is
    // worked out here: a previous balance of 100000 and a total of 55000 give 155000.
    auto value = [&](Figure f) {
        switch (f) {
            case Figure::DayReceipts:
                return day;
            case Figure::CurBalance:
                return curBaln;
            case Figure::PrevBalance:
                return prevBaln;
            case Figure::Taxed:
                return s.sumTaxed;
            case Figure::Free:
                return s.sumFree;
            case Figure::Total:
                return s.sumTotal;
            case Figure::PrevPlusTotal:
                return prevBaln + s.sumTotal;
        }
        return 0.0;
    };
    for (int k = 0; k < copies(s); ++k) {
        const double top = m_form.top[k];
        prnSetFont(9, -1);
        for (const ownform::FooterFigure& f : m_form.figures) {
            // These two cells stay blank unless the todayReceipts setting is "1"; the other
            // figures are always printed.
            if ((f.figure == Figure::DayReceipts || f.figure == Figure::CurBalance) && !todayShown) continue;
            const QString text = formatAmount(value(f.figure), s.opt.amountDecimals, true, true);
            if (f.width == 0)
                prnText(top + f.y, f.x, text, 0, false, 2, f.x);
            else
                prnNumberField(top + f.y, f.x, text, f.width);
        }
        for (const FooterText& f : m_form.texts) {
            const QString text = statementSettingText(*f.key);
            if (!text.isEmpty()) prnText(top + f.y, f.x, text, f.size, false);
        }
    }
}

void OwnFormBands::statementEnd(StatementPrintState& s, const StatementRow&) {
    if (s.pageLine >= s.linesPerPage) return;
    ++s.pageLine;
    for (int k = 0; k < copies(s); ++k)
        prnText(s.pageLine + m_form.endLine + kCopyStep * k, 20, QString::fromUtf8(kEndMark), 0, false);
}

/*
 * Draws an estimate or delivery note page by page on a print job the caller has already started.
 * drawEstimateDocument() works out the columns and the page count, then draws the empty form at
 * the start of each page, the lines one by one, and the totals once after the last line. The local
 * Drawing holds the data, settings, column layout and page numbers its methods share. Several
 * helpers measure and draw in the print engine's current font, so the font has to be set before
 * them. Barcodes are taken from the lines, so fillEstimateBarcodes() has to run before the
 * drawing.
 */
#include "estimates/EstimatePrint.h"

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/engine/PrnWon.h"
#include "print/engine/setup/PrnKinds.h"

namespace {

// The stored text goes through val() and the int conversion cuts off any fraction. The default is
// text as well and takes the same path.
int intSetting(const QString& section, const char* key, const char* def) {
    return int(val(getSetting(section, QString::fromUtf8(key), QString::fromUtf8(def))));
}

// The order is that of the column indexes 0 to 8 in EstimateColumns, which Drawing::line() and the
// totals also use as plain numbers, so a change of order has to be made in all of them.
const char* const kHeads[kEstimatePrintCols] = {"상품명",   "규격", "단위",     "수량", "단가",
                                                "공급가액", "세액", "합계금액", "비고"};

// Left, centred and right texts of the page.
void left(double x, double y, const QString& t, int size = 0, bool bold = false) {
    // Size 0, the default here, draws in the font set last. The final argument chooses the
    // alignment: 0 left, 1 centred, 2 right.
    printTextAbs(x, y, t, 0, size, bold, QString(), 0);
}
void centred(double x, double y, const QString& t, int size = 0, bool bold = false) {
    printTextAbs(x, y, t, 0, size, bold, QString(), 1);
}
void right(double x, double y, const QString& t, int size = 0, bool bold = false) {
    printTextAbs(x, y, t, 0, size, bold, QString(), 2);
}
void rule(double x1, double y1, double x2, double y2, int width) {
    printLineAbs(x1, y1, x2, y2, width, 0, true, 0, false);
}

// The date of the header by the date form; "" for form 3.
QString headerDate(const QString& text, int form) {
    const auto d = parseDateText(text);
    // Text that is no date is printed as it stands, except in form 3, which prints no date at all.
    if (!d) return form == 3 ? QString() : text;
    switch (form) {
        case 0:
            return d->toString(QStringLiteral("yyyy년 MM월 dd일"));
        case 1:
            return d->toString(QStringLiteral("yyyy년 MM월"));
        case 2:
            return d->toString(QStringLiteral("yyyy년"));
        default:
            return QString();
    }
}

// The delivery due date after the validity period.
QString dueDate(const QString& text, int form) {
    const auto d = parseDateText(text);
    // Checked before the form, so text that is no date comes back unchanged whatever the form is.
    if (!d) return text;
    switch (form) {
        case 0:
            return text;
        case 1:
            return d->toString(QStringLiteral("yyyy-MM"));
        case 2:
            return d->toString(QStringLiteral("yyyy년"));
        default:
            return QString();
    }
}

QString officeText(const EstimatePrintData& d, const char* column) {
    // A column missing from the office row gives an empty text, which leaves its place on the form
    // blank.
    return d.office.value(QString::fromLatin1(column)).toString();
}

// A text fitted into its column's box; fixed bytes a line when the box has no width.
void fitted(const QString& text, double y, const EstimateColumns& c, int i, int fixedBytes) {
    // The text starts 0.1 cm inside the column and the box is 0.1 cm narrower than it, so a line
    // can reach the column's right edge but not pass it.
    const double box = c.w[size_t(i)] - 0.1;
    printTextFitAbs(text, fixedBytes, y, c.x[size_t(i)] + 0.1, false, 0, box > 0 ? box : 0);
}

// A number right-aligned in column i, its text's top at y in type of size, in smaller type where
// it is wider than the cell: never cut, never into the next column.
void fittedNumber(const EstimateColumns& c, int i, double y, const QString& t, int size, bool bold) {
    // Set anew for each number, because the fitting below may have left a smaller font from the
    // number before.
    prnSetFont(size, bold ? 1 : 0);
    const double h = prnTextHeight(QStringLiteral("A"));
    prnFittingSize(t, c.w[size_t(i)] - 0.2, size, bold);
    // h is the height at full size. Half of the height lost by shrinking is added to y, so a
    // smaller number stays centred on its line: 0.4 cm shrunk to 0.3 cm moves down by 0.05 cm.
    right(c.x[size_t(i + 1)] - 0.1, y + (h - prnTextHeight(QStringLiteral("A"))) / 2, t, 0, bold);
}

// The line number centred in the first column, in smaller type where it is wider.
void lineNumber(const EstimateColumns& c, double y, int row) {
    const QString t = QString::number(row);
    const double h = prnTextHeight(QStringLiteral("A"));
    // Remembers the size in use before the fitting, so that it can be put back at the end.
    const double size = prnJob().prnOutput ? prnJob().prnOutput->fontSize() : 0;
    prnFittingSize(t, c.x[0] - 0.2, size, false);
    centred(c.x[0] / 2, y + (h - prnTextHeight(QStringLiteral("A"))) / 2, t);
    // The name, specification and unit that follow in Drawing::line() are drawn in the current
    // font and would otherwise take over the shrunken size of a long line number.
    prnSetFont(int(size), 0);
}

// Built by brace initialisation in drawEstimateDocument(), so the order of the first four members
// matters. The three references are not copies: the data, settings and seal must outlive the
// drawing. pageNo and pageCount must be right before form() runs, since it prints them.
struct Drawing {
    const EstimatePrintData& d;
    const EstimatePrintSettings& s;
    const QImage& seal;
    EstimateColumns c;
    int pageNo = 1, pageCount = 1;

    void form();
    void line(int row, int lineNo);
    void frame();
    void header();
    void supplier();
};

// Fixed rules in centimetres: the header down to 6, the amount from 6 to 7, the column headings to
// 7.8, twenty lines of 0.8 to 23.8, the totals to 24.6 and the memo to 27. The texts in the other
// methods use positions matched to these, so moving a rule means moving its texts.
void Drawing::frame() {
    printLineAbs(0, 0, 18, 27, 6, 0, false, 0, false);
    rule(0, 1, 18, 1, 3);
    for (double y : {2.0, 3.0, 4.0, 5.0}) rule(8.5, y, 18, y, 3);
    rule(0, 6, 18, 6, 6);
    rule(0, 7, 18, 7, 6);
    rule(0, 7.8, 18, 7.8, 3);
    for (double x : {8.0, 8.5, 10.3}) rule(x, 1, x, 6, 3);
    for (double x : {13.9, 14.4}) rule(x, 4, x, 6, 3);
    for (double x : {14.8, 15.3}) rule(x, 2, x, 3, 3);
    rule(3.2, 6, 3.2, 7, 3);
    for (int i = 0; i < kEstimateLinesPerPage; ++i) {
        // The bottom edge of line i + 1: 8.6 for the first and 8.6 + 19 * 0.8 = 23.8 for the
        // twentieth.
        const double y = 8.6 + i * 0.8;
        rule(0, y, 18, y, 3);
    }
    rule(0, 24.6, 18, 24.6, 6);
    for (int i = 0; i < kEstimatePrintCols; ++i) {
        if (!c.printed(i)) continue;
        // These left edges run on through the totals row. The others stop at 23.8, which leaves
        // the space before the quantity open for the bracketed estimate amount.
        const bool toMemo = i == 3 || i == 4 || i == 6 || i == 7 || i == 8;
        rule(c.x[size_t(i)], 7, c.x[size_t(i)], toMemo ? 24.6 : 23.8, 3);
    }
    rule(0.6, 24.6, 0.6, 27, 3);
}

void Drawing::header() {
    const bool note = d.kind == 1;
    if (s.printNumber == 1) left(0.4, 0.5, QStringLiteral("No. ") + formatEstimateNumber(d.code), 10);
    QString title = note ? QStringLiteral("납  품  서") : QStringLiteral("견  적  서");
    // The user's own title replaces the heading of an estimate only; a delivery note keeps its
    // fixed one.
    if (!note && s.titleMode != 0) title = s.userTitle;
    centred(9.0, 0.1, title, 22, true);
    left(0.4, 1.3, headerDate(note ? d.deliveryDate : d.estimateDate, s.dateForm), 10, true);
    printLineAbs(0.4, 2.4, 7.6, 2.4, 2, 0, true, 0, false);
    // prnTextWidth() measures in the current font, so the 16 point bold is set first. A name wider
    // than 6.2 cm drops to 11 point and sits 0.1 cm lower; it is not shrunk any further.
    prnSetFont(16, 1);
    if (prnTextWidth(d.customerName) <= 6.2)
        right(6.5, 1.8, d.customerName, 16, true);
    else
        right(6.5, 1.9, d.customerName, 11, true);
    left(6.7, 2.0, QStringLiteral("귀하"), 10);
    left(0.4, 2.8, QStringLiteral("전화: ") + d.customerTel + QStringLiteral("  팩스: ") + d.customerFax, 10);
    left(0.4, 3.3, QStringLiteral("제목: ") + d.title, 10);
    left(0.4, 3.8, QStringLiteral("참조: ") + d.refer, 10);
    if (!note) {
        left(0.4, 4.3, QStringLiteral("지불조건: ") + d.payTerms, 10);
        QString validity = QStringLiteral("유효기간: ") + d.validity;
        if (s.printDueDate != 0)
            validity += QStringLiteral("  납품예정일:") + dueDate(d.deliveryDate, s.dateForm);
        left(0.4, 4.8, validity, 10);
    }
    // A delivery note has no payment terms or validity above this sentence, so it moves up from
    // 5.4 to 4.4.
    left(0.4, note ? 4.4 : 5.4,
         QStringLiteral("아래와 같이 ") + (note ? QStringLiteral("납품") : QStringLiteral("견적")) +
             QStringLiteral("합니다."),
         10, true);
}

void Drawing::supplier() {
    // Only the values depend on the setting. The labels are drawn either way, so the box can be
    // filled in by hand or with a stamp.
    const bool values = s.printSupplier == 1;
    centred(8.25, 2.1, QStringLiteral("공"), 10);
    centred(8.25, 3.35, QStringLiteral("급"), 10);
    centred(8.25, 4.6, QStringLiteral("자"), 10);
    centred(9.4, 1.3, QStringLiteral("등록번호"), 10);
    if (values) left(10.6, 1.3, officeText(d, "compsn"), 14, true);
    centred(9.4, 2.1, QStringLiteral("상    호"), 10);
    centred(9.4, 2.5, QStringLiteral("(법인명)"), 10);
    if (values) printTextFitAbs(officeText(d, "compname"), 18, 2.3, 10.6, true, 12, 0);
    centred(15.05, 2.1, QStringLiteral("성"), 10);
    centred(15.05, 2.5, QStringLiteral("명"), 10);
    // The fitted texts below pass size 0 and take the current font, which is set here to 10 point
    // regular after the bold company name.
    prnSetFont(10, 0);
    if (values) printTextFitAbs(officeText(d, "ceoname"), 12, 2.3, 15.55, false, 0, 0);
    centred(9.4, 3.1, QStringLiteral("사 업 장"), 10);
    centred(9.4, 3.5, QStringLiteral("주    소"), 10);
    if (values) {
        left(10.6, 3.1, officeText(d, "addr1"), 10);
        left(10.6, 3.5, officeText(d, "addr2"), 10);
    }
    centred(9.4, 4.3, QStringLiteral("업    태"), 10);
    if (values) printTextFitAbs(officeText(d, "status"), 16, 4.3, 10.6, false, 0, 0);
    centred(14.15, 4.1, QStringLiteral("종"), 10);
    centred(14.15, 4.5, QStringLiteral("목"), 10);
    if (values) printTextFitAbs(officeText(d, "item"), 16, 4.3, 14.65, false, 0, 0);
    centred(9.4, 5.3, QStringLiteral("전    화"), 10);
    if (values) left(10.6, 5.3, officeText(d, "telno1"), 10);
    centred(14.15, 5.1, QStringLiteral("팩"), 10);
    centred(14.15, 5.5, QStringLiteral("스"), 10);
    if (values) left(14.65, 5.3, officeText(d, "fax"), 10);
}

void Drawing::form() {
    // Drawn before everything else, so the rules and the supplier's texts come on top of the seal
    // and stay readable.
    if (!seal.isNull() && s.printSeal == 1) printPictureAbs(seal, 16.2, 1.6, 1.78, 1.78);
    frame();
    prnSetFont(10, 0);
    header();
    supplier();
    // An exempt estimate has no VAT to add, so the label is a single line centred in the row,
    // without the note on supply amount plus VAT.
    if (d.vatKind == EstimateVatKind::Exempt) {
        centred(1.6, 6.35, QStringLiteral("합 계 금 액"), 10);
    } else {
        centred(1.6, 6.15, QStringLiteral("합 계 금 액"), 10);
        centred(1.6, 6.55, QStringLiteral("(공급가액+세액)"), 10);
    }
    if (s.printSum) {
        const QString amount =
            prnWonText(estimateAmountText(d.words, d.amountText, appState().options.amountDecimals()));
        // Measured at 14 point against 14.5 cm, a little less than the cell from 3.2 to 18. A
        // longer text is drawn at 12 point.
        prnSetFont(14, 1);
        if (prnTextWidth(amount) <= 14.5)
            centred(10.6, 6.25, amount, 14, true);
        else
            centred(10.6, 6.3, amount, 12, true);
    }
    for (int j = 0; j < kEstimatePrintCols; ++j) {
        if (!c.printed(j)) continue;
        const QString head = j == 5 && d.vatHide ? QStringLiteral("금액") : QString::fromUtf8(kHeads[j]);
        // Back to 10 point for each heading, since a long one before it may have been shrunk to
        // its column.
        prnSetFont(10, 0);
        const double h = prnTextHeight(QStringLiteral("A"));
        prnFittingSize(head, c.w[size_t(j)] - 0.2, 10, false);
        centred(c.x[size_t(j)] + c.w[size_t(j)] / 2, 7.25 + (h - prnTextHeight(QStringLiteral("A"))) / 2,
                head);
    }
    // The label is part of the form and appears on every page; the figures beside it are added by
    // drawEstimateDocument() on the last page only.
    centred(1.2, 24.05, QStringLiteral("합 계"), 10, true);
    right(17.8, 0.5, QStringLiteral("(%1/%2)쪽").arg(pageNo).arg(pageCount), 10);
    centred(0.3, 25.2, QStringLiteral("메"), 10);
    centred(0.3, 26.0, QStringLiteral("모"), 10);
    if (pageNo == 1) {
        QString memo = d.memo;
        // All line ends become a lone line feed first and then CR LF. Replacing line feeds
        // directly would turn an existing CR LF into CR CR LF.
        memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        double outY = 0;
        printTextLinesAbs(0.8, 24.7, memo, 6, 92, 0, 10, false, outY);
    }
}

// row counts from 1 through the whole document and is the number printed; lineNo counts from 1 to
// 20 on the page and sets the height.
void Drawing::line(int row, int lineNo) {
    const EstimatePrintLine& l = d.lines[size_t(row - 1)];
    const ProgramOptions& o = appState().options;
    prnSetFont(s.fontSize, 0);
    const double h = prnTextHeight(QStringLiteral("A"));
    const double y = 8.2 - h / 2 + (lineNo - 1) * 0.8;
    lineNumber(c, y, row);
    if (c.printed(0)) {
        QString name = l.name;
        if (s.printBarcode == 1 && !l.barcode.isEmpty()) name = l.barcode + QLatin1Char(' ') + name;
        fitted(name, y, c, 0, 10);
    }
    // With the setting off the column and its heading stay and only the text is left out; a column
    // goes away only through its grid width.
    if (c.printed(1) && s.printSpec == 1) fitted(l.spec, y, c, 1, 17);
    if (c.printed(2)) centred(c.x[2] + c.w[2] / 2, y, l.unit);
    const auto number = [&](int i, const QString& t) {
        if (c.printed(i)) fittedNumber(c, i, y, t, s.fontSize, false);
    };
    number(3, formatAmount(l.qty, o.qtyDecimals(), true, true));
    number(4, formatAmount(l.price, o.priceDecimals(), true, true));
    number(5, formatAmount(l.amount, o.amountDecimals(), true, false));
    number(6, formatAmount(l.vat, o.amountDecimals(), true, false));
    number(7, formatAmount(l.total, o.amountDecimals(), true, false));
    // The numbers may have left a smaller font behind, and the remark is drawn in the current one.
    prnSetFont(s.fontSize, 0);
    if (c.printed(8)) fitted(l.remark, y, c, 8, 10);
}
}  // namespace

// The defaults repeat those of EstimatePrintSettings. The barcode and specification switches come
// from the form section, the others read here from the general one.
EstimatePrintSettings loadEstimatePrintSettings() {
    EstimatePrintSettings s;
    s.printer = prnKindPrinter(PrnKindA4);
    s.marginLeft = prnKindMarginLeft(PrnKindA4, 1.5);
    s.marginTop = prnKindMarginTop(PrnKindA4, 1);
    // Compared as text, so only exactly "1" turns the sums on; the other switches are read as
    // numbers.
    s.printSum = getSetting(kConfigSection, QStringLiteral("견적서합계인쇄"), QStringLiteral("1")) ==
                 QLatin1String("1");
    s.printSeal = intSetting(kConfigSection, "견적서_도장인쇄", "1");
    s.printNumber = intSetting(kConfigSection, "견적번호인쇄", "1");
    s.titleMode = intSetting(kConfigSection, "견적서_제목설정", "0");
    s.userTitle = getSetting(kConfigSection, QStringLiteral("견적서_사용자제목"));
    // Holds the whole date form from 0 to 3, not just an on or off.
    s.dateForm = intSetting(kConfigSection, "견적년월만인쇄", "0");
    s.printDueDate = intSetting(kConfigSection, "견적서납품예정일인쇄", "1");
    s.printSupplier = intSetting(kConfigSection, "견적서공급자인쇄", "1");
    s.fontSize = intSetting(kConfigSection, "견적서_인쇄폰트크기", "10");
    s.printBarcode = intSetting(kConfigFormSection, "견적서바코드인쇄", "0");
    s.printSpec = intSetting(kConfigFormSection, "견적서규격인쇄", "1");
    return s;
}

// "240105000100" becomes "240105-0001-00". Characters past the twelfth are dropped, and an empty
// code gives "--".
QString formatEstimateNumber(const QString& code) {
    return code.left(6) + QLatin1Char('-') + code.mid(6, 4) + QLatin1Char('-') + code.mid(10, 2);
}

// Without words the text would begin with a space, which trimmed() removes: an amount of 500 gives
// "(\500)".
QString estimateAmountText(const QString& words, const QString& amountText, int amountDecimals) {
    return (words + QStringLiteral(" (\\") + formatAmount(val(amountText), amountDecimals, true, true) +
            QLatin1Char(')'))
        .trimmed();
}

// An estimate without lines still gets one page, with the form, the closing mark on the first line
// and totals of zero.
void drawEstimateDocument(const EstimatePrintData& d, const EstimatePrintSettings& s, const QImage& seal) {
    Drawing dr{d, s, seal, estimateColumnLayout(d.gridWidths)};
    const int n = int(d.lines.size());
    dr.pageCount = estimatePageCount(n);
    dr.pageNo = 1;
    int lineNo = 1;
    dr.form();
    double qty = 0, amount = 0, vat = 0, total = 0;
    for (int row = 1; row <= n; ++row) {
        // Tested before a line is drawn, not after, so exactly 20 lines stay on one page and the
        // number of pages agrees with estimatePageCount().
        if (lineNo > kEstimateLinesPerPage) {
            prnNewPage();
            ++dr.pageNo;
            lineNo = 1;
            dr.form();
        }
        dr.line(row, lineNo++);
        const EstimatePrintLine& l = d.lines[size_t(row - 1)];
        qty += l.qty;
        amount += l.amount;
        vat += l.vat;
        total += l.total;
    }
    const EstimateColumns& c = dr.c;
    // After a full last page lineNo is 21 and there is no blank line left to close.
    if (lineNo <= kEstimateLinesPerPage)
        left(c.x[0] + 0.2, (lineNo - 1) * 0.8 + 8.05, QStringLiteral("==== 이 하 여 백 ===="), 9);
    if (s.printSum) {
        const ProgramOptions& o = appState().options;
        const int ad = o.amountDecimals();
        // This is the estimate amount as typed, set against the right edge of the unit column. The
        // figures after it are summed from the lines, so the two can differ.
        right(c.x[3] - 0.1, 24.05,
              QLatin1Char('(') + formatAmount(val(d.amountText), ad, true, true) + QLatin1Char(')'), 10,
              true);
        if (c.printed(3)) fittedNumber(c, 3, 24.05, formatAmount(qty, o.qtyDecimals(), true, true), 10, true);
        if (c.printed(5)) fittedNumber(c, 5, 24.05, formatAmount(amount, ad, true, true), 10, true);
        if (c.printed(6)) fittedNumber(c, 6, 24.05, formatAmount(vat, ad, true, true), 10, true);
        if (c.printed(7)) fittedNumber(c, 7, 24.05, formatAmount(total, ad, true, true), 10, true);
    }
}

// Runs one query for each line that has a product code. A line without a code keeps the barcode it
// came with.
void fillEstimateBarcodes(Connection& db, EstimatePrintData& d) {
    for (EstimatePrintLine& l : d.lines) {
        if (l.productCode.isEmpty()) continue;
        const Recordset rs =
            db.query(QStringLiteral("SELECT bcode FROM product_m WHERE code = ?"), {l.productCode});
        // A product that is not found clears the barcode, so Drawing::line() prints the name
        // alone.
        l.barcode = rs.rowCount() > 0 ? rs.value(0, 0).toString().trimmed() : QString();
    }
}

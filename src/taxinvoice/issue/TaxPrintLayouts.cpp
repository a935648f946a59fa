// The three tax invoice layouts: A4 half-page forms (kinds 0 and 1, both halves 35 lines apart)
// and the dot-matrix form (kind 2), drawn from the places of TaxPrintTables.
#include <algorithm>
#include <cmath>

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/engine/forms/FormTaxBill.h"
#include "taxinvoice/issue/TaxPrint.h"
#include "taxinvoice/issue/TaxPrintTables.h"

using taxform::Places;

// Aligns the digits to the right: "1234" in 11 boxes starts 7 steps after first and ends in the
// last box. Text longer than boxes would start left of first, which drawDigits prevents by
// splitting it.
std::vector<double> taxDigitColumns(const QString& plain, int boxes, double first) {
    std::vector<double> cols;
    for (int j = 0; j < plain.size(); ++j)
        cols.push_back(first + (boxes - plain.size() + j) * taxform::kBoxStep);
    return cols;
}

// Takes a full date or the "YYYY-MM" of a summed row. In mode 1 "2024-03-15" gives "03-15" and
// "2024-03" gives "03월"; mode 2 gives "03월" for both. Text of another length passes unchanged in
// mode 1.
QString taxDealDateText(const QString& date, int mode) {
    if (mode == 0) return QString();
    if (mode == 2) return date.mid(5, 2) + QStringLiteral("월");
    if (mode != 1) return date;
    if (date.size() == 10) return date.mid(5, 5);
    if (date.size() == 7) return date.right(2) + QStringLiteral("월");
    return date;
}

QStringList taxRemarkPieces(const QString& remark) {
    const QStringList p = remark.split(QStringLiteral("\r\n"));
    // value() gives an empty string for a missing piece, so callers can read both places without a
    // size check.
    return {p.value(0), p.value(1)};
}

namespace {
bool a4(const TaxPrintState& s) { return s.set.layout == 0 || s.set.layout == 1; }
// Two lines of the item fill the row: two points smaller, they stay clear of its rules (the
// heavier ones above the first row and below the last too).
constexpr int kTwoLineItemSize = 8;
// Anything but an A4 layout gets the dot places, so the callers check the layout first.
const Places& places(const TaxPrintState& s) { return a4(s) ? taxform::kA4 : taxform::kDot; }
// The dot form has one copy whatever lowerHalf says.
int halves(const TaxPrintState& s) { return a4(s) && s.lowerHalf == 1 ? 2 : 1; }
// A missing key gives an empty string, so an unknown recipient prints as blanks.
QString field(const QVariantMap& m, const char* name) {
    return m.value(QString::fromLatin1(name)).toString();
}

// Whole units without separators, since each character takes a box of its own; a minus sign takes
// one too.
QString plainAmount(double v) { return QString::number(qint64(std::llround(v))); }

// Pads to six digits and spaces them out: "12" becomes "0 0 0 0 1 2". Text that is not a number
// counts as 0.
QString serialText(const QString& serial) {
    const QString digits = QStringLiteral("%1").arg(serial.trimmed().toLongLong(), 6, 10, QLatin1Char('0'));
    QStringList each;
    for (QChar c : digits) each << QString(c);
    return each.join(QLatin1Char(' '));
}

// The head brings the opening bracket that is closed here.
QString phoneLine(const char* head, const QVariantMap& m) {
    return QString::fromUtf8(head) + field(m, "telno1") + QStringLiteral(" F:") + field(m, "fax") +
           QStringLiteral("]");
}

// One digit a box; the digits of an amount longer than the boxes share the first box, smaller.
// skip: boxes of the count that the form does not have at its front.
void drawDigits(double line, const QString& plain, int boxes, double first, int skip = 0) {
    // For 10 digits in 9 boxes lead is 2: the first two digits share the first box and the other 8
    // fill the remaining 8. What is left fits exactly, so the recursion goes one level deep.
    if (plain.size() > boxes - skip) {
        // The skipped boxes come off both the start and the count, after which the rest is handled
        // as if skip were 0.
        first += skip * taxform::kBoxStep;
        boxes -= skip;
        const int lead = int(plain.size()) - boxes + 1;
        const double end = first + prnTextWidth(QStringLiteral("0")) * 15;
        prnFieldText(line, end - taxform::kBoxStep + 0.6, taxform::kBoxStep - 0.6, plain.left(lead), 0, true,
                     PrnAlign::Right);
        drawDigits(line, plain.mid(lead), boxes - 1, first + taxform::kBoxStep);
        return;
    }
    const std::vector<double> cols = taxDigitColumns(plain, boxes, first);
    for (int j = 0; j < plain.size(); ++j) prnText(line, cols[size_t(j)], plain.mid(j, 1), 0, true, 0);
}

// Draws both parties for one copy, moved down by d. With the supplier switched off, each of its
// fields must be passed over, which is tested separately in the three places below.
void drawParties(const TaxPrintState& s, const Places& p, double d) {
    prnSetFont(14, -1);
    if (s.set.supplier) prnText(p.regLine + d, p.regSupplierCol, field(s.supplier, "compsn"), 0, true, 0);
    prnText(p.regLine + d, p.regRecipientCol, field(s.recipient, "compsn"), 0, true, 0);
    prnSetFont(10, -1);
    auto two = [&](const taxform::PartyItem& it, double line) {
        if (it.supplier && !s.set.supplier) return;
        prnTextTwoLines(field(it.supplier ? s.supplier : s.recipient, it.field), it.bytes, line + d, it.col);
    };
    for (const auto& it : p.names) two(it, p.nameLine);
    for (int who = 0; who < 2; ++who) {
        const bool sup = who == 0;
        if (sup && !s.set.supplier) continue;
        const QVariantMap& m = sup ? s.supplier : s.recipient;
        const QString a1 = field(m, "addr1"), a2 = field(m, "addr2");
        const QString joined = a1 + QStringLiteral(" ") + a2;
        const double col = sup ? p.addrSupplierCol : p.addrRecipientCol;
        // The joined text, its space included, has to fit the party's limit in lenB units;
        // otherwise each part goes on its own line.
        if (lenB(joined) <= (sup ? p.addrSupplierMax : p.addrRecipientMax)) {
            prnText(p.addrOneLine + d, col, joined, 0, false, 0);
        } else {
            prnText(p.addrLine1 + d, col, a1, 0, false, 0);
            prnText(p.addrLine2 + d, col, a2, 0, false, 0);
        }
    }
    for (const auto& it : p.status) two(it, p.statusLine);
}

// Draws the book, issue and serial numbers; the amounts themselves are drawn by drawDateRow.
void drawNumbersAndAmounts(const TaxPrintState& s, const TaxIssueRow& row, const Places& p, double d) {
    prnSetFont(11, -1);
    if (s.set.bookNo) {
        prnText(p.bookLine + d, p.bookCol, row.book, 0, true, 0);
        prnText(p.bookLine + d, p.issueCol, row.issue, 0, true, 0);
    }
    if (s.set.serial) prnText(p.serialLine + d, p.serialCol, serialText(row.serial), 0, true, 0);
}

void drawDateRow(const TaxPrintState& s, const TaxIssueRow& row, const Places& p, double d) {
    prnSetFont(11, -1);
    const QString date = row.issueDate;
    const int mode = s.set.issueDateMode;
    // In mode 0 the date stays blank, but the amounts below are still drawn.
    if (mode == 1 || mode == 2) {
        if (a4(s)) {
            prnText(p.dateLine + d, p.dateCols[0], date.left(4), 0, true, 0);
            prnText(p.dateLine + d, p.dateCols[1], date.mid(5, 2), 0, true, 0);
            if (mode == 1) prnText(p.dateLine + d, p.dateCols[2], date.mid(8, 2), 0, true, 0);
        } else {
            // The dot form takes the date as one run: "2024-03-15" gives "240315", or "2403" in
            // mode 2.
            const QString t = date.mid(2, 2) + date.mid(5, 2) + (mode == 1 ? date.mid(8, 2) : QString());
            prnText(p.dateLine + d, p.dateCols[0], t, 0, true, 0);
        }
    }
    const QString supply = plainAmount(s.supply), vat = plainAmount(s.vat);
    // The count of empty boxes before the supply amount, held at 0 when the amount is longer than
    // the boxes.
    prnText(p.dateLine + d, p.blankCol, QString::number(std::max<qsizetype>(0, p.blankBoxes - supply.size())),
            0, true, 0);
    // The amount is laid out for 11 boxes, and those the form lacks at its front are passed as
    // skip.
    drawDigits(p.dateLine + d, supply, 11, p.supplyCol, 11 - p.blankBoxes);
    // A zero tax leaves its boxes empty, while a zero supply amount prints as 0.
    if (s.vat != 0) drawDigits(p.dateLine + d, vat, 9, p.vatCol);
}

void headerA4(TaxPrintState& s, const TaxIssueRow& row) {
    const Places& p = taxform::kA4;
    if (s.set.seal && !s.seal.isNull()) {
        prnPicture(s.seal, 5, 53, 0.7, 0.7);
        // The lower copy's seal sits 35 lines further down, the distance between the halves.
        if (s.lowerHalf == 1) prnPicture(s.seal, 40, 53, 0.7, 0.7);
    }
    const bool printer = s.toPrinter == 1;
    // The form's lines are drawn on blank paper, in the preview and for the supplier's copy;
    // otherwise the preprinted paper already carries them.
    if (s.set.layout == 1 || !printer || s.supplierCopy) {
        const double l = printer ? s.set.leftInch : 0, t = printer ? s.set.topInch : 0;
        printFormTaxBill(l * 12, t * 6, s.set.exempt, s.copyKind);
    }
    prnSetFont(10, -1);
    // Marks paper copies of an electronically issued invoice. An etaxNo1 of "-1" alone does not
    // count, and the preview does not show the mark.
    if (printer && (row.etaxNo1.toLongLong() > 0 || !row.etaxNo2.trimmed().isEmpty()))
        prnText(-0.4, 83, QStringLiteral("[전자세금계산서 발행분]"), 0, false, 0);
    // The upper copy names the recipient's numbers and the lower one the supplier's; without a
    // lower half only the first is printed.
    if (s.set.phones) {
        prnText(1.2, 11, phoneLine("[수신T:", s.recipient), 0, false, 0);
        if (s.lowerHalf == 1) prnText(36.2, 11, phoneLine("[송신T:", s.supplier), 0, false, 0);
    }
    if (s.set.charge) prnText(32, 11, QStringLiteral("담당자: ") + s.chargeName, 0, false, 0);
    for (int i = 0; i < halves(s); ++i) {
        const double d = taxform::kHalfStep * i;
        drawNumbersAndAmounts(s, row, p, d);
        drawParties(s, p, d);
        drawDateRow(s, row, p, d);
    }
}

// No form is drawn here, only values, and both phone lines go at the top of the single copy.
void headerDot(TaxPrintState& s, const TaxIssueRow& row) {
    const Places& p = taxform::kDot;
    prnSetFont(10, -1);
    if (s.set.phones) {
        prnText(1, 15, phoneLine("[수신T:", s.recipient), 0, false, 0);
        prnText(2, 15, phoneLine("[송신T:", s.supplier), 0, false, 0);
    }
    drawNumbersAndAmounts(s, row, p, 0);
    drawParties(s, p, 0);
    drawDateRow(s, row, p, 0);
}

// Shows the error and returns, so the print run goes on.
void showLayoutError(const char* where, const DbError& e) {
    showErrorInfo(QStringLiteral("FrmPrn_tax.") + QString::fromLatin1(where), e);
}
}  // namespace

// A layout outside 0 to 2 draws nothing; the detail and footer functions hold to the same rule.
void prnTaxHeader(TaxPrintState& s, const TaxIssueRow& row) {
    if (a4(s))
        headerA4(s, row);
    else if (s.set.layout == 2)
        headerDot(s, row);
}

void prnTaxDetails(TaxPrintState& s, const TaxIssueRow& row, int extraCount, double extraQty,
                   double extraSupply, double extraTax, double extraTotal) {
    if (!a4(s) && s.set.layout != 2) return;
    const Places& p = places(s);
    const QString date = taxDealDateText(row.dealDate, s.set.dealDateMode);
    QString item = row.item, unit = row.unit;
    double qty = row.qnt.value_or(0), price = row.price.value_or(0), supply = row.supply, vat = row.vat,
           total = row.total;
    if (extraCount > 0) {
        item += QStringLiteral(" 외") + QString::number(extraCount) + QStringLiteral("건");
        // The folded lines may differ in unit and price, so both are left blank; number() prints
        // nothing for a price of 0.
        unit.clear();
        qty = extraQty;
        price = 0;
        supply = extraSupply;
        vat = extraTax;
        total = extraTotal;
    }
    // Works on the local copies, so the caller's row keeps its amounts; a reprint shows them as
    // stored.
    if (!s.issuedView) ::vatRecalc(s.set.vatKind, s.set.vatRounding, supply, vat, total);
    const bool site = row.siteCode != 0;
    const QStringList pieces = taxRemarkPieces(row.remark);
    int bytes = 20;
    if (a4(s) && !item.isEmpty()) {
        // The font must be set before measuring, as the width depends on it.
        prnSetFont(int(s.set.itemFontSize), -1);
        const double w = prnTextWidth(item);
        // Estimates how much of the item fits a width of 2 from its average width per lenB unit:
        // width 2.5 for 20 units is 0.125 each, so 16 fit. The lower bound of 1 keeps the limit
        // usable for large fonts.
        if (w > 0) bytes = std::max(1, int(2 / (w / lenB(item))));
    }
    prnSetFont(10, -1);
    for (int i = 0; i < halves(s); ++i) {
        const double d = taxform::kHalfStep * i;
        const double y = p.detailBase + 2 * s.line + d;
        prnText(y, p.dateCol, date, 0, false, 0);
        prnSetFont(int(s.set.itemFontSize), -1);
        // The limit still comes from the full size; the smaller font is used only once the item
        // needs a second line. min() keeps a setting below 8 as it is.
        if (a4(s) && lenB(item) > bytes) prnSetFont(std::min(int(s.set.itemFontSize), kTwoLineItemSize), -1);
        if (a4(s))
            prnTextTwoLines(item, bytes, y - 0.2, p.itemCol);
        else
            prnTextField(y, p.itemCol, p.unitCol - 0.5, item);
        // Back to 10 for the other columns, and for the date of the second half.
        prnSetFont(10, -1);
        if (!unit.isEmpty()) prnText(y, p.unitCol, unit, 0, false, 0);
        auto number = [&](const taxform::Field& f, double v, int dec) {
            if (v != 0)
                prnNumberFieldFrom(y, f.col, std::max(f.col, f.from), formatAmount(v, dec, true), f.bytes);
        };
        number(p.qty, qty, s.set.qtyDecimals);
        number(p.price, price, s.set.priceDecimals);
        number(p.supply, supply, s.set.amountDecimals);
        number(p.vat, vat, s.set.amountDecimals);
        if (!row.remark.isEmpty()) {
            // A site name is one text and is wrapped by length, while a typed remark keeps its own
            // line break. Neither place moves with s.line.
            if (site) {
                prnTextTwoLines(row.remark, p.siteBytes, p.siteLine + d, p.remarkCol);
            } else {
                prnText(p.remarkLine1 + d, p.remarkCol, pieces.at(0), 0, false, 0);
                if (!pieces.at(1).isEmpty())
                    prnText(p.remarkLine2 + d, p.remarkCol, pieces.at(1), 0, false, 0);
            }
        }
    }
}

// Writes the end mark in the first free place: after 3 lines of 5 it goes in place 4. A full form
// has no room and gets none.
void prnTaxRptFooter(TaxPrintState& s) {
    if (!a4(s) && s.set.layout != 2) return;
    prnSetFont(10, -1);
    if (s.line >= s.linesPerPage) return;
    ++s.line;
    const Places& p = places(s);
    for (int i = 0; i < halves(s); ++i)
        prnText(p.detailBase + 2 * s.line + taxform::kHalfStep * i, p.endMarkCol,
                QStringLiteral("==== 이 하 여 백 ===="), 0, false, 0);
}

void prnTaxPgFooter(TaxPrintState& s, const TaxIssueRow& row) {
    // Reset ahead of the early returns, because the driver draws the next invoice's header only
    // when the line is 0.
    s.line = 0;
    if (!a4(s) && s.set.layout != 2) return;
    if (s.toPrinter == 1 && prnJob().prnOutput && prnJob().prnOutput->page() > 1) return;
    // A total of 0 leaves the text empty, and the amount is then not drawn.
    const QString total =
        s.total != 0 ? QStringLiteral("￦") + formatAmount(s.total, s.set.amountDecimals, true) : QString();
    prnSetFont(11, -1);
    QString word = s.set.receiptWord;
    // A reprint takes the word from the stored invoice: recved 0 gives "청구", while any other
    // value, null or a missing row gives "영수". If the query fails, the word of the settings stays.
    if (s.issuedView && s.db) {
        try {
            const QVariant v = s.db->scalar(QStringLiteral("SELECT recved FROM taxlist_m WHERE code = ?"),
                                            {row.invoiceCode});
            word = v.isValid() && !v.isNull() && v.toInt() == 0 ? QStringLiteral("청구")
                                                                : QStringLiteral("영수");
        } catch (const DbError& e) {
            showLayoutError("PrnPGFooter", e);
        }
    }
    struct At {
        double wordLine, wordCol, totalLine, totalCol, frame;  // frame: the form's left border
    };
    // One entry per layout, in the order 0, 1, 2. The check at the top of the function keeps the
    // index in range.
    static const At kAt[3] = {{29, 101, 29, 5, 9.8}, {28, 101, 28.5, 5, 9.8}, {30, 96, 30.5, 15, 15}};
    const At& at = kAt[s.set.layout];
    for (int i = 0; i < halves(s); ++i) {
        const double d = taxform::kHalfStep * i;
        prnText(at.wordLine + d, at.wordCol, word, 0, true, 0);
        if (!total.isEmpty()) prnNumberFieldFrom(at.totalLine + d, at.totalCol, at.frame, total, 16, 0, true);
    }
}

/*
 * Gathers the ticked lines of a slip grid into a list grid and prints that grid page by page.
 * printCatalogForm draws from the first rows of the grid, so the print loop removes the drawn rows
 * to bring up the next page. The preview draws the same first page with totals of its own and
 * removes nothing, so the real print starts again from the full list. After a print the list is
 * empty; after a refused preview it is unchanged.
 */
#include "slips/ShippingList.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/PicturePath.h"
#include "common/messages.h"
#include "controls/windows/ModalOver.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/engine/setup/PrnKinds.h"
#include "slips/edit/SlipColumns.h"

namespace {
constexpr double kRowHeightPoints = 75;
constexpr int kRuleWidth = 3;
constexpr double kTableWidth = 19;
constexpr int kTextSize = 11;
// left edges of the columns and the right edge of the table
constexpr double kRules[] = {0, 1.0, 4.5, 8.0, 9.5, 11.5, 14.0, 19.0};
struct Head {
    const char* title;
    double x;
};
constexpr Head kHeads[] = {{"No", 0.3},    {"상품명", 2.0}, {"이미지", 5.4}, {"수량", 8.3},
                           {"단가", 10.1}, {"금액", 12.3},  {"비고", 16.3}};

void rule(double x1, double y1, double x2, double y2) { printLineAbs(x1, y1, x2, y2, kRuleWidth, 0, true); }

void text(double x, double y, const QString& s, bool bold = false, int align = 0) {
    printTextAbs(x, y, s, 0, kTextSize, bold, QString(), align);
}

// Lines of at most bytes bytes, as a block centred on y.
void centredLines(double x, double y, const QString& s, int bytes) {
    double outY = 0;
    printTextLinesAbs(x, y, wrapTextByBytes(s, bytes), 0, 0, 0, kTextSize, false, outY, true);
}

QString amount(double v, int decimals) { return formatAmount(v, decimals, true, true); }

QString deliveryDate(const QString& date) {
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    // "2024-03-05" prints as "2024년 03월 05일"; text that is not such a date is printed as it came.
    return d.isValid() ? d.toString(QStringLiteral("yyyy년 MM월 dd일")) : date;
}
}  // namespace

void setupShippingGrid(SpreadGrid& list, const ShippingDecimals& d) {
    using enum shipcol::Col;
    list.setMaxCols(Count);
    // Dropping the rows here lets fillShippingGrid count up from an empty list on every refill.
    list.setMaxRows(0);
    const char* titles[] = {"No", "상품명", "이미지", "수량", "단가", "금액", "비고"};
    for (int c = No; c <= Count; ++c) list.setHeaderText(c, 0, QString::fromUtf8(titles[c - 1]));
    setNumberCell(list, Qnt, d.qty, true, -1, true);
    setNumberCell(list, Price, d.price, true, -1, true);
    setNumberCell(list, Amount, d.amount, true, -1, true);
    setPictureColumn(list, Picture);
}

void fillShippingGrid(SpreadGrid& list, const SpreadGrid& slip, const ShippingDecimals& d) {
    using enum shipcol::Col;
    setupShippingGrid(list, d);
    int n = 0;
    for (int r = 1; r <= slip.maxRows(); ++r) {
        if (slip.getNumber(slipcol::Choose, r) == 0) continue;
        // The row has to exist before its cells are set. Since n counts ticked lines only, ticked
        // slip rows 2 and 5 become rows 1 and 2.
        list.setMaxRows(++n);
        list.setRowHeight(n, kRowHeightPoints);
        list.setValue(No, n, n);
        list.setText(Name, n, slip.getText(slipcol::PName, r));
        const QString stored = slip.getText(slipcol::Picture, r);
        // Without a stored picture the cell stays empty, which printCatalogForm takes as no image
        // to load.
        if (!stored.isEmpty()) list.setText(Picture, n, productPictureFile(stored));
        list.setValue(Qnt, n, slip.getNumber(slipcol::Qnt, r));
        list.setValue(Price, n, slip.getNumber(slipcol::Price, r));
        list.setValue(Amount, n, slip.getNumber(slipcol::Amount, r));
        list.setText(Memo, n, slip.getText(slipcol::Memo, r));
    }
}

void printCatalogForm(const SpreadGrid& list, const ShippingHeading& h, const ShippingDecimals& d,
                      ShippingTotals& totals) {
    using enum shipcol::Col;
    prnSetFont(20, 1);
    printTextAbs(9.5, 1.0, QStringLiteral("출고 List"), 0, 0, true, QString(), 1);
    printTextAbs(0, 2.0, QStringLiteral("거래처명 : ") + h.customer, 0, kTextSize, true);
    printTextAbs(0, 3.0, QStringLiteral("납 품 일 : ") + deliveryDate(h.dealDate), 0, 0, true);
    double y = 3.9;
    const double top = y;
    rule(0, y, kTableWidth, y);
    y = 4.9;
    rule(0, y, kTableWidth, y);
    const int rows = list.maxRows();
    for (int i = 1; i <= kShipRowsPerPage && i <= rows; ++i) {
        // y moves to the bottom edge of the row first, and the row is then drawn upwards from it.
        // Row 1 spans 4.9 to 7.4 with its text at 5.9; the eighth row ends at 24.9.
        y += 2.5;
        rule(0, y, kTableWidth, y);
        const double t = y - 1.5;
        text(0.5, t, lPad(list.getText(No, i).trimmed(), 2, QStringLiteral(" ")));
        const QString picture = list.getText(Picture, i);
        if (!picture.isEmpty()) {
            const QImage img(picture);
            // A file that is missing or cannot be read as an image gives a null QImage; the row
            // then prints without a picture.
            if (!img.isNull()) printPictureAbs(img, 4.6, y - 2.4, 3.3, 2.3);
        }
        centredLines(1.2, t, list.getText(Name, i), 15);
        const double qty = list.getNumber(Qnt, i), sum = list.getNumber(Amount, i);
        text(9.3, t, amount(qty, d.qty), false, 2);
        text(11.3, t, amount(list.getNumber(Price, i), d.price), false, 2);
        text(13.8, t, amount(sum, d.amount), false, 2);
        centredLines(14.1, t, list.getText(Memo, i), 23);
        // The sums add to what the caller passes in, so one ShippingTotals must serve all pages of
        // a job and a new job needs a fresh one.
        totals.qty += qty;
        totals.amount += sum;
    }
    // rows counts what is still in the grid, this page included. With 9 rows the first page has no
    // totals band, and the second, with 1 row left, has it.
    if (rows <= kShipRowsPerPage) {
        y += 1;
        rule(0, y, kTableWidth, y);
        text(2.0, y - 0.7, QStringLiteral("합  계"));
        text(9.3, y - 0.7, amount(totals.qty, d.qty), false, 2);
        text(13.8, y - 0.7, amount(totals.amount, d.amount), false, 2);
    }
    // The vertical rules come after the rows because only now does y hold the bottom of the table,
    // with or without the totals band.
    for (double x : kRules) rule(x, top, x, y);
    for (const Head& head : kHeads) text(head.x, top + 0.25, QString::fromUtf8(head.title), true);
}

void printShippingList(SpreadGrid& list, const ShippingHeading& h, const ShippingDecimals& d,
                       QWidget* owner) {
    if (list.maxRows() == 0) {
        msgInfo(QStringLiteral("인쇄할 자료를 먼저 선택하세요."));
        return;
    }
    if (prnInstalledPrinters().isEmpty()) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    const QString printer = prnKindPrinter(PrnKindA4);
    const double left = prnKindMarginLeft(PrnKindA4, 0.5), top = prnKindMarginTop(PrnKindA4, 1.0);
    {
        // The preview job draws on this dialog's paper, so prnEnd has to run before the block
        // destroys the dialog. It runs on both answers, before the decision to return.
        FrmPrintPreview preview;
        prnInit(preview.picPaper(), printer, left, top, 1, kScaleCentimetres);
        ShippingTotals totals;
        printCatalogForm(list, h, d, totals);
        showModalOver(&preview, owner);
        const bool print = preview.PrnOK();
        prnEnd();
        if (!print) return;
    }
    prnInit(nullptr, printer, left, top, 1, kScaleCentimetres);
    ShippingTotals totals;
    while (list.maxRows() > 0) {
        printCatalogForm(list, h, d, totals);
        // The rest is computed before the deletion and then set as the row count, which brings the
        // loop to its end: 20 rows leave 12, then 4, then 0, making three pages.
        const int rest = std::max(0, list.maxRows() - kShipRowsPerPage);
        list.deleteRows(1, std::min(kShipRowsPerPage, list.maxRows()));
        list.setMaxRows(rest);
        // A new page is started only when rows remain, so the job does not end with a blank sheet.
        if (rest > 0) prnNewPage();
    }
    prnEndDoc();
    prnEnd();
}

/*
 * Paints the chosen pages of a grid through one QPrinter that the print run shares between its
 * jobs. printSpread takes that printer, names the output file when the format is PDF, and leaves
 * the work to printSpreadTo, which sets up the paper from the grid's settings, builds the document
 * and paints page by page. The page setup has to come before the document and the painter.
 */
#include "grid/SpreadPrinter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/AppState.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintDoc.h"

namespace {
QString newPdfPath() {
    return newPrintPdfPath(printRun().regKey.isEmpty() ? QStringLiteral("Spread") : printRun().regKey);
}

// Holds the wait cursor for a scope, so that each early return in printSpreadTo restores it too.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

QString newPrintPdfPath(const QString& stem) {
    QDir dir(appState().programFolder.isEmpty() ? QDir::currentPath() : appState().programFolder);
    // Made before cd, which leaves dir unchanged when the folder does not exist.
    dir.mkpath(QStringLiteral("PDF"));
    dir.cd(QStringLiteral("PDF"));
    QString name = stem;
    // Characters that Windows file names cannot hold become underscores: "A/B:1" gives "A_B_1".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    name += QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd_HHmmss"));
    QString path = dir.filePath(name + QStringLiteral(".pdf"));
    // The time in the name goes down to seconds, so a second job in the same second gets "_2", the
    // next "_3".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name + QStringLiteral("_%1.pdf").arg(n));
    return path;
}

QPrinter& spreadPrinter() {
    auto& p = printRun().printer;
    if (!p) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty()) p->setOutputFormat(QPrinter::PdfFormat);
    }
    return *p;
}

bool spreadPrinterIsPdf() { return spreadPrinter().outputFormat() == QPrinter::PdfFormat; }

bool printSpread(SpreadGrid* grid) {
    QPrinter& printer = spreadPrinter();
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (pdf) printer.setOutputFileName(newPdfPath());
    const bool ok = printSpreadTo(grid, printer);
    if (pdf && ok) {
        printRun().lastPdfFile = printer.outputFileName();
        showFloatMsg(QStringLiteral("PDF 파일로 저장했습니다: ") + printer.outputFileName(), 3000);
    }
    return ok;
}

bool printSpreadTo(SpreadGrid* grid, QPrinter& printer) {
    if (!grid) return false;
    BusyCursor busy;
    // A copy: the paper size taken from a native printer below does not change the settings kept
    // with the grid.
    SpreadPrintSettings s = spreadPrintSettings(grid);
    if (printer.outputFormat() == QPrinter::NativeFormat) s.pageSize = printer.pageLayout().pageSize();
    printer.setFullPage(true);
    printer.setPageSize(s.pageSize);
    printer.setPageOrientation(s.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (!printRun().regKey.isEmpty()) printer.setDocName(printRun().regKey);

    const SpreadPrintDoc doc(grid, s);
    int first = 1, last = doc.pageCount();
    if (s.printType == SpreadPrintType::CurrentPage)
        first = last = std::clamp(s.currentPage, 1, doc.pageCount());
    if (s.printType == SpreadPrintType::PageRange) {
        // The range is 1-based and inclusive, cut to the pages that exist: 3 to 9 of a 5-page
        // document prints 3 to 5, while 6 to 9 leaves first above last and returns false.
        first = std::max(1, s.pageStart);
        last = std::min(doc.pageCount(), s.pageEnd);
    }
    if (first > last) return false;

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    SpreadPrintDoc::setPainterScale(painter, printer.resolution());
    for (int page = first; page <= last; ++page) {
        // The painter starts on a page of its own, so newPage is called only from the second
        // printed page on.
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        doc.paintPage(painter, page);
    }
    return painter.end();
}

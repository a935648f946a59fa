/*
 * Keeps the state of one print run and turns the stored print set-up into the grid's print
 * settings. The run's application name and grid key select where values are stored, so both must
 * be set before a value is read or written here. applyPrintSetup() reads margins, orientation and
 * options that way, fills the grid's SpreadPrintSettings in place and leaves the built footer in
 * the run.
 */
#include "grid/SpreadPrint.h"

#include <QDate>
#include <QPrinter>
#include <QStringList>

#include "common/Settings.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/PrintHeaderFooter.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/cFpPreview.h"

SpreadPrintRun& printRun() {
    static SpreadPrintRun run;
    return run;
}

void resetPrintRun() {
    SpreadPrintRun& r = printRun();
    r.appName.clear();
    r.grid = nullptr;
    r.regKey.clear();
    r.scaling = 0;
    r.zoomType = 8;
    r.footer.clear();
    r.printer.reset();
    r.lastPdfFile.clear();
}

QString printSetupAppName() { return printRun().appName + QStringLiteral("_PritSetUp"); }

QString storedPrintValue(const QString& name, const QString& def) {
    return getSetting(printRun().regKey, name, def, printSetupAppName());
}

void storePrintValue(const QString& name, const QString& value) {
    saveSetting(printRun().regKey, name, value, printSetupAppName());
}

// The position is the option index, shared with storedPrintOption() and with opt[] in
// applyPrintSetup().
QStringList printOptionCaptions() {
    return {QStringLiteral("열 헤더"), QStringLiteral("행 헤더"),     QStringLiteral("그리드 라인"),
            QStringLiteral("테두리"),  QStringLiteral("데이터셀만"),  QStringLiteral("색상"),
            QStringLiteral("그림자"),  QStringLiteral("페이지 맞춤"), QStringLiteral("꼬릿말")};
}

bool storedPrintOption(int index) {
    const QString def = index == 7 ? QStringLiteral("0") : QStringLiteral("1");
    return storedPrintValue(QStringLiteral("CheckBox_") + QString::number(index), def) == QLatin1String("1");
}

namespace {
// A stored number, or def when the stored text is not one.
double storedNumber(const QString& name, double def) {
    bool ok = false;
    const double v = storedPrintValue(name, storedDecimal(def)).toDouble(&ok);
    // Text that is no number, or a negative one, gives def itself, without the rounding of
    // storedDecimal().
    return ok && v >= 0 ? v : def;
}
}  // namespace

void applyPrintSetup(SpreadGrid* grid, const QString& title, const QString& headLeft,
                     const QString& headCenter, int orientation, double left, double right, double top,
                     double bottom, bool printFoot, const QString& footText) {
    SpreadPrintSettings& s = spreadPrintSettings(grid);
    // Margins are stored in inches and set in twips, 1440 to the inch: 0.5 becomes 720, which the
    // layout divides by 20 to get 36 points.
    s.marginTop = qRound(storedNumber(QStringLiteral("PrintMarginTop"), top) * 1440);
    s.marginBottom = qRound(storedNumber(QStringLiteral("PrintMarginBottom"), bottom) * 1440);
    s.marginLeft = qRound(storedNumber(QStringLiteral("PrintMarginLeft"), left) * 1440);
    s.marginRight = qRound(storedNumber(QStringLiteral("PrintMarginRight"), right) * 1440);
    const int o = storedPrintValue(QStringLiteral("PrintOrientation"), QString::number(orientation)).toInt();
    // Text that is no number reads as 0 and so falls back to the argument, where anything but 2
    // counts as 1, portrait.
    s.orientation = o == 1 || o == 2 ? o : (orientation == 2 ? 2 : 1);

    s.header = standardHeaderText(title, headLeft, headCenter);
    s.footer = standardFooterText(footText, printFoot, QDate::currentDate());
    // The run keeps this text even when option 8 below empties the footer in the settings.
    printRun().footer = s.footer;

    bool opt[9];
    for (int i = 0; i < 9; ++i) opt[i] = i == 7 ? false : storedPrintOption(i);
    // With scaling 0 the stored option is not read and scalingMethod keeps the value it had.
    if (printRun().scaling != 0) {
        opt[7] = storedPrintOption(7);
        s.scalingMethod = opt[7] ? 1 : 0;
    }
    s.printType = SpreadPrintType::All;
    s.colHeaders = opt[0];
    s.rowHeaders = opt[1];
    s.border = opt[3];
    s.color = opt[5];
    s.gridLines = opt[2];
    s.shadows = opt[6];
    s.dataCellsOnly = false;
    if (!opt[8]) s.footer.clear();
}

void applyPreviewZoom(int zoomType) {
    if (zoomType < 0 || zoomType > 13) return;
    fpPreviewInstance().previewWindow()->setZoomType(zoomType);
}

// Rounding first limits the text to two decimals: 0.126 becomes 13 / 100, so "0.13".
QString storedDecimal(double v) { return QString::number(std::round(v * 100) / 100, 'g', 12); }

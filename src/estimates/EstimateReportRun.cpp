/*
 * Reads the layout and the estimate's data once, then draws them with the same code for the
 * preview and for the printer.
 */
#include "estimates/EstimateReportRun.h"

#include <QFile>

#include "estimates/EstimateLayout.h"
#include "print/engine/PrintEngine.h"

namespace {
// Crystal's numbers: a file it cannot open, and a file that is no report.
constexpr qint64 kCannotOpen = 20504, kNoReport = 20525;

double twipsToCm(int twips) { return twips / 1440.0 * 2.54; }
}  // namespace

EstimateReportOutcome runEstimateReport(Connection& db, const EstimateReportJob& job,
                                        const EstimatePreview& preview) {
    EstimateReportOutcome out;
    QString why;
    const std::optional<EstimateLayout> layout = readEstimateLayout(job.path, why);
    if (!layout) {
        out.failed = true;
        out.number = QFile::exists(job.path) ? kNoReport : kCannotOpen;
        out.description = why;
        return out;
    }
    const EstimateLayoutData data = loadEstimateLayoutData(db, job.selection, job.values);
    const ReportPrintSetting& s = job.setting;
    // The flag decides, not the value, so a margin set to 0 is used as 0.
    const double top = s.marginSet[0] ? twipsToCm(s.margins[0]) : layout->marginTop;
    const double left = s.marginSet[1] ? twipsToCm(s.margins[1]) : layout->marginLeft;
    // Captures local variables by reference, so a preview must not keep the function after it
    // returns.
    const auto pass = [&](PrnOutput* surface) {
        prnInit(surface, s.printerName, left, top, 1, kScaleCentimetres);
        drawEstimateLayout(*layout, data);
    };
    // A declined preview returns with both failed and printed false.
    if (s.destination != 1 && !preview(pass)) return out;
    pass(nullptr);
    out.printed = prnEndDoc();
    prnEnd();
    return out;
}

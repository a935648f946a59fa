/*
 * Holds the one print job that the drawing functions act on, together with settings left for the
 * next job. Callers first store a PDF path, paper or note; prnInit then attaches a lent surface or
 * creates a PrinterOutput, sets the default font and starts the page count. prnNewPage, prnEndDoc
 * and prnEnd carry the job on from there. Outside prnInit, calls made without an output change
 * nothing on it and return 0 or false where they return a value.
 */
#include "print/engine/PrintEngine.h"

#include <QFileInfo>

#include "common/messages.h"
#include "grid/SpreadPrinter.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/PrnSurfaces.h"

namespace {
const QString kModule = QStringLiteral("Module modVBPrint");

QString& nextPdfFile() {
    static QString path;
    return path;
}
QString& lastPdfFile() {
    static QString path;
    return path;
}

// The stored path is cleared as it is taken, so the next PDF job gets a new name. Only PDF jobs
// call this; a path stays pending through jobs on a real printer or a lent surface.
QString takePdfFile() {
    QString path = nextPdfFile();
    nextPdfFile().clear();
    return path.isEmpty() ? newPrintPdfPath(QStringLiteral("Print")) : path;
}
}  // namespace

PrnJob& prnJob() {
    static PrnJob job;
    return job;
}

// Only the job's current output is dropped, so a surface that is no longer in use can report
// itself without disturbing a newer job. ownedOutput is left alone.
void prnForgetOutput(PrnOutput* output) {
    PrnJob& j = prnJob();
    if (j.prnOutput == output) j.prnOutput = nullptr;
}

void prnSetPdfFile(const QString& path) { nextPdfFile() = path; }

namespace {
PrnPageSize& nextJobPage() {
    static PrnPageSize page;
    return page;
}
QString& nextJobPdfNote() {
    static QString note;
    return note;
}
}  // namespace

void prnSetJobPage(const PrnPageSize& page) { nextJobPage() = page; }
void prnSetJobPreprinted(const QString& paper, const QString& blank) {
    nextJobPdfNote() = paper + QStringLiteral(" 용지에는 양식이 인쇄되지 않고 값만 인쇄됩니다.\r\n") +
                       QStringLiteral("양식까지 인쇄하려면 ") + blank + QStringLiteral(" 용지를 선택하세요.");
}
QString prnLastPdfFile() { return lastPdfFile(); }

void prnSelectPrinter(const QString& deviceName) {
    // A name that is not installed leaves the current printer as it is.
    if (prnInstalledPrinters().contains(deviceName)) prnSetCurrentPrinter(deviceName);
}

void prnInit(PrnOutput* surface, const QString& printerName, double leftMargin, double topMargin, int copies,
             int scaleMode) {
    PrnJob& j = prnJob();
    j.prnLeftMargin = leftMargin;
    j.prnTopMargin = topMargin;
    j.prnSavedPrinter.clear();
    j.prnToPrinter = 1;
    j.prnOutput = nullptr;
    j.ownedOutput.reset();  // the last job's printer: an unfinished document is sent now
    PrinterOutput* printer = nullptr;
    if (surface) {
        j.prnOutput = surface;
        j.prnToPrinter = surface->isPrinter() ? 1 : 0;
    } else {
        if (!printerName.isEmpty()) {
            // Noted before the switch, since prnEnd puts this printer back. A name that
            // prnSelectPrinter ignores is still noted.
            j.prnSavedPrinter = prnCurrentPrinter();
            prnSelectPrinter(printerName);
        }
        const QString device = prnCurrentPrinter();
        // PDF output is chosen by the printer's name or when the platform has no printers at all;
        // the device name is then passed empty.
        const bool pdf = prnIsPdfName(device) || prnPlatformPrinters().isEmpty();
        // Every job sets its copies, so a job never inherits the copies of the one before.
        auto out = std::make_unique<PrinterOutput>(pdf ? QString() : device, pdf ? takePdfFile() : QString(),
                                                   std::max(1, copies), j.docName, nextJobPage());
        if (out->isPdf()) {
            lastPdfFile() = out->pdfFile();
            out->setPdfNote(nextJobPdfNote());
        }
        printer = out.get();
        j.prnOutput = out.get();
        j.ownedOutput = std::move(out);
    }
    PrnOutput* out = j.prnOutput;
    out->setScaleMode(scaleMode);
    // A scale mode the output did not take over shows up by reading it back.
    if (out->scaleMode() != scaleMode)
        showTrappedError(380, QStringLiteral("Invalid property value"), QStringLiteral("PrnInit"), kModule);
    out->setFontName(QStringLiteral("굴림체"));
    out->setFontSize(9);
    out->setForeColor(0);
    out->setFontBold(false);
    out->setFontTransparent(true);
    if (printer && !printer->begin())
        showTrappedError(482, QStringLiteral("Printer error"), QStringLiteral("PrnInit"), kModule);
    j.prnPageNo = 1;
    // Cleared after every kind of job, previews included, so paper and note never reach a later
    // job.
    nextJobPage() = PrnPageSize::a4();
    nextJobPdfNote().clear();
}

void prnNewPage() {
    PrnJob& j = prnJob();
    if (!j.prnOutput) return;
    if (j.prnToPrinter == 1) j.prnOutput->newPage();
    // On a preview only this count moves, and drawingOutput then refuses pages past 1. It stops at
    // the largest qint16 instead of overflowing.
    if (j.prnPageNo < 32767) ++j.prnPageNo;
}

bool prnEndDoc() {
    PrnJob& j = prnJob();
    return j.prnOutput && j.prnToPrinter == 1 && j.prnOutput->endDoc();
}

// After a printer switch the old printer is restored and the output destroyed. Without a switch
// the engine's own output stays attached until the next prnInit replaces it.
void prnEnd() {
    PrnJob& j = prnJob();
    if (!j.prnSavedPrinter.isEmpty()) {
        prnSetCurrentPrinter(j.prnSavedPrinter);  // the printer that was current before the job
        j.prnSavedPrinter.clear();
        j.prnOutput = nullptr;
        j.ownedOutput.reset();
    } else if (j.prnOutput && j.prnOutput != j.ownedOutput.get()) {
        // a lent surface (the preview's paper) is not kept past the job
        j.prnOutput = nullptr;
    }
}

int prnSetScaleMode(int scaleMode) {
    PrnOutput* out = prnJob().prnOutput;
    if (!out) return 0;
    const int before = out->scaleMode();
    out->setScaleMode(scaleMode);
    return before;
}

// boldMode 0 turns bold off, 1 turns it on for the printer but off on a preview, and other values
// leave the weight unchanged.
void prnSetFont(int size, int boldMode) {
    PrnJob& j = prnJob();
    if (!j.prnOutput) return;
    j.prnOutput->setFontSize(size);
    if (boldMode == 0) j.prnOutput->setFontBold(false);
    if (boldMode == 1) j.prnOutput->setFontBold(j.prnToPrinter == 1);
}

void prnSetFontEx(const QString& fontName, int fontSize, qint32 colour) {
    PrnOutput* out = prnJob().prnOutput;
    if (!out) return;
    if (!fontName.isEmpty()) out->setFontName(fontName);
    if (fontSize != 0) out->setFontSize(fontSize);
    if (colour != -1) out->setForeColor(colour);
}

double prnTextWidth(const QString& text) {
    PrnOutput* out = prnJob().prnOutput;
    // The value is narrowed to float and widened again, so it carries single precision only.
    return out ? float(out->textWidth(text)) : 0;
}

double prnTextHeight(const QString& text) {
    PrnOutput* out = prnJob().prnOutput;
    return out ? float(out->textHeight(text)) : 0;
}

int previewPenWidth(int width) {
    const int half = width / 2;
    // w / 2 to the nearest integer, a half to the even neighbour
    const int rounded = width % 2 == 0 ? half : (half % 2 == 0 ? half : half + 1);
    return std::max(1, rounded);
}

/*
 * Three surfaces behind PrnOutput: a QPrinter that prints or writes a PDF file, an image that
 * shows a page, and a list that records what was drawn. The first two pass strokes, texts and
 * pictures to the same paint functions and differ only in device and resolution. The printer draws
 * only between begin and endDoc, while the other two accept drawing at once.
 */
#include "print/engine/PrnSurfaces.h"

#include <QPrinter>

#include "common/messages.h"
#include "print/engine/PrnPaint.h"
#include "print/engine/PrnPrinters.h"

namespace {
// 600 dpi gives 23622 dots per metre.
int dotsPerMeter(double dpi) { return int(std::lround(dpi / 0.0254)); }
}  // namespace

// Only configures the printer; the document opens in begin, because Qt wants settings such as the
// resolution made before painting starts.
PrinterOutput::PrinterOutput(const QString& deviceName, const QString& pdfFile, int copies,
                             const QString& docName, const PrnPageSize& page)
    : PrnOutput(kPrinterDpi),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_deviceName(deviceName),
      m_pdfFile(pdfFile) {
    if (isPdf()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(pdfFile);
        // In a PDF file both other paper kinds use their own size; an unset QSizeF is invalid and
        // falls back to A4.
        const bool own = page.kind != PrnPageSize::A4 && page.pdfInches.isValid();
        m_printer->setPageSize(
            own ? QPageSize(page.pdfInches, QPageSize::Inch, QString(), QPageSize::ExactMatch)
                : QPageSize(QPageSize::A4));
        m_deviceName = kPdfPrinterName;
    } else {
        m_printer->setPrinterName(deviceName);
        // the continuous forms and the roll keep the paper the printer is set to
        if (page.kind == PrnPageSize::A4) m_printer->setPageSize(QPageSize(QPageSize::A4));
        // For PrinterPaper neither test holds, so no page size is set and the printer's own stays.
        if (page.kind == PrnPageSize::Exact && page.pdfInches.isValid())
            m_printer->setPageSize(
                QPageSize(page.pdfInches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    }
    // Must be the value given to PrnOutput: positions are multiplied by it and text widths divided
    // by it.
    m_printer->setResolution(kPrinterDpi);
    // Full page and zero margins put the origin at the paper's corner, where the job's positions
    // start, not at the printable area's.
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_printer->setCopyCount(std::max(1, copies));
    m_printer->setDocName(docName);
}

PrinterOutput::~PrinterOutput() {
    // The painter has to end while its printer still exists. Unlike endDoc this shows no message.
    if (m_painter.isActive()) m_painter.end();
}

bool PrinterOutput::begin() {
    // A second call within an open document changes nothing, so the page number is kept.
    if (m_painter.isActive()) return true;
    m_page = 1;
    return m_painter.begin(m_printer.get());
}

int PrinterOutput::copies() const { return m_printer->copyCount(); }

bool PrinterOutput::ready() { return m_painter.isActive(); }

bool PrinterOutput::newPage() {
    // The page number rises only once the printer has accepted the new page.
    if (!ready() || !m_printer->newPage()) return false;
    ++m_page;
    return true;
}

bool PrinterOutput::endDoc() {
    if (!ready()) return false;
    // From here ready is false until begin opens another document, which starts at page 1 again.
    const bool ok = m_painter.end();
    m_page = 1;
    if (ok && isPdf()) {
        const QString saved = QStringLiteral("PDF 파일로 저장했습니다: ") + m_pdfFile;
        // a note on the paper kind stays long enough to be read
        if (m_pdfNote.isEmpty())
            showFloatMsg(saved, 3000);
        else
            showFloatMsg(saved + QStringLiteral("\r\n") + m_pdfNote, 8000);
    }
    return ok;
}

void PrinterOutput::drawStroke(const PrnStroke& s) {
    // Without an open document the stroke is dropped silently, though PrnOutput still moves its
    // current position; texts behave the same.
    if (ready()) paintPrnStroke(m_painter, pixelsPerInch(), s);
}

void PrinterOutput::drawText(const PrnTextRun& t) {
    if (ready()) paintPrnText(m_painter, pixelsPerInch(), t);
}

void PrinterOutput::drawPicture(const QRectF& inches, const QImage& picture) {
    if (ready()) paintPrnPicture(m_painter, pixelsPerInch(), inches, picture);
}

// The printer itself measures, so text widths are available before begin.
const QPaintDevice* PrinterOutput::measureDevice() const { return m_printer.get(); }

PaperOutput::PaperOutput()
    : PrnOutput(kDpi), m_image(int(kWidthInches * kDpi), int(kHeightInches * kDpi), QImage::Format_RGB32) {
    // The image's resolution decides how many pixels a point size takes, so it must match kDpi for
    // texts to keep their size relative to the strokes.
    m_image.setDotsPerMeterX(dotsPerMeter(kDpi));
    m_image.setDotsPerMeterY(dotsPerMeter(kDpi));
    m_image.fill(Qt::white);
}

template <class F>
void PaperOutput::paint(F&& f) {
    {
        // The painter lives only in this block, so it has ended before changed is called and the
        // callback finds the image free to read or paint.
        QPainter p(&m_image);
        p.setRenderHint(QPainter::TextAntialiasing);
        f(p);
    }
    if (changed) changed();
}

void PaperOutput::drawStroke(const PrnStroke& s) {
    paint([&](QPainter& p) { paintPrnStroke(p, kDpi, s); });
}

void PaperOutput::drawText(const PrnTextRun& t) {
    paint([&](QPainter& p) { paintPrnText(p, kDpi, t); });
}

void PaperOutput::drawPicture(const QRectF& inches, const QImage& picture) {
    paint([&](QPainter& p) { paintPrnPicture(p, kDpi, inches, picture); });
}

RecordingOutput::RecordingOutput(bool asPrinter) : PrnOutput(kPrinterDpi), m_printer(asPrinter) {}

bool RecordingOutput::newPage() {
    ++pages;
    return true;
}

void RecordingOutput::drawStroke(const PrnStroke& s) {
    PrnRecord r;
    r.kind = PrnRecord::Stroke;
    r.stroke = s;
    records.push_back(r);
}

void RecordingOutput::drawText(const PrnTextRun& t) {
    PrnRecord r;
    r.kind = PrnRecord::Text;
    r.text = t;
    records.push_back(r);
}

void RecordingOutput::drawPicture(const QRectF& inches, const QImage& picture) {
    PrnRecord r;
    r.kind = PrnRecord::Picture;
    r.picture = inches;
    // Only the picture's size in pixels is kept, not its content.
    r.pictureSize = picture.size();
    records.push_back(r);
}

const QPaintDevice* RecordingOutput::measureDevice() const {
    // Font metrics need a device of the right resolution, not a large one: a single pixel marked
    // 600 dpi does, built once and shared by all recordings.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(dotsPerMeter(kPrinterDpi));
        img.setDotsPerMeterY(dotsPerMeter(kPrinterDpi));
        return img;
    }();
    return &device;
}

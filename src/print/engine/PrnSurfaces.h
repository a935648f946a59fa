#pragma once
// The surfaces of a print job: the printer or a PDF file, the paper of the page preview, and a
// recording of the drawing (for tests and for measuring a document without printing it).
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "print/engine/PrnOutput.h"

class QPrinter;

// A printer by its device name, or a PDF file. The document begins with begin() and is sent by
// endDoc() (or when the object goes away).
class PrinterOutput : public PrnOutput {
public:
    // pdfFile not empty: the job writes that PDF file instead of printing on deviceName. The page is
    // A4, the printer's own paper (in a PDF file the page's pdfInches) or a page of exactly pdfInches.
    PrinterOutput(const QString& deviceName, const QString& pdfFile, int copies, const QString& docName,
                  const PrnPageSize& page = PrnPageSize::a4());
    ~PrinterOutput() override;

    // Starts the document; false when the printer (or the file) cannot be reached.
    bool begin();
    bool isActive() const { return m_painter.isActive(); }
    bool isPdf() const { return !m_pdfFile.isEmpty(); }
    QString pdfFile() const { return m_pdfFile; }
    QPrinter& printer() { return *m_printer; }
    // A line added to the notice that the PDF file was written.
    void setPdfNote(const QString& note) { m_pdfNote = note; }

    bool isPrinter() const override { return true; }
    QString deviceName() const override { return m_deviceName; }
    int copies() const override;
    int page() const override { return m_page; }
    bool newPage() override;
    bool endDoc() override;

protected:
    void drawStroke(const PrnStroke& s) override;
    void drawText(const PrnTextRun& t) override;
    void drawPicture(const QRectF& inches, const QImage& picture) override;
    const QPaintDevice* measureDevice() const override;

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_deviceName, m_pdfFile, m_pdfNote;
    int m_page = 1;
    bool ready();
};

// The paper of the page preview: 8.25 x 12 inches at 96 pixels per inch, white; it keeps what is
// drawn on it. changed is called after every drawing.
class PaperOutput : public PrnOutput {
public:
    static constexpr double kWidthInches = 8.25;
    static constexpr double kHeightInches = 12;
    static constexpr int kDpi = 96;
    PaperOutput();
    const QImage& image() const { return m_image; }
    std::function<void()> changed;

protected:
    void drawStroke(const PrnStroke& s) override;
    void drawText(const PrnTextRun& t) override;
    void drawPicture(const QRectF& inches, const QImage& picture) override;
    const QPaintDevice* measureDevice() const override { return &m_image; }

private:
    QImage m_image;
    template <class F>
    void paint(F&& f);
};

// One drawing as the surface received it (inches from the page's corner).
struct PrnRecord {
    enum Kind { Stroke, Text, Picture };
    Kind kind = Stroke;
    PrnStroke stroke;
    PrnTextRun text;
    QRectF picture;  // inches
    QSize pictureSize;
};

// Records every drawing; measures texts as a 600-dpi printer does. As a printer it takes the
// printer's rules in a job (bold texts, full pen widths, every page); page is counted by newPage.
class RecordingOutput : public PrnOutput {
public:
    explicit RecordingOutput(bool asPrinter = false);
    std::vector<PrnRecord> records;
    int pages = 1;

    bool isPrinter() const override { return m_printer; }
    int page() const override { return pages; }
    bool newPage() override;
    bool endDoc() override { return m_printer; }

protected:
    void drawStroke(const PrnStroke& s) override;
    void drawText(const PrnTextRun& t) override;
    void drawPicture(const QRectF& inches, const QImage& picture) override;
    const QPaintDevice* measureDevice() const override;

private:
    bool m_printer;
};

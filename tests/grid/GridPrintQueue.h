#pragma once
// Printing a window's grid through the preview and the PDF queue of the CUPS test server, and
// reading a printed line back word by word with its places.
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <functional>

#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadPrinter.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "support/ModalAnswer.h"

// Prints through the preview and its print dialog on the test queue; the PDF file written.
inline QString printThroughQueue(CupsQueue& queue, const QString& docName,
                                 const std::function<void()>& start) {
    for (const QString& f : queue.pdfFiles())
        if (QFileInfo(f).fileName().contains(docName)) QFile::remove(f);
    spreadPrinter().setPrinterName(queue.name);
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    start();
    preview.wait();
    return queue.waitForPdf(docName);
}

// The words on the line of word, left to right (or up the page when the queue turned it); words
// whose centres lie within tolerance points of word's are on its line.
inline QStringList pdfLineWords(const PdfText& t, const PdfWord& word, double tolerance = 4) {
    std::vector<const PdfWord*> across, up;
    for (const PdfWord& x : t.words) {
        if (x.page != word.page) continue;
        if (qAbs(x.box.center().y() - word.box.center().y()) < tolerance) across.push_back(&x);
        if (qAbs(x.box.center().x() - word.box.center().x()) < tolerance) up.push_back(&x);
    }
    const bool turned = up.size() > across.size();
    std::vector<const PdfWord*>& line = turned ? up : across;
    std::sort(line.begin(), line.end(), [turned](const PdfWord* a, const PdfWord* b) {
        return turned ? a->box.center().y() > b->box.center().y() : a->box.center().x() < b->box.center().x();
    });
    QStringList out;
    for (const PdfWord* x : line) out << x->text;
    return out;
}

// The same line as one text.
inline QString pdfLineOf(const PdfText& t, const PdfWord& word) {
    return pdfLineWords(t, word).join(QString());
}

// The text without blanks and commas (the reader splits words at the fallback font's characters
// and drops some of its commas).
inline QString pdfSolid(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char(',')); }

// The first word that holds part; nullptr when none.
inline const PdfWord* pdfWordWith(const PdfText& t, const QString& part) {
    for (const PdfWord& w : t.words)
        if (w.text.contains(part)) return &w;
    return nullptr;
}

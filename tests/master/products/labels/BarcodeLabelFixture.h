#pragma once
// The product window's "바코드인쇄" on a label printer that writes a PDF file (or the CUPS test
// queue), and the label read back: zbar's symbols and pdftotext's words.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <vector>

#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "master/products/FrmProd_save.h"
#include "master/products/ProductSaveFixture.h"
#include "print/engine/CupsQueue.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"

// The symbols zbar finds on the picture, each as "KIND:text" (zbarimg's own naming).
inline QStringList decodeSymbols(const QImage& page, const QString& folder) {
    // (a plain picture file: the same pixels as a PNG without compressing them both ways)
    const QString file = QDir(folder).filePath(QStringLiteral("label.ppm"));
    if (page.isNull() || !page.save(file, "PPM")) return {QStringLiteral("(no picture)")};
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), file});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Page 1 of the file as it is shown and printed, in points: pdfinfo's size, turned by its rotation
// (a print queue may hand a landscape label on as a portrait page turned by 90 degrees).
inline QSizeF shownPageSize(const QString& file) {
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file});
    if (!p.waitForFinished(60000)) return {};
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression size(QStringLiteral("Page +1 size: +([\\d.]+) x ([\\d.]+) pts"));
    static const QRegularExpression rot(QStringLiteral("Page +1 rot: +(\\d+)"));
    const auto s = size.match(info);
    if (!s.hasMatch()) return {};
    const QSizeF page(s.captured(1).toDouble(), s.captured(2).toDouble());
    return rot.match(info).captured(1).toInt() % 180 == 90 ? page.transposed() : page;
}

// The words of the page that reach outside its shown size, as "text@box" (pdftotext gives the
// boxes on the page as shown).
inline QStringList wordsOutside(const PdfText& t, QSizeF shown) {
    QStringList out;
    const QRectF page(QPointF(0, 0), shown);
    for (const PdfWord& w : t.words)
        if (!page.contains(w.box))
            out << QStringLiteral("%1@%2,%3-%4,%5")
                       .arg(w.text)
                       .arg(w.box.left())
                       .arg(w.box.top())
                       .arg(w.box.right())
                       .arg(w.box.bottom());
    return out;
}

// The widths in pixels of the bars and spaces on the row of the picture through the bars (the
// one with the most changes between dark and light), from the first dark pixel to the last.
inline std::vector<int> barRuns(const QImage& page) {
    std::vector<int> best;
    for (int y = 0; y < page.height(); ++y) {
        std::vector<int> runs;
        bool dark = false, started = false;
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            const bool d = qGray(page.pixel(x, y)) < 128;
            if (!started && !d) continue;
            if (started && d != dark) {
                runs.push_back(run);
                run = 0;
            }
            started = true;
            dark = d;
            ++run;
        }
        if (started && dark) runs.push_back(run);
        if (runs.size() > best.size()) best = runs;
    }
    return best;
}

// The module in pixels when every bar and space is a whole number of modules of whole pixels
// (the narrowest of them is one module), else 0.
inline int wholePixelModule(const std::vector<int>& runs) {
    if (runs.empty()) return 0;
    const int module = *std::min_element(runs.begin(), runs.end());
    for (const int r : runs)
        if (r % module != 0) return 0;
    return module;
}

// The page read at the label printer's dots: zbar reads the one symbol expected ("KIND:text"),
// and every bar and space is a whole number of modules of at least two whole dots.
inline void expectWholeDotsReadAt(const QString& file, const QString& expected, const QString& folder,
                                  int dpi) {
    const QImage page = renderPdfPage(file, 1, dpi);
    EXPECT_EQ(decodeSymbols(page, folder), QStringList{expected});
    const std::vector<int> runs = barRuns(page);
    QStringList widths;
    for (const int r : runs) widths << QString::number(r);
    EXPECT_GE(wholePixelModule(runs), 2) << dpi << " dpi: " << widths.join(QLatin1Char(' ')).toStdString();
}

struct BarcodeLabelTest : ProductSaveTest {
    std::unique_ptr<FrmProd_save> w;
    QWidget list;
    QString pdf;
    CupsQueue q;

    void SetUp() override {
        ProductSaveTest::SetUp();
        prnResetCurrentPrinter();
        // the label printer of the print options: a PDF file, also where the machine has printers
        saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), kPdfPrinterName);
        pdf = folder.path("label.pdf");
        list.setObjectName(QStringLiteral("FrmProd_admin"));
    }
    void TearDown() override {
        w.reset();
        prnResetCurrentPrinter();
        prnJob().docName = QStringLiteral("Zorim");
        ProductSaveTest::TearDown();
    }
    static void typeInto(HCText* f, const QString& text) {
        QTest::mouseClick(f->txtBox(), Qt::LeftButton);
        f->txtBox()->selectAll();
        typeText(text);
    }
    static void setLabelSize(const QString& width, const QString& height) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_가로"), width);
        saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_세로"), height);
    }
    // A new product typed into the window and its barcode-print button answered with Yes.
    void printNew(const QString& barcode, const QString& name, const QString& price,
                  const QString& norm = QStringLiteral("1.5L")) {
        w = std::make_unique<FrmProd_save>();
        w->SetFormMode(1, &list, QString(), {{QStringLiteral("classCode"), QStringLiteral("0003")}});
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        typeInto(w->htField[1], barcode);
        typeInto(w->htField[2], name);
        typeInto(w->htField[3], norm);
        typeInto(w->htField[5], price);
        prnSetPdfFile(pdf);
        rec.answer(MsgYes);
        ASSERT_TRUE(w->btnBCodePrn->isVisible());
        QTest::mouseClick(w->btnBCodePrn, Qt::LeftButton);
    }
    // The same through the CUPS test queue as the label printer: the queue's PDF file ("" when
    // none came).
    QString printNewOnQueue(const QString& barcode, const QString& name, const QString& price,
                            const QString& norm = QStringLiteral("1.5L")) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), q.name);
        const QString title = CupsQueue::uniqueTitle(QStringLiteral("label"));
        prnJob().docName = title;
        printNew(barcode, name, price, norm);
        prnJob().docName = QStringLiteral("Zorim");
        return q.waitForPdf(title);
    }
};

#define SKIP_WITHOUT_QUEUE() \
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing()

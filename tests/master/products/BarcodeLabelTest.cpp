// The product window's "바코드인쇄": the saved product's label printed on the label printer (a PDF
// file here), its page turned into a picture and the symbol read back by zbar.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "ProductSaveFixture.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "master/products/FrmProd_save.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"

namespace {

// The symbols zbar finds on the picture, each as "KIND:text" (zbarimg's own naming).
QStringList decodeSymbols(const QImage& page, const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("label.png"));
    if (!page.save(file, "PNG")) return {};
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), file});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct BarcodeLabelTest : ProductSaveTest {
    std::unique_ptr<FrmProd_save> w;
    QWidget list;
    QString pdf;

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
        ProductSaveTest::TearDown();
    }
    static void typeInto(HCText* f, const QString& text) {
        QTest::mouseClick(f->txtBox(), Qt::LeftButton);
        f->txtBox()->selectAll();
        typeText(text);
    }
    // A new product typed into the window and its barcode-print button answered with Yes.
    void printNew(const QString& barcode, const QString& name, const QString& price) {
        w = std::make_unique<FrmProd_save>();
        w->SetFormMode(1, &list, QString(), {{QStringLiteral("classCode"), QStringLiteral("0003")}});
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        typeInto(w->htField[1], barcode);
        typeInto(w->htField[2], name);
        typeInto(w->htField[3], QStringLiteral("1.5L"));
        typeInto(w->htField[5], price);
        prnSetPdfFile(pdf);
        rec.answer(MsgYes);
        ASSERT_TRUE(w->btnBCodePrn->isVisible());
        QTest::mouseClick(w->btnBCodePrn, Qt::LeftButton);
    }
};

}  // namespace

TEST_F(BarcodeLabelTest, TheLabelCarriesTheProductAndABarcodeZbarReads) {
    const struct {
        const char* barcode;
        const char* kind;
    } cases[] = {{"8801234567893", "EAN-13"},    // 13 digits, check digit holds
                 {"8801234567890", "CODE-128"},  // 13 digits, wrong check digit
                 {"ZR-0042", "CODE-128"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        QFile::remove(pdf);
        const QString name = QStringLiteral("라벨콜라%1").arg(++n);
        printNew(QString::fromLatin1(c.barcode), name, QStringLiteral("1800"));
        ASSERT_FALSE(w->isVisible());
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE bcode = ?"), {c.barcode}), 1);
        ASSERT_EQ(prnLastPdfFile(), pdf);
        const PdfText text = readPdfText(pdf);
        EXPECT_EQ(text.pages, 1);  // one label, as the record counts
        // the label size of the settings (60 x 40 mm unless set)
        EXPECT_NEAR(text.pageSize.width(), 60 * kPointsPerMm, 1);
        EXPECT_NEAR(text.pageSize.height(), 40 * kPointsPerMm, 1);
        const QString lines = pdfLineTexts(text).join(QLatin1Char('|'));
        EXPECT_TRUE(lines.contains(name + QStringLiteral("1.5L"))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("판매가1,800원"))) << lines.toStdString();
        const QStringList found = decodeSymbols(renderPdfPage(pdf, 1, 300), folder.path("."));
        EXPECT_EQ(found, QStringList{QString::fromLatin1(c.kind) + QLatin1Char(':') + c.barcode});
    }
}

TEST_F(BarcodeLabelTest, TheLabelSizeIsASetting) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_가로"), QStringLiteral("50"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("바코드라벨_세로"), QStringLiteral("30"));
    printNew(QStringLiteral("4006381333931"), QStringLiteral("작은라벨"), QStringLiteral("900"));
    ASSERT_EQ(prnLastPdfFile(), pdf);
    const PdfText text = readPdfText(pdf);
    EXPECT_NEAR(text.pageSize.width(), 50 * kPointsPerMm, 1);
    EXPECT_NEAR(text.pageSize.height(), 30 * kPointsPerMm, 1);
    EXPECT_EQ(decodeSymbols(renderPdfPage(pdf, 1, 300), folder.path(".")),
              QStringList{QStringLiteral("EAN-13:4006381333931")});
}

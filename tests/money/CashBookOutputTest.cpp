// The cash book window's print (a PDF without a printer) and its spreadsheet export, read back.
#include <QDir>
#include <QLibraryInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>

#include "CashBookWindowFixture.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"

namespace {
using C = FrmSlip_inout;

QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("[\\s\\p{Cc}]"))); }

QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return squeezed(QString::fromUtf8(p.readAllStandardOutput()));
}

struct CashBookOutputTest : CashBookWindowTest {
    QStringList opened;
    void SetUp() override {
        CashBookWindowTest::SetUp();
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        setExcelExportOpener([this](const QString& p) { opened << p; });
        addRow(QStringLiteral("2026-02-27"), QStringLiteral("잡수입"), 80000, 0);
        addRow(QStringLiteral("2026-03-02"), QStringLiteral("식대"), 0, 12000, 1,
               QStringLiteral("거래처 접대"));
        addRow(QStringLiteral("2026-03-03"), QStringLiteral("이자수입"), 3500, 0, 1,
               QStringLiteral("보통예금 이자"));
    }
    void TearDown() override {
        w.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        CashBookWindowTest::TearDown();
    }
};
}  // namespace

TEST_F(CashBookOutputTest, F7PrintsTheListedPeriodLandscape) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    open();
    auto preview = answerNextModal<FrmSPPrint_Preview>([](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
    });
    key(Qt::Key_F7);
    preview.wait();
    const QString pdf = printRun().lastPdfFile;
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    const SpreadPrintSettings& s = spreadPrintSettings(w->spList);
    EXPECT_EQ(s.orientation, 2);
    EXPECT_EQ(s.marginLeft, 432);  // 0.3 inch in twips
    EXPECT_EQ(s.marginRight, 360);
    EXPECT_EQ(s.marginTop, 720);
    const QString text = pdfText(pdf);
    for (const QString& t :
         {QStringLiteral("경비입출 현황"), QStringLiteral("( 검색기간: 2026-03-01 ~ 2026-03-31 )"),
          QStringLiteral("[전기이월]"), QStringLiteral("거래처 접대"), QStringLiteral("보통예금 이자"),
          QStringLiteral("80,000"), QStringLiteral("71,500")})
        EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
    EXPECT_FALSE(text.contains(squeezed(QStringLiteral("수입합계"))));  // hidden columns stay off the page
}

TEST_F(CashBookOutputTest, F8ExportsTheGridWithItsBalances) {
    open();
    key(Qt::Key_F8);
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(opened.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    auto column = [&s](const char* col) {
        QStringList l;
        for (int r = 1; r <= 4; ++r) l << s.value(QLatin1String(col) + QString::number(r));
        return l;
    };
    EXPECT_EQ(column("B"), (QStringList{"일자", "[전기이월]", "2026-03-02", "2026-03-03"}));
    EXPECT_EQ(column("G"), (QStringList{"계정", "", "식대", "이자수입"}));
    EXPECT_EQ(column("K"), (QStringList{"지출", "", "12000", ""}));
    EXPECT_EQ(column("M"), (QStringList{"잔액", "80000", "68000", "71500"}));
    EXPECT_TRUE(s.colHidden.value(1));   // the key
    EXPECT_TRUE(s.colHidden.value(15));  // the sums
    EXPECT_FALSE(s.at(QStringLiteral("H3"))->locked);
}

TEST_F(CashBookOutputTest, ThePrintDialogTakesQtsKoreanTitleAndPages) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTranslator korean;
    ASSERT_TRUE(korean.load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&korean);
    open();
    QString title, pages;
    auto preview = answerNextModal<FrmSPPrint_Preview>([&](FrmSPPrint_Preview* p) {
        auto dialog = answerNextModal<FrmSPPrint_PrintDlg>([&](FrmSPPrint_PrintDlg* d) {
            title = d->windowTitle();
            pages = d->Option1[3]->text();
            d->reject();
        });
        QTest::mouseClick(p->btnPrint, Qt::LeftButton);
        dialog.wait();
        p->close();
    });
    key(Qt::Key_F7);
    preview.wait();
    QCoreApplication::removeTranslator(&korean);
    EXPECT_EQ(title, QStringLiteral("인쇄"));
    EXPECT_EQ(pages, QStringLiteral("쪽"));
}

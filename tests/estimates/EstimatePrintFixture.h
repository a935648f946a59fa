#pragma once
// The estimate window printing through the PDF queue of the CUPS test server: an estimate of
// some lines for 한빛상사 from office 1 (본점상사), printed with "인쇄 F7" or "납품서(&P)" and
// confirmed in the preview, and the printed file read back.
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

#include "../print/engine/CupsQueue.h"
#include "../print/engine/PdfRead.h"
#include "EstimateWindowFixture.h"
#include "common/Dates.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "support/ModalAnswer.h"

inline void setConfig(const char* key, const QString& value) {
    saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), value);
}
inline void setForm(const char* key, const QString& value) {
    saveSetting(QStringLiteral("Config_Form"), QString::fromUtf8(key), value);
}

struct EstimatePrintTest : EstimateWindowTest {
    CupsQueue q;
    QString title;

    void SetUp() override {
        EstimateWindowTest::SetUp();
        mainDb().exec(QStringLiteral(
            "UPDATE office SET compsn = '123-45-67890', compname = '본점상사', ceoname = '김대표',"
            " addr1 = '서울시 종로구', addr2 = '1번지', status = '도소매', item = '문구',"
            " telno1 = '02-555-1234', fax = '02-555-9876' WHERE code = 1"));
        if (q.available()) setConfig("A4일반_Printer", q.name);
    }
    void TearDown() override {
        prnJob().docName = QStringLiteral("Zorim");
        EstimateWindowTest::TearDown();
    }
    // A stored estimate of n lines (the first 볼펜 1 x 500, then 공책 i x 2000) shown in the window.
    QString show(int n, const QString& memo = QString()) {
        const QString c = stored(n);
        mainDb().exec(
            QStringLiteral("UPDATE estimate_m SET refer = '총무팀', paytype = '현금', validate = '1개월',"
                           " derivedate = '2024-04-10', bigo = ? WHERE code = ?"),
            {memo, c});
        open();
        w->DispData(c);
        settle();
        return c;
    }
    // Prints through button, confirming the preview with F7: once onto the queue (its file in
    // queuePdf, "" when none came) and once into a PDF file of the engine's own, whose texts
    // come back whole (the queue's PostScript step turns some glyphs into Type 3 pictures without
    // their characters). The engine's file, "" when either print failed or their pages differ.
    QString queuePdf;
    int printed = 0;
    QString print(QPushButton* button) {
        title = CupsQueue::uniqueTitle(QStringLiteral("estimate"));
        prnJob().docName = title;
        {
            auto pv =
                answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        prnJob().docName = QStringLiteral("Zorim");
        queuePdf = q.waitForPdf(title + QStringLiteral("__"));
        const QString file = QDir(folder.path()).filePath(QStringLiteral("printed%1.pdf").arg(++printed));
        setConfig("A4일반_Printer", kPdfPrinterName);
        prnSetCurrentPrinter(kPdfPrinterName);
        prnSetPdfFile(file);
        {
            auto pv =
                answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        setConfig("A4일반_Printer", q.name);
        prnResetCurrentPrinter();
        if (queuePdf.isEmpty() || !QFile::exists(file)) return QString();
        const int pages = readPdfText(file).pages;
        EXPECT_EQ(readPdfText(queuePdf).pages, pages);
        return pages > 0 ? file : QString();
    }
    static bool hasLine(const QStringList& lines, const QString& text) { return lines.contains(text); }
    static bool anyLineWith(const QStringList& lines, const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part)) return true;
        return false;
    }
    // The line holding part, "" when none.
    static QString lineWith(const QStringList& lines, const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part)) return l;
        return QString();
    }
};

#define SKIP_WITHOUT_QUEUE() \
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing()

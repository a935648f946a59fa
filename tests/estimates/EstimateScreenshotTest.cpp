// A picture of the estimate window with three lines, at its design size in the main window's
// area, saved into the folder named by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh
// estimates runs it under Xvfb); skipped without it.
#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "EstimateWindowFixture.h"
#include "common/widgets/MdiChild.h"
#include "estimates/EstimateLayout.h"
#include "estimates/FrmEsti_sel.h"
#include "estimates/FrmSlip_esti_prnopt.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "support/ModalAnswer.h"

namespace {
// Stores estimates, shows a window filled from them or from its settings, and saves what it draws
// as a PNG, for the estimate window, the search list, the print preview and the print options.
// Each test skips itself before touching anything when the folder variable is empty. Font
// substitutes are installed before the window is made, since the font decides both the picture and
// the size hints that the button widths are compared with. Showing, waiting for exposure and
// settling come before the grab, so that the picture holds the finished window.
struct EstimateScreenshot : EstimateWindowTest {};

TEST_F(EstimateScreenshot, AtTheDesignSize) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const QString code = stored(3);
    // Has no WHERE clause and so changes each row of estimate_m; it must run before DispData reads
    // the estimate.
    mainDb().exec(
        QStringLiteral("UPDATE estimate_m SET refer = '김과장님', paytype = '현금', validate = '1개월',"
                       " bigo = '납기: 발주 후 7일', amount = 11550"));
    QMdiArea area;
    area.resize(1280, 760);
    area.show();
    auto* esti = new FrmSlip_esti;
    QMdiSubWindow* frame = addMdiChild(&area, esti);
    frame->move(0, 0);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    esti->DispData(code);
    settle();
    ASSERT_TRUE(frame->grab().save(QDir(folder).filePath(QStringLiteral("estimate.png")), "PNG"));
    // every caption of the button strip is read whole
    for (QPushButton* b : esti->findChildren<QPushButton*>())
        if (b->isVisible()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}

TEST_F(EstimateScreenshot, TheSearchList) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const QString first = stored(3);
    const QString second = stored(2);
    // The 01 in the format is copied as it stands, so a day in March 2024 gives 2024-03-01. Both
    // estimates get this date, and the list is then expected to show them without any period being
    // set here.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM-01"));
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET estidate = ?, state = 1 WHERE code = ?"),
                  {month, first});
    mainDb().exec(QStringLiteral("UPDATE estimate_m SET estidate = ?, ccode = 'S00003', title = '복사용지',"
                                 " amount = 4400 WHERE code = ?"),
                  {month, second});
    QMdiArea area;
    area.resize(1280, 760);
    area.show();
    auto* list = new FrmEsti_sel;
    QMdiSubWindow* frame = addMdiChild(&area, list);
    frame->move(0, 0);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    list->Refresh_Sheet();
    settle();
    // Guards the picture: without both estimates in the list the test stops before a file is
    // saved.
    ASSERT_EQ(list->spList->maxRows(), 2);

    // Hidden buttons are measured here as well, unlike in the tests of the estimate window and the
    // options.
    for (QPushButton* b : list->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    ASSERT_TRUE(frame->grab().save(QDir(folder).filePath(QStringLiteral("estimate-search.png")), "PNG"));
}

TEST_F(EstimateScreenshot, ThePreviewOfAnEstimate) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const QString code = stored(3);
    mainDb().exec(
        QStringLiteral("UPDATE office SET compsn = '123-45-67890', compname = '본점상사', ceoname = '김대표',"
                       " addr1 = '서울시 종로구', addr2 = '1번지', status = '도소매', item = '문구', telno1 "
                       "= '02-555-1234'"));
    mainDb().exec(
        QStringLiteral("UPDATE estimate_m SET refer = '김과장님', paytype = '현금', validate = '1개월',"
                       " bigo = '납기: 발주 후 7일', amount = 11550"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("A4일반_Printer"), QStringLiteral("PDF"));
    open();
    w->DispData(code);
    settle();
    // Stays false when no preview appears or the file cannot be written, so the check at the end
    // covers both.
    bool saved = false;
    // Registered before the click, because the preview is modal and has to be answered while the
    // click is still being handled. The handler settles after the resize so that the new size is
    // drawn before the grab, and then closes the preview to let the click return.
    auto pv = answerNextModal<FrmPrintPreview>([&](FrmPrintPreview* p) {
        p->resize(900, 760);
        settle();
        saved = p->grab().save(QDir(folder).filePath(QStringLiteral("estimate-preview.png")), "PNG");
        p->btnClose->click();
    });
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    pv.wait();
    EXPECT_TRUE(saved);
}

TEST_F(EstimateScreenshot, ThePrintOptions) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    // this-> is needed because the local folder, the target of the pictures, hides the fixture's
    // temporary folder of the same name. The layouts are written before the dialog is made.
    appState().rptFolder = QDir(this->folder.path()).filePath(QStringLiteral("RPT"));
    writeEstimateLayouts(appState().rptFolder);
    // Opened with show() and not run as a modal dialog, so the test itself goes on to measure and
    // grab it.
    FrmSlip_esti_prnopt d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    settle();
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isVisible()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    ASSERT_TRUE(d.grab().save(QDir(folder).filePath(QStringLiteral("estimate-options.png")), "PNG"));
    // Emptied again because the path lies in this test's temporary folder and must not be seen by
    // a later test.
    appState().rptFolder.clear();
}
}  // namespace

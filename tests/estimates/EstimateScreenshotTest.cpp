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
#include "estimates/FrmEsti_sel.h"
#include "shell/Fonts.h"

namespace {
struct EstimateScreenshot : EstimateWindowTest {};

TEST_F(EstimateScreenshot, AtTheDesignSize) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    const QString code = stored(3);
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
    ASSERT_EQ(list->spList->maxRows(), 2);

    for (QPushButton* b : list->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    ASSERT_TRUE(frame->grab().save(QDir(folder).filePath(QStringLiteral("estimate-search.png")), "PNG"));
}
}  // namespace

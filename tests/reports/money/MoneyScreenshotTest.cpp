// Pictures of the four money reports, filled, into the folder named by ZORIM_SCREENSHOT_DIR (run
// under Xvfb with QT_QPA_PLATFORM=xcb); skipped without it.
#include <QDir>

#include "MoneyReportFixture.h"
#include "controls/HCCombo.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"

namespace {

// Adds cash lines and a note to the fixture's books, then shows four report windows in turn, fills
// them with F5 and saves a PNG of each. The shoot lambda does the common part and takes a callback
// that sets the window's filter. The callback runs after the window is shown and before F5, so the
// query sees the filter.
TEST_F(MoneyReportTest, MoneyScreenshotOfTheFourLists) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    cash(QStringLiteral("복리후생비"), QStringLiteral("2026-03-02"), 1, 0, QStringLiteral("간식"), 0, 12000);
    cash(QStringLiteral("복리후생비"), QStringLiteral("2026-03-04"), 1, 0, QStringLiteral("회식"), 0, 80000);
    // Interest fills the first of the two amounts, the expenses above the second, so the cash book
    // has entries on both sides.
    cash(QStringLiteral("이자수익"), QStringLiteral("2026-03-05"), 1, 0, QStringLiteral("예금이자"), 3000, 0);
    note(QStringLiteral("P-01"), 0, 1, QStringLiteral("S0001"), QStringLiteral("2026-03-10"),
         QStringLiteral("2026-03-12"), 100, 0);
    auto shoot = [&](ReportFrame* w, const char* file, const std::function<void()>& set) {
        // Takes over the window passed in. A failed ASSERT in the lambda returns from the lambda
        // alone, so the window is freed and the next picture is still tried.
        std::unique_ptr<ReportFrame> keep(w);
        ASSERT_TRUE(showActive(w));
        set();
        QTest::keyClick(w, Qt::Key_F5);
        // An empty list would still give a picture, so it is refused before the grab.
        ASSERT_GT(w->spList->maxRows(), 0) << file;
        ASSERT_TRUE(grabWindowPng(w, QDir(dir).filePath(QLatin1String(file))));
    };
    const auto march = [](HCTerm* t) {
        t->setText1(QStringLiteral("2026-03-01"));
        t->setText2(QStringLiteral("2026-03-31"));
    };
    auto* recv = new FrmRPT_recv_cust;
    recv->InitForm(1);
    recv->hcmbBPlace->setListIndex(0);
    shoot(recv, "money-receipts.png", [&] { march(recv->hmDate); });
    auto* cashbook = new FrmRPT_cashbook;
    shoot(cashbook, "money-cashbook.png", [&] { march(cashbook->hmDate); });
    auto* notes = new FrmRPT_billnote;
    // Index 0 ignores the period, so neither note list needs dates.
    shoot(notes, "money-notes-received.png", [&] { notes->cboDateType->setCurrentIndex(0); });
    auto* issued = new FrmRPT_billnote_pay;
    shoot(issued, "money-notes-issued.png", [&] { issued->cboDateType->setCurrentIndex(0); });
}

}  // namespace

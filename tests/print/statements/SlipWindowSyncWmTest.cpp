// Numbering the lines of the customer whose slip window is open and maximised in the main window:
// the slip window shows the new numbers behind the statement window, which stays the active one,
// so that its next key goes to it. Seen in the whole main window under a real X server with a
// window manager. The slip window's activations and the focus entering it are counted while it
// refreshes: a refresh that brings it to the front, even for a moment, fails the test.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"
#include "support/StaysActiveDay.h"
#include "support/WindowManager.h"

namespace {
struct StatementStaysActiveWmTest : StatementWindowTest {
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        StatementWindowTest::SetUp();
        quietMainWindowDay();
        saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
        saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
        // the firm named: no first-start office window
        mainDb().exec(QStringLiteral("UPDATE office SET compname = '조림상사' WHERE code = 1"));
    }
};
}  // namespace

TEST_F(StatementStaysActiveWmTest, TheStatementWindowStaysActiveOverTheSlipWindowItNumbered) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMdiArea* area = m.mdiArea();
    // the customer's slip window, maximised
    FrmSlip_sale* slip = openMaximisedSlip(m, QStringLiteral("2026-03-01"));
    ASSERT_NE(slip, nullptr);
    const int line = slipLineOf(*slip, QStringLiteral("260301000107"));
    ASSERT_GT(line, 0);
    slip->spList->setFocus();
    // the statement window from the menu, in front of it
    m.runCommand(QStringLiteral("mnuSpecification"));
    auto* stmtWindow = qobject_cast<FrmPrn_sale*>(m.loadedWindow(QStringLiteral("FrmPrn_sale")));
    ASSERT_NE(stmtWindow, nullptr);
    auto* own = qobject_cast<QMdiSubWindow*>(stmtWindow->parentWidget());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() == own; }, 5000));
    RecordingOutput printer(true);
    stmtWindow->printRun().printerTarget = &printer;
    stmtWindow->hmDate->setText1(QStringLiteral("2026-03-01"));
    stmtWindow->hmDate->setText2(QStringLiteral("2026-03-31"));
    QTest::keyClick(stmtWindow, Qt::Key_F5);
    SpreadGrid& g = *stmtWindow->spList;
    ASSERT_GT(g.maxRows(), 0);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(0, stmt::col(stmt::Col::Mark) - 1)).center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() && stmtWindow->isAncestorOf(QApplication::focusWidget()); },
        5000));
    // 발행 F7: the slip window shows the number given, refreshed without coming to the front
    ActivationWatch slipWatch(slip);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    const QString given = dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107"));
    ASSERT_FALSE(given.isEmpty());
    ASSERT_EQ(slip->spList->getText(FrmSlip_sale::COL_DEALNO, line).remove('-'), given);
    expectKeptInFront(m, stmtWindow);
    EXPECT_EQ(slipWatch.activations(), 0);
    EXPECT_EQ(slipWatch.focusEntries(), 0);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}

// Numbering the lines of the customer whose slip window is open and maximised in the main window:
// the slip window shows the new numbers behind the statement window, which stays the active one,
// so that its next key goes to it. Seen in the whole main window under a real X server with a
// window manager.
// What it can see: the slip window refreshed, the active window and the focus after the run,
// and where the next key goes. What it cannot: the numbering here opens no dialog (options and
// preview skipped), so the activation never leaves the main window, and in this build the slip
// window's refresh takes neither the focus nor the activation; so with the statement window's own
// keep-active step (keepFormActive) removed the test passes too. It fails without that step
// once the slip window's refresh brings itself to the front (formFocus in its number sync).
#include <QMdiArea>
#include <QMdiSubWindow>

#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"
#include "support/WindowManager.h"

namespace {
struct StatementStaysActiveWmTest : StatementWindowTest {
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        StatementWindowTest::SetUp();
        appState().loginUserCode = QStringLiteral("00");  // every window of the menu
        saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("스케줄알림"), QStringLiteral("0"));
        saveSetting(QStringLiteral("Config"), QStringLiteral("시작화면"), QStringLiteral("0"));
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
        saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
        saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
        appState().options.useDeliveryCar.set(false);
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
    ASSERT_EQ(windowRegistry().open(QStringLiteral("OpenSlip"),
                                    {QStringLiteral("C00001"), 1, QStringLiteral("2026-03-01"),
                                     QStringLiteral("가나상사"), QString()}),
              QVariant(true));
    auto* slip = qobject_cast<FrmSlip_sale*>(m.loadedWindow(QStringLiteral("FrmSlip_sale")));
    ASSERT_NE(slip, nullptr);
    auto* slipFrame = qobject_cast<QMdiSubWindow*>(slip->parentWidget());
    ASSERT_NE(slipFrame, nullptr);
    slipFrame->showMaximized();
    int line = 0;
    for (int r = 1; r < slip->spList->maxRows() && !line; ++r)
        if (slip->spList->getText(FrmSlip_sale::COL_SALENO, r).trimmed() == QLatin1String("260301000107"))
            line = r;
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
    // 발행 F7: the slip window shows the number given
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    const QString given = dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107"));
    ASSERT_FALSE(given.isEmpty());
    ASSERT_EQ(slip->spList->getText(FrmSlip_sale::COL_DEALNO, line).remove('-'), given);
    // every event of the run handled: the statement window in front and holding the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(area->activeSubWindow(), own)
        << (area->activeSubWindow() ? area->activeSubWindow()->windowTitle().toStdString() : "none");
    ASSERT_TRUE(focus && stmtWindow->isAncestorOf(focus))
        << (focus ? focus->metaObject()->className() : "none");
    // the next F5 queries again in the statement window, opening no receipt from the slip window
    QTest::keyClick(focus, Qt::Key_F5);
    EXPECT_EQ(m.loadedWindow(QStringLiteral("FrmSlip_recv")), nullptr);
    EXPECT_EQ(area->activeSubWindow(), own);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}

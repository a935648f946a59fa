// The statement window opened by a link that names no customer (F10 in a sales slip with none
// chosen): it opens on the day and waits. Two customers have lines of that day without a
// statement; none is numbered or printed, and no notice comes up behind the slip.
#include <QPushButton>

#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"
#include "print/statements/StatementWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"

// The fixture has two unnumbered lines on 2026-03-02, one for C00001 and one for C00002, so a run
// that treated the missing customer as all customers would find something to number.
TEST_F(StatementWindowTest, ALinkWithoutCustomerOpensTheWindowOnTheDayAndPrintsNothing) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    // With the options and the preview set to be skipped, a run would have no such step to wait
    // at, so the empty printer below means that none was started.
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
    saveStatementSetting(stmtset::layout, QStringLiteral("2"));
    RegisteredBands bands{{2}};
    // Declared before the windows that keep a pointer to it, so it is destroyed after them.
    RecordingOutput printer(true);
    std::vector<std::unique_ptr<FrmPrn_sale>> opened;
    // The opener puts the recording printer in place before the window is shown, so even a run
    // started on showing would be caught. The vector owns the windows and keeps them alive after
    // the slip has closed.
    registerStatementOpener([&] {
        opened.push_back(std::make_unique<FrmPrn_sale>());
        opened.back()->printRun().printerTarget = &printer;
        opened.back()->show();
        return opened.back().get();
    });
    const auto numbered = [] {
        // A NULL number fails the comparison just as an empty one does, so unissued lines aren't
        // counted either way.
        return mainDb()
            .scalar(QStringLiteral(
                "SELECT COUNT(*) FROM sale WHERE dealdate = '2026-03-02' AND deallistno <> ''"))
            .toInt();
    };
    ASSERT_EQ(numbered(), 0);
    const struct {
        const char* how;
        std::function<void()> open;
    } cases[] = {
        {"F10 in a slip without a customer",
         [] {
             FrmSlip_sale slip;
             slip.InitForm(1, QString(), QString(), QStringLiteral("2026-03-02"), QString());
             slip.show();
             slip.activateWindow();
             // A failed assertion here leaves the lambda and not the test; the check on the number
             // of opened windows then stops the test.
             ASSERT_TRUE(QTest::qWaitForWindowActive(&slip));
             ASSERT_TRUE(slip.btnPrnSale->isVisible());
             QTest::keyClick(&slip, Qt::Key_F10);
         }},
        {"the slip's link called without a customer or number",
         [] {
             windowRegistry().open(QStringLiteral("FrmPrn_sale"),
                                   {QVariant::fromValue<QObject*>(nullptr), 1, QStringLiteral("2026-03-02"),
                                    QString(), QString(), QString()});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        rec.clear();
        // Destroys the window of the previous case, so the count after the call is this case's
        // own.
        opened.clear();
        c.open();
        ASSERT_EQ(opened.size(), 1u);
        FrmPrn_sale& s = *opened.back();
        EXPECT_TRUE(s.isVisible());  // open, waiting
        EXPECT_EQ(s.hmDate->Text1() + QLatin1Char(' ') + s.hmDate->Text2(), "2026-03-02 2026-03-02");
        EXPECT_EQ(s.fbCust->code(), "");
        EXPECT_EQ(s.spList->maxRows(), 0);
        EXPECT_EQ(numbered(), 0);
        EXPECT_TRUE(printer.records.empty());
        EXPECT_EQ(rec.texts(), QStringList());
    }
    opened.clear();
    // The opener holds references to locals of this test, so it must not stay registered after
    // they are gone.
    windowRegistry().unregister(QStringLiteral("FrmPrn_sale"));
}

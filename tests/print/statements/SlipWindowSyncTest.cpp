// The open slip window shows the statement numbers given or taken back in the statement window.
#include <QPushButton>

#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"
#include "print/statements/StatementWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"

namespace {
// Looks the slip line's code up in the COL_SALENO column and gives its row. Row 0 is never
// searched, so 0 can stand for "not found"; callers assert a result above 0 before they read a
// cell with it.
int rowOf(SpreadGrid& g, const QString& code) {
    for (int r = 1; r < g.maxRows(); ++r)
        if (g.getText(FrmSlip_sale::COL_SALENO, r).trimmed() == code) return r;
    return 0;
}
}  // namespace

// The slip window is opened before the statement window, because the test is about a window
// already on screen. Customer C00001 has two slip lines on the day: only the first is numbered,
// the second shows that the refresh touches nothing else.
TEST_F(StatementWindowTest, TheOpenSlipWindowFollowsNumberingAndUndo) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    auto slip = std::make_unique<FrmSlip_sale>();
    slip->InitForm(1, QStringLiteral("C00001"), QStringLiteral("가나상사"), QStringLiteral("2026-03-01"),
                   QString());
    slip->show();
    SpreadGrid& sg = *slip->spList;
    const int r1 = rowOf(sg, QStringLiteral("260301000107")), r2 = rowOf(sg, QStringLiteral("260301000207"));
    ASSERT_GT(r1, 0);
    ASSERT_GT(r2, 0);
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1).trimmed(), "");
    open();
    query();
    clickCell(stmt::col(stmt::Col::Mark), 1);
    w->IssueDealListNo();
    // The grid shows the stored twelve digits split 6-4-2: 260301000107 in the table reads
    // 260301-0001-07 here.
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), "260301-0001-07");
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r2).trimmed(), "");  // not ticked
    w->CancelDealListNo();
    // Taking the number back leaves a single blank in the cell, not an empty text, so this
    // comparison is made without trimming.
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), " ");
    // sample mode leaves the slip window alone
    w->m_bSample = 1;
    w->IssueDealListNo();
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), " ");
    // The table has the number again while the cell is still blank, so the run did number the line
    // and only the slip window was left out.
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), "260301000107");
    slip.reset();
}

// Without a registered statement opener the link button stays hidden; with one, a click numbers
// the active line's statement. The second part runs once for a sale and once for a purchase.
TEST_F(StatementWindowTest, TheSlipWindowsStatementLinkPrintsItsDayOnBothSides) {
    registerCustomerWindows();
    registerOfficeWindows();
    registerSlipWindows();
    appState().options.useDeliveryCar.set(false);
    saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    // With options and preview both skipped, the click on the link runs straight through to the
    // numbering; no dialog waits for an answer.
    saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
    saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
    saveStatementSetting(stmtset::layout, QStringLiteral("2"));
    // Any opener left in the registry would make the link appear, so it is removed before the
    // first slip window is set up.
    windowRegistry().unregister(QStringLiteral("FrmPrn_sale"));
    {
        auto slip = std::make_unique<FrmSlip_sale>();
        slip->InitForm(1, QStringLiteral("C00002"), QStringLiteral("다라마트"), QStringLiteral("2026-03-02"),
                       QString());
        EXPECT_TRUE(slip->btnPrnSale->isHidden());  // no opener: no link
    }
    RegisteredBands bands{{2}};
    RecordingOutput printer(true);
    // Declared after the printer, so the windows are destroyed before the output their print runs
    // point to.
    std::vector<std::unique_ptr<FrmPrn_sale>> opened;
    registerStatementOpener([&] {
        opened.push_back(std::make_unique<FrmPrn_sale>());
        opened.back()->printRun().printerTarget = &printer;
        opened.back()->show();
        return opened.back().get();
    });
    const struct {
        int side;
        const char *code, *name, *date, *line, *table;
    } cases[] = {{1, "C00002", "다라마트", "2026-03-02", "260302000207", "sale"},
                 {0, "S00001", "공급상사", "2026-03-05", "260305000107", "buy"}};
    for (const auto& c : cases) {
        auto slip = std::make_unique<FrmSlip_sale>();
        slip->InitForm(c.side, c.code, QString::fromUtf8(c.name), c.date, QString());
        slip->show();
        ASSERT_TRUE(slip->btnPrnSale->isVisible()) << c.side;
        const int row = rowOf(*slip->spList, c.line);
        ASSERT_GT(row, 0) << c.side;
        slip->spList->setActiveCell(FrmSlip_sale::COL_SALENO, row);
        QTest::mouseClick(slip->btnPrnSale, Qt::LeftButton);
        EXPECT_FALSE(dealNoOf(c.table, c.line).isEmpty()) << c.side;
        ASSERT_FALSE(opened.empty());
        // The mode uses the same code as the slip window's side: 1 for sale, 0 for buy.
        EXPECT_EQ(opened.back()->busiMode(), c.side);
        // the slip window shows the number it was given
        EXPECT_EQ(slip->spList->getText(FrmSlip_sale::COL_DEALNO, row).remove('-'), dealNoOf(c.table, c.line))
            << c.side;
    }
    // The opener holds references to the local printer and window list, so it must leave the
    // registry before they go out of scope.
    windowRegistry().unregister(QStringLiteral("FrmPrn_sale"));
}

// The open slip window shows the statement numbers given or taken back in the statement window.
#include "StatementWindowFixture.h"
#include "common/Settings.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"

namespace {
int rowOf(SpreadGrid& g, const QString& code) {
    for (int r = 1; r < g.maxRows(); ++r)
        if (g.getText(FrmSlip_sale::COL_SALENO, r).trimmed() == code) return r;
    return 0;
}
}  // namespace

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
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), "260301-0001-07");
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r2).trimmed(), "");  // not ticked
    w->CancelDealListNo();
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), " ");
    // sample mode leaves the slip window alone
    w->m_bSample = 1;
    w->IssueDealListNo();
    EXPECT_EQ(sg.getText(FrmSlip_sale::COL_DEALNO, r1), " ");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), "260301000107");
    slip.reset();
}

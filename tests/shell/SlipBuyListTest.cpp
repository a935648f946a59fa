// The slip window's purchase-list button opens the purchase analysis in the main window with the
// slip's period, the current line's product and returns left out, without querying.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "reports/sales/FrmRPT_sales.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale.h"
#include "slips/edit/SlipColumns.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// One slip is enough for these tests: two lines of customer S00001 on 2024-03-20, the first with a
// real product and the second with code 000000, which has no row in product_m.
struct SlipBuyListTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        AppState& s = appState();
        s.loginUserCode = "00";
        saveSetting("Config", "MyMenuStartUp", "0");
        saveSetting("MSGSKIP", "전표V칼럼설명", "1");  // the tip at the first start
        mainDb().execScript(QStringLiteral(
            "INSERT INTO customer (code, ocode, compname, compalias, part, charge, hidden)"
            " VALUES ('S00001', 1, '한빛상사', '한빛상사', 1, '', 0);"
            "INSERT INTO product_m (code, name, norm, unit, taxmode, hidden) VALUES ('P00001', '콜라', "
            "'500ml',"
            " 'EA', 1, 0);"
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, dc,"
            " total, dealdate, tcode, gatype, gcode, taxlistno) VALUES ('240320000101', 1, 'S00001', 1,"
            " 'P00001', '콜라', '500ml', 2, 1000, 2000, 200, 0, 2200, '2024-03-20', 1, 0, 0, ''),"
            // a free-text line: the product code of no product
            " ('240320000102', 1, 'S00001', 1, '000000', '자유품목', '', 1, 500, 500, 50, 0, 550,"
            " '2024-03-20', 1, 0, 0, '');"));
    }
    void TearDown() override { mainDb().close(); }
};

TEST_F(SlipBuyListTest, ThePurchaseListGetsTheSlipsPeriodAndTheLinesProduct) {
    // Each case is a slip state and the filter the list must show for it. A day slip gives that
    // day twice, and a month slip gives its first and last day, so 2024-03 becomes 2024-03-01 to
    // 2024-03-31. The entry row holds no product yet, so code and name are both expected empty.
    const struct {
        int side;
        bool month;
        int line;  // 0: the entry row
        const char *from, *to, *product, *name;
    } cases[] = {
        {1, false, 1, "2024-03-20", "2024-03-20", "P00001", "콜라"},
        {1, false, 2, "2024-03-20", "2024-03-20", "", ""},  // the free-text line: no product
        {1, true, 0, "2024-03-01", "2024-03-31", "", ""},
        {0, false, 0, "2024-03-20", "2024-03-20", "", ""},
    };
    FrmMain m;
    m.show();
    // No window is closed between the cases. The second case therefore also shows that P00001, set
    // by the first, does not linger in the list's product box.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + (c.month ? " month" : " day") +
                     (c.line ? " line " + std::to_string(c.line) : ""));
        m.runCommand(QString::fromLatin1(c.side == 1 ? "mnuSlip2" : "mnuSlip1(1)"));
        auto* slip = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
        ASSERT_NE(slip, nullptr);
        // The length of the date text selects the period: "2024-03" opens the whole month and
        // "2024-03-20" the one day. Side 0 is opened without a customer.
        slip->InitForm(c.side, c.side == 1 ? "S00001" : "", c.side == 1 ? "한빛상사" : "",
                       c.month ? "2024-03" : "2024-03-20", "");
        slip->spList->setActiveCell(slipcol::Qnt, c.line ? c.line : slip->spList->maxRows());
        // Makes sure the rows came in the order the cases count on, 콜라 then 자유품목. Otherwise the
        // product checks below would be about the wrong line.
        if (c.line)
            ASSERT_EQ(slip->spList->getText(slipcol::PName, c.line), c.line == 1 ? "콜라" : "자유품목");
        ASSERT_TRUE(slip->btnBuyList->isVisible());
        // Messages from opening the slip are dropped, so the check after the click sees only what
        // the button caused.
        presenter.clear();
        QTest::mouseClick(slip->btnBuyList, Qt::LeftButton);
        EXPECT_TRUE(presenter.entries.empty()) << presenter.texts().join('|').toStdString();
        auto* list = qobject_cast<FrmRPT_sales*>(m.loadedWindow("FrmRPT_sales"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), QStringLiteral("일자별 매입 현황"));
        EXPECT_EQ(list->hmDate->Text1(), QString::fromLatin1(c.from));
        EXPECT_EQ(list->hmDate->Text2(), QString::fromLatin1(c.to));
        // For the free-text line the code 000000 must not be passed on as a product: both the code
        // and the name stay empty.
        EXPECT_EQ(list->fbProd->code(), QString::fromLatin1(c.product));
        EXPECT_EQ(list->fbProd->text(), QString::fromUtf8(c.name));
        // Index 1 is the choice that leaves returns out, and it is expected for both sides and
        // both kinds of period.
        EXPECT_EQ(list->cmbBanpum->currentIndex(), 1);
        EXPECT_EQ(list->grid(0)->maxRows(), 0);  // nothing queried
    }
    m.runCommand("mnuAllWinClose");
    // Lets events queued by closing the windows run while the main window and the database still
    // exist.
    QApplication::processEvents();
}

}  // namespace

// "15.세금계산서 임의발행" opened from the menu over the customer's slip window, maximised and
// editing its entry row, under a real X server with a window manager: the new window is in front
// and takes the keys at once, the focus in 거래처명.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "TaxWindowFixture.h"
#include "controls/ucFindBox.h"
#include "support/StaysActiveDay.h"
#include "support/WindowManager.h"
#include "taxinvoice/direct/FrmTax_immd.h"

namespace {
struct DirectTaxOpensWmTest : TaxWindowTest {
    void SetUp() override {
        ASSERT_EQ(WindowManager::missing(), std::string());
        TaxWindowTest::SetUp();
        quietMainWindowDay();
    }
};
}  // namespace

TEST_F(DirectTaxOpensWmTest, TheWindowOpensWithTheFocusInTheCustomerName) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    FrmSlip_sale* slip = openMaximisedSlip(m, QStringLiteral("2026-03-10"));
    ASSERT_NE(slip, nullptr);
    slip->spList->setFocus();
    slip->spList->setActiveCell(slip->spList->activeCol(), slip->spList->maxRows());
    slip->spList->startEdit();
    m.runCommand(QStringLiteral("mnuTax(1)"));
    auto* direct = qobject_cast<FrmTax_immd*>(m.loadedWindow(QStringLiteral("FrmTax_immd")));
    ASSERT_NE(direct, nullptr);
    auto* own = qobject_cast<QMdiSubWindow*>(direct->parentWidget());
    ASSERT_NE(own, nullptr);
    QWidget* name = direct->fbCust->txtName();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == name; }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    EXPECT_EQ(m.mdiArea()->activeSubWindow(), own);
    // the keys typed go into the box
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(direct->fbCust->text(), QStringLiteral("abc"));
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}

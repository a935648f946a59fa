// The estimate's line grid with the mouse, as under a real X server with a window manager: a
// stored line's quantity corrected after a click into its cell is taken with one Enter.
#include "EstimateWindowFixture.h"
#include "support/WindowManager.h"

namespace {
struct EstimateGridWmTest : EstimateWindowTest {
    void SetUp() override {
        EstimateWindowTest::SetUp();
        ASSERT_EQ(WindowManager::missing(), std::string());
    }
};

TEST_F(EstimateGridWmTest, AClickedQuantityIsTakenWithOneEnter) {
    open();
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    chooseCustomer(QStringLiteral("면세"));  // exempt: 1,800 a copy book, no VAT
    addProduct(QStringLiteral("공책"));
    addProduct(QStringLiteral("공책"));
    ASSERT_EQ(count("estimate_d"), 2);
    const QRect r = grid().visualRect(grid().model()->index(0, esticol::Qty - 1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorNow() && editorNow()->hasFocus(); }, kModalTimeoutMs));
    ASSERT_EQ(grid().activeCol(), int(esticol::Qty));
    ASSERT_EQ(grid().activeRow(), 1);
    editorNow()->selectAll();
    typing().type(QStringLiteral("4"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(esticol::Amount, 1), "7,200");
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d WHERE Seq = 1")).toDouble(), 4);
    EXPECT_EQ(value(QStringLiteral("SELECT amount FROM estimate_d WHERE Seq = 1")).toDouble(), 7200);
    EXPECT_EQ(value(QStringLiteral("SELECT qnt FROM estimate_d WHERE Seq = 2")).toDouble(), 1);
    EXPECT_NE(grid().activeCol(), int(esticol::Qty)) << "Enter moves on";
}

}  // namespace

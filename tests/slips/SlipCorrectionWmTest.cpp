// A stored line's quantity corrected by a click into its cell, in the slip window maximised in
// the main window's area: one Enter recalculates, stores and moves on. Under a real X server
// with a window manager the window's activation and focus come from the server.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "SlipEditWindowFixture.h"
#include "common/widgets/MdiChild.h"
#include "support/WindowManager.h"

namespace {
using namespace slipcol;

struct SlipCorrectionWmTest : SlipEditTest {
    QMdiArea area;
    void SetUp() override {
        SlipEditTest::SetUp();
        ASSERT_EQ(WindowManager::missing(), std::string());
    }
    void TearDown() override {
        if (w) area.removeSubWindow(w.get());
        SlipEditTest::TearDown();
    }
    // The window of this month in the area, its frame maximised.
    void openMaximised() {
        area.resize(1600, 1000);
        area.show();
        w = std::make_unique<FrmSlip_sale>();
        w->InitForm(1, QStringLiteral("S00001"), QStringLiteral("한빛상사"),
                    QDate::currentDate().toString(QStringLiteral("yyyy-MM")), QString());
        QMdiSubWindow* frame = addMdiChild(&area, w.get());
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        frame->showMaximized();
        area.setActiveSubWindow(frame);
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        settle();
    }
    void clickCell(int col, int row) {
        const QRect r = grid().visualRect(grid().model()->index(row - 1, col - 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, r.center());
    }
    // A line typed from the entry row and left with Enter through its cells.
    QString typeLine(const QString& product) {
        const int row = entryRow();
        edit(PName, row, product);
        for (int i = 0; i < 8 && grid().activeRow() == row; ++i) key(Qt::Key_Return);
        return text(SaleNo, row);
    }
};

TEST_F(SlipCorrectionWmTest, AClickedQuantityIsTakenWithOneEnter) {
    openMaximised();
    const QString first = typeLine(QStringLiteral("볼펜"));  // 500 a piece, VAT separate
    const QString second = typeLine(QStringLiteral("공책"));
    ASSERT_EQ(first.size(), 12);
    ASSERT_EQ(second.size(), 12);
    ASSERT_EQ(grid().activeRow(), entryRow());
    const struct Case {
        const char* what;
        int row;
        const char* typed;
        const char* amount;
        const char* tax;
        const char* total;
    } cases[] = {
        {"the line above the last", 1, "7", "3,500", "350", "3,850"},
        {"the last line", 2, "3", "6,000", "600", "6,600"},
        {"the first line again", 1, "12", "6,000", "600", "6,600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString code = text(SaleNo, c.row);
        clickCell(Qnt, c.row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorNow() && editorNow()->hasFocus(); }, kModalTimeoutMs));
        ASSERT_EQ(grid().activeCol(), Qnt);
        editorNow()->selectAll();
        typing().type(QString::fromLatin1(c.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(text(Amount, c.row), QLatin1String(c.amount));
        EXPECT_EQ(text(Tax, c.row), QLatin1String(c.tax));
        EXPECT_EQ(text(Total, c.row), QLatin1String(c.total));
        EXPECT_EQ(stored("qnt", code).toString(), QLatin1String(c.typed));
        EXPECT_EQ(stored("total", code).toString(), QString(QLatin1String(c.total)).remove(QLatin1Char(',')));
        EXPECT_EQ(grid().activeCol(), Price) << "Enter moves on";
        // Escape now leaves the stored number as it is
        key(Qt::Key_Escape);
        EXPECT_EQ(text(Qnt, c.row), QLatin1String(c.typed));
    }
}

}  // namespace

// The cash book as the main window opens it: the office box stays closed, Esc in the grid keeps
// the window open.
#include <QMdiSubWindow>

#include "CashBookWindowFixture.h"
#include "controls/HCCombo.h"
#include "shell/FrmMain.h"

TEST_F(CashBookWindowTest, OpeningLeavesTheOfficeListClosedAndEscInTheGridKeepsTheWindow) {
    FrmMain m;
    m.resize(1600, 1000);
    m.show();
    ASSERT_TRUE(showActive(&m));
    m.runCommand(QStringLiteral("mnuCash"));
    auto* book = qobject_cast<FrmSlip_inout*>(m.loadedWindow(QStringLiteral("FrmSlip_inout")));
    ASSERT_NE(book, nullptr);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(book->hcmbBPlace->cmbMain()->view()->isVisible());
    book->spList->setFocus();
    QTest::keyClick(book->spList, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(book->isVisible());
    EXPECT_NE(m.loadedWindow(QStringLiteral("FrmSlip_inout")), nullptr);
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
}

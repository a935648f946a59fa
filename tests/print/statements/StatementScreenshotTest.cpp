// A picture of the statement window with its March list and a site's run and a balance-only row ticked, saved
// into the folder named by ZORIM_SCREENSHOT_DIR (scripts/screenshot-windows.sh statements runs it under
// Xvfb); skipped without it.
#include <QDir>

#include "StatementWindowFixture.h"
#include "shell/Fonts.h"

namespace {
struct StatementScreenshot : StatementWindowTest {};

TEST_F(StatementScreenshot, TickedRows) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    appState().options.useConstructionSites.set(true);
    open();
    w->move(0, 0);
    query();
    dblClickCell(stmt::col(stmt::Col::Customer), 1);
    clickCell(stmt::col(stmt::Col::Mark), g().maxRows());  // the balance-only row
    ASSERT_EQ(count(), "3");
    w->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("statement-issue-ticked.png")), "PNG"));
}
}  // namespace

// Pictures of the statement window with its March list and a site's run and a balance-only row ticked,
// of the print options dialog, of the copies dialog and of the preview of a kind-1, a kind-3, a kind-9, a
// kind-28 and a kind-26 statement, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh statements runs it under Xvfb); skipped without it.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "db/MainDb.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/statements/FrmPrn_saleWhoUse.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementSettings.h"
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

// Shows the dialog at its design size, checks it lies wholly on the screen and saves it.
void shoot(QWidget& d, const QString& folder, const char* file) {
    d.show();
    d.move(0, 0);
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(d.frameGeometry())) << file << " " << d.width() << "x" << d.height();
    d.repaint();
    QApplication::processEvents();
    ASSERT_TRUE(d.grab().save(QDir(folder).filePath(QString::fromLatin1(file)), "PNG"));
}

TEST_F(StatementScreenshot, OptionsAndCopiesDialogs) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    RegisteredBands bands{RegisteredBands::all()};
    saveStatementSetting(stmtset::layout, QStringLiteral("1"));
    saveStatementSetting(stmtset::printBalance, QStringLiteral("1"));
    FrmPrn_saleopt opt;
    shoot(opt, folder, "statement-print-options.png");
    statementcopies::writeDefaults();
    statementcopies::saveCount(3);
    statementcopies::saveCaption(3, QStringLiteral("(배송기사 보관용)"));
    FrmPrn_saleWhoUse copies;
    shoot(copies, folder, "statement-copies.png");
}
}  // namespace

TEST_F(StatementScreenshot, PreviewOfAHalfPageAndAFullPageStatement) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    mainDb().exec(
        QStringLiteral("UPDATE office SET compsn = '123-45-67890', compname = '조림상사', ceoname = "
                       "'김조림', addr1 = '서울시 "
                       "중구', addr2 = '1번지', status = '도소매', item = '식음료' WHERE code = 1"));
    open();
    query();
    dblClickCell(stmt::col(stmt::Col::Customer), 1);  // the first customer's lines
    std::vector<StatementRow> rows = w->rows();
    for (StatementRow& r : rows)
        if (r.ticked) r.dealNo = QStringLiteral("260302000107");  // as numbered by the run
    for (int kind : {1, 3, 9, 28, 26}) {
        saveStatementSetting(stmtset::layout, QString::number(kind));
        StatementPrintState s;
        s.set = loadStatementRunSettings({});
        s.opt = StatementLoopOptions::fromProgram();
        s.layout = kind;
        s.today = QStringLiteral("2026-03-31");
        const Recordset rs = mainDb().query(QStringLiteral("SELECT * FROM office WHERE code = 1"));
        for (int c = 0; c < rs.columnCount(); ++c)
            s.supplier.insert(rs.columns().at(c).toLower(), rs.value(0, c));
        FrmPrintPreview pv;
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        ASSERT_NE(bands, nullptr);
        EXPECT_EQ(printStatements(mainDb(), s, *bands, rows, pv.picPaper()).statements, 1);
        shoot(pv, folder, QStringLiteral("statement-preview-kind%1.png").arg(kind).toLatin1().constData());
    }
}

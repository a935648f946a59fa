// The archived-slip ledger window on an archive of the DBS folder: the query, the note of a
// missing opening balance, a missing file and a refused name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTest>

#include "common/AppState.h"
#include "controls/ucFindBox.h"
#include "db/Connection.h"
#include "db/SchemaFiles.h"
#include "grid/SpreadGrid.h"
#include "reports/ledger/FrmRPT_ledgerDel.h"
#include "reports/stock/ScreenGrab.h"
#include "shell/Fonts.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

using namespace ledgerdelcol;

namespace {

// Builds a small archive file and opens the window on it. Members are destroyed in reverse order,
// so the window goes first, then the presenter that records its messages, then the folder.
struct LedgerDelTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    std::unique_ptr<FrmRPT_ledgerDel> w;
    QString file = QStringLiteral("dbDelete_260101000000.db");

    void SetUp() override {
        // The archive is written and closed before the window is built, and the first test expects
        // to find its name in the window's file list.
        QDir().mkpath(FrmRPT_ledgerDel::archiveFolder());
        Connection a;
        a.open(QDir(FrmRPT_ledgerDel::archiveFolder()).filePath(file), Connection::Mode::Create);
        createArchiveSchema(a);
        // The row of month 000000 is the opening balance. A1 also has a later month with 9,999,
        // which must not be taken for it, and N1 has only such a later month.
        a.exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES"
                           " ('202512', 'A1', 9999, 0), ('000000', 'A1', 500, 0), ('202512', 'N1', 70, 0)"));
        // Slip 000002 is inserted before 000001 on the same day, so the list has to sort by code
        // to show 100 before 200.
        a.exec(
            QStringLiteral("INSERT INTO sale (code, ccode, pcode, pname, pnorm, qnt, total, dealdate) VALUES"
                           " ('000002', 'A1', 'P1', '사이다', '', 2, 200, '2025-10-05'),"
                           " ('000001', 'A1', 'P1', '사이다', '', 1, 100, '2025-10-05'),"
                           " ('000003', 'N1', 'P1', '사이다', '', 1, 40, '2025-10-05')"));
        a.exec(
            QStringLiteral("INSERT INTO receive (ccode, dealdate, amount, dc, usepoint) VALUES"
                           " ('A1', '2025-10-05', 1000, 100, 50)"));
        a.close();
        w = std::make_unique<FrmRPT_ledgerDel>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    SpreadGrid& g() { return *w->spList; }
    // Sets both the text and the code of the customer box, then queries with F5. An empty code
    // stands for no customer chosen.
    void ask(const QString& name, const QString& code) {
        w->cmbDBPath->setEditText(name);
        w->fbCust->setText(code);
        w->fbCust->setCode(code);
        QTest::keyClick(w.get(), Qt::Key_F5);
    }
};

TEST_F(LedgerDelTest, ListsTheArchiveWithItsOpeningAndRunningBalance) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("정리된(삭제)자료 조회"));
    EXPECT_EQ(w->cboBusiType->currentIndex(), 1);
    EXPECT_GE(w->cmbDBPath->findText(file), 0);
    ask(file, QStringLiteral("A1"));
    // The four rows are the opening balance, two sales and one receipt.
    ASSERT_EQ(g().maxRows(), 4);
    EXPECT_EQ(g().getText(Date, 1), QStringLiteral("[기초잔액]"));
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Balance, 1), 500);
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Total, 2), 100);
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Total, 3), 200);
    EXPECT_EQ(g().getText(ledgerdelcol::Name, 4), QStringLiteral("입금"));
    // Here discount and points count as money: 1,000 + 100 + 50 = 1,150. The balance runs 500 +
    // 100 + 200 - 1,150 = -350.
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Money, 4), 1150);
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Balance, 4), -350);
    EXPECT_TRUE(rec.entries.empty());

    ask(file, QStringLiteral("N1"));  // only a later month's row: starts at 0 and says so
    // One row carries the note and one the sale, so the balance ends at 0 + 40.
    ASSERT_EQ(g().maxRows(), 2);
    EXPECT_EQ(g().getText(ledgerdelcol::Name, 1), noOpeningText());
    EXPECT_DOUBLE_EQ(g().getNumber(ledgerdelcol::Balance, 2), 40);
}

// A query that cannot run must leave the rows of the last good one in place, so the four rows of
// A1 are loaded first.
TEST_F(LedgerDelTest, MissingFileAndRefusedNamesKeepTheGrid) {
    ask(file, QStringLiteral("A1"));
    ASSERT_EQ(g().maxRows(), 4);
    QDir(folder.path()).mkpath(QStringLiteral("other"));
    // The copy exists at the full path used below, so for that name the message is not due to an
    // absent file: an archive is only taken from its own folder.
    QFile::copy(QDir(FrmRPT_ledgerDel::archiveFolder()).filePath(file),
                folder.path(QStringLiteral("other/") + file));
    const QString names[] = {QStringLiteral("dbDelete_000000000000.db"), QStringLiteral("../other/") + file,
                             folder.path(QStringLiteral("other/") + file), QStringLiteral("dbMain.db")};
    for (const QString& n : names) {
        // Emptied for each name, so exactly one message must come from each attempt.
        rec.entries.clear();
        ask(n, QStringLiteral("A1"));
        ASSERT_EQ(rec.texts().size(), 1) << n.toStdString();
        EXPECT_TRUE(rec.texts().first().startsWith(QStringLiteral("파일을 찾을 수 없습니다.\r\n")));
        EXPECT_EQ(g().maxRows(), 4);
    }
    rec.entries.clear();
    // The file is valid here, so the message can only be about the missing customer.
    ask(file, QString());
    EXPECT_EQ(rec.texts(), QStringList{"거래처입력은 필수 입니다. 조회할 거래처를 입력하세요."});
}

// Writes a picture of the filled window when the variable names a folder, and is skipped
// otherwise.
TEST_F(LedgerDelTest, LedgerScreenshotOfTheArchive) {
    const QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    // The fonts are set before the query, so the picture is drawn with them.
    installKoreanFontSubstitutes();
    ask(file, QStringLiteral("A1"));
    ASSERT_GT(g().maxRows(), 0);
    ASSERT_TRUE(grabWindowPng(w.get(), QDir(dir).filePath(QStringLiteral("ledger-archived.png"))));
}

}  // namespace

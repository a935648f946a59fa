// The check-and-repair window as a person uses it.
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "tools/repair/FrmTool_Repair.h"
#include "tools/repair/RepairFixture.h"
#include "tools/repair/RepairRun.h"

namespace {

const QString kDone = QStringLiteral("검사 및 복구가 완료되었습니다.");

// The window on a new database, with the opening of the log file replaced by a function that notes
// the path. Work is done through clicks on the real controls, and results are read from the log
// box, the recorded messages and the options table.
struct RepairWindow : RepairFixture {
    std::unique_ptr<FrmTool_Repair> form;
    QStringList opened;

    void SetUp() override {
        // The database has to be open before the window is built and shown.
        RepairFixture::SetUp();
        form = std::make_unique<FrmTool_Repair>();
        form->openLogFile = [this](const QString& path) {
            opened << path;
            // Opened after the closing message, the file complete.
            EXPECT_TRUE(rec.texts().contains(kDone));
            EXPECT_TRUE(QFile::exists(path));
        };
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        // The window goes first, while the database it works on is still open.
        form.reset();
        RepairFixture::TearDown();
    }
    void run() { QTest::mouseClick(form->btnRepair, Qt::LeftButton); }
    // Clicking the ticked box clears the whole selection, and then the wanted items are added.
    // With the box already clear nothing is deselected, so call this while the box is ticked or
    // the list is empty.
    void selectOnly(std::initializer_list<int> items) {
        if (form->chkAll->isChecked()) QTest::mouseClick(form->chkAll, Qt::LeftButton);
        for (int i : items) form->List1->item(i)->setSelected(true);
    }
    // Empty parts are dropped, so a line end after the last log line does not count as a line.
    QStringList logLines() const {
        return form->txtLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Empty as long as no full run has been recorded; otherwise the day as yyyy-MM-dd.
    static QString storedDate() {
        return text(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'LastRepairAllDate'"));
    }
};

TEST_F(RepairWindow, OpensWithEveryItemSelectedAndTheSetButtonHidden) {
    ASSERT_EQ(form->List1->count(), 12);
    EXPECT_EQ(form->List1->item(0)->text(), QStringLiteral("매입매출 상계처리 복구"));
    EXPECT_EQ(form->List1->item(11)->text(), QStringLiteral("매입매출 합계금액 복구"));
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(form->List1->item(i)->isSelected()) << i;
    EXPECT_TRUE(form->chkAll->isChecked());
    EXPECT_FALSE(form->btnRepair_set->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("자료복구"));
}

// The refusal has to come before the run touches anything: the earlier log text stays and no date
// is stored.
TEST_F(RepairWindow, NothingSelectedIsRefusedAndTheLogStays) {
    form->txtLog->setPlainText(QStringLiteral("앞의 기록"));
    QTest::mouseClick(form->chkAll, Qt::LeftButton);
    EXPECT_EQ(form->List1->selectedItems().size(), 0);
    run();
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("복구할 자료가 선택되지 않았습니다.")});
    EXPECT_EQ(form->txtLog->toPlainText(), QStringLiteral("앞의 기록"));
    EXPECT_TRUE(storedDate().isEmpty());
}

TEST_F(RepairWindow, TheBalancesItemCountsTwiceOnTheOverallBar) {
    // A customer of part 2 belongs to both sides, so each side has a row to look at and writes its
    // all-normal line.
    customer(QStringLiteral("C00001"), 2, 0, 0, 0, 0);
    selectOnly({1});
    run();
    EXPECT_EQ(form->ProgressBar1[1]->maximum(), 2);
    EXPECT_EQ(form->ProgressBar1[1]->value(), 2);
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("[○정상] 모든 미불자료가 정상입니다."),
                                       QStringLiteral("[○정상] 모든 미수자료가 정상입니다.")}));
    EXPECT_EQ(rec.texts(), QStringList{kDone});
    EXPECT_TRUE(storedDate().isEmpty());  // "전체" was cleared
}

// The list shows the offsets at row 0 and the rounding at row 10, but the run has its own order.
// The log lines show the rounding first.
TEST_F(RepairWindow, TheRoundingItemRunsBeforeTheOffsets) {
    selectOnly({0, 10});
    run();
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("[○정상] 모든 소수점 연산이 정상입니다."),
                                       QStringLiteral("[○정상] 모든 상계자료가 정상입니다.")}));
}

// The date depends on the box, not on what is selected. Three runs show it: box ticked, all items
// picked by hand with the box clear, and box ticked with one item left out.
TEST_F(RepairWindow, AFullRunStoresTodayOnlyWithTheBoxTicked) {
    run();
    EXPECT_EQ(rec.texts(), QStringList{kDone});
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(storedDate(), today);
    EXPECT_EQ(repair::lastRepairAllDate(), QDate::currentDate());
    // Twelve items, of which the balances take two steps: 11 + 2 = 13.
    EXPECT_EQ(form->ProgressBar1[1]->value(), 13);
    // A short log stays in the box, so no file is written and none is opened.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(FrmTool_Repair::logFilePath()));

    // Every item selected by hand with the box cleared is no full run.
    exec(QStringLiteral("UPDATE options SET optvalue = '2020-01-01' WHERE optname = 'LastRepairAllDate'"));
    // This click clears the box and the selection together. Selecting every item again does not
    // tick it, and the date set to 2020 stays.
    QTest::mouseClick(form->chkAll, Qt::LeftButton);
    for (int i = 0; i < 12; ++i) form->List1->item(i)->setSelected(true);
    run();
    EXPECT_EQ(storedDate(), QStringLiteral("2020-01-01"));
    // The box ticked with some items cleared counts.
    QTest::mouseClick(form->chkAll, Qt::LeftButton);
    form->List1->item(3)->setSelected(false);
    run();
    EXPECT_EQ(storedDate(), today);
}

// A table that cannot be read ends the run, unlike a refused write, which only adds an error line.
// No closing message and no date may follow, since later passes are left undone.
TEST_F(RepairWindow, APassThatStopsTheRunShowsNoMessageAndStoresNoDate) {
    customer(QStringLiteral("C00001"), 2, 0, 0, 0, 0);
    exec(QStringLiteral("DROP TABLE cust_base"));  // the opening-row pass cannot read
    run();
    EXPECT_FALSE(rec.texts().contains(kDone));
    // The error is shown as a message box naming the procedure and the window; it is not looked
    // for in the log.
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("Error 1 (no such table: cust_base) in procedure rprBBaln of Form FrmTool_Repair")))
        << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(storedDate().isEmpty());
    // The passes after it did not run.
    EXPECT_FALSE(form->txtLog->toPlainText().contains(QStringLiteral("현재고")));
    // The balances pass runs before the opening rows, so its line is there. The overall bar stays
    // where the run stopped, at 5.
    EXPECT_TRUE(form->txtLog->toPlainText().contains(QStringLiteral("미수자료")));
    EXPECT_EQ(form->ProgressBar1[1]->value(), 5);
}

TEST_F(RepairWindow, ALongLogSpillsIntoTheFileInOrderAndOpensItAtTheEnd) {
    // 1,500 customers with wrong balances: far more than the box keeps.
    exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
        " INSERT INTO customer (code, compname, part, cust_base_buy, cust_base_sale, curn_baln_buy,"
        " curn_baln_sale, basepoint, curnpoint)"
        " SELECT printf('C%05d', i), 'c' || i, 1, 0, i, 0, 0, 0, 0 FROM n"));
    // All these customers have part 1 and no slips, so the sales side writes one line for each,
    // from their opening balance i, and the purchase side adds none.
    selectOnly({1});
    run();
    ASSERT_EQ(opened, QStringList{FrmTool_Repair::logFilePath()});
    QFile f(FrmTool_Repair::logFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is UTF-8 with CRLF line ends and holds the whole log, including what was still in
    // the box when the run ended.
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1500);
    // Both %1 marks take the same number, as the balance of customer c7 goes from 0 to 7. The
    // codes are zero-padded, so their order is the number order, and a block spilled out of turn
    // would show here.
    for (int i = 0; i < 1500; ++i)
        ASSERT_EQ(lines[i], QStringLiteral("[☆복구] 거래처 잔액: c%1 0 -> %1").arg(i + 1)) << i;
    // The box is kept near 32,000 characters, however long the run is.
    EXPECT_LE(form->txtLog->toPlainText().size(), 32100);
    EXPECT_EQ(rec.texts(), QStringList{kDone});
}

TEST_F(RepairWindow, TheSetButtonComesWithARightClickAndAllThreeKeys) {
    // A point in the window's corner, so that the click reaches the window itself and not a
    // control.
    const QPoint surface(4, 4);
    // Alt is missing here, and the next click has all three keys but the wrong button. Either way
    // the button must stay hidden.
    QTest::mouseClick(form.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, surface);
    EXPECT_FALSE(form->btnRepair_set->isVisible());
    QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                      surface);
    EXPECT_FALSE(form->btnRepair_set->isVisible());
    QTest::mouseClick(form.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                      surface);
    ASSERT_TRUE(form->btnRepair_set->isVisible());

    form->txtLog->setPlainText(QStringLiteral("앞의 기록"));
    // This button runs the set pass alone. It adds to the log already there, shows no closing
    // message and does not count as a full run.
    QTest::mouseClick(form->btnRepair_set, Qt::LeftButton);
    EXPECT_EQ(logLines(), (QStringList{QStringLiteral("앞의 기록"),
                                       QStringLiteral("[○정상] 세트로 처리한 매출자료가 없습니다."),
                                       QStringLiteral("[○정상] 모든세트자료 정상")}));
    EXPECT_TRUE(rec.texts().isEmpty());
    EXPECT_TRUE(storedDate().isEmpty());
}

}  // namespace

// The slip grid against what a person types and sees: number cells that refuse a text that is
// no number, the perimeter colour after a size change, the month move of the day view and the
// boxes and pieces of a stored line.
#include <sqlite3.h>

#include <QPushButton>
#include <QRadioButton>

#include "SlipEditWindowFixture.h"
#include "services/ServiceSql.h"
#include "slips/store/SlipLineStore.h"

namespace {
using namespace slipcol;

const QString kPen = QStringLiteral("240315000101");

TEST_F(SlipEditTest, ANumberCellTakesANumberOrRefusesTheWholeText) {
    openMarch();
    const int r = rowOf(kPen);
    ASSERT_GT(r, 0);
    const double bal = balance();
    struct Case {
        const char* typed;
        QString message;
    };
    const Case refused[] = {
        {"1e20", QStringLiteral("입력된 값이 숫자가 아닙니다.(1e20)")},
        {"1'2", QStringLiteral("입력된 값이 숫자가 아닙니다.(1'2)")},
        {"12abc", QStringLiteral("입력된 값이 숫자가 아닙니다.(12abc)")},
        {"-", QStringLiteral("입력된 값이 숫자가 아닙니다.(-)")},
        {"99999999999999", QStringLiteral("[수량]에 입력할 수 있는 범위를 벗어난 숫자입니다.\r\n"
                                          "(-999,999,999,999 ~ 999,999,999,999)")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        rec.clear();
        edit(Qnt, r, QString::fromLatin1(c.typed));
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_EQ(stored("qnt", kPen).toDouble(), 30);
        EXPECT_EQ(text(Qnt, r), "30");
        EXPECT_EQ(grid().activeRow(), r);
        EXPECT_EQ(grid().activeCol(), Qnt) << "the cursor stays on the refused cell";
    }
    EXPECT_EQ(balance(), bal);
    rec.clear();
    edit(Qnt, r, QStringLiteral("1,2"));  // separators are a number's
    EXPECT_EQ(stored("qnt", kPen).toDouble(), 12);
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.lastText().toStdString();
}

TEST_F(SlipEditTest, ThePerimeterColourFollowsEveryChangeOfTheFrameSize) {
    appState().options.businessType.set(1);
    mainDb().exec(QStringLiteral("UPDATE sale SET pnorm = '30x40' WHERE code = ?"), {kPen});
    openMarch();
    const int r = rowOf(kPen);
    ASSERT_GT(r, 0);
    EXPECT_EQ(text(Perimeter, r), "140.0");
    EXPECT_EQ(grid().foreColor(Perimeter, r), QColor(0, 0, 0));
    edit(FrameWidth, r, QStringLiteral("10"));  // 100: not above the least size
    EXPECT_EQ(stored("pnorm", kPen).toString(), "10x40");
    EXPECT_EQ(text(Perimeter, r), "100.0");
    EXPECT_EQ(grid().foreColor(Perimeter, r), QColor(0, 0, 255));
    edit(FrameHeight, r, QStringLiteral("100"));  // 220: inside the bounds again
    EXPECT_EQ(grid().foreColor(Perimeter, r), QColor(0, 0, 0));
    edit(FrameWidth, r, QStringLiteral("300"));  // 800: not below the greatest size
    EXPECT_EQ(grid().foreColor(Perimeter, r), QColor(0, 0, 255));
}

TEST_F(SlipEditTest, AMonthMoveInTheDayViewTakesTheLastDayTheMonthHas) {
    line("sale",
         "2402290001"
         "01",
         "S00001", "P00001", "볼펜", "흑색", "2024-02-29", 4, 500, 0, "", "0900", "", "", "", 0);
    line("sale",
         "2404300001"
         "01",
         "S00001", "P00002", "공책", "A4", "2024-04-30", 1, 2000, 0, "", "0900", "", "", "", 0);
    open(1, QStringLiteral("2024-01-31"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    ASSERT_TRUE(w->optListDay[0]->isChecked());
    QTest::mouseClick(w->cmdMoveMon[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(w->btnDate->text(), "2024-02");
    ASSERT_EQ(grid().maxRows(), 2) << "the line of the 29th and the entry row";
    EXPECT_EQ(text(SaleNo, 1), "240229000101");
    EXPECT_EQ(text(Day, 2), "29");
    // on to March keeps the 29th; April's 30th is not reached from it
    QTest::mouseClick(w->cmdMoveMon[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(w->btnDate->text(), "2024-03");
    EXPECT_EQ(text(Day, grid().maxRows()), "29");
}

TEST_F(SlipEditTest, BoxesAndPiecesTypedIntoAStoredLineShowWhatWasStored) {
    appState().options.useBoxes.set(1);
    openMarch();
    const int r = rowOf(kPen);
    ASSERT_GT(r, 0);
    ASSERT_EQ(text(Box, r), "2");  // 30 pieces of 12
    ASSERT_EQ(text(Piece, r), "6");
    edit(Piece, r, QStringLiteral("-3"));
    EXPECT_EQ(stored("qnt", kPen).toDouble(), 21);
    EXPECT_EQ(stored("boxqnt", kPen).toDouble(), 2);
    EXPECT_EQ(stored("piceqnt", kPen).toDouble(), -3);
    EXPECT_EQ(text(Qnt, r), "21");
    EXPECT_EQ(text(Box, r), "2");
    EXPECT_EQ(text(Piece, r), "-3");
    edit(Box, r, QStringLiteral("4"));
    EXPECT_EQ(stored("qnt", kPen).toDouble(), 45);
    EXPECT_EQ(text(Box, r), stored("boxqnt", kPen).toString());
    EXPECT_EQ(text(Piece, r), stored("piceqnt", kPen).toString());
}

TEST_F(SlipEditTest, ALineTypedWhileAnotherPcSavesIsToldAndKeptInTheGrid) {
    openMarch();
    const int lines = lineCount();
    Connection other;
    other.open(mainDb().path());
    other.begin();  // the other PC holds the write lock
    other.exec(QStringLiteral("UPDATE options SET optvalue = optvalue WHERE 0"));
    sqlite3_busy_timeout(mainDb().handle(), 50);
    const int row = entryRow();
    rec.clear();
    edit(PName, row, QStringLiteral("볼펜"));
    EXPECT_TRUE(rec.texts().contains(svc::busySavingText())) << rec.lastText().toStdString();
    // the save tells the lock as such, not as a failed save with the database's error
    for (const QString& t : rec.texts()) EXPECT_FALSE(t.startsWith(slipSaveFailedText())) << t.toStdString();
    EXPECT_EQ(entryRow(), row) << "no line was added";
    EXPECT_EQ(text(PName, row), QStringLiteral("볼펜"));
    EXPECT_EQ(text(PCode, row), QStringLiteral("P00001"));
    other.rollback();
    sqlite3_busy_timeout(mainDb().handle(), 30000);
    EXPECT_EQ(lineCount(), lines);
    // once the other PC is done the entry row stores again
    edit(PName, row, QStringLiteral("공책"));
    EXPECT_EQ(lineCount(), lines + 1);
    EXPECT_EQ(entryRow(), row + 1);
}

}  // namespace

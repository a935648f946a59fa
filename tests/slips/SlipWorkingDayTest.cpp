// The slip window in the main window's area as a person works in it: Esc, the calendar, the
// status text of the active sub-window, a click on the entry row's day and the line just typed.
#include <QCalendarWidget>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "SlipEditWindowFixture.h"
#include "common/Settings.h"
#include "common/StatusText.h"
#include "common/widgets/MdiChild.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"

namespace {
using namespace slipcol;

struct SlipWorkingDayTest : SlipEditTest {
    QMdiArea area;
    QString status;
    void SetUp() override {
        SlipEditTest::SetUp();
        setStatusTextSink([this](const QString& t) { status = t; });
        area.resize(1600, 1000);
        area.show();
    }
    void TearDown() override {
        // the fixture deletes the window; the area lets go of it first
        if (w) area.removeSubWindow(w.get());
        setStatusTextSink(nullptr);
        SlipEditTest::TearDown();
    }
    // The window of the month in the area, as the main window opens it.
    QMdiSubWindow* openInArea(const QString& month) {
        w = std::make_unique<FrmSlip_sale>();
        w->InitForm(1, QStringLiteral("S00001"), QStringLiteral("한빛상사"), month, QString());
        QMdiSubWindow* frame = addMdiChild(&area, w.get());
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        frame->show();
        area.setActiveSubWindow(frame);
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        settle();
        return frame;
    }
    static QString thisMonth() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM")); }
};

TEST_F(SlipWorkingDayTest, EscInTheGridKeepsTheWindowAndEscInTheCalendarHidesOnlyTheCalendar) {
    QMdiSubWindow* frame = openInArea(QStringLiteral("2024-03"));
    grid().setFocus();
    key(Qt::Key_Escape);  // an open cell editor takes the first
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid().isEditing());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->btnDate, Qt::LeftButton);
    settle();
    ASSERT_TRUE(w->MonthView1->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w->MonthView1->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(w->isVisible());
    // Enter in the calendar takes its date as a click does
    QTest::mouseClick(w->btnDate, Qt::LeftButton);
    settle();
    w->MonthView1->setSelectedDate(QDate(2024, 2, 20));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(w->MonthView1->isVisible());
    EXPECT_EQ(w->btnDate->text(), QStringLiteral("2024-02"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SlipWorkingDayTest, TheStatusTextShowsWhileTheSubWindowIsActive) {
    QMdiSubWindow* frame = openInArea(QStringLiteral("2024-03"));
    EXPECT_EQ(status, QStringLiteral("[F3]:새거래처, [F4]:삭제, [F5]:입금, [F6]:반품내역"));
    auto* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    settle();
    EXPECT_EQ(status, QString());
    area.setActiveSubWindow(frame);
    settle();
    EXPECT_EQ(status, QStringLiteral("[F3]:새거래처, [F4]:삭제, [F5]:입금, [F6]:반품내역"));
}

TEST_F(SlipWorkingDayTest, AClickOnTheEntryRowsDayTakesTheTypedDay) {
    openInArea(QStringLiteral("2024-03"));
    const int row = entryRow();
    grid().setActiveCell(PName, row - 1);  // from a stored line
    settle();
    ASSERT_FALSE(grid().colHidden(Day));
    const QRect cell = grid().visualRect(grid().model()->index(row - 1, Day - 1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(grid().activeRow(), row);
    EXPECT_EQ(grid().activeCol(), Day);
    retype(QStringLiteral("07"));
    EXPECT_EQ(text(Day, row), QStringLiteral("07"));
    EXPECT_EQ(text(PName, row), QString());
}

TEST_F(SlipWorkingDayTest, ThePriceOfTheLineJustTypedIsNotAskedAStoredLineIs) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("0"));
    openInArea(thisMonth());
    const int row = entryRow();
    const int lines = lineCount();
    edit(PName, row, QStringLiteral("볼펜"));
    const QString code = text(SaleNo, row);
    ASSERT_FALSE(code.isEmpty());
    ASSERT_EQ(grid().activeCol(), Qnt);
    retype(QStringLiteral("3"));
    ASSERT_EQ(grid().activeCol(), Price);
    retype(QStringLiteral("450"));
    EXPECT_FALSE(rec.texts().join('|').contains(QStringLiteral("정말 수정하시겠습니까?")));
    EXPECT_EQ(stored("price", code).toDouble(), 450);
    // a line above the one just typed is asked, and No keeps it
    edit(PName, entryRow(), QStringLiteral("볼펜"));
    ASSERT_EQ(lineCount(), lines + 2);
    rec.answer(MsgNo);
    edit(Price, row, QStringLiteral("400"));
    EXPECT_TRUE(rec.texts().join('|').contains(QStringLiteral("정말 수정하시겠습니까?")));
    EXPECT_EQ(stored("price", code).toDouble(), 450);
}

namespace {
// Answers as the recording presenter and, while a question is open, runs the look at the window.
struct LookingPresenter : RecordingPresenter {
    std::function<void()> whileAsked;
    int ask(const QString& title, const QString& text, bool withCancel, int def) override {
        if (whileAsked) whileAsked();
        return RecordingPresenter::ask(title, text, withCancel, def);
    }
};

bool hasPixel(const QImage& img, const QColor& c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}
}  // namespace

// While the correction question is open over a stored line's cell, the cell shows the question's
// colours, not the current cell's; once answered, its own again.
TEST_F(SlipWorkingDayTest, TheCorrectedCellTakesTheQuestionsColoursWhileItIsAsked) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("0"));
    openInArea(thisMonth());
    const int row = entryRow();
    edit(PName, row, QStringLiteral("볼펜"));
    edit(PName, entryRow(), QStringLiteral("볼펜"));
    const QColor questionBack(0, 80, 250), questionText(255, 255, 128);
    auto cell = [&] {
        const QRect r = grid().visualRect(grid().model()->index(row - 1, Price - 1));
        return grid().viewport()->grab(r).toImage();
    };
    LookingPresenter asked;
    QImage during;
    asked.whileAsked = [&] { during = cell(); };
    asked.answer(MsgYes);
    edit(Price, row, QStringLiteral("400"));
    ASSERT_TRUE(asked.texts().join('|').contains(QStringLiteral("정말 수정하시겠습니까?")));
    ASSERT_FALSE(during.isNull());
    // the price stands on the right: the left of the cell is its back
    EXPECT_EQ(during.pixelColor(3, during.height() / 2), questionBack);
    EXPECT_TRUE(hasPixel(during, questionText));
    const QImage after = cell();
    EXPECT_NE(after.pixelColor(3, after.height() / 2), questionBack);
    EXPECT_FALSE(hasPixel(after, questionText));
}

TEST_F(SlipWorkingDayTest, AtTheDesignSizeNothingOfTheTopStripOverlapsOrIsCut) {
    QMdiSubWindow* frame = openInArea(QStringLiteral("2024-03"));
    ASSERT_EQ(frame->width(), 1020);  // the size the window gives itself
    const auto box = [this](const QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
    // the strip's controls left to right, none over the next
    const QList<QWidget*> strip{w->btnDate, w->fbCust,       w->btnMemo,  w->cmbVatType, w->hcmbSHouse,
                                w->fbUser,  w->btnBlockMode, w->btnSetup, w->btnClose};
    for (qsizetype i = 1; i < strip.size(); ++i)
        EXPECT_FALSE(box(strip[i - 1]).intersects(box(strip[i]))) << strip[i]->objectName().toStdString();
    EXPECT_LE(box(w->btnClose).right(), w->width());
    // the phone numbers whole, the buttons beside the totals off them
    for (int i : {1, 2, 8})
        EXPECT_GE(w->pnlInfo[i]->width(), w->pnlInfo[i]->sizeHint().width())
            << w->pnlInfo[i]->text().toStdString();
    for (QWidget* b : {static_cast<QWidget*>(w->btnDel), static_cast<QWidget*>(w->btnExcel)})
        EXPECT_FALSE(box(b).intersects(box(static_cast<QWidget*>(w->spSum))))
            << b->objectName().toStdString();
    EXPECT_FALSE(box(w->pnlInfo[8]).intersects(box(static_cast<QWidget*>(w->spSum))));
    // the totals whole without scrolling: every column with its title and a figure of
    // eight digits, the last (미수금) inside the grid's view
    SpreadGrid& sum = *w->spSum;
    const QFontMetrics fm(sum.font());
    for (int c = 2; c <= 7; ++c) {
        EXPECT_GE(sum.columnWidth(c - 1), fm.horizontalAdvance(QStringLiteral("99,999,999")) + 2) << c;
        EXPECT_GE(sum.columnWidth(c - 1), fm.horizontalAdvance(sum.getText(c, 0)) + 2) << c;
    }
    EXPECT_EQ(sum.getText(7, 0), QStringLiteral("미수금"));
    EXPECT_LE(sum.columnViewportPosition(6) + sum.columnWidth(6), sum.viewport()->width());
    EXPECT_EQ(sum.horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(sum.verticalScrollBar()->isVisible());
}
}  // namespace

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
#include <algorithm>
#include <cmath>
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

// The line just made from the entry row is the last stored line: a change of it is asked, but
// for its quantity while that was at most 1; No keeps the stored value.
TEST_F(SlipWorkingDayTest, TheLineJustTypedIsAskedButForItsFirstQuantity) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("0"));
    openInArea(thisMonth());
    const QString question = QStringLiteral("정말 수정하시겠습니까?");
    const int row = entryRow();
    edit(PName, row, QStringLiteral("볼펜"));
    const QString code = text(SaleNo, row);
    ASSERT_FALSE(code.isEmpty());
    ASSERT_EQ(grid().activeCol(), Qnt);
    retype(QStringLiteral("3"));
    EXPECT_FALSE(rec.texts().join('|').contains(question)) << "the first quantity was asked";
    EXPECT_EQ(stored("qnt", code).toDouble(), 3);
    ASSERT_EQ(grid().activeCol(), Price);
    rec.answer(MsgYes);
    retype(QStringLiteral("450"));
    EXPECT_TRUE(rec.texts().join('|').contains(question)) << "the price of the line just typed";
    EXPECT_EQ(stored("price", code).toDouble(), 450);
    // its quantity, now above 1, is asked too, and No keeps it
    rec.entries.clear();
    rec.answer(MsgNo);
    edit(Qnt, row, QStringLiteral("5"));
    EXPECT_TRUE(rec.texts().join('|').contains(question));
    EXPECT_EQ(stored("qnt", code).toDouble(), 3);
    EXPECT_EQ(text(Qnt, row).remove(QLatin1Char(',')).toDouble(), 3);
}

// The setting "전표 수정시 묻지 않고 바로 수정" stores a change of the line just typed unasked.
TEST_F(SlipWorkingDayTest, TheNoQuestionSettingStoresTheLineJustTypedUnasked) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("1"));
    openInArea(thisMonth());
    const int row = entryRow();
    edit(PName, row, QStringLiteral("볼펜"));
    const QString code = text(SaleNo, row);
    retype(QStringLiteral("3"));
    retype(QStringLiteral("450"));
    edit(Qnt, row, QStringLiteral("5"));
    EXPECT_FALSE(rec.texts().join('|').contains(QStringLiteral("정말 수정하시겠습니까?")));
    EXPECT_EQ(stored("price", code).toDouble(), 450);
    EXPECT_EQ(stored("qnt", code).toDouble(), 5);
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

// How much of the text colour the most covered pixel of a text drawn on back holds: a font
// smooths its strokes into mixes of the two, 1 is the text colour itself; 0 when no pixel is
// such a mix.
double strongestText(const QImage& img, const QColor& back, const QColor& text) {
    const double d[3] = {text.redF() - back.redF(), text.greenF() - back.greenF(),
                         text.blueF() - back.blueF()};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double best = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor px = img.pixelColor(x, y);
            const double v[3] = {px.redF() - back.redF(), px.greenF() - back.greenF(),
                                 px.blueF() - back.blueF()};
            const double a = (d[0] * v[0] + d[1] * v[1] + d[2] * v[2]) / dd;
            double off = 0;
            for (int i = 0; i < 3; ++i) off += (v[i] - a * d[i]) * (v[i] - a * d[i]);
            if (std::sqrt(off) < 0.1) best = std::max(best, std::min(a, 1.0));
        }
    return best;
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
    EXPECT_GT(strongestText(during, questionBack, questionText), 0.6) << "no text in the question's colour";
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

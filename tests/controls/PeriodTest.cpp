#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "Typing.h"
#include "controls/DateBox.h"
#include "controls/DateRules.h"
#include "controls/DayUpDown.h"
#include "controls/EasyDateDialog.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "support/RecordingPresenter.h"

namespace {

const QString PeriodToday = dateText(QDate::currentDate());

struct EasyDate : ::testing::Test {
    RecordingPresenter msgs;
    FrmEasyDate dlg{nullptr, QDate(2024, 7, 1)};
    void SetUp() override {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    QString shown(int i) const { return dlg.meDate(i)->boxText(); }
};

TEST_F(EasyDate, LoadsTodayAndMakesTheCurrentQuarterAndHalfBold) {
    EXPECT_FALSE(dlg.OK());
    EXPECT_EQ(dlg.windowTitle(), "기간 간편설정");
    EXPECT_EQ(shown(0), "2024-07-01");
    EXPECT_EQ(shown(1), "2024-07-01");
    for (int i : {2, 6, 10, 14, 18, 21}) EXPECT_TRUE(dlg.cmdTermCng(i)->font().bold()) << i;
    for (int i : {16, 17, 19, 20, 9}) EXPECT_FALSE(dlg.cmdTermCng(i)->font().bold()) << i;
    EXPECT_EQ(dlg.cmdTermCng(6)->text(), "이번주   ");
    dlg.setText1("____-__-__");
    dlg.setText2("2024-02-29");
    EXPECT_EQ(shown(0), "2024-07-01");
    EXPECT_EQ(shown(1), "2024-02-29");
}

TEST_F(EasyDate, APresetClosesWithItsPeriodWhateverTheBoxesHeld) {
    dlg.setText1("2030-01-01");
    QTest::mouseClick(dlg.cmdTermCng(9), Qt::LeftButton);  // 지난달
    EXPECT_TRUE(dlg.OK());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Text1(), "2024-06-01");
    EXPECT_EQ(dlg.Text2(), "2024-06-30");
}

TEST_F(EasyDate, ShiftsChangeTheBoxesAndKeepTheDialogOpen) {
    dlg.setText1("2024-03-31");
    dlg.setText2("2024-03-31");
    QTest::mouseClick(dlg.cmdMvDate(4), Qt::LeftButton);  // 월 ◀
    EXPECT_EQ(shown(0), "2024-02-01");
    EXPECT_EQ(shown(1), "2024-02-29");
    EXPECT_TRUE(dlg.isVisible());
    dlg.setText1("2024-02-29");
    QTest::mouseClick(dlg.cmdMvDate(7), Qt::LeftButton);  // 년 ▶
    EXPECT_EQ(shown(0), "2025-02-28");
    EXPECT_EQ(shown(1), "2025-02-28");
    press(Qt::Key_Escape);
    EXPECT_FALSE(dlg.OK());
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(EasyDate, AWrongEndStopsAShiftAndOK) {
    dlg.meDate(1)->setText("2024-02-30");
    QTest::mouseClick(dlg.cmdMvDate(1), Qt::LeftButton);
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].title, "날짜입력 확인");
    EXPECT_EQ(shown(0), "2024-07-01");
    EXPECT_EQ(dlg.focusWidget(), dlg.meDate(1));
    EXPECT_EQ(shown(1), "2024-02-30");  // kept for correction
    QTest::mouseClick(dlg.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(msgs.entries.size(), 2u);
    EXPECT_FALSE(dlg.OK());
    EXPECT_TRUE(dlg.isVisible());
    dlg.meDate(1)->setText("2024-02-29");
    QTest::mouseClick(dlg.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(dlg.OK());
    EXPECT_EQ(dlg.Text1(), "2024-07-01");
    EXPECT_EQ(dlg.Text2(), "2024-02-29");  // a start after the end passes unchanged
}

TEST_F(EasyDate, CloseReturnsNoPeriodAndDayStepsMoveOneBox) {
    QTest::mouseClick(dlg.udMvDay(1)->upButton(), Qt::LeftButton);
    EXPECT_EQ(shown(1), "2024-07-02");
    EXPECT_EQ(shown(0), "2024-07-01");
    QTest::mouseClick(dlg.cmdClose(), Qt::LeftButton);
    EXPECT_FALSE(dlg.OK());
}

struct TermForm : ::testing::Test {
    RecordingPresenter msgs;
    TestForm form;
    HCText* before = form.add(new HCText);
    HCTerm* term = form.add(new HCTerm);
    HCText* after = form.add(new HCText);
    void SetUp() override {
        ASSERT_TRUE(form.showActive());
        before->setFocus();
    }
};

TEST_F(TermForm, NewControlReadsTodayAndTheDayHelpers) {
    EXPECT_EQ(term->Text1(), PeriodToday);
    EXPECT_EQ(term->Text2(), PeriodToday);
    term->ThisMonth();
    EXPECT_EQ(term->Text1(), PeriodToday.left(8) + "01");
    EXPECT_EQ(term->Text2(), PeriodToday);
    term->ThisYear();
    EXPECT_EQ(term->Text1(), PeriodToday.left(5) + "01-01");
    term->setText1("2030-01-01");
    EXPECT_EQ(term->Text1(), "2030-01-01");  // later than the end: kept
    term->ToDay();
    EXPECT_EQ(term->Text1(), term->Text2());
    term->setText2("nonsense");
    EXPECT_EQ(term->Text2(), "");
}

TEST_F(TermForm, EnterMovesFromTheFromBoxToTheToBoxAndOut) {
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), term->meDate(0));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), term->meDate(1));
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), term->meDate(0));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), after->txtBox());
}

TEST_F(TermForm, BlankToEndWithEmptyAllowed) {
    term->setAllowEmpty(true);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    term->meDate(1)->clear();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), after->txtBox());
    EXPECT_EQ(term->Text2(), "");
    EXPECT_EQ(term->Text1(), PeriodToday);
    EXPECT_TRUE(msgs.entries.empty());
}

TEST_F(TermForm, ToEndUpDownMovesOnlyTheToDate) {
    term->setText2("2024-02-28");
    QTest::mouseClick(term->udMvDay(1)->upButton(), Qt::LeftButton);
    EXPECT_EQ(term->Text2(), "2024-02-29");
    EXPECT_EQ(term->Text1(), PeriodToday);
}

TEST_F(TermForm, PresetFillsBothEndsAndEscChangesNothing) {
    int changes = 0, clicks = 0;
    QObject::connect(term, &HCTerm::change, [&] { ++changes; });
    QObject::connect(term, &HCTerm::dateClick, [&] { ++clicks; });
    term->setText1("2020-05-05");
    term->setText2("2020-05-06");
    changes = 0;
    {
        auto presets = answerNextModal<FrmEasyDate>([](FrmEasyDate* d) {
            EXPECT_EQ(d->meDate(0)->boxText(), "2020-05-05");
            QTest::mouseClick(d->cmdTermCng(10), Qt::LeftButton);  // 이번달
        });
        QTest::mouseClick(term->cmdAdvn(), Qt::LeftButton);
    }
    const Period p = presetPeriod(10, QDate::currentDate());
    EXPECT_EQ(term->Text1(), dateText(p.from));
    EXPECT_EQ(term->Text2(), dateText(p.to));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 0);
    changes = 0;
    {
        auto presets = answerNextModal<FrmEasyDate>([](FrmEasyDate* d) {
            QTest::mouseClick(d->cmdMvDate(1), Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::mouseClick(term->cmdAdvn(), Qt::LeftButton);
    }
    EXPECT_EQ(term->Text1(), dateText(p.from));
    EXPECT_EQ(changes, 0);
}

TEST_F(TermForm, PresetsOpenAlignedByTheShowPosition) {
    for (int pos : {0, 1, 2}) {
        term->setEasyDateShowPos(pos);
        const QRect me(term->mapToGlobal(QPoint(0, 0)), term->size());
        auto presets = answerNextModal<FrmEasyDate>([&](FrmEasyDate* m) {
            settle();
            const QRect g = m->frameGeometry();
            EXPECT_EQ(g.top(), me.top()) << pos;
            if (pos == 0) {
                EXPECT_EQ(g.left(), me.left());
            } else if (pos == 1) {
                EXPECT_LE(std::abs(g.right() - me.right()), 4);  // within the window frame
            } else {
                EXPECT_LE(std::abs(g.center().x() - me.center().x()), 4);
            }
            m->reject();
        });
        QTest::mouseClick(term->cmdAdvn(), Qt::LeftButton);
    }
}

}  // namespace

/*
 * Exercises the smaller dialogs and the row-limit control: progress bars, multi-line and password
 * input, special characters, picture zoom and a limit remembered in a profile file. The dialogs
 * are used without a modal loop, so a test goes on typing and clicking and then reads the result
 * from the object. The limit tests build a second control on the same profile to play a restart.
 * Naming its window is what loads the entries, so the profile has to be written before that call.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "Typing.h"
#include "common/IniFile.h"
#include "controls/CharDialogs.h"
#include "controls/DayUpDown.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/InputDialogs.h"
#include "controls/ProgressDialog.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

TEST(ProgressBlocksRule, RangesByCount) {
    // The upper bar counts steps within a block, the lower one blocks. 250 steps make blocks of
    // 100, a lower range of 250 / 100 + 1 = 3 and a last block of 50. At 3276701 the block grows
    // to 32767 steps, which gives 100 full blocks, one step left over and a lower range of 101.
    struct {
        qint64 maxval;
        double upper, lower;
        qint64 rest;
    } cases[] = {{0, 100, 1, 0},
                 {100, 100, 1, 0},
                 {101, 100, 2, 1},
                 {250, 100, 3, 50},
                 {300, 100, 4, 0},
                 {3276700, 100, 32768, 0},
                 {3276701, 32767, 101, 3276701 % 32767},
                 {2000000000, 32767, 32767, 0}};
    for (const auto& c : cases) {
        // Each row needs a fresh object, since start(0) keeps the upper range of an earlier start
        // and would then not give 100.
        ProgressBlocks b;
        b.start(c.maxval);
        EXPECT_EQ(b.upperMax, c.upper) << c.maxval;
        EXPECT_EQ(b.lowerMax, c.lower) << c.maxval;
        EXPECT_EQ(b.blockRemainder, c.rest) << c.maxval;
        EXPECT_EQ(b.upperValue, 0);
        EXPECT_EQ(b.lowerValue, 1);
    }
}

TEST(ProgressBlocksRule, StepsFillBlocksAndTheLastShortBlock) {
    ProgressBlocks b;
    b.start(250);
    for (int i = 0; i < 100; ++i) b.step();
    EXPECT_EQ(b.upperValue, 100);
    EXPECT_EQ(b.lowerValue, 1);
    b.step();  // step 101
    EXPECT_EQ(b.upperValue, 1);
    EXPECT_EQ(b.lowerValue, 2);
    // These are steps 102 to 201. The last one opens block 3, where the upper range shrinks from
    // 100 to the 50 steps that remain.
    for (int i = 101; i < 201; ++i) b.step();
    EXPECT_EQ(b.lowerValue, 3);
    EXPECT_EQ(b.upperMax, 50);
    for (int i = 201; i < 250; ++i) b.step();
    EXPECT_EQ(b.upperValue, 50);
    b.step();  // beyond the count: both wrap
    EXPECT_EQ(b.upperValue, 1);
    EXPECT_EQ(b.lowerValue, 1);
    ProgressBlocks c;
    c.start(30);
    c.start(0);  // keeps the previous upper range
    EXPECT_EQ(c.upperMax, 30);
}

TEST(ProgressWindow, ShowsTheBars) {
    FrmProgress p;
    p.SetFormMode(QStringLiteral("상품 삭제"), 101);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowTitle(), "상품 삭제");
    for (int i = 0; i < 101; ++i) p.ProgInc();
    EXPECT_EQ(p.bar(0)->maximum(), 1);
    EXPECT_EQ(p.bar(0)->value(), 1);
    EXPECT_EQ(p.bar(1)->value(), 2);
    EXPECT_EQ(p.bar(1)->maximum(), 2);
}

struct MultiLine : ::testing::Test {
    RecordingPresenter msgs;
    FrmMLnInput dlg;
    void SetUp() override {
        dlg.setValue(QStringLiteral("비고"));
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.text1()->setFocus();
        dlg.text1()->moveCursor(QTextCursor::End);
    }
};

TEST_F(MultiLine, OverTheByteLimitIsToldAndCutWithABlank) {
    // A Korean syllable counts as two bytes and an ASCII letter as one. 비고가 fills the 6 bytes
    // exactly, so only 나 goes over, and the message gives the length before the cut, 8.
    dlg.setMaxChar(6);
    typeText(QStringLiteral("가나"));  // 4 + 2 + 2 bytes
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].text,
              "최대입력 길이를 넘었습니다.\r\n최대입력길이는 6이며,\r\n현재 입력길이는 8입니다.");
    EXPECT_EQ(dlg.text1()->toPlainText(), QStringLiteral("비고가"));
    dlg.text1()->setPlainText(QStringLiteral("ab가나다"));  // 8 bytes, 다 straddles... cut to 6
    EXPECT_EQ(dlg.text1()->toPlainText(), QStringLiteral("ab가나"));
    // abc가 takes 5 bytes, and the sixth would be half of 나. A blank fills that byte, so the result
    // is still 6 bytes long.
    dlg.text1()->setPlainText(QStringLiteral("abc가나"));  // 7 bytes: 나 straddles the limit
    EXPECT_EQ(dlg.text1()->toPlainText(), QStringLiteral("abc가 "));
}

TEST_F(MultiLine, CancelKeepsTheCallersValueOkTakesTheText) {
    typeText("x");
    QTest::mouseClick(dlg.btnCancel(), Qt::LeftButton);
    EXPECT_EQ(dlg.Value(), QStringLiteral("비고"));
    FrmMLnInput again;
    again.setValue("a");
    again.text1()->setPlainText("a\nb");
    QTest::mouseClick(again.btnOK(), Qt::LeftButton);
    EXPECT_EQ(again.Value(), "a\nb");
}

TEST_F(MultiLine, OneLineEnterGoesToOk) {
    dlg.setMaxLine(1);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), dlg.btnOK());
    EXPECT_EQ(dlg.text1()->toPlainText(), QStringLiteral("비고"));
    dlg.setMaxLine(0);
    EXPECT_EQ(dlg.MaxLine(), 1);
}

TEST(Password, OkHandsTheTextBackCancelGivesNothing) {
    FrmInputPwd p;
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    EXPECT_EQ(p.windowTitle(), "암호입력");
    EXPECT_EQ(p.txtInput()->echoMode(), QLineEdit::Password);
    // Nothing sets the focus here, so the text arrives only if the input has the focus as soon as
    // the dialog opens.
    typeText("s3cret");
    press(Qt::Key_Return);
    EXPECT_EQ(p.m_sInput, "s3cret");
    FrmInputPwd q;
    q.show();
    q.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&q));
    typeText("abc");
    press(Qt::Key_Escape);
    EXPECT_EQ(q.m_sInput, "");
}

TEST(SpecialChars, TableOrderAndAppendingAtTheEnd) {
    const QString t = FrmSPChars::characters();
    ASSERT_EQ(t.size(), 90);
    EXPECT_EQ(t[0].unicode(), 0xFF07);
    EXPECT_EQ(t[7].unicode(), 0x2605);
    EXPECT_EQ(t[8 * 9 - 1].unicode(), 0x2121);
    // An index is written as group times nine plus place. These lines check the end of one group
    // and the borders after it, where a missing character would shift the rest.
    EXPECT_EQ(t[8 * 9 + 7].unicode(), 0x33C0);
    EXPECT_EQ(t[8 * 9 + 8].unicode(), 0x33C1);
    EXPECT_EQ(t[9 * 9].unicode(), 0x2169);
    EXPECT_EQ(t[89].unicode(), 0x03C0);

    HCText field;
    field.setText(QStringLiteral("상품"));
    // The caret stands between the two syllables, to show that the stars are appended at the end
    // and not inserted at the caret.
    field.setSelStart(1);
    int changes = 0;
    QObject::connect(&field, &HCText::change, [&] { ++changes; });
    FrmSPChars dlg;
    dlg.SetFormInit(&field);
    EXPECT_EQ(dlg.windowTitle(), "특수문자표");
    for (int i = 0; i < 3; ++i) QTest::mouseClick(dlg.cell(0, 7), Qt::LeftButton);
    EXPECT_EQ(field.text(), QStringLiteral("상품★★★"));
    EXPECT_EQ(changes, 3);
}

TEST(ImageZoom, NaturalSizeCentredOrFittedToTheWindow) {
    FrmImageZoom z;
    z.resize(1000, 500);
    QPixmap pic(800, 600);
    pic.fill(Qt::red);
    z.setPicture(pic);
    z.show();
    EXPECT_TRUE(z.picBig()->isVisible());
    // (1000 - 800) / 2 = 100 and (500 - 600) / 2 = -50: a picture that is too tall is still
    // centred at its natural size. A window narrower than the picture, 700 below, has it fitted to
    // 700 by 500, without keeping its proportions.
    EXPECT_EQ(z.picBig()->geometry(), QRect(100, -50, 800, 600));
    z.resize(700, 500);
    EXPECT_FALSE(z.picBig()->isVisible());
    EXPECT_TRUE(z.image1()->isVisible());
    EXPECT_EQ(z.image1()->size(), QSize(700, 500));
    QTest::mouseDClick(z.image1(), Qt::LeftButton);
    EXPECT_FALSE(z.isVisible());
}

struct Limit : ::testing::Test {
    TestFolder folder;
    QString profileValue(const QString& section, const QString& key) {
        // The file is read anew on each call, so this sees what the control has saved. The default
        // tells a missing entry from an empty one.
        return IniFile(HCLimit::profilePath()).value(section, key, QStringLiteral("<none>"));
    }
};

TEST_F(Limit, FirstUseIsClearWithFiftyAndTickingIsRemembered) {
    TestForm form;
    auto* lim = form.add(new HCLimit);
    lim->setWindowName("FrmCust_sel");
    ASSERT_TRUE(form.showActive());
    EXPECT_EQ(lim->chkRecLimit()->text(), "검색제한(TOP행수):");
    EXPECT_EQ(lim->CheckLimit(), 0);
    EXPECT_EQ(lim->htLimit()->text(), "50");
    EXPECT_EQ(lim->GetSQL(), "");
    // The click aims at the tick square at the left edge, since the middle of the control may lie
    // beyond its caption.
    QTest::mouseClick(lim->chkRecLimit(), Qt::LeftButton, {}, QPoint(4, lim->chkRecLimit()->height() / 2));
    EXPECT_EQ(lim->GetSQL(), " LIMIT 50");
    EXPECT_EQ(profileValue("RecentCheckVal", "FrmCust_sel"), "1");
}

TEST_F(Limit, NumberTypedIsRestoredPerWindowAcrossRestarts) {
    {
        TestForm form;
        auto* lim = form.add(new HCLimit);
        lim->setWindowName("FrmProd_sel");
        ASSERT_TRUE(form.showActive());
        lim->setCheckLimit(1);
        lim->htLimit()->setFocus();
        // The result is 100 and not 50100, so typing after the focus has come in replaces the 50.
        typeText("100");
        press(Qt::Key_Tab);
        EXPECT_EQ(lim->GetSQL(), " LIMIT 100");
    }
    HCLimit again;
    again.setWindowName("FrmProd_sel");
    EXPECT_EQ(again.CheckLimit(), 1);
    EXPECT_EQ(again.htLimit()->text(), "100");
    EXPECT_EQ(again.GetSQL(), " LIMIT 100");
    HCLimit other;  // another window keeps its own entries
    other.setWindowName("FrmCust_sel");
    EXPECT_EQ(other.CheckLimit(), 0);
    EXPECT_EQ(other.htLimit()->text(), "50");
    // One step up adds 50, and the new number reaches the profile without the box being left.
    QTest::mouseClick(again.udLimit()->upButton(), Qt::LeftButton);
    EXPECT_EQ(profileValue("RecentLimitVal0", "FrmProd_sel"), "150");
}

TEST_F(Limit, NoLimitForZeroNegativeEmptyOrNonNumbers) {
    for (const char* stored : {"0", "-5", "", "abc", "0.5"}) {
        IniFile ini(HCLimit::profilePath());
        ini.setValue("RecentCheckVal", "FrmX", "1");
        ini.setValue("RecentLimitVal0", "FrmX", QString::fromLatin1(stored));
        ini.save();
        // Created after the save, because the stored texts are read when the window is named. The
        // tick is restored as 1 in each case, so it is the number alone that suppresses the limit.
        HCLimit lim;
        lim.setWindowName("FrmX");
        EXPECT_EQ(lim.CheckLimit(), 1);
        EXPECT_EQ(lim.GetSQL(), "") << stored;
    }
    HCLimit lim;
    lim.setWindowName("FrmX");
    lim.htLimit()->setText("");
    EXPECT_EQ(lim.GetSQL(), "");
    lim.htLimit()->setText("7");
    lim.setCheckLimit(0);
    EXPECT_EQ(lim.GetSQL(), "");
}

TEST_F(Limit, AStoredTickWithoutProfileEntriesStartsCleared) {
    HCLimit lim;
    // Comes before the naming on purpose: loading must overwrite this tick, and a missing entry
    // counts as not ticked.
    lim.setCheckLimit(1);  // as designed on the window
    lim.setWindowName("FrmNew");
    EXPECT_EQ(lim.CheckLimit(), 0);
}

}  // namespace

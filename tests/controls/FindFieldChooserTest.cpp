/*
 * Checks how a search-field chooser keeps its ticks and per-field operators from one opening to
 * the next and turns them into SQL condition text. A test names the form, declares its fields and
 * then calls ReadSetting; a second form declared the same way stands for the window being
 * reopened. What passes between the two forms goes through the settings, under keys built from the
 * parent name and the field's index. Expected conditions come mostly from buildFindCondition, so
 * the tests pin which fields, words and operators get combined.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "Typing.h"
#include "common/Settings.h"
#include "controls/FindFieldChooser.h"
#include "db/SearchCondition.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct Chooser : ::testing::Test {
    TestFolder folder;
    RecordingPresenter msgs;
    // The product picker's fields.
    void declare(FrmFindFldList& f) {
        // The name is the prefix of the settings keys looked up below, such as FrmProd_sel_1_OP. A
        // failed ASSERT in this helper leaves only the helper, so the calling test still runs on.
        f.setParentName("FrmProd_sel");
        ASSERT_TRUE(f.AddFItem("코드", "p.code", "s*"));
        ASSERT_TRUE(f.AddFItem("상품명", "p.name", "*s*"));
        ASSERT_TRUE(f.AddFItem("규격", "norm", "*s*"));
        ASSERT_TRUE(f.AddFItem("메모", "bigo", "*s*"));
        // Three of the four fields start ticked, which keeps chkAll off. ReadSetting comes last,
        // so a stored tick or operator overrides these defaults.
        for (int i = 0; i < 3; ++i) f.SelDefFItem(i);
        f.ReadSetting();
    }
    QListWidgetItem* item(FrmFindFldList& f, int i) { return f.lstFindFld()->item(i); }
};

TEST_F(Chooser, DefaultsThenAClearedFieldStaysClearedAfterReopening) {
    {
        // The block destroys this form before the next is built, so the cleared tick has to come
        // back from the settings.
        FrmFindFldList f;
        declare(f);
        EXPECT_EQ(f.SelCount(), 3);
        EXPECT_FALSE(f.chkAll()->isChecked());
        f.show();
        item(f, 0)->setCheckState(Qt::Unchecked);  // the user clears 코드
        f.hide();
    }
    FrmFindFldList again;
    declare(again);
    EXPECT_EQ(again.SelCount(), 2);
    EXPECT_EQ(item(again, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(getSetting("Config", "FrmProd_sel_0"), "0");
    EXPECT_EQ(getSetting("Config", "FrmProd_sel_3"), "");  // set-up before showing saves nothing
}

TEST_F(Chooser, ConditionOfTheTickedFieldsWithTheWordQuoted) {
    FrmFindFldList f;
    declare(f);
    // Leaves 상품명 and 규격, whose conditions are joined with OR in the order they were declared.
    item(f, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.GetSQL("ab"),
              buildFindCondition("p.name", "ab", "*s*") + " OR " + buildFindCondition("norm", "ab", "*s*"));
    EXPECT_TRUE(f.GetSQL("ab").startsWith("p.name LIKE '%ab%'"));
    EXPECT_TRUE(f.GetSQL("a'b").contains("'%a''b%'"));
    for (int i = 0; i < 4; ++i) item(f, i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.GetSQL("ab"), "");
}

TEST_F(Chooser, OperatorPickedForTheHighlightedFieldIsKept) {
    {
        FrmFindFldList f;
        declare(f);
        f.show();
        f.lstFindFld()->setCurrentRow(1);
        EXPECT_EQ(f.cmbFindOP()->currentIndex(), 0);  // *s*
        f.cmbFindOP()->setCurrentIndex(3);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the test
        // sends it itself.
        emit f.cmbFindOP()->activated(3);
        f.lstFindFld()->setCurrentRow(0);
        EXPECT_EQ(f.cmbFindOP()->currentIndex(), 1);  // s*
    }
    FrmFindFldList again;
    declare(again);
    EXPECT_EQ(again.fieldOperator(1), "=");
    EXPECT_EQ(getSetting("Config", "FrmProd_sel_1_OP"), "=");
}

TEST_F(Chooser, StoredOperatorsOutsideTheFourAreIgnored) {
    saveSetting("Config", "FrmProd_sel_1_OP", "' OR 1=1 --");
    FrmFindFldList f;
    declare(f);
    // The stored text is not one of the known operators, so the field keeps the *s* it was
    // declared with.
    EXPECT_EQ(f.fieldOperator(1), "*s*");
    EXPECT_TRUE(msgs.entries.empty());
    EXPECT_FALSE(f.AddFItem("x", "name; DROP TABLE t", "*s*"));
}

TEST_F(Chooser, PhoneFieldsSearchTheDashedNumber) {
    FrmFindFldList f;
    f.setParentName("FrmCust_sel");
    f.AddFItem("휴대폰", "hpno", "*s*");
    f.SelDefFItem(0);
    f.ReadSetting();
    EXPECT_TRUE(f.chkAll()->isChecked());
    // Eleven digits group as 3-4-4, and nine digits starting with 02 as 2-3-4. Four digits, or a
    // word without digits, are searched as typed.
    EXPECT_EQ(f.GetSQL("01012345678"), buildFindCondition("hpno", "010-1234-5678", "*s*"));
    EXPECT_EQ(f.GetSQL("021234567"), buildFindCondition("hpno", "02-123-4567", "*s*"));
    EXPECT_EQ(f.GetSQL("0101"), buildFindCondition("hpno", "0101", "*s*"));
    EXPECT_EQ(f.GetSQL("abcdef"), buildFindCondition("hpno", "abcdef", "*s*"));
    // a longer word with five digits: the digits in phone form
    EXPECT_EQ(f.GetSQL("12-345"), buildFindCondition("hpno", "1-2345", "*s*"));
    EXPECT_EQ(f.GetSQL("tel12345"), buildFindCondition("hpno", "1-2345", "*s*"));
    // This word is five characters long and stays as typed, while the eight characters of tel12345
    // are reduced to 1-2345.
    EXPECT_EQ(f.GetSQL("12345"), buildFindCondition("hpno", "12345", "*s*"));
}

TEST_F(Chooser, NoFieldsMeansAllTicked) {
    FrmFindFldList f;
    f.setParentName("FrmNone");
    f.ReadSetting();
    EXPECT_TRUE(f.chkAll()->isChecked());
    EXPECT_EQ(f.SelCount(), 0);
}

}  // namespace

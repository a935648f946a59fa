/*
 * Checks a combo box whose entries carry a text code next to the integer data derived from it, and
 * its part in moving the focus by keys. The code tests use a bare combo with no window, while the
 * key tests place it between two text boxes on an active form. Two selection paths matter
 * throughout: choosing an entry raises click and refreshes the code text, whereas adding or merely
 * finding one does neither.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "Typing.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/VbColor.h"

namespace {

TEST(HCComboCodes, NumericCodesBecomeItemData) {
    // A code turns into data only if it is a number in range: 2147483647 is kept, one more gives
    // 0, and so does -2147483648. Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    struct {
        const char* code;
        int data;
    } cases[] = {{"000123", 123},   {"2147483647", 2147483647},
                 {"2147483648", 0}, {"-2147483648", 0},
                 {"-5", -5},        {"12a", 0},
                 {"", 0},           {"2.5", 2},
                 {"3.5", 4}};
    HCCombo c;
    for (const auto& k : cases) {
        c.AddItem(QStringLiteral("entry"), -1, QString::fromUtf8(k.code));
        // The combo is not emptied between cases, so NewIndex is what points at the entry just
        // added.
        EXPECT_EQ(c.ItemData(c.NewIndex()), k.data) << k.code;
        EXPECT_EQ(c.List2(c.NewIndex()), QString::fromUtf8(k.code));
    }
}

TEST(HCComboCodes, FindByCodeAndData) {
    HCCombo c;
    int clicks = 0;
    QObject::connect(&c, &HCCombo::click, [&] { ++clicks; });
    c.AddItem("본사", -1, "000123");
    c.AddItem("지점", -1, "000124");
    c.AddItem("무코드");
    c.AddItem("중복", -1, "000124");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.FindItemData(123), 0);
    // Codes compare as text, so 123 does not match 000123, although the data search above finds
    // the same entry by its number.
    EXPECT_EQ(c.FindCODE("123", true), -1);
    // Two entries share this code, at 1 and 3, and the first wins. Passing false only looks: the
    // choice and the click count stay as they were.
    EXPECT_EQ(c.FindCODE("000124", false), 1);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(c.FindCODE("000124", true), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c.Text(), "지점");
    EXPECT_EQ(c.Text2(), "000124");
    // Index -2 stands for the chosen entry, here the one with code 000124.
    EXPECT_EQ(c.ItemData(-2), 124);
    // An empty code matches the entry that was added without one.
    EXPECT_EQ(c.FindCODE("", false), 2);
    c.setText2("x");  // only the hidden text changes
    EXPECT_EQ(c.Text2(), "x");
    EXPECT_EQ(c.ListIndex(), 1);
    c.setListIndex(0);
    EXPECT_EQ(c.Text2(), "000123");
    EXPECT_EQ(clicks, 2);
    c.AddItem("맨앞", 0, "9");
    EXPECT_EQ(c.ListIndex(), 1);  // adding chooses nothing new
    EXPECT_EQ(c.Text(), "본사");
    EXPECT_THROW(c.List(9), std::out_of_range);
    c.Clear();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text2(), "");
    EXPECT_EQ(c.FindCODE("000123", false), -1);
    EXPECT_EQ(c.FindItemData(123), -1);
    // With nothing chosen, -2 has no entry to stand for and throws, while the searches above
    // report a miss as -1.
    EXPECT_THROW(c.ItemData(-2), std::out_of_range);
}

struct ComboForm : ::testing::Test {
    TestForm form;
    // Members are initialised in the order they are declared, so form must come first and the
    // controls join it in the order the focus tests expect.
    HCText* before = form.add(new HCText);
    HCCombo* combo = form.add(new HCCombo);
    HCText* after = form.add(new HCText);
    void SetUp() override {
        // An open list would take the keys that these tests send to the combo itself.
        combo->setAutoShowItem(false);
        combo->AddItem("가", -1, "1");
        combo->AddItem("나", -1, "2");
        combo->AddItem("다", -1, "3");
        combo->setListIndex(0);
        ASSERT_TRUE(form.showActive());
        combo->setFocus();
    }
};

TEST_F(ComboForm, EnterAndRightMoveOnLeftMovesBackUpDownChoose) {
    int clicks = 0;
    QObject::connect(combo, &HCCombo::click, [&] { ++clicks; });
    press(Qt::Key_Down);
    EXPECT_EQ(combo->Text2(), "2");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(focused(), combo->cmbMain());
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), after->txtBox());
    // The focus is on a text box now, where Up moves back; on the combo the same key would choose
    // an entry.
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), combo->cmbMain());
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), before->txtBox());
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), after->txtBox());
}

TEST_F(ComboForm, HostCancelsTheMove) {
    // The key arrives by reference, and setting it to 0 cancels the move. AutoTab off then stops
    // Right as well, which this handler lets through.
    QObject::connect(combo, &HCCombo::keyDown, [](int& k, int&) {
        if (k == Qt::Key_Return) k = 0;
    });
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), combo->cmbMain());
    combo->setAutoTab(false);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), combo->cmbMain());
}

TEST_F(ComboForm, FocusColourThenWhite) {
    combo->setFocusEffect(true);
    combo->setBackColor(15856113);
    // SetUp focused the combo before the effect was switched on, so it has to be left and entered
    // again to take the colour.
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    EXPECT_EQ(combo->cmbMain()->palette().color(QPalette::Base), vbColor(VbFocusPeach));
    press(Qt::Key_Return);
    // Leaving paints the box white, not in the back colour set above.
    EXPECT_EQ(combo->cmbMain()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(ComboForm, EnteringDropsTheListDown) {
    combo->setAutoShowItem(true);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    QTRY_VERIFY(combo->cmbMain()->view()->isVisible());
    // Closes the list again so that it is not still open when the form is torn down.
    combo->cmbMain()->hidePopup();
}

}  // namespace

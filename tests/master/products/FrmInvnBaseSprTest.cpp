// The opening stock editor as a person uses it: choose, search, type into the grid.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ProductListFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "grid/SpreadGrid.h"
#include "master/products/FrmInvnBase_spr.h"
#include "support/LineGridTyping.h"
#include "support/ModalAnswer.h"

namespace {

using F = FrmInvnBase_spr;

// Fixture with four products: P00001 has an opening stock of 10 at 500, P00002 of 7 at 700, P00003
// of 2 at 100, and P00009 is hidden by the last argument. open() is kept out of SetUp so that a
// test can first set the storehouse, a setting or a closed month. The columns of F and the grid
// rows count from 1, while the Qt model and column calls count from 0.
struct InvnBaseWindowTest : ProdListTest {
    std::unique_ptr<F> form;

    void SetUp() override {
        ProdListTest::SetUp();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 10, 500);
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"), 7, 700);
        addProduct(QStringLiteral("P00003"), QStringLiteral("연필"), QStringLiteral("0007"), 2, 100);
        addProduct(QStringLiteral("P00009"), QStringLiteral("숨김"), QStringLiteral("0007"), 2, 100, 1);
    }
    void open() {
        form = std::make_unique<F>();
        show(*form);
    }
    SpreadGrid& grid() { return *form->spList; }
    // The open cell editor, or null when there is none. Invisible line edits are passed over,
    // since a closed editor may exist for a while longer.
    QWidget* editor() {
        for (QLineEdit* e : grid().viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types over the cell (col, row) and presses Enter.
    void typeInto(int col, int row, const QString& text) {
        grid().setFocus();
        grid().setActiveCell(col, row);
        // The target is looked up anew for each character: the first goes to the grid and opens
        // the editor, the following ones must go to that editor. toLatin1 gives 0 outside Latin-1,
        // so this helper serves for digits and codes but not for Korean text.
        for (QChar ch : text) {
            QWidget* target = grid().isEditing() && editor() ? editor() : static_cast<QWidget*>(&grid());
            QTest::keyClick(target, ch.toLatin1());
        }
        QTest::keyClick(grid().isEditing() && editor() ? editor() : static_cast<QWidget*>(&grid()),
                        Qt::Key_Return);
        // Lets queued events run before the caller checks the result.
        QApplication::processEvents();
    }
    // Rows start at 1, so 0 can stand for "not found".
    int rowOf(const QString& code) {
        for (int r = 1; r <= grid().maxRows(); ++r)
            if (grid().getText(F::ColCode, r) == code) return r;
        return 0;
    }
    QStringList names() {
        QStringList l;
        for (int r = 1; r <= grid().maxRows(); ++r) l << grid().getText(F::ColName, r);
        return l;
    }
};

TEST_F(InvnBaseWindowTest, OpensOnTheUsersStorehouseWithAllVisibleProducts) {
    // Set before open(), because the window chooses its storehouse while opening.
    appState().loginStorehouse = 2;
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("기초재고 관리"));
    EXPECT_EQ(form->hcmbSHouse->Text(), QStringLiteral("제2창고"));
    EXPECT_EQ(form->hcmbPCls->Text(), QStringLiteral("[전체 분류]"));
    // In the order of the names, not of the codes; the hidden P00009 is left out.
    EXPECT_EQ(names(), (QStringList{"사이다", "연필", "콜라"}));
    EXPECT_TRUE(grid().colHidden(F::ColCurQty));
    EXPECT_TRUE(grid().colHidden(F::ColBaseCode));
    EXPECT_EQ(form->lblCount->text(), QStringLiteral("3"));  // the free-text product is not counted
}

TEST_F(InvnBaseWindowTest, DefaultWidthsShowA13DigitBarcodeAndEveryStorehouseName) {
    open();
    const QFontMetrics grid13(grid().gridFont());
    EXPECT_GE(grid().columnWidth(F::ColBarcode - 1),
              grid13.horizontalAdvance(QStringLiteral("8801234567893")));
    QComboBox* box = form->hcmbSHouse->cmbMain();
    // The style is asked for the width left to the text, as the frame and the arrow take part of
    // the box. The option carries the box's size and state, and editable as well because it can
    // change the layout.
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const int field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
    ASSERT_GT(box->count(), 1);
    for (int i = 0; i < box->count(); ++i)
        EXPECT_GE(field, box->fontMetrics().horizontalAdvance(box->itemText(i)))
            << box->itemText(i).toStdString();
}

TEST_F(InvnBaseWindowTest, TypingAnOpeningQuantityMovesTheCurrentStock) {
    // Saved before the window opens; without it the current stock column is hidden, as the first
    // test shows.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("기초재고_현재고보기"), QStringLiteral("1"));
    open();
    EXPECT_FALSE(grid().colHidden(F::ColCurQty));
    const int row = rowOf(QStringLiteral("P00001"));
    ASSERT_GT(row, 0);
    // The current stock moves by the change in the opening quantity: 10 to 15 adds 5, which takes
    // the stock from 10 to 15.
    typeInto(F::ColQty, row, QStringLiteral("15"));
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 15);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 15);
    EXPECT_EQ(grid().getNumber(F::ColCurQty, row), 15);

    const int cola = rowOf(QStringLiteral("P00002"));
    // The same link works backwards: lowering the current stock from 7 to 4 takes 3 off the
    // opening quantity, and the other cell of the row follows. A new price moves no quantity.
    typeInto(F::ColCurQty, cola, QStringLiteral("4"));
    EXPECT_EQ(realQnt(QStringLiteral("P00002")), 4);
    EXPECT_EQ(baseQnt(QStringLiteral("P00002")), 4);
    EXPECT_EQ(grid().getNumber(F::ColQty, cola), 4);

    typeInto(F::ColPrice, cola, QStringLiteral("750"));
    EXPECT_EQ(basePrice(QStringLiteral("P00002")), 750);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(InvnBaseWindowTest, ClosedMonthPutsTheQuantityBack) {
    // The month is closed before the window opens. From then on the quantity is fixed: the typed
    // 99 gives one message and the cell returns to 10. The price can still be changed.
    closeAMonth();
    open();
    const int row = rowOf(QStringLiteral("P00001"));
    typeInto(F::ColQty, row, QStringLiteral("99"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("한달이라도 마감된 경우")));
    EXPECT_EQ(grid().getNumber(F::ColQty, row), 10);
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10);
    typeInto(F::ColPrice, row, QStringLiteral("520"));
    EXPECT_EQ(basePrice(QStringLiteral("P00001")), 520);
}

TEST_F(InvnBaseWindowTest, AskBeforeEditAnsweredNoKeepsTheValue) {
    open();
    form->chkEditLock->click();
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("BaseInvn_Lock")), QStringLiteral("1"));
    const int row = rowOf(QStringLiteral("P00002"));
    // The answer is queued before typing, because the question comes up during the Enter inside
    // typeInto. No puts back the 7 named in the question, in the cell and in the table alike.
    rec.answer(MsgNo);
    typeInto(F::ColQty, row, QStringLiteral("20"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("정말 수정하시겠습니까?\r\n이전 데이터: 7"));
    EXPECT_EQ(grid().getNumber(F::ColQty, row), 7);
    EXPECT_EQ(baseQnt(QStringLiteral("P00002")), 7);
    rec.answer(MsgYes);
    typeInto(F::ColQty, row, QStringLiteral("20"));
    EXPECT_EQ(baseQnt(QStringLiteral("P00002")), 20);
}

TEST_F(InvnBaseWindowTest, SearchWordAndEnterListsTheMatches) {
    open();
    form->htName->txtBox()->setFocus();
    QTest::keyClicks(form->htName->txtBox(), QStringLiteral("P00003"));
    form->cmbFindKey->setCurrentIndex(0);  // 코드
    QTest::keyClick(form->htName->txtBox(), Qt::Key_Return);
    EXPECT_EQ(names(), QStringList{QStringLiteral("연필")});
    // A search that finds something hands the focus to the grid, ready for typing. One without a
    // match empties the grid and reports it.
    EXPECT_TRUE(grid().hasFocus());

    form->htName->setText(QStringLiteral("없는코드"));
    form->htName->txtBox()->setFocus();
    QTest::keyClick(form->htName->txtBox(), Qt::Key_Return);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(InvnBaseWindowTest, ClassAndStorehouseChoicesRequery) {
    // Changes the opening quantity in storehouse 2 directly, without touching the current stock,
    // so that the two differ: 8 against 0.
    mainDb().exec(
        QStringLiteral("UPDATE invn_base SET qnt = 8 WHERE pcode = 'P00002' AND ocode = 1 AND scode = 2"));
    open();
    form->hcmbPCls->setListIndex(form->hcmbPCls->cmbMain()->findText(QStringLiteral("0007 문구")));
    EXPECT_EQ(names(), QStringList{QStringLiteral("연필")});
    // Back to all classes, since P00002 belongs to class 0003 and would be missing under 0007.
    form->hcmbPCls->setListIndex(0);
    form->hcmbSHouse->FindCODE(QStringLiteral("2"), true);
    const int row = rowOf(QStringLiteral("P00002"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid().getNumber(F::ColQty, row), 8);
    typeInto(F::ColQty, row, QStringLiteral("9"));
    EXPECT_EQ(baseQnt(QStringLiteral("P00002"), 1, 2), 9);
    // The stock is moved by the difference and not set to the typed number: 9 - 8 = 1 on top of 0.
    // Storehouse 1 keeps its 7.
    EXPECT_EQ(realQnt(QStringLiteral("P00002"), 1, 2), 1);
    EXPECT_EQ(baseQnt(QStringLiteral("P00002"), 1, 1), 7);
}

TEST_F(InvnBaseWindowTest, RowWithoutOpeningCodeIsRefused) {
    open();
    const int row = rowOf(QStringLiteral("P00001"));
    // The hidden column holds the code of the opening stock record; 0 stands for a row that has
    // none. There is then nothing to update, so the edit ends in one warning and the cell goes
    // back to 10.
    grid().setText(F::ColBaseCode, row, QStringLiteral("0"));
    typeInto(F::ColQty, row, QStringLiteral("3"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("자료처리중 오류가 발생하였습니다.")});
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    EXPECT_EQ(grid().getNumber(F::ColQty, row), 10);
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10);
}

}  // namespace

TEST_F(InvnBaseWindowTest, EnterAfterThePriceGoesToTheNextRowsQuantity) {
    open();
    // The current stock column has to be hidden here, as the expected path is quantity, price,
    // then the quantity of the next row.
    ASSERT_TRUE(grid().colHidden(F::ColCurQty));
    typeInto(F::ColQty, 1, QStringLiteral("5"));
    EXPECT_EQ(grid().activeCol(), int(F::ColPrice));
    EXPECT_EQ(grid().activeRow(), 1);
    typeInto(F::ColPrice, 1, QStringLiteral("550"));
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), int(F::ColQty));
    EXPECT_FALSE(grid().isLocked(grid().activeCol(), grid().activeRow()));
}

// At its opening size the grid shows every column whole, so Enter in the quantity moves to the
// price without scrolling the grid, and a click where a column stood still lands on it.
TEST_F(InvnBaseWindowTest, AtItsOpeningSizeEnterMovesOnWithoutScrollingTheGrid) {
    open();
    SpreadGrid& g = grid();
    const int last = int(F::ColPrice);  // the last shown column
    ASSERT_FALSE(g.isColumnHidden(last - 1));
    // Confirms that nothing is shown to the right of the price, so its right edge is the width the
    // grid needs without scrolling.
    for (int c = last + 1; c <= g.maxCols(); ++c) ASSERT_TRUE(g.isColumnHidden(c - 1)) << c;
    EXPECT_LE(g.columnViewportPosition(last - 1) + g.columnWidth(last - 1), g.viewport()->width());
    const QModelIndex price = g.model()->index(0, F::ColPrice - 1);
    // The place of the price cell before typing. The later click goes to this remembered spot, and
    // would hit another column if Enter had scrolled the grid.
    const QRect before = g.visualRect(price);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(0, F::ColQty - 1)).center());
    QApplication::processEvents();
    ASSERT_EQ(g.activeCol(), int(F::ColQty));
    QTest::keyClick(&g, Qt::Key_5);
    QTest::keyClick(g.isEditing() && editor() ? editor() : static_cast<QWidget*>(&g), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(g.activeCol(), int(F::ColPrice));
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g.visualRect(price), before);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, before.center());
    QApplication::processEvents();
    EXPECT_EQ(g.activeCol(), int(F::ColPrice));
}

// Under a real X server with a window manager too: a click into the cell, a new number and one
// Enter store it and move on.
TEST_F(InvnBaseWindowTest, AClickedQuantityIsTakenWithOneEnter) {
    open();
    // The window gets its final size before the click, because visualRect gives the cell's
    // position at that moment.
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const int row = rowOf(QStringLiteral("P00002"));
    ASSERT_GT(row, 0);
    SpreadGrid& g = grid();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(row - 1, F::ColQty - 1)).center());
    LineGridTyping typing{g};
    // the cell is chosen with the focus in the grid (or in its editor); typing opens the editor
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.activeCol() == int(F::ColQty) && g.activeRow() == row; },
                                kModalTimeoutMs));
    ASSERT_TRUE(g.hasFocus() || (typing.lineEditor() && typing.lineEditor()->hasFocus()));
    // If the click already opened the editor it holds the old 7; selecting it makes 12 replace the
    // number instead of joining it.
    if (QLineEdit* e = typing.lineEditor()) e->selectAll();
    typing.type(QStringLiteral("12"));
    typing.key(Qt::Key_Return);
    EXPECT_EQ(baseQnt(QStringLiteral("P00002")), 12);
    EXPECT_EQ(realQnt(QStringLiteral("P00002")), 12);
    EXPECT_EQ(g.getNumber(F::ColQty, row), 12);
    EXPECT_EQ(g.activeCol(), int(F::ColPrice)) << "Enter moves on";
}

// The product window opened from the picker's add, edit and copy commands: every save comes
// back into the picker's list through SyncUpdateProd.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "PickerFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/products/FrmProd_save.h"
#include "support/ModalAnswer.h"

namespace {

// Runs the picker and the product window together. The saver member registers a factory under the
// product window's name, so the picker's commands open a real FrmProd_save, and the prepared
// answer then works in that window while the command waits for it to close.
struct PickerRefreshTest : PickerTest {
    ScopedWindow saver{wn::ProductSave, [] { return new FrmProd_save; }};
    std::unique_ptr<FrmProd_sel> p;
    ModalAnswer driver;
    int handled = 0;  // product windows the test worked in

    void TearDown() override {
        // The order matters: the prepared answer captures this fixture and is dropped first, then
        // the picker goes, and only then does the base class close the database.
        driver = ModalAnswer();
        p.reset();
        PickerTest::TearDown();
    }
    void openPicker() {
        p = std::make_unique<FrmProd_sel>();
        p->FindRecords(QString());
        p->show();
        p->activateWindow();
        // Key and focus events need an active window. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    }
    // Runs act in the product window once it shows modally and is active.
    void whenSaveWindow(const std::function<void(FrmProd_save*)>& act) {
        // Must be called before the click or key that opens the window, because that call does not
        // return until the window closes. The function is captured by value since it runs after
        // this helper has returned.
        driver = answerNextModal<FrmProd_save>([this, act](FrmProd_save* w) {
            ++handled;
            act(w);
            // Some actions leave the window open, for example with continuous entry ticked.
            // Without this close the modal call would never return to the test.
            if (w->isVisible()) w->btnClose->click();
        });
    }
    // Selecting everything first makes the typed text replace the old value instead of adding to
    // it.
    static void typeOver(HCText* f, const QString& text) {
        QTest::mouseClick(f->txtBox(), Qt::LeftButton);
        f->txtBox()->selectAll();
        typeText(text);
    }
    // F2 goes to whichever widget has the focus, so the product window must be active and hold the
    // focus at this point.
    static void save(FrmProd_save*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); }
    // Moves one entry down from the current class. The tests start from A001 products and so land
    // on A002.
    static void nextClass(FrmProd_save* w) {
        QComboBox* c = w->cmbField->cmbMain();
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    }
    // Makes a row the active one, which the edit and copy commands then work on.
    void clickRow(int row) {
        SpreadGrid* g = p->spPList;
        // Grid rows and columns count from 1 but the model counts from 0, so row 2 is model index
        // 1. The click goes to the viewport because visualRect gives viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row - 1, pcol::Name - 1)).center());
        // Lets queued events finish before the test reads the grid or presses a button.
        QApplication::processEvents();
    }
    // Collects one column from top to bottom, so a comparison checks the number of rows and their
    // order as well as the texts.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= p->spPList->maxRows(); ++r) out << p->spPList->getText(col, r);
        return out;
    }
};

TEST_F(PickerRefreshTest, AddedProductsOfTheShownClassAreAppended) {
    openPicker();
    // The list is in name order: 볼트세트, 육각볼트, 접시볼트. The hidden P00005 is of the same class but does
    // not appear.
    ASSERT_EQ(column(pcol::Code), (QStringList{"P00004", "P00001", "P00002"}));
    // Both flags start at the opposite of the expected value, so the checks fail if the window
    // never reports.
    bool continueShown = false, continueTicked = true;
    QString classCode;
    whenSaveWindow([&](FrmProd_save* w) {
        continueShown = w->chkContinueAdd->isVisible();
        continueTicked = w->chkContinueAdd->isChecked();
        classCode = w->classCode();
        // With continuous entry on, a save leaves the window open for the next product, so one
        // modal run can store three.
        QTest::mouseClick(w->chkContinueAdd, Qt::LeftButton);
        typeOver(w->htField[2], QStringLiteral("둥근볼트"));
        typeOver(w->htField[5], QStringLiteral("1500"));
        save(w);
        // Only the name is typed for this second product. Its price of 0 in the list shows that
        // the 1500 of the first was not carried over.
        typeOver(w->htField[2], QStringLiteral("사각볼트"));
        save(w);
        nextClass(w);  // a product of the other class gets no row
        typeOver(w->htField[2], QStringLiteral("사각너트"));
        save(w);
    });
    // Returns only after the product window has closed, so everything the action recorded can be
    // read from here on.
    QTest::keyClick(p.get(), Qt::Key_F2);
    ASSERT_EQ(handled, 1);
    EXPECT_TRUE(continueShown);
    EXPECT_FALSE(continueTicked) << "the picker shows the box without ticking it";
    EXPECT_EQ(classCode, "A001") << "the class of the active class row";
    // All three products are stored, although only the two of the shown class get a row.
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM product_m WHERE code IN ('000001', '000002', '000003')"))
                  .toInt(),
              3);
    // New rows go to the end and the list is not sorted again: by name, 둥근볼트 would stand first.
    EXPECT_EQ(column(pcol::Name), (QStringList{"볼트세트", "육각볼트", "접시볼트", "둥근볼트", "사각볼트"}));
    EXPECT_EQ(column(pcol::Code).mid(3), (QStringList{"000001", "000002"}));
    SpreadGrid* g = p->spPList;
    EXPECT_EQ(g->getNumber(pcol::SalePrice, 4), 1500);
    EXPECT_EQ(g->getNumber(pcol::SalePrice, 5), 0) << "continuous entry cleared the price";
    EXPECT_EQ(g->getText(pcol::Tax, 4), "과세");
    EXPECT_EQ(g->getText(pcol::Unit, 4), "EA");
    EXPECT_EQ(g->getText(pcol::StockKind, 4), "1");
    EXPECT_EQ(g->getNumber(pcol::Stock, 4), 0);
    EXPECT_EQ(g->activeRow(), 5) << "the last added row";
}

TEST_F(PickerRefreshTest, EditUpdatesTheActiveRowOrRemovesItAndCopyAppends) {
    openPicker();
    clickRow(2);
    ASSERT_EQ(p->spPList->getText(pcol::Code, 2), "P00001");
    QString title;
    whenSaveWindow([&](FrmProd_save* w) {
        title = w->windowTitle();
        typeOver(w->htField[2], QStringLiteral("육각볼트L"));
        typeOver(w->htField[5], QStringLiteral("1300"));
        // P00001 was stored with kind 1, so this click ticks the box and the stock kind in the row
        // becomes 0.
        w->chkNoInvn->click();
        save(w);
    });
    QTest::mouseClick(p->btnRecEdit, Qt::LeftButton);
    ASSERT_EQ(handled, 1);
    EXPECT_TRUE(title.startsWith(QStringLiteral("상품 - 『수정』"))) << title.toStdString();
    SpreadGrid* g = p->spPList;
    EXPECT_EQ(column(pcol::Code), (QStringList{"P00004", "P00001", "P00002"}));
    EXPECT_EQ(g->getText(pcol::Name, 2), "육각볼트L");
    EXPECT_EQ(g->getNumber(pcol::SalePrice, 2), 1300);
    // The norm was not edited, so this shows that the update keeps the other cells of the row
    // filled.
    EXPECT_EQ(g->getText(pcol::Norm, 2), "M10");
    EXPECT_EQ(g->getText(pcol::StockKind, 2), "0") << "비재고 ticked";
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT name FROM product_m WHERE code = 'P00001'")).toString(),
              "육각볼트L");

    // A copy is saved as a new product and appended.
    clickRow(3);
    // Only the barcode, the norm and the second code are typed. The name and the price of 900 must
    // come from the copied product.
    whenSaveWindow([](FrmProd_save* w) {
        typeOver(w->htField[1], QStringLiteral("880012"));
        typeOver(w->htField[8], QStringLiteral("K12"));
        typeOver(w->htField[3], QStringLiteral("M12"));
        save(w);
    });
    // Drops the messages of the edit above, so the check below sees those of the copy alone.
    rec.clear();
    QTest::mouseClick(p->btnRecCopy, Qt::LeftButton);
    ASSERT_EQ(handled, 2);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("자료가 저장되었습니다.")});
    // The copy gets the first generated number, 000001, since this test has added no other
    // product.
    EXPECT_EQ(column(pcol::Code), (QStringList{"P00004", "P00001", "P00002", "000001"}));
    EXPECT_EQ(g->getText(pcol::Name, 4), "접시볼트");
    EXPECT_EQ(g->getText(pcol::Norm, 4), "M12");
    EXPECT_EQ(g->getText(pcol::Barcode, 4), "880012");
    EXPECT_EQ(g->getText(pcol::Code2, 4), "K12");
    EXPECT_EQ(g->getNumber(pcol::SalePrice, 4), 900);

    // An edit moving the product into another class takes its row out of the shown class.
    clickRow(2);
    whenSaveWindow([](FrmProd_save* w) {
        nextClass(w);
        save(w);
    });
    QTest::mouseClick(p->btnRecEdit, Qt::LeftButton);
    ASSERT_EQ(handled, 3);
    // The remaining rows move up, and the copy now stands third.
    EXPECT_EQ(column(pcol::Code), (QStringList{"P00004", "P00002", "000001"}));
    // Reads the database to show that the product was moved to the other class and not deleted
    // with its row.
    EXPECT_EQ(
        mainDb().scalar(QStringLiteral("SELECT classcode FROM product_m WHERE code = 'P00001'")).toString(),
        "A002");
}

TEST_F(PickerRefreshTest, WithAllClassesAnEditIntoAnotherClassStaysInPlace) {
    openPicker();
    QTest::mouseClick(p->chkAllPList, Qt::LeftButton);
    ASSERT_TRUE(p->chkAllPList->isChecked());
    // The row is looked up instead of assumed, because this list holds more classes. indexOf gives
    // -1 for a missing code, which becomes row 0 and stops at the next check.
    const int row = int(column(pcol::Code).indexOf(QStringLiteral("P00002"))) + 1;
    ASSERT_GT(row, 0);
    clickRow(row);
    whenSaveWindow([](FrmProd_save* w) {
        nextClass(w);
        save(w);
    });
    QTest::mouseClick(p->btnRecEdit, Qt::LeftButton);
    ASSERT_EQ(handled, 1);
    // The class changed, but with all classes shown the product still belongs in the list and
    // keeps its row number.
    EXPECT_EQ(p->spPList->getText(pcol::Code, row), "P00002");
    EXPECT_EQ(p->spPList->getText(pcol::ClassName, row), "너트류") << "the class name, as the list shows it";
}

}  // namespace

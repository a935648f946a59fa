// The direct invoice's line grid with the mouse, as under a real X server with a window manager:
// a stored line's quantity corrected after a click into its cell, and the product-search
// question of the item column answered with a click, the unknown name left with Enter or with a
// click into another cell.
#include <QMessageBox>
#include <QPushButton>

#include "DirectTaxWindowFixture.h"
#include "common/widgets/QtPresenter.h"
#include "master/products/FrmProd_save.h"
#include "support/WindowManager.h"

namespace {
// Records every message as the test presenter does and shows each question as the program does.
struct AskingPresenter : RecordingPresenter {
    int ask(const QString& title, const QString& text, bool withCancel, int def) override {
        RecordingPresenter::ask(title, text, withCancel, def);
        return qtPresenter().ask(title, text, withCancel, def);
    }
};

enum class Leave { Enter, ClickSameRow, ClickLineAbove };

struct DirectTaxGridWmTest : DirectTaxWindowTest {
    void SetUp() override {
        DirectTaxWindowTest::SetUp();
        ASSERT_EQ(WindowManager::missing(), std::string());
    }
    void clickCell(int col, int row) {
        const QRect r = grid().visualRect(grid().model()->index(row - 1, col - 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(DirectTaxGridWmTest, EachButtonOfTheProductQuestionTakesAClick) {
    struct Case {
        const char* name;
        Leave leave;
        QMessageBox::StandardButton button;
        bool stored;  // a line of the typed name
    };
    // 예 opens the new product's window over the question; closed unsaved, nothing is stored
    const Case cases[] = {
        {"Enter, 예", Leave::Enter, QMessageBox::Yes, false},
        {"Enter, 아니오", Leave::Enter, QMessageBox::No, true},
        {"Enter, 취소", Leave::Enter, QMessageBox::Cancel, false},
        {"a click on the row, 아니오", Leave::ClickSameRow, QMessageBox::No, true},
        {"a click on the row, 취소", Leave::ClickSameRow, QMessageBox::Cancel, false},
        {"a click on the line above, 예", Leave::ClickLineAbove, QMessageBox::Yes, false},
        {"a click on the line above, 아니오", Leave::ClickLineAbove, QMessageBox::No, true},
        {"a click on the line above, 취소", Leave::ClickLineAbove, QMessageBox::Cancel, false},
    };
    const QString question = QStringLiteral("검색한 상품이 등록되어 있지 않거나, 숨김설정이 되어 있습니다.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().execScript(QStringLiteral("DELETE FROM taxlist_d; DELETE FROM taxlist_m;"));
        open(1);
        chooseCustomer(QStringLiteral("가나"));
        addProduct(QStringLiteral("콜라"));
        ASSERT_EQ(count("taxlist_d"), 1);
        const int row = entryRow();
        grid().setFocus();
        grid().setActiveCell(immdcol::Item, row);
        settle();
        grid().startEdit();
        typing().type(QStringLiteral("zz"));
        AskingPresenter asking;
        ModalAnswer newProduct;
        auto answer = answerNextModal<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("상품 검색"));
            if (c.button == QMessageBox::Yes)
                newProduct = answerNextModal<FrmProd_save>([](FrmProd_save* f) { f->close(); });
            QTest::mouseClick(box->button(c.button), Qt::LeftButton);
        });
        if (c.leave == Leave::Enter)
            key(Qt::Key_Return);
        else
            clickCell(immdcol::Qty, c.leave == Leave::ClickSameRow ? row : 1);
        ASSERT_TRUE(answer.wait());
        if (c.button == QMessageBox::Yes) EXPECT_TRUE(newProduct.wait()) << "the new product's window";
        settle();
        ASSERT_FALSE(asking.entries.empty());
        EXPECT_TRUE(asking.entries[0].text.startsWith(question));
        // besides the product window's own words after 예, nothing is said
        if (c.button != QMessageBox::Yes)
            EXPECT_EQ(asking.entries.size(), 1u) << asking.entries.back().text.toStdString();
        if (c.stored) {
            ASSERT_EQ(count("taxlist_d"), 2);
            EXPECT_EQ(line("pname", 2).toString(), "zz");
            EXPECT_EQ(grid().getText(immdcol::Item, row), "zz");
            EXPECT_EQ(entryRow(), row + 1);
        } else {
            EXPECT_EQ(count("taxlist_d"), 1);
            EXPECT_EQ(grid().getText(immdcol::Item, row), "");
            EXPECT_EQ(entryRow(), row);
        }
    }
}

TEST_F(DirectTaxGridWmTest, AClickedQuantityIsTakenWithOneEnter) {
    open(1);
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    chooseCustomer(QStringLiteral("가나"));
    addProduct(QStringLiteral("콜라"));  // 11,000 with its VAT: 10,000 + 1,000
    addProduct(QStringLiteral("사이다"));
    ASSERT_EQ(count("taxlist_d"), 2);
    clickCell(immdcol::Qty, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorNow() && editorNow()->hasFocus(); }, kModalTimeoutMs));
    ASSERT_EQ(grid().activeCol(), immdcol::Qty);
    editorNow()->selectAll();
    typing().type(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid().getText(immdcol::Supply, 1), "30,000");
    EXPECT_EQ(grid().getText(immdcol::Vat, 1), "3,000");
    EXPECT_EQ(line("qnt").toDouble(), 3);
    EXPECT_EQ(line("amount").toDouble(), 30000);
    EXPECT_EQ(line("tax").toDouble(), 3000);
    EXPECT_NE(grid().activeCol(), immdcol::Qty) << "Enter moves on";
}

}  // namespace

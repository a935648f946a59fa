// The product entry box dragged to a place of its own, and a character composed by the input
// method while the grid is in block mode.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QPushButton>

#include "SlipEditWindowFixture.h"

using namespace slipcol;

namespace {
QString configValue(const QString& key) { return getSetting(QStringLiteral("Config"), key); }
}  // namespace

TEST_F(SlipEditTest, TheProductBoxIsDraggedAndReopensWhereItWasLeft) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("동일상품한건처리"), QStringLiteral("1"));
    openMarch(QStringLiteral("2024-03-15"));
    QGroupBox* box = w->fraProduct;
    ASSERT_TRUE(box->isVisible());
    const QPoint from = box->pos();

    // a press on the search text inside it takes nothing along
    QLineEdit* text = w->fbProdInput->txtName();
    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(text, QPoint(60, 30));
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    EXPECT_EQ(box->pos(), from);

    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseMove(box, QPoint(44, 24));
    EXPECT_EQ(box->pos(), from + QPoint(40, 20)) << "the box follows the mouse";
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    const QPoint to = box->pos();
    EXPECT_EQ(to, from + QPoint(40, 20));
    EXPECT_EQ(configValue(QStringLiteral("상품입력_거래추가_위치_LEFT")), QString::number(to.x() * 15))
        << "twips";
    EXPECT_EQ(configValue(QStringLiteral("상품입력_거래추가_위치_TOP")), QString::number(to.y() * 15));

    openMarch(QStringLiteral("2024-03-15"));
    EXPECT_EQ(w->fraProduct->pos(), to);

    // a place that would put the box past the window's edge is not taken
    saveSetting(QStringLiteral("Config"), QStringLiteral("상품입력_거래추가_위치_LEFT"),
                QStringLiteral("300000"));
    openMarch(QStringLiteral("2024-03-15"));
    EXPECT_EQ(w->fraProduct->pos(), QPoint(from.x(), to.y()));
}

TEST_F(SlipEditTest, AComposedCharacterEndsBlockModeAndGoesIntoTheCell) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표블럭설정모드"), QStringLiteral("1"));
    openMarch();
    ASSERT_TRUE(w->btnBlockMode->isChecked());
    EXPECT_FALSE(grid().editModePermanent());
    grid().setActiveCell(Memo, entryRow());
    settle();
    ASSERT_FALSE(grid().isEditing());

    QInputMethodEvent composing(QStringLiteral("ㅂ"), {});
    QApplication::sendEvent(&grid(), &composing);
    settle();
    EXPECT_FALSE(w->btnBlockMode->isChecked());
    EXPECT_TRUE(grid().editModePermanent());
    EXPECT_EQ(configValue(QStringLiteral("전표블럭설정모드")), "0");
    ASSERT_NE(editorNow(), nullptr) << "the cell's editor takes the composition";
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("볼"));
    QApplication::sendEvent(editorNow(), &done);
    EXPECT_EQ(editorNow()->text(), "볼");
    key(Qt::Key_Escape);

    // a composition inside an open editor leaves block mode alone
    w->btnBlockMode->setChecked(true);
    grid().setActiveCell(Memo, entryRow());
    grid().startEdit();
    ASSERT_NE(editorNow(), nullptr);
    QApplication::sendEvent(editorNow(), &composing);
    settle();
    EXPECT_TRUE(w->btnBlockMode->isChecked());
    key(Qt::Key_Escape);
}

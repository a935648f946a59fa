// "재고 수정" from a row of the daily stock report: its refusals, the adjustment window opened
// with the row's storehouse and cost, and the row and total row after a save.
#include <QLineEdit>

#include "InvnWindowFixture.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "money/FrmSlip_invn.h"

namespace {

struct InvnAdjustTest : InvnWindowTest {
    // Opens the adjustment from the active row and saves qty on date there.
    void adjustFromRow(const QString& date, const QString& qty, QString* storehouse = nullptr,
                       QString* price = nullptr, bool* locked = nullptr) {
        auto answer = answerNextModal<FrmSlip_invn>([=](FrmSlip_invn* d) {
            if (storehouse) *storehouse = d->hcmbSHouse->Text2();
            if (price) *price = d->htPrice->text();
            if (locked) *locked = !d->hcmbSHouse->isEnabled() && !d->htPrice->isEnabled();
            d->hdDate->setText(date);
            d->htQty->txtBox()->setFocus();
            d->htQty->txtBox()->selectAll();
            QTest::keyClicks(d->htQty->txtBox(), qty);
            QTest::mouseClick(d->btnSave, Qt::LeftButton);
        });
        click(w->btnEditQnt);
    }
};

TEST_F(InvnAdjustTest, EachRefusalComesBeforeTheAdjustmentWindow) {
    open();
    query();
    clickCell(Col::Name, rowOf(QStringLiteral("P00001"), 1));
    click(w->btnEditQnt);
    EXPECT_EQ(rec.lastText(), invnEditNeedsPerCostText());
    click(w->chkPrice);
    query();
    for (int row : {4, g().maxRows() - 1, g().maxRows()}) {  // product subtotal, class subtotal, total
        rec.clear();
        clickCell(Col::Name, row);
        click(w->btnEditQnt);
        EXPECT_EQ(rec.lastText(), invnEditChooseRowText()) << row;
    }
    choose(w->hcmbBPlace, 2);
    query();
    rec.clear();
    clickCell(Col::Name, 1);
    click(w->btnEditQnt);
    EXPECT_EQ(rec.lastText(), invnEditOtherOfficeText());
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_edit")), 0);
}

TEST_F(InvnAdjustTest, ASavedAdjustmentPatchesItsRowAndTheTotalRow) {
    open();
    click(w->chkPrice);
    query();
    const int row = rowOf(QStringLiteral("P00001"), 1, 100), last = g().maxRows();
    const double before = stock(1, 1, QStringLiteral("P00001"));
    clickCell(Col::Name, row);
    QString storehouse, price;
    bool locked = false;
    adjustFromRow(QStringLiteral("2026-03-15"), QStringLiteral("5"), &storehouse, &price, &locked);
    EXPECT_EQ(storehouse, QStringLiteral("1"));
    EXPECT_EQ(price.remove(QLatin1Char(',')).toDouble(), 100);
    EXPECT_TRUE(locked);
    EXPECT_EQ(at(Col::In, row), 5);
    EXPECT_EQ(at(Col::Cur, row), 31);
    EXPECT_EQ(at(Col::Amount, row), 3100);
    EXPECT_EQ(at(Col::SaleValue, row), 31 * 150);
    EXPECT_EQ(at(Col::In, last), 40);
    EXPECT_EQ(at(Col::Cur, last), 66);
    EXPECT_EQ(at(Col::Amount, last), 6400);
    EXPECT_EQ(at(Col::Cur, 4), 36);  // the subtotal is not touched
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), before + 5);
    // issued, carried forward, and after the period (no change in the grid)
    adjustFromRow(QStringLiteral("2026-03-16"), QStringLiteral("-2"));
    EXPECT_EQ(at(Col::Out, row), 6);
    EXPECT_EQ(at(Col::Cur, row), 29);
    adjustFromRow(QStringLiteral("2026-02-16"), QStringLiteral("3"));
    EXPECT_EQ(at(Col::Pre, row), 33);
    EXPECT_EQ(at(Col::Cur, row), 32);
    EXPECT_EQ(at(Col::Pre, last), 33);
    adjustFromRow(QStringLiteral("2026-04-02"), QStringLiteral("7"));
    EXPECT_EQ(at(Col::Cur, row), 32);
    EXPECT_EQ(at(Col::Cur, last), 67);
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), before + 5 - 2 + 3 + 7);
    EXPECT_EQ(
        num(QStringLiteral("SELECT COUNT(*) FROM invn_edit WHERE ocode = 1 AND scode = 1 AND price = 100")),
        4);
    // the numbers the next query shows agree with the patched row
    query();
    EXPECT_EQ(at(Col::Cur, rowOf(QStringLiteral("P00001"), 1, 100)), 32);
}

TEST_F(InvnAdjustTest, TheListButtonOpensTheAdjustmentList) {
    open();
    click(w->btnEditList);
    QWidget* list = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("FrmRPT_invnedit") && t->isVisible()) list = t;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("재고조정 내역"));
    list->close();
}

}  // namespace

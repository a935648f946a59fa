// The incentive window as a person uses it: listing, typing level values, the basis price and
// its rebase, the confirmation, the basis choice.
#include <QCheckBox>
#include <QPushButton>

#include "IncentiveFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "services/Options.h"

namespace {
// Adds nothing to IncentiveTest; the separate name groups these tests under their own suite.
struct MBonusTest : IncentiveTest {};
// Collects the displayed text of one column. Grid rows count from 1, so the loop runs up to and
// including maxRows(). Comparing the whole list checks the order of the rows as well as their
// content.
QStringList column(const SpreadGrid& g, int col) {
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r) l << g.getText(col, r);
    return l;
}
}  // namespace

TEST_F(MBonusTest, ListsTheProductsWithTheirLevelsAndSkipsLevelsWithoutColumns) {
    // The three prices land in CBuy, CSale and CBase in this order; the levels below are
    // calculated from the first, 10000.
    prices(QStringLiteral("P00001"), 10000, 12000, 11000);
    // The arguments are product, level, input and method. Method 2 reads the input as a percentage
    // of the basis, method 1 adds it to the basis and method 0 takes it as the price itself. Level
    // 2 is shown at kGold, level 3 at kSilver.
    bonus(QStringLiteral("P00001"), 2, 10, 2);
    bonus(QStringLiteral("P00001"), 3, 500, 1);
    // a level no longer in the table: never written into the product's columns
    bonus(QStringLiteral("P00001"), 9, 777, 0);
    // Two different reasons for a product to stay off the list: this one is hidden, the next one
    // belongs to class 0004, while the first query shows another class.
    mainDb().exec(QStringLiteral("UPDATE product_m SET hidden = 1 WHERE code = 'P00003'"));
    addProduct(QStringLiteral("P00004"), QStringLiteral("라면"), QStringLiteral("0004"));
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("다중인센티브관리"));
    SpreadGrid& g = *w->spList;
    EXPECT_EQ(g.maxRows(), 0);  // nothing until asked
    // Ten product columns plus the columns of two levels. A level's cell is addressed as the
    // level's start column plus an offset such as LInput.
    EXPECT_EQ(g.maxCols(), 20);
    EXPECT_EQ(g.headerText(kGold, 0), QStringLiteral("골드"));
    EXPECT_EQ(g.headerText(kSilver + W::LInput, 1), QStringLiteral("입력값"));
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    EXPECT_EQ(column(g, W::CName), (QStringList{"가위", "나사"}));  // the first small class, by name
    const int r = rowOf(g, QStringLiteral("P00001"));
    // 10 % of the buying price 10000 gives 1,000. The text is compared here, so the thousands
    // separator is checked too.
    EXPECT_EQ(g.getText(kGold + W::LMethod, r), QStringLiteral("단가%"));
    EXPECT_EQ(g.getText(kGold + W::LValue, r), QStringLiteral("1,000"));
    EXPECT_EQ(g.getText(kSilver + W::LMethod, r), QStringLiteral("단가+"));
    // 10000 + 500 = 10,500, which is 105 % of the basis, the rate checked on the next line.
    EXPECT_EQ(g.getText(kSilver + W::LValue, r), QStringLiteral("10,500"));
    EXPECT_EQ(g.getNumber(kSilver + W::LRate, r), 105);
    EXPECT_EQ(g.getNumber(W::CBuy, r), 10000);
    EXPECT_EQ(g.getNumber(W::CSale, r), 12000);
    EXPECT_EQ(g.getNumber(W::CBase, r), 11000);
    // A level code that matches no level column must not spill its input into the product's own
    // cells, so each of them is searched for 777.
    for (int c = W::CCode; c <= W::CUnit; ++c) EXPECT_NE(g.getText(c, r), QStringLiteral("777")) << c;
}

TEST_F(MBonusTest, WithoutLevelsOnlyTheProductColumns) {
    // The row with code 1 stays in bonus_list and still gets no columns, so the grid shrinks to
    // the ten product columns.
    mainDb().exec(QStringLiteral("DELETE FROM bonus_list WHERE code <> 1"));
    auto w = open();
    EXPECT_EQ(w->spList->maxCols(), 10);
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    EXPECT_EQ(w->spList->maxRows(), 3);
}

// Types only an input into an empty level, so the method has to come from the remembered setting.
// The table row must hold method and input, while value and rate are derived for display.
TEST_F(MBonusTest, TypingAnInputValueStoresTheRowByTheDefaultMethod) {
    struct Case {
        const char* what;
        int method;
        double basis;
        const char* input;
        // price is the input as stored, value the resulting amount shown in the grid, and rate
        // that amount as a percentage of the basis.
        double price, value, rate;
    };
    // 10 % of 12345 is 1234.5 and shows as 1235, while the stored input stays 10. Plus -500 on
    // 10000 gives 9500, or 95 %. On a basis of 0 there is nothing to divide by, so the rate is 0.
    // A direct 8000 of 10000 is 80 %.
    const Case cases[] = {
        {"percent", 2, 12345, "10", 10, 1235, 10},
        {"plus", 1, 10000, "-500", -500, 9500, 95},
        {"plus on basis 0", 1, 0, "-500", -500, -500, 0},
        {"direct", 0, 10000, "8000", 8000, 8000, 80},
    };
    // Switches off the question before each change. With it on, typing would bring up a
    // confirmation and the check for an empty message list at the end would fail.
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금일괄수정_수정시묻기"),
                QStringLiteral("0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a product without a level row, otherwise typing would update the row of
        // the case before.
        mainDb().exec(QStringLiteral("DELETE FROM multy_bonus"));
        prices(QStringLiteral("P00001"), c.basis);
        saveSetting(QStringLiteral("Config"), QStringLiteral("LastMPriceType"), QString::number(c.method));
        auto w = open();
        QTest::mouseClick(w->btnQuery, Qt::LeftButton);
        SpreadGrid& g = *w->spList;
        const int r = rowOf(g, QStringLiteral("P00001"));
        typeCell(g, kGold + W::LInput, r, QString::fromLatin1(c.input));
        EXPECT_EQ(stored("pricetype", QStringLiteral("P00001"), 2).toInt(), c.method);
        EXPECT_EQ(stored("price", QStringLiteral("P00001"), 2).toDouble(), c.price);
        // The grid keeps the code of the new database row, which ties the cell to the row just
        // created.
        EXPECT_EQ(g.getText(kGold + W::LRowCode, r), stored("code", QStringLiteral("P00001"), 2).toString());
        EXPECT_EQ(g.getNumber(kGold + W::LValue, r), c.value);
        EXPECT_EQ(g.getNumber(kGold + W::LRate, r), c.rate);
        // the other product and level are untouched
        EXPECT_FALSE(stored("code", QStringLiteral("P00002"), 2).isValid());
        EXPECT_FALSE(stored("code", QStringLiteral("P00001"), 3).isValid());
        EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
    }
}

// Picking a method without typing an input must still create a row. The empty input counts as 0,
// so plus 0 on a basis of 1000 shows 1000.
TEST_F(MBonusTest, ChoosingOnlyTheMethodCreatesTheRowWithTheShownInput) {
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금일괄수정_수정시묻기"),
                QStringLiteral("0"));
    prices(QStringLiteral("P00001"), 1000);
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    const int r = rowOf(g, QStringLiteral("P00001"));
    chooseCell(g, kSilver + W::LMethod, r, 1);
    EXPECT_EQ(stored("pricetype", QStringLiteral("P00001"), 3).toInt(), 1);
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 3).toDouble(), 0);
    EXPECT_EQ(g.getNumber(kSilver + W::LValue, r), 1000);
    // a second choice updates the same row
    chooseCell(g, kSilver + W::LMethod, r, 2);
    // The row created by the first choice has to be found again; a second insert would make this
    // count 2.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM multy_bonus")).toInt(), 1);
    EXPECT_EQ(stored("pricetype", QStringLiteral("P00001"), 3).toInt(), 2);
}

// A direct price keeps its share of the basis when the basis changes: new input = old input / old
// basis * new basis. Percent and plus levels keep their input, because their value already follows
// the basis.
TEST_F(MBonusTest, ANewBasisPriceRebasesDirectLevelsAtFullPrecision) {
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금일괄수정_수정시묻기"),
                QStringLiteral("0"));
    struct Case {
        const char* product;
        double oldBasis, input;
        const char* newBasis;
        double rebased;
    };
    // 8000 of 10000 is 80 %, and 80 % of 12000 is 9600. For the second product, 12.34 % of 20000
    // is 2468; the rounded 12.3 would give 2460.
    const Case cases[] = {
        {"P00001", 10000, 8000, "12000", 9600},
        {"P00002", 10000, 1234, "20000", 2468},  // the rate 12.34, not the 12.3 shown
        {"P00003", 0, 800, "5000", 800},         // no rate to keep: the input stays
    };
    for (const Case& c : cases) {
        prices(QString::fromLatin1(c.product), c.oldBasis);
        bonus(QString::fromLatin1(c.product), 2, c.input, 0);
    }
    bonus(QStringLiteral("P00001"), 3, 500, 1);
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const int r = rowOf(g, QString::fromLatin1(c.product));
        // The buying price is the basis here, so editing this cell changes the product's price and
        // also rebases its direct levels.
        typeCell(g, W::CBuy, r, QString::fromLatin1(c.newBasis));
        EXPECT_EQ(mainDb()
                      .scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = ? AND ocode = 1"),
                              {QString::fromLatin1(c.product)})
                      .toDouble(),
                  QString::fromLatin1(c.newBasis).toDouble());
        // The rebased input must reach the table as well as the grid, or the next query would
        // bring back the old one.
        EXPECT_EQ(stored("price", QString::fromLatin1(c.product), 2).toDouble(), c.rebased);
        EXPECT_EQ(g.getNumber(kGold + W::LInput, r), c.rebased);
        EXPECT_EQ(g.getNumber(kGold + W::LValue, r), c.rebased);
    }
    // a level relative to the basis keeps its input and shows its new value
    const int r = rowOf(g, QStringLiteral("P00001"));
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 3).toDouble(), 500);
    // Plus 500 on the new basis 12000.
    EXPECT_EQ(g.getNumber(kSilver + W::LValue, r), 12500);
}

TEST_F(MBonusTest, SizeTimesBasePriceSetsTheSalesPrice) {
    // Set before the window opens, because the title checked below already shows the option.
    appState().options.useSpecTimesBasePrice.set(true);
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금일괄수정_수정시묻기"),
                QStringLiteral("0"));
    // A size written as a multiplication can be calculated: 2*3 = 6, times the base price 1500
    // gives a sales price of 9000. The size 10kg gives no factor, so that product keeps its sales
    // price of 700.
    mainDb().exec(QStringLiteral("UPDATE product_m SET norm = '2*3' WHERE code = 'P00001'"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET norm = '10kg' WHERE code = 'P00002'"));
    prices(QStringLiteral("P00002"), 0, 700);
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("다중인센티브관리 - [규격*기준가=매출가] 사용"));
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    const QString sql = QStringLiteral("SELECT saleprice FROM product_d WHERE pcode = ? AND ocode = 1");
    typeCell(g, W::CBase, rowOf(g, QStringLiteral("P00001")), QStringLiteral("1500"));
    EXPECT_EQ(mainDb().scalar(sql, {QStringLiteral("P00001")}).toDouble(), 9000);
    EXPECT_EQ(g.getNumber(W::CSale, rowOf(g, QStringLiteral("P00001"))), 9000);
    typeCell(g, W::CBase, rowOf(g, QStringLiteral("P00002")), QStringLiteral("1500"));
    EXPECT_EQ(mainDb().scalar(sql, {QStringLiteral("P00002")}).toDouble(), 700);
    EXPECT_EQ(g.getNumber(W::CSale, rowOf(g, QStringLiteral("P00002"))), 700);
}

// Leaves the question setting alone, unlike the tests above, so the lock box starts ticked and a
// change has to be confirmed.
TEST_F(MBonusTest, DecliningTheConfirmationKeepsTheOldValue) {
    prices(QStringLiteral("P00001"), 1000);
    auto w = open();
    EXPECT_TRUE(w->chkLock->isChecked());
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    const int r = rowOf(g, QStringLiteral("P00001"));
    // The answer is queued before typing, since the question appears while typeCell is still
    // running.
    rec.answer(MsgNo);
    typeCell(g, W::CBuy, r, QStringLiteral("5000"));
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().text, QStringLiteral("정말 수정하시겠습니까?\r\n이전 데이터: 1,000"));
    // After No the cell must fall back to the stored price; otherwise the grid would show 5000
    // while the table holds 1000.
    EXPECT_EQ(g.getText(W::CBuy, r), QStringLiteral("1,000"));
    EXPECT_EQ(
        mainDb()
            .scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = 'P00001' AND ocode = 1"))
            .toDouble(),
        1000);
    rec.answer(MsgYes);
    typeCell(g, W::CBuy, r, QStringLiteral("5000"));
    EXPECT_EQ(
        mainDb()
            .scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = 'P00001' AND ocode = 1"))
            .toDouble(),
        5000);
}

TEST_F(MBonusTest, TheIncentiveBasisIsItsOwnOption) {
    // Two separate options with different values, so a mix-up between the basis of the multiple
    // prices and that of the incentives would show.
    mainDb().execScript(
        QStringLiteral("INSERT INTO options (optname, optvalue) VALUES ('다중단가계산기준', '2');"
                       "INSERT INTO options (optname, optvalue) VALUES ('다중상여금계산기준', '0');"));
    appState().options.multiPriceBasis.set(2);
    prices(QStringLiteral("P00001"), 1000, 2000);
    bonus(QStringLiteral("P00001"), 2, 10, 2);
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    const int r = rowOf(g, QStringLiteral("P00001"));
    // Basis 0 is the buying price: 10 % of 1000. Basis 1, chosen below, is the sales price: 10 %
    // of 2000 = 200.
    EXPECT_EQ(g.getNumber(kGold + W::LValue, r), 100);

    rec.answer(MsgNo);
    w->cmbBasePrice->setCurrentIndex(1);
    // A declined choice has to put the combo back, or it would show a basis that is not in use.
    EXPECT_EQ(w->cmbBasePrice->currentIndex(), 0);
    EXPECT_EQ(getOption(QStringLiteral("다중상여금계산기준"), QString()), QStringLiteral("0"));

    rec.answer(MsgYes);
    w->cmbBasePrice->setCurrentIndex(1);
    EXPECT_EQ(getOption(QStringLiteral("다중상여금계산기준"), QString()), QStringLiteral("1"));
    // The choice must reach the option in memory as well as the table, as the next line relies on
    // the new basis for the recalculated value.
    EXPECT_EQ(appState().options.incentiveBasis(), 1);
    EXPECT_EQ(g.getNumber(kGold + W::LValue, rowOf(g, QStringLiteral("P00001"))), 200);
    // the slips' basis of the multiple prices is not touched
    EXPECT_EQ(getOption(QStringLiteral("다중단가계산기준"), QString()), QStringLiteral("2"));
    EXPECT_EQ(appState().options.multiPriceBasis(), 2);
    // Changing the basis recalculates what is shown; the stored input stays 10.
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 2).toDouble(), 10);
}

TEST_F(MBonusTest, ClassChoicesNarrowTheList) {
    addProduct(QStringLiteral("P00004"), QStringLiteral("라면"), QStringLiteral("0004"));
    addProduct(QStringLiteral("P00005"), QStringLiteral("연필"), QStringLiteral("0007"));
    auto w = open();
    // Choosing a small class fills the list at once, without the query button.
    w->hcClass[2]->setListIndex(2);  // 과자
    EXPECT_EQ(column(*w->spList, W::CName), (QStringList{"라면"}));
    w->hcClass[0]->setListIndex(0);  // the big title: every class, the list emptied
    EXPECT_EQ(w->spList->maxRows(), 0);
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    // With no class chosen the query returns all five products in name order, across their
    // classes.
    EXPECT_EQ(column(*w->spList, W::CName), (QStringList{"가위", "나사", "다리미", "라면", "연필"}));
}

// The picker's class list and the marks of earlier trades and purchase price changes.
#include "PickerFixture.h"
#include "master/products/ProductPickerLists.h"

namespace {

using ListsTest = PickerTest;

// Reads the first column, which must hold the class code, and keeps the row order so that the
// tests can check sorting as well.
QStringList classCodes(const Recordset& rs) {
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.text(r, 0);
    return out;
}

TEST_F(ListsTest, ClassListByPrefixOrderAndAssignment) {
    // A class under another path root, so that the prefix filters have something to leave out.
    mainDb().exec(
        QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                       " ('B001', '가구', 0, 2, '02010001')"));
    EXPECT_EQ(classCodes(pickerClassList(mainDb(), QString(), false, QString(), 2, false)),
              (QStringList{"A001", "A002", "B001"}));
    EXPECT_EQ(classCodes(pickerClassList(mainDb(), QStringLiteral("0101"), false, QString(), 2, false)),
              (QStringList{"A001", "A002"}));
    EXPECT_EQ(classCodes(pickerClassList(mainDb(), QStringLiteral("02"), false, QString(), 2, false)),
              QStringList{"B001"});
    // Here the order by name is the exact reverse of the order by code, so sorting by the wrong
    // column cannot pass.
    EXPECT_EQ(classCodes(pickerClassList(mainDb(), QString(), false, QString(), 2, true)),
              (QStringList{"B001", "A002", "A001"}))
        << "by name: 가구, 너트류, 볼트류";
    // C001's only class assignment has btype 1. Side 1 therefore finds A002, and side 0 below
    // finds nothing.
    EXPECT_EQ(classCodes(pickerClassList(mainDb(), QString(), true, QStringLiteral("C001"), 1, false)),
              QStringList{"A002"});
    EXPECT_TRUE(
        classCodes(pickerClassList(mainDb(), QString(), true, QStringLiteral("C001"), 0, false)).isEmpty());
}

TEST_F(ListsTest, EarlierTradesNewestFirstWithoutReturnsAndFreeText) {
    // Both added lines are newer than every seeded sale and contain the searched word, so they
    // would head the result if they were not left out.
    addLine("sale", "S5", "C001", "P00002", "접시볼트", -1, 900, "2026-04-01");  // a return
    addLine("sale", "S6", "C001", "000000", "볼트 자유입력", 1, 100, "2026-04-02");
    // P00001 was sold to C001 twice but is named once here. P00003 is a 너트 and does not match the
    // word.
    EXPECT_EQ(earlierTradedProducts(mainDb(), 1, QStringLiteral("C001"), QStringLiteral("볼트"), false),
              QStringList{"P00001"});
    // This call keeps repeats: P00003 from March, then P00001 from February and again from
    // January.
    EXPECT_EQ(earlierTradedProducts(mainDb(), 1, QStringLiteral("C001"), QString(), true),
              (QStringList{"P00003", "P00001", "P00001"}));
    // Side 0 finds nothing because this test has no purchase lines, and side 2 stands for neither
    // purchases nor sales.
    EXPECT_TRUE(earlierTradedProducts(mainDb(), 0, QStringLiteral("C001"), QString(), true).isEmpty());
    EXPECT_TRUE(earlierTradedProducts(mainDb(), 2, QStringLiteral("C001"), QString(), true).isEmpty());
}

TEST_F(ListsTest, PurchasePriceChange) {
    // Three pairs of purchases: P00001 rises from 1000 to 1200, P00002 falls from 1200 to 1000 and
    // P00003 stays at 300.
    addLine("buy", "B1", "C001", "P00001", "육각볼트", 5, 1000, "2026-01-01");
    addLine("buy", "B2", "C001", "P00001", "육각볼트", 5, 1200, "2026-02-01");
    addLine("buy", "B3", "C001", "P00002", "접시볼트", 5, 1200, "2026-01-01");
    addLine("buy", "B4", "C001", "P00002", "접시볼트", 5, 1000, "2026-02-01");
    addLine("buy", "B5", "C001", "P00002", "접시볼트", -5, 500, "2026-03-01");  // a return
    addLine("buy", "B6", "C001", "P00003", "육각너트", 5, 300, "2026-01-01");
    addLine("buy", "B7", "C001", "P00003", "육각너트", 5, 300, "2026-02-01");
    EXPECT_EQ(purchasePriceChange(mainDb(), QStringLiteral("P00001")), 200.0);
    // The change is the latest purchase minus the one before it, 1000 - 1200. Had the later return
    // at 500 counted, the result would be -500.
    EXPECT_EQ(purchasePriceChange(mainDb(), QStringLiteral("P00002")), -200.0);
    EXPECT_FALSE(purchasePriceChange(mainDb(), QStringLiteral("P00003"))) << "unchanged";
    // With one purchase there is no earlier price to compare with, and the result is the same as
    // for an unchanged price.
    addLine("buy", "B8", "C001", "P00004", "볼트세트", 5, 300, "2026-01-01");
    EXPECT_FALSE(purchasePriceChange(mainDb(), QStringLiteral("P00004"))) << "bought once";
}

}  // namespace

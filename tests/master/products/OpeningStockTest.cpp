// Opening stock rows on a real database: listing, quantity and price changes, the month lock.
#include "ProductListFixture.h"
#include "common/AppState.h"
#include "common/StoredNumber.h"
#include "master/products/OpeningStock.h"

namespace {

// Compared as a whole with the recorded message, line breaks included.
const QString kClosedText = QStringLiteral(
    "한달이라도 마감된 경우 기초재고의 수량은 수정할 수 없습니다.\r\n기초수량을 수정할려면, 모든 마감을 "
    "해제하세요.");

// The products differ in one respect each: P00003 is hidden, P00004 is in another class and has an
// apostrophe in its name, and P00005 has no stock rows. A listing that lets through the wrong
// product therefore shows which condition failed.
struct OpeningStockTest : ProdListTest {
    void SetUp() override {
        ProdListTest::SetUp();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 10, 500);
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"), 3, 700);
        addProduct(QStringLiteral("P00003"), QStringLiteral("숨은상품"), QStringLiteral("0003"), 1, 0, 1);
        addProduct(QStringLiteral("P00004"), QStringLiteral("연필's"), QStringLiteral("0007"), 2, 100);
        // a product without stock rows
        mainDb().exec(QStringLiteral(
            "INSERT INTO product_m (code, name, classcode, hidden) VALUES ('P00005', '빈상품', "
            "'0003', 0)"));
    }
    // Keeps the order of the rows, so comparing the codes checks the sorting as well.
    static QStringList codes(const std::vector<OpeningStockRow>& rows) {
        QStringList l;
        for (const auto& r : rows) l << r.pcode;
        return l;
    }
};

TEST_F(OpeningStockTest, ListsVisibleProductsWithRowsByFilter) {
    OpeningStock s(mainDb());
    struct Case {
        const char* what;
        OpeningStockFilter filter;
        QStringList expected;
    };
    OpeningStockFilter all;
    OpeningStockFilter drinks;
    drinks.classPath = QStringLiteral("01010003");
    OpeningStockFilter quote;
    quote.findColumns = QStringLiteral("p.name");
    // The apostrophe would end a string in SQL text put together by hand. Finding exactly P00004
    // shows that it is taken as part of the search text.
    quote.findText = QStringLiteral("연필'");
    quote.findMode = QStringLiteral("*s*: 검색어를 포함");
    OpeningStockFilter startsWith;
    startsWith.findColumns = QStringLiteral("p.code");
    startsWith.findText = QStringLiteral("P0000");
    startsWith.findMode = QStringLiteral("s* : 검색어로 시작");
    // The limit applies after sorting by name. P00001, P00004 and P00002 match in that order, so 2
    // rows give P00001 and P00004; cutting by code first would give P00001 and P00002.
    startsWith.rowLimit = 2;
    const Case cases[] = {
        {"all, by name", all, {"P00001", "P00004", "P00002"}},
        {"class path", drinks, {"P00001", "P00002"}},
        {"apostrophe matches literally", quote, {"P00004"}},
        {"row limit", startsWith, {"P00001", "P00004"}},
    };
    for (const Case& c : cases) EXPECT_EQ(codes(s.load(c.filter)), c.expected) << c.what;

    const auto rows = s.load(drinks);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].qnt, 10);
    EXPECT_EQ(rows[0].price, 500);
    EXPECT_EQ(rows[0].curQnt, 10);
    EXPECT_GT(rows[0].baseCode, 0);
    EXPECT_GT(rows[0].realCode, 0);
    // The count includes P00005, which has no stock rows and so is missing from the list: 4
    // counted against 3 listed.
    EXPECT_EQ(s.visibleProductCount(), 4);  // P00001/2/4/5; the free-text product is not counted
}

TEST_F(OpeningStockTest, StorehouseChoosesItsRows) {
    mainDb().exec(
        QStringLiteral("UPDATE invn_base SET qnt = 8 WHERE pcode = 'P00002' AND scode = 2 AND ocode = 1"));
    OpeningStockFilter f;
    f.storehouse = 2;
    f.classPath = QStringLiteral("01010003");
    const auto rows = OpeningStock(mainDb()).load(f);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].pcode, QStringLiteral("P00002"));
    EXPECT_EQ(rows[1].qnt, 8);
    // The update above touched the opening row of storehouse 2 and not its current stock, so the
    // two figures differ on purpose.
    EXPECT_EQ(rows[1].curQnt, 0);
}

TEST_F(OpeningStockTest, SharedOfficeStockSumsCurrentStockAndEditsOwnOffice) {
    mainDb().exec(
        QStringLiteral("UPDATE invn_real SET qnt = 6 WHERE pcode = 'P00001' AND ocode = 2 AND scode = 1"));
    OpeningStockFilter f;
    f.shareOfficeStock = true;
    f.classPath = QStringLiteral("01010003");
    const auto rows = OpeningStock(mainDb()).load(f);
    ASSERT_EQ(rows.size(), 2u);
    // The current stock is the sum over both offices: 10 + 6 = 16.
    EXPECT_EQ(rows[0].curQnt, 16);
    ASSERT_TRUE(OpeningStock(mainDb()).saveOpeningQty(QStringLiteral("P00001"), 2, 1, 1));
    // Although the list shows the sum, an edit of 2 is booked on one office: 10 becomes 12 there,
    // and the other office keeps its 6.
    EXPECT_EQ(realQnt(QStringLiteral("P00001"), 1), 12);
    EXPECT_EQ(realQnt(QStringLiteral("P00001"), 2), 6);
}

// The second argument is a difference, not the new quantity: 10 + 5 = 15, then 15 - 3 = 12.
// Opening and current stock move by the same amount.
TEST_F(OpeningStockTest, QuantityChangeMovesOpeningAndCurrentStockTogether) {
    OpeningStock s(mainDb());
    ASSERT_TRUE(s.saveOpeningQty(QStringLiteral("P00001"), 5, 1, 1));
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 15);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 15);
    ASSERT_TRUE(s.saveOpeningQty(QStringLiteral("P00001"), -3, 1, 1));
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 12);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 12);
    EXPECT_EQ(baseQnt(QStringLiteral("P00001"), 2), 0);  // other office untouched
    // A difference of 0 returns false without any message, so a caller cannot take false alone as
    // a sign of an error.
    EXPECT_FALSE(s.saveOpeningQty(QStringLiteral("P00001"), 0, 1, 1));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(OpeningStockTest, NumbersNoColumnCanHoldAreRefusedAndWriteNothing) {
    OpeningStock s(mainDb());
    // Covers values that are not finite as well as finite ones that are too large, such as 1e15.
    // Both save methods must refuse them with a message naming the field, before anything is
    // written.
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, 1e15}) {
        rec.clear();
        EXPECT_FALSE(s.saveOpeningQty(QStringLiteral("P00001"), v, 1, 1)) << v;
        EXPECT_EQ(rec.texts(), QStringList{unstorableNumberText(QStringLiteral("기초재고수량"))});
        rec.clear();
        EXPECT_FALSE(s.saveOpeningPrice(QStringLiteral("P00001"), v, 1, 1)) << v;
        EXPECT_EQ(rec.texts(), QStringList{unstorableNumberText(QStringLiteral("기초재고단가"))});
        EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10);
        EXPECT_EQ(realQnt(QStringLiteral("P00001")), 10);
    }
    // SQLite stores a NaN as NULL, so looking for large prices alone would miss one that got
    // through.
    EXPECT_EQ(
        mainDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE price IS NULL OR ABS(price) > 1e12"))
            .toInt(),
        0);
}

// The trigger lets the opening row be written but aborts the update of the current stock. The
// opening quantity must then return to 10, which requires both writes to share one transaction.
TEST_F(OpeningStockTest, FailingCurrentStockWriteLeavesBothTablesUnchanged) {
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER refuse_stock BEFORE UPDATE ON invn_real BEGIN SELECT RAISE(ABORT, "
                       "'stock locked'); END;"));
    EXPECT_FALSE(OpeningStock(mainDb()).saveOpeningQty(QStringLiteral("P00001"), 5, 1, 1));
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 10);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("SaveOpeningQty"))) << rec.lastText().toStdString();
}

// An UPDATE that matches no row is no SQL error, so the save has to notice the missing row itself
// and undo the opening change; otherwise the opening stock would be 7 with no current stock to
// match.
TEST_F(OpeningStockTest, MissingCurrentStockRowUndoesTheOpeningChange) {
    mainDb().exec(QStringLiteral("DELETE FROM invn_real WHERE pcode = 'P00002' AND ocode = 1 AND scode = 1"));
    EXPECT_FALSE(OpeningStock(mainDb()).saveOpeningQty(QStringLiteral("P00002"), 4, 1, 1));
    EXPECT_EQ(baseQnt(QStringLiteral("P00002")), 3);
}

// A closed month locks the quantity, since later month bases build on it, but the opening price
// can still be changed. The refusal must come before either table is touched.
TEST_F(OpeningStockTest, ClosedMonthRefusesQuantityButNotPrice) {
    closeAMonth();
    OpeningStock s(mainDb());
    EXPECT_FALSE(s.saveOpeningQty(QStringLiteral("P00001"), 5, 1, 1));
    EXPECT_EQ(rec.texts(), QStringList{kClosedText});
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 10);
    EXPECT_TRUE(s.saveOpeningPrice(QStringLiteral("P00001"), 650, 1, 1));
    EXPECT_EQ(basePrice(QStringLiteral("P00001")), 650);
    // the closed month's row is no opening row ("0000-00-00") and keeps its price
    EXPECT_EQ(num(QStringLiteral("SELECT price FROM invn_base WHERE yyyymm = '200902'")), 0);
}

// No row matches this code, and that must be reported as false instead of as a successful save.
// The apostrophe also checks that the code does not break the statement.
TEST_F(OpeningStockTest, PriceOfUnknownProductWritesNothing) {
    EXPECT_FALSE(OpeningStock(mainDb()).saveOpeningPrice(QStringLiteral("X'1"), 10, 1, 1));
}

// Each entry pairs the storehouse code with its name, and the list is ordered by name.
TEST_F(OpeningStockTest, StorehousesByName) {
    const auto list = storehouseList(mainDb());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], std::make_pair(1, QStringLiteral("기본창고")));
    EXPECT_EQ(list[1], std::make_pair(2, QStringLiteral("제2창고")));
}

}  // namespace

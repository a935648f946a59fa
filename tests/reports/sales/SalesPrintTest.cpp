// The analysis window's printed title, condition line and page set-up per tab.
#include <gtest/gtest.h>

#include "reports/sales/SalesPrint.h"

namespace {
// Has all the pieces filled, so that a case shows which ones a tab leaves out and which one wins
// when two compete. The tests blank single pieces in copies of it.
SalesPrintPieces all() {
    SalesPrintPieces p;
    p.from = QStringLiteral("2024-03-01");
    p.to = QStringLiteral("2024-03-31");
    p.customer = QStringLiteral("가나상사");
    p.site = QStringLiteral("본관");
    p.person = QStringLiteral("김철수");
    p.product = QStringLiteral("사이다");
    p.storehouse = QStringLiteral("제2창고");
    p.group = QStringLiteral("납품처");
    p.productClass = QStringLiteral("음료");
    return p;
}
}  // namespace

// On tabs 0 and 2, choice 1 appends a note to the caption and choice 2 replaces the caption
// altogether. On the other tabs listed the caption comes back unchanged, whatever the choice.
TEST(SalesPrintTest, TheReturnsRuleHoldsOnTabsZeroAndTwoOnly) {
    const QString cap = QStringLiteral("일자별 매출현황");
    struct Case {
        int tab, returns;
        const char* title;
    } cases[] = {
        {0, 0, "일자별 매출현황"}, {0, 1, "일자별 매출현황 (반품제외)"},
        {0, 2, "반품 내역서"},     {2, 1, "일자별 매출현황 (반품제외)"},
        {2, 2, "반품 내역서"},     {1, 1, "일자별 매출현황"},
        {1, 2, "일자별 매출현황"}, {3, 2, "일자별 매출현황"},
        {5, 1, "일자별 매출현황"},
    };
    // The caption is the same for all the cases, so a difference in the title comes from the tab
    // or the returns choice alone.
    for (const Case& c : cases)
        EXPECT_EQ(salesPrintTitle(c.tab, cap, c.returns), QString::fromUtf8(c.title))
            << c.tab << "/" << c.returns;
}

TEST(SalesPrintTest, EachTabNamesItsPiecesInItsOrder) {
    // Only the period remains, which shows that an empty piece drops out together with its label
    // and comma.
    SalesPrintPieces none = all();
    none.customer = none.site = none.person = none.product = none.storehouse = none.group =
        none.productClass = QString();
    // Without a customer the site must vanish too, although it is still filled here: tab 1 then
    // names the person and no "본관".
    SalesPrintPieces noCustomer = all();
    noCustomer.customer = QString();
    SalesPrintPieces noSite = all();
    noSite.site = QString();
    // Lets tab 7 fall back from the product to its class.
    SalesPrintPieces noProduct = all();
    noProduct.product = QString();
    SalesPrintPieces periodOnly = none;
    struct Case {
        int tab;
        SalesPrintPieces p;
        const char* line;
    } cases[] = {
        // the by-date tab never names the customer nor the product
        {0, all(), "( 기간: 2024-03-01 ~ 2024-03-31, 담당자: 김철수, 창고: 제2창고 )"},
        {0, periodOnly, "( 기간: 2024-03-01 ~ 2024-03-31 )"},
        // a customer wins over the person, the site follows the customer
        {1, all(), "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 가나상사(본관), 창고: 제2창고 )"},
        {1, noCustomer, "( 검색기간: 2024-03-01 ~ 2024-03-31, 담당자: 김철수, 창고: 제2창고 )"},
        {2, noSite, "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 가나상사, 상품: 사이다, 창고: 제2창고 )"},
        {3, all(),
         "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 가나상사(본관), 상품: 사이다, 창고: 제2창고 )"},
        {4, noCustomer, "( 검색기간: 2024-03-01 ~ 2024-03-31, 담당자: 김철수, 상품: 사이다, 창고: 제2창고 )"},
        // no site on the class tabs
        {5, all(), "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 가나상사, 창고: 제2창고 )"},
        {5, noCustomer, "( 검색기간: 2024-03-01 ~ 2024-03-31, 담당자: 김철수, 창고: 제2창고 )"},
        // the customer or else the group, and the person either way
        {6, all(), "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 가나상사, 담당자: 김철수, 창고: 제2창고 )"},
        {6, noCustomer, "( 검색기간: 2024-03-01 ~ 2024-03-31, 그룹: 납품처, 담당자: 김철수, 창고: 제2창고 )"},
        // the bare product or else the class, and never the storehouse
        {7, all(), "( 검색기간: 2024-03-01 ~ 2024-03-31, 사이다, 담당자: 김철수 )"},
        {7, noProduct, "( 검색기간: 2024-03-01 ~ 2024-03-31, 상품분류: 음료, 담당자: 김철수 )"},
        {1, periodOnly, "( 검색기간: 2024-03-01 ~ 2024-03-31 )"},
    };
    for (const Case& c : cases) {
        const auto line = salesConditionLine(c.tab, c.p);
        // Stops before the line is read, since reading an empty optional is undefined.
        ASSERT_TRUE(line.has_value()) << c.tab;
        EXPECT_EQ(*line, QString::fromUtf8(c.line)) << c.tab;
    }
    // Tabs run from 0 to 7. A number outside, on either side, gives no line rather than one with
    // the period alone.
    EXPECT_FALSE(salesConditionLine(8, all()).has_value());
    EXPECT_FALSE(salesConditionLine(-1, all()).has_value());
}

// Orientation and side margins vary separately: tab 6 has the narrow margins of tabs 5 and 7 but
// the orientation of tabs 0, 1 and 4. A change to one must not be assumed to carry the other.
TEST(SalesPrintTest, PageSetUpPerTab) {
    struct Case {
        int tab, orientation;
        double left, right;
    } cases[] = {{0, 2, 0.4, 0.3}, {1, 2, 0.4, 0.3}, {4, 2, 0.4, 0.3},
                 {5, 1, 0.2, 0.1}, {6, 2, 0.2, 0.1}, {7, 1, 0.2, 0.1}};
    for (const Case& c : cases) {
        const auto s = salesPageSetup(c.tab);
        ASSERT_TRUE(s.has_value()) << c.tab;
        EXPECT_EQ(s->orientation, c.orientation) << c.tab;
        EXPECT_DOUBLE_EQ(s->left, c.left) << c.tab;
        EXPECT_DOUBLE_EQ(s->right, c.right) << c.tab;
        // Top and bottom are the same on all the tabs listed, so they are not part of the table.
        EXPECT_DOUBLE_EQ(s->top, 0.5);
        EXPECT_DOUBLE_EQ(s->bottom, 0.5);
    }
    // As with the condition line, the first number past the last tab gives an empty result, so
    // callers have to check before using it.
    EXPECT_FALSE(salesPageSetup(8).has_value());
}

/*
 * Checks special prices, customer discounts, bonus prices, average buying prices and the two
 * functions that write prices back. A test sets options in appState(), inserts rows with SQL,
 * calls the service and compares the returned number, the tables and the message boxes collected
 * in rec. PricesTest supplies one customer and one product, so the expected numbers start from a
 * buying price of 800, a sale price of 1000 and a 10 % discount. Options and rows carry over from
 * step to step within a test, so the order of the steps matters.
 */
#include <QDate>
#include <QStringList>

#include "ServicesFixture.h"
#include "common/Settings.h"
#include "services/Prices.h"

namespace {

// Closing part shared by the confirmation question and the period notice. The tests compare whole
// box texts, so a changed word or line break fails both.
const QString kHelpTail = QStringLiteral(
    "또는 [기초등록]-[특별단가 관리(표형태)]에서\r\n[삭제]를 하시면 됩니다.\r\n\r\n"
    "  이 메시지를 숨기고 싶을 경우 [환경설정]의 [일반]탭 부분에 있는\r\n"
    "[특별단가 적용시 확인 메시지 생략]의 체크를 해제하세요.");

struct PricesTest : ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        addCustomer("000001", "가나상사", 2, 10);
        addProduct("000010", "볼트", "M8", 1, 1, 800, 1000);
    }
    void TearDown() override {
        // A chooser may hold references to a test's local variables, so it has to go before
        // another test can call it.
        setPriceHistoryChooser({});
        ServicesTest::TearDown();
    }
    // Inserts straight into the table, because saveSpecialPrice overwrites existing rows and could
    // not build up several for one product and customer. Side 1 is sales, 0 purchases.
    static void addSpecial(const char* sdate, const char* edate, double amount, int side = 1,
                           const char* memo = "") {
        mainDb().exec(
            "INSERT INTO special_price (pcode, ccode, part, amount, sdate, edate, bigo)"
            " VALUES ('000010', '000001', ?, ?, ?, ?, ?)",
            {side, amount, QString::fromUtf8(sdate), QString::fromUtf8(edate), QString::fromUtf8(memo)});
    }
    static double special(const QString& date, bool silent = false) {
        return getSpecialPrice("000001", "000010", date, 1, QString(), silent);
    }
};

TEST_F(PricesTest, SpecialPricesOffGiveNothing) {
    addSpecial("2010-01-01", "", 1200, 1, "메모");
    appState().options.useSpecialPrice.set(0);
    EXPECT_EQ(special("2010-05-01", true), 0);
    EXPECT_EQ(lastSpecialPriceMemo(), "");
    // With the special price ignored and the discount flag off, the plain sale price is left:
    // 1000, neither 1200 nor 900.
    EXPECT_DOUBLE_EQ(getCustDiscountPrice("000010", "2010-05-01", 1, "000001", 0, false), 1000);
}

TEST_F(PricesTest, NewestRowWithTheConfirmationQuestion) {
    addSpecial("2010-01-01", "", 1200, 1, "옛메모");
    addSpecial("2010-03-01", "", 1100, 1, "새메모");
    addSpecial("2010-04-01", "", 900, 0);  // purchase side
    // This method takes the row with the latest sdate on the asked side and ignores the deal date:
    // 2009 lies before both sales rows, yet 1100 comes back. The 900 row starts later but belongs
    // to purchases.
    EXPECT_EQ(special("2009-01-01", true), 1100);
    EXPECT_EQ(lastSpecialPriceMemo(), "새메모");
    EXPECT_TRUE(rec.entries.empty());

    EXPECT_EQ(getSpecialPrice("000001", "000010", "", 1, "단가", false), 1100);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "ask");
    EXPECT_EQ(rec.entries[0].title, "단가");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("특별단가 관리 품목입니다.\r\n특별단가【 1,100 】을 적용하시겠습니까?\r\n\r\n"
                             "※특별단가 해제는 [보고서]-[기타보고서]-[특별단가 리스트]\r\n\r\n") +
                  kHelpTail);
    rec.answer(MsgNo);
    EXPECT_EQ(special("2010-05-01"), 0);
    EXPECT_EQ(getSpecialPrice("000001", "000010", "", 0, QString(), true), 900);

    // This setting skips the question and applies the price, so the result is 1100 rather than the
    // 0 of a refusal.
    saveSetting("Config", "특별단가MSGSKIP", "1");
    rec.clear();
    EXPECT_EQ(special("2010-05-01"), 1100);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(PricesTest, ValidOnTheDealDateWithThePeriodNotice) {
    appState().options.specialPriceMethod.set(2);
    addSpecial("2010-01-01", "", 1200);
    addSpecial("2010-03-01", "2010-03-31", 1100);
    struct Case {
        const char* date;
        double price;
        bool notice;
    };
    // Only the newest row is judged, and both its end dates are inside the period. On 2010-02-15
    // the January row has begun and has no end date, but the March row is the one tested, so the
    // result is 0 with a notice. An empty deal date gives 0 without one.
    const Case cases[] = {{"2010-02-15", 0, true},
                          {"2010-03-01", 1100, false},
                          {"2010-03-31", 1100, false},
                          {"2010-04-01", 0, true},
                          {"", 0, false}};
    for (const Case& c : cases) {
        rec.clear();
        EXPECT_EQ(special(QString::fromLatin1(c.date), true), c.notice ? 0 : c.price) << c.date;
        EXPECT_TRUE(rec.entries.empty()) << "silent";
        EXPECT_EQ(special(QString::fromLatin1(c.date)), c.price) << c.date;
        ASSERT_EQ(rec.entries.size(), c.price != 0 || c.notice ? 1u : 0u) << c.date;
        if (c.notice) {
            EXPECT_EQ(rec.entries[0].kind, "info");
            EXPECT_EQ(
                rec.entries[0].text,
                QStringLiteral(
                    "특별단가 적용기간이 지났거나, 기간전입니다.\r\n적용기간:2010-03-01 ~ 2010-03-31\r\n"
                    "처리일자:") +
                    QString::fromLatin1(c.date) +
                    QStringLiteral("\r\n\r\n※특별단가 해제는 [보고서]-[기타보고서]-[특별단가 리스트]\r\n") +
                    kHelpTail);
        }
    }
}

TEST_F(PricesTest, ChoiceFromThePriceHistory) {
    appState().options.specialPriceMethod.set(1);
    addSpecial("2010-01-01", "", 1200);
    EXPECT_EQ(special("2010-05-01"), 0) << "no chooser installed";
    QStringList asked;
    double answer = 0;
    // Captures by reference, so assigning to answer later changes what the installed chooser
    // returns.
    setPriceHistoryChooser([&](const QString& c, const QString& p, int side) {
        asked << c + "/" + p + "/" + QString::number(side);
        return answer;
    });
    EXPECT_EQ(special("2010-05-01", true), 0);
    EXPECT_TRUE(asked.isEmpty()) << "a silent look-up never asks";
    EXPECT_EQ(special("2010-05-01"), 0) << "nothing chosen";
    answer = 1234;
    EXPECT_EQ(special("2010-05-01"), 1234);
    EXPECT_EQ(asked, QStringList({"000001/000010/1", "000001/000010/1"}));
    EXPECT_EQ(lastSpecialPriceMemo(), "");
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(PricesTest, SpecialPriceOfZeroAndTheCustomerDiscount) {
    addSpecial("2010-01-01", "", 0);
    // -1 reports an accepted special price of zero, since 0 already means no special price.
    // getCustDiscountPrice turns it into a price of 0 instead of going on to the discount.
    EXPECT_EQ(special("2010-05-01"), -1);
    EXPECT_EQ(getCustDiscountPrice("000010", "2010-05-01", 1, "000001", 0, true), 0);
    // Silent gives 0, which reads as no special price, so the next call goes on to the discount.
    // Its -1 selects the customer's own 10 %: 1000 becomes 900.
    EXPECT_EQ(special("2010-05-01", true), 0);
    EXPECT_EQ(getCustDiscountPrice("000010", "2010-05-01", 1, "000001", 0, true, -1, true), 900);
    rec.answer(MsgNo);
    EXPECT_EQ(getCustDiscountPrice("000010", "2010-05-01", 1, "000001", 0, true, 3.3, false), 967);

    mainDb().exec("DELETE FROM special_price");
    mainDb().exec("UPDATE product_d SET saleprice = 1234 WHERE pcode = '000010'");
    // 1234 less 3.3 % is 1193.278, brought to whole units. A rate of 0 means no discount, not the
    // customer's 10 %, and the false flag overrides even a given rate.
    EXPECT_EQ(getCustDiscountPrice("000010", "", 1, "000001", 0, true, 3.3), 1193);
    EXPECT_EQ(getCustDiscountPrice("000010", "", 1, "000001", 0, true, 0), 1234);
    EXPECT_EQ(getCustDiscountPrice("000010", "", 1, "000001", 0, false, 10), 1234);
    EXPECT_EQ(getCustDiscountPrice("000010", "", 0, "000001", 0, true, 10), 720);
    EXPECT_EQ(getCustDiscountPrice("000000", "", 1, "000001", 0, true, 10), 0);
    EXPECT_EQ(getCustDiscountPrice("", "", 1, "000001", 0, true, 10), 0);
    EXPECT_EQ(getProdUnitPrice("000010", 1, "000001", 3, -1), 1234) << "price levels add nothing";
}

TEST_F(PricesTest, BonusPriceOfTheUsersOfficeAndSide) {
    // The customer's bonuscode 2 picks the rows with pseq 2; office and side then decide between
    // 77, 66 and 50. Office 2 has no purchase row, and office 1's 66 does not stand in for it.
    mainDb().execScript(
        "INSERT INTO bonus_list (code, ocode, name) VALUES (2, 1, '골드');"
        "UPDATE customer SET bonuscode = 2 WHERE code = '000001';"
        "INSERT INTO multy_bonus (ocode, part, pcode, pseq, price, pricetype) VALUES"
        " (2, 1, '000010', 2, 77, 0), (1, 0, '000010', 2, 66, 0), (1, 1, '000010', 2, 50, 0);");
    EXPECT_EQ(getBonusPrice(1, "000001", "000010", 1000), 50);
    EXPECT_EQ(getBonusPrice(0, "000001", "000010", 1000), 66);
    appState().loginOffice = 2;
    EXPECT_EQ(getBonusPrice(1, "000001", "000010", 1000), 77);
    EXPECT_EQ(getBonusPrice(0, "000001", "000010", 1000), 0);
    appState().loginOffice = 1;
    struct Case {
        int type;
        double price, expected;
    };
    // With a base price of 1000, type 0 is the stored price itself, type 1 adds it (1000 + 50),
    // type 2 takes it as a percentage (5 % of 1000 = 50) and type 3 gives 0.
    for (const Case& c : {Case{0, 50, 50}, Case{1, 50, 1050}, Case{2, 5, 50}, Case{3, 5, 0}}) {
        mainDb().exec("UPDATE multy_bonus SET pricetype = ?, price = ? WHERE ocode = 1 AND part = 1",
                      {c.type, c.price});
        EXPECT_EQ(getBonusPrice(1, "000001", "000010", 1000), c.expected) << c.type;
    }
    EXPECT_EQ(getBonusPrice(1, "999999", "000010", 1000), 0);
}

TEST_F(PricesTest, AverageBuyPriceByPeriod) {
    auto buy = [](const char* code, const char* date, double qty, double total, int office = 1) {
        mainDb().exec(
            "INSERT INTO buy (code, ocode, pcode, dealdate, qnt, total) VALUES (?, ?, '000010', ?, ?, ?)",
            {QString::fromLatin1(code), office, QString::fromLatin1(date), qty, total});
    };
    buy("a", "2010-03-02", 10, 1000);
    buy("b", "2010-03-31", 5, 650);
    // A return must stay out of the average: with it, March would come to 1450 / 13, about 111.5,
    // instead of 110.
    buy("c", "2010-03-20", -2, -200);
    buy("d", "2010-02-01", 5, 2000);
    buy("e", "2010-03-10", 100, 100000, 2);
    EXPECT_EQ(getAvgBuyPrice("000010", "2010-03-15"), 0) << "first in first out";
    appState().options.stockValuationMethod.set(2);
    EXPECT_EQ(getAvgBuyPrice("000010", "2010-03-15"), 800);
    appState().options.stockValuationMethod.set(1);
    struct Case {
        int sub;
        const char* date;
        double expected;
    };
    // Sub-method 0 averages the deal date alone, 1 its whole month, later days included: (1000 +
    // 650) / 15 = 110. Sub-method 2 also reaches the February purchase: 3650 / 20 = 182.5, rounded
    // to 183. A period without purchases, or an unknown sub-method such as 7, falls back to the
    // buying price of 800.
    const Case cases[] = {{1, "2010-03-15", 110}, {2, "2010-03-15", 183}, {0, "2010-03-02", 100},
                          {0, "2010-03-03", 800}, {3, "2010-12-01", 183}, {1, "2010-04-15", 800},
                          {7, "2010-03-15", 800}};
    for (const Case& c : cases) {
        appState().options.stockValuationSubMethod.set(c.sub);
        EXPECT_EQ(getAvgBuyPrice("000010", QString::fromLatin1(c.date)), c.expected)
            << c.sub << " " << c.date;
    }
    appState().options.priceDecimals.set(2);
    appState().options.stockValuationSubMethod.set(2);
    EXPECT_EQ(getAvgBuyPrice("000010", "2010-03-15"), 182.5);
    EXPECT_EQ(getAvgBuyPrice("000000", "2010-03-15"), 0);
}

TEST_F(PricesTest, SaveSpecialPriceUpdatesEveryRowOrInserts) {
    addSpecial("2010-01-01", "", 1200);
    addSpecial("2010-02-01", "", 1100);
    EXPECT_TRUE(saveSpecialPrice("2011-01-01", 950, "000010", "000001", 1));
    // DISTINCT gives a single row only when no older date or amount is left on the sales side.
    Recordset rs = mainDb().query("SELECT DISTINCT sdate, amount FROM special_price WHERE part = 1");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), "2011-01-01");
    EXPECT_EQ(rs.toDouble(0, 1), 950);
    // No purchase row exists yet, so this call inserts one. Its lastmodify has 19 characters, the
    // length of yyyy-MM-dd hh:mm:ss.
    EXPECT_TRUE(saveSpecialPrice("2011-01-01", 700, "000010", "000001", 0));
    rs = mainDb().query("SELECT amount, edate, bigo, lastmodify FROM special_price WHERE part = 0");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toDouble(0, 0), 700);
    EXPECT_EQ(rs.text(0, 1), "");
    EXPECT_EQ(rs.text(0, 3).size(), 19);
}

TEST_F(PricesTest, UpdateProdPriceInEveryOfficeOrOnlyTheUsers) {
    mainDb().exec("INSERT INTO office (code, compname) VALUES (3, '지점2')");
    mainDb().exec(
        "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES ('000010', 3, 800, 1000)");
    appState().options.officeCount.set(3);
    auto prices = [] {
        QStringList l;
        Recordset rs =
            mainDb().query("SELECT saleprice FROM product_d WHERE pcode = '000010' ORDER BY ocode");
        for (int i = 0; i < rs.rowCount(); ++i) l << rs.text(i, 0);
        return l.join(",");
    };
    rec.answer(MsgNo);
    EXPECT_TRUE(updateProdPrice(1500, "000010", 1));
    EXPECT_EQ(prices(), "1500,1500,1500");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    EXPECT_EQ(rec.entries[0].text,
              "변경한 단가는 다른 사업장에도 적용됩니다.\r\n만약 변경을 원치 않을 경우 상품등록창의\r\n"
              "[모든 사업장에 적용]의 체크를 해제하세요.\r\n\r\n다음부터 이 메시지를 숨길까요?");
    EXPECT_EQ(mainDb().scalar("SELECT lastmodify FROM product_m WHERE code = '000010'").toString(),
              QDate::currentDate().toString(Qt::ISODate));
    // After No the question comes back at the next change; after Yes the third change adds no
    // entry.
    rec.answer(MsgYes);
    EXPECT_TRUE(updateProdPrice(1600, "000010", 1));
    EXPECT_TRUE(updateProdPrice(1700, "000010", 1));
    EXPECT_EQ(rec.entries.size(), 2u) << "not asked after Yes";
    EXPECT_EQ(prices(), "1700,1700,1700");

    // With this setting at 0 the write stays in the user's office: side 0 changes buyprice, side 1
    // saleprice, and offices 1 and 3 keep 1700.
    saveSetting("Config_Form", "상품등록_모든사업장적용", "0");
    appState().loginOffice = 2;
    EXPECT_TRUE(updateProdPrice(900, "000010", 0));
    EXPECT_TRUE(updateProdPrice(1800, "000010", 1));
    EXPECT_EQ(prices(), "1700,1800,1700");
    EXPECT_EQ(
        mainDb().scalar("SELECT buyprice FROM product_d WHERE pcode = '000010' AND ocode = 2").toDouble(),
        900);
    // The marker would be replaced by a date if the call for an unknown code touched product
    // 000010. Such a call still counts as success.
    mainDb().exec("UPDATE product_m SET lastmodify = 'x'");
    EXPECT_TRUE(updateProdPrice(1, "999999", 1));
    EXPECT_EQ(mainDb().scalar("SELECT lastmodify FROM product_m WHERE code = '000010'").toString(), "x");
}

}  // namespace

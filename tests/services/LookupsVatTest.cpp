/*
 * Checks the lookups of names, prices, balances and codes against seeded rows of the main
 * database, and the split of an amount into supply and VAT. The lookups take no connection, so
 * they depend on the database the fixture opened and filled beforehand. State in appState() steers
 * some answers: the login office picks the price row and the rounding setting changes the VAT.
 * Message boxes land in rec.entries, which tells a plain miss from a trapped failure.
 */
#include "ServicesFixture.h"
#include "services/Lookups.h"
#include "services/Vat.h"

namespace {

struct LookupsTest : ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        addCustomer("000001", "가나상사");
        mainDb().exec(
            "UPDATE customer SET curn_baln_sale = 50000, curn_baln_buy = 20000, curnpoint = 12.5,"
            " compalias = '' WHERE code = '000001'");
        addProduct("000010", "볼트", "M8");
        addProduct("000011", "너트'A", "");
        // Only office 2 gets prices and a charge; office 1 keeps its zeros, so an answer taken
        // from the wrong office shows.
        mainDb().exec(
            "UPDATE product_d SET buyprice = 700, saleprice = 1000, baseprice = 900, salecharge = '01'"
            " WHERE pcode = '000010' AND ocode = 2");
        mainDb().exec("INSERT INTO delcar (code, carno) VALUES (3, '12가3456')");
        mainDb().exec("INSERT INTO constrt (code, ccode, constname) VALUES (4, '000001', '현장A')");
        mainDb().exec("INSERT INTO sale (code, pname, pnorm) VALUES ('10010100010', '볼트', 'M8')");
        mainDb().exec(
            "INSERT INTO receive (dealdate, ccode, ocode, type) VALUES ('2010-01-05', '000001', 1, 1)");
        mainDb().exec(
            "INSERT INTO receive (dealdate, ccode, ocode, type) VALUES ('2010-01-06', '000001', 1, 7)");
    }
};

TEST_F(LookupsTest, NamesByCodeAndTheirNoRowAnswers) {
    EXPECT_EQ(getLUserName("01"), "김영업");
    EXPECT_EQ(getLUserName("99"), "");
    EXPECT_EQ(getCustName("000001", false), "가나상사");
    EXPECT_EQ(getCustName("000001", true), "");  // the alias even when empty
    EXPECT_EQ(getCustName("999999", false), "");
    EXPECT_EQ(getStorehouseName(2), "제2창고");
    EXPECT_EQ(getStorehouseName(9), "");
    EXPECT_EQ(getCarNo("3"), "12가3456");
    EXPECT_EQ(getCarNo("4"), "");
    // The whole text counts as one code. Spliced into the statement, the OR would match the seeded
    // car and return its number.
    EXPECT_EQ(getCarNo("3 OR 1=1"), "");
    EXPECT_EQ(getSiteName("4"), "현장A");
    EXPECT_EQ(getSiteName(""), "");
    EXPECT_EQ(getName_Prod("000010", true), "볼트(M8)");
    EXPECT_EQ(getName_Prod("000010", false), "볼트");
    EXPECT_EQ(getName_Prod("000011", true), "너트'A");
    EXPECT_EQ(getName_Prod("999999", true), "");
    EXPECT_EQ(getPCodeByName("너트'A", ""), "000011");
    // The name exists but not with this norm. A miss here is the code 000000, not an empty text.
    EXPECT_EQ(getPCodeByName("볼트", "M10"), "000000");
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(LookupsTest, LineTextBalancesPricesAndSetOff) {
    QString text = "그대로";
    // Kind 2 leaves the caller's text alone, kind 1 writes the name and norm of the sale line, and
    // kind 0 overwrites the text with nothing.
    getPnameInSale(2, "10010100010", text);
    EXPECT_EQ(text, "그대로");
    getPnameInSale(1, "10010100010", text);
    EXPECT_EQ(text, "볼트(M8)");
    getPnameInSale(0, "10010100010", text);
    EXPECT_EQ(text, "");

    EXPECT_DOUBLE_EQ(getCustPoint("000001"), 12.5);
    EXPECT_DOUBLE_EQ(getCustPoint("999999"), 0);
    EXPECT_DOUBLE_EQ(getCustBalance("000001", 1), 50000);
    EXPECT_DOUBLE_EQ(getCustBalance("000001", 0), 20000);
    // Kind 2 is the sale balance less the buy balance: 50000 - 20000 = 30000.
    EXPECT_DOUBLE_EQ(getCustBalance("000001", 2), 30000);
    for (int kind : {0, 1, 2}) EXPECT_DOUBLE_EQ(getCustBalance("999999", kind), 0);

    double sale = -1, base = -1;
    appState().loginOffice = 2;
    // Kinds 0 and 1 return one price; kind 2 returns the purchase price and fills sale and base as
    // well. The -1 shows whether an output was written.
    EXPECT_DOUBLE_EQ(getProdPrices("000010", 0, sale, base, -1), 700);
    EXPECT_EQ(sale, -1);
    EXPECT_DOUBLE_EQ(getProdPrices("000010", 1, sale, base), 1000);
    EXPECT_DOUBLE_EQ(getProdPrices("000010", 2, sale, base), 700);
    EXPECT_DOUBLE_EQ(sale, 1000);
    EXPECT_DOUBLE_EQ(base, 900);
    sale = base = -1;
    EXPECT_DOUBLE_EQ(getProdPrices("999999", 2, sale, base), 0);
    EXPECT_EQ(sale, -1);
    appState().loginOffice = 1;
    EXPECT_DOUBLE_EQ(getProdPrices("000010", 0, sale, base), 0);  // office 1 prices are 0

    EXPECT_EQ(getRecvPayCode("2010-01-05", "000001", 1), 0);
    // Only the row of type 7 yields a code; the row of type 1, found by the same arguments on its
    // own date, gives 0.
    EXPECT_EQ(getRecvPayCode("2010-01-06", "000001", 1), 2);
    EXPECT_EQ(getRecvPayCode("2010-01-06", "000001", 0), 0);

    QString user = "x";
    EXPECT_EQ(getProdCharge("000010", 2, user), "01");
    EXPECT_EQ(user, "김영업");
    EXPECT_EQ(getProdCharge("000010", 1, user), "");  // salecharge names no user
    EXPECT_EQ(user, "");
}

// With the database closed, one lookup traps the error, shows a box and returns an empty text,
// while the other lets DbError out and adds no box.
TEST_F(LookupsTest, TrappedLookupsShowTheProcedureBox) {
    mainDb().close();
    EXPECT_EQ(getName_Prod("000010", true), "");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.endsWith(") in procedure GetName_Prod of Module modMain_SQL"));
    EXPECT_THROW(getCustBalance("000001", 1), DbError) << "goes to the caller";
    EXPECT_EQ(rec.entries.size(), 1u);
}

TEST_F(ServicesTest, VatKindOfCustomerAndProduct) {
    addCustomer("000001", "별도", 2);
    addCustomer("000002", "포함", 1);
    addProduct("000010", "과세");
    addProduct("000011", "면세", "", 1, 0);
    EXPECT_EQ(getVATType("000001", "000010"), 2);
    EXPECT_EQ(getVATType("000002", "000010"), 1);
    // An untaxed product overrides the customer's kind. Product 000000 leaves the customer's kind
    // standing, but an unknown product or customer gives 0.
    EXPECT_EQ(getVATType("000001", "000011"), 0);
    EXPECT_EQ(getVATType("000001", "000000"), 2);
    EXPECT_EQ(getVATType("000001", "999999"), 0);
    EXPECT_EQ(getVATType("999999", "000010"), 0);
    double supply = 0, vat = 0;
    splitVAT("000001", "000011", 3, 1000, supply, vat);
    EXPECT_EQ(supply, 3000);
    EXPECT_EQ(vat, 0);
    // VAT is inside the price: 1000 / 1.1 = 909.09, so supply is 909 and VAT the remaining 91.
    splitVAT("000002", "000010", 1, 1000, supply, vat);
    EXPECT_EQ(supply, 909);
    EXPECT_EQ(vat, 91);
}

TEST(VatSplit, KindsAndRoundingRules) {
    struct Case {
        int kind, rule;
        double qty, price, supply, vat;
    };
    // Kind 0 has no VAT, kind 1 has it inside the price and kind 2 adds it on top. For kind 2, 10%
    // of 1005 is 100.5: rule 0 cuts it to 100 and rule 1 rounds it to 101. Rule 2 goes up on any
    // fraction, so 100.1 becomes 101. Negative amounts mirror this, away from zero.
    const Case cases[] = {
        {0, 0, 3, 1000, 3000, 0},      {1, 0, 3, 1000, 2727, 273},    {2, 0, 3, 1000, 3000, 300},
        {1, 0, 1, 1000, 909, 91},      {1, 0, 1, 11, 10, 1},          {1, 0, 1, 1, 1, 0},
        {2, 0, 1, 1005, 1005, 100},    {2, 1, 1, 1005, 1005, 101},    {2, 2, 1, 1005, 1005, 101},
        {2, 0, 1, 1001, 1001, 100},    {2, 1, 1, 1001, 1001, 100},    {2, 2, 1, 1001, 1001, 101},
        {2, 0, 1, 1000, 1000, 100},    {2, 1, 1, 1000, 1000, 100},    {2, 2, 1, 1000, 1000, 100},
        {2, 0, -2, 1000, -2000, -200}, {2, 0, -1, 1005, -1005, -100}, {2, 1, -1, 1005, -1005, -101},
        {2, 2, -1, 1005, -1005, -101}, {0, 0, 1.5, 333, 500, 0},      {2, 2, 0.7, 3, 2, 1},
    };
    for (const Case& c : cases) {
        resetAppState();
        appState().options.vatRoundingSetting.set(c.rule);
        double supply = -7, vat = -7;
        splitVATByKind(c.kind, c.qty, c.price, supply, vat);
        EXPECT_EQ(supply, c.supply) << c.kind << "/" << c.rule << " " << c.qty << "x" << c.price;
        EXPECT_EQ(vat, c.vat) << c.kind << "/" << c.rule << " " << c.qty << "x" << c.price;
    }
    double supply = -7, vat = -7;
    // An unknown kind writes neither output, so both keep the -7.
    splitVATByKind(5, 1, 1000, supply, vat);
    EXPECT_EQ(supply, -7);
    EXPECT_EQ(vat, -7);
}

}  // namespace

// The customer panel's data, the price level names, the latest storehouse, the office link and
// the line displays' look-ups on a real database.
#include "SlipFixture.h"
#include "slips/CustomerPanel.h"
#include "slips/SlipDisplays.h"

namespace {
// Calls the panel and line functions directly on mainDb(), with no window, and compares what they
// return with rows the fixture has stored, such as customers S00001 and S00002 and product P00001.
// Several tests then change or add a row with SQL and call the same function again, which shows
// the row the answer was taken from. Codes that match nothing are tried too: they give found =
// false, an amount of 0 or a changed-row count of 0.
struct CustomerPanelTest : SlipTest {};

// The slots of field are fixed positions, and the phone texts carry their prefix and a leading
// blank, as in " T.02-111-2222". Moving a slot or trimming a text breaks these checks.
TEST_F(CustomerPanelTest, PanelFields) {
    const CustomerPanel p = loadCustomerPanel(mainDb(), QStringLiteral("S00001"));
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.field[0], "김대표");
    EXPECT_EQ(p.field[1], " T.02-111-2222");
    EXPECT_EQ(p.field[2], " H.010-1234-5678");
    EXPECT_EQ(p.field[8], " F.02-111-3333");
    EXPECT_EQ(p.field[4], "0");
    EXPECT_EQ(p.field[5], "5000000");
    EXPECT_EQ(p.vatKind, 2);
    EXPECT_EQ(p.charge, "01");
    EXPECT_EQ(p.priceLevelName, "기본단가");
    EXPECT_FALSE(loadCustomerPanel(mainDb(), QStringLiteral("NOROW1")).found);
    const CustomerPanel stopped = loadCustomerPanel(mainDb(), QStringLiteral("S00002"));
    EXPECT_EQ(stopped.field[4], "1");
    EXPECT_EQ(stopped.priceLevelName, "12번단가");
    // Level 12 was named "12번단가" while no option row existed. The option key holds the level in
    // three digits, 다중단가명_012, and once that row is there its text replaces the built-in name.
    mainDb().exec(
        QStringLiteral("INSERT INTO options (optname, optvalue) VALUES ('다중단가명_012', '도매가')"));
    EXPECT_EQ(priceLevelName(mainDb(), 12), "도매가");
}

TEST_F(CustomerPanelTest, MemoMarkLatestStorehouseAndMainPerson) {
    EXPECT_TRUE(customerHasMemo(mainDb(), QStringLiteral("S00001")));
    EXPECT_FALSE(customerHasMemo(mainDb(), QStringLiteral("S00002")));
    EXPECT_EQ(latestStorehouse(mainDb(), 1, QStringLiteral("S00001")), 1);
    // Moving this one line to storehouse 2 changes the answer from 1 to 2, so the storehouse is
    // read from the customer's latest line. A customer without such a line gives 0.
    mainDb().exec(QStringLiteral("UPDATE sale SET scode = 2 WHERE code = '240402000101'"));
    EXPECT_EQ(latestStorehouse(mainDb(), 1, QStringLiteral("S00001")), 2);
    EXPECT_EQ(latestStorehouse(mainDb(), 1, QStringLiteral("S00002")), 0);
    // The return value is the number of customer rows changed: 1 here, 0 for the unknown code
    // below.
    EXPECT_EQ(setMainCharge(mainDb(), QStringLiteral("S00001"), QStringLiteral("02")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT charge FROM customer WHERE code = 'S00001'")).toString(), "02");
    EXPECT_EQ(setMainCharge(mainDb(), QStringLiteral("NOROW1"), QStringLiteral("02")), 0);
}

TEST_F(CustomerPanelTest, OfficeLinkNeedsTheReverseLink) {
    // Only the forward link, office 1 to 2, is stored at first. The look-up then reports office 0
    // with reverseMissing set, so a half-made link can be told from no link at all, where both
    // stay unset.
    mainDb().execScript(
        QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '부산지점');"
                       "INSERT INTO customer (code, compname, part, ocode, hidden, gcode) VALUES ('S00009', "
                       "'본점', 1, 2, 0, 1);"
                       "INSERT INTO ocustlink (ocode_from, ocode_to, ccode) VALUES (1, 2, 'S00001');"));
    OfficeLink l = officeLink(mainDb(), 1, QStringLiteral("S00001"));
    EXPECT_EQ(l.office, 0);
    EXPECT_TRUE(l.reverseMissing);
    mainDb().exec(
        QStringLiteral("INSERT INTO ocustlink (ocode_from, ocode_to, ccode) VALUES (2, 1, 'S00009')"));
    // With the row from 2 back to 1 present the link counts. The linked customer is S00009, taken
    // from that reverse row, not S00001 from the forward one.
    l = officeLink(mainDb(), 1, QStringLiteral("S00001"));
    EXPECT_EQ(l.office, 2);
    EXPECT_EQ(l.linkCustCode, "S00009");
    EXPECT_EQ(l.linkCustName, "본점");
    EXPECT_EQ(officeLink(mainDb(), 1, QStringLiteral("S00002")).office, 0);
    EXPECT_FALSE(officeLink(mainDb(), 1, QStringLiteral("S00002")).reverseMissing);
}

TEST_F(CustomerPanelTest, StockLastDealAndFare) {
    EXPECT_EQ(lineStock(mainDb(), QStringLiteral("P00001"), 1, 1, false), 40);
    // The last argument changes the figure from 40 to 45. It does not add up the two storehouse
    // figures, which would give 40 + 7 = 47.
    EXPECT_EQ(lineStock(mainDb(), QStringLiteral("P00001"), 1, 1, true), 45);
    EXPECT_EQ(lineStock(mainDb(), QStringLiteral("P00001"), 2, 1, false), 7);
    EXPECT_EQ(lineStock(mainDb(), QStringLiteral("P00002"), 1, 1, false), 0);
    // the latest sale with a quantity above 0; returns and other slip types left out
    line("sale", "240402000201", "S00001", "P00001", "볼펜", "흑색", "2024-04-02", -4, 500, 0, "", "0900", "",
         "", "", 0);
    // The newer line of -4 is passed over and the 1 from 240402000101 is returned. Once that line
    // gets tcode 2 it drops out as well, and the search falls back to an earlier sale of 10.
    EXPECT_EQ(lastDealQty(mainDb(), QStringLiteral("S00001"), QStringLiteral("P00001")), 1);
    mainDb().exec(QStringLiteral("UPDATE sale SET tcode = 2 WHERE code = '240402000101'"));
    EXPECT_EQ(lastDealQty(mainDb(), QStringLiteral("S00001"), QStringLiteral("P00001")), 10);
    EXPECT_EQ(lastDealQty(mainDb(), QStringLiteral("S00001"), QStringLiteral("000000")), 0);
    EXPECT_EQ(lastDealQty(mainDb(), QString(), QStringLiteral("P00001")), 0);
    mainDb().exec(
        QStringLiteral("INSERT INTO delcar (code, ocode, carno, fare) VALUES (7, 1, '12가3456', 30000)"));
    EXPECT_EQ(delCarFare(mainDb(), 7), 30000);
    EXPECT_EQ(delCarFare(mainDb(), 0), 0);
    EXPECT_EQ(delCarFare(mainDb(), 99), 0);
}

TEST_F(CustomerPanelTest, LineMemoIsStoredOnItsOwnSide) {
    // Side 0 writes to buy and side 1 to sale. The same line code is looked up in both tables
    // below, so a memo stored on the wrong side would show.
    EXPECT_EQ(saveLineMemo(mainDb(), 0, QStringLiteral("240315000101"), QStringLiteral("매입메모")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT prnbigo FROM buy WHERE code = '240315000101'")).toString(),
              "매입메모");
    EXPECT_EQ(value(QStringLiteral("SELECT prnbigo FROM sale WHERE code = '240315000101'")).toString(), "");
    EXPECT_EQ(saveLineMemo(mainDb(), 1, QStringLiteral("NOLINE"), QStringLiteral("x")), 0);
}
}  // namespace

// The date change, storehouse move and statement look-up of stored lines, each against the
// stored line, stock and set making afterwards.
#include "../store/SlipStoreFixture.h"
#include "services/MonthClosing.h"
#include "slips/edit/SlipLineCommands.h"
#include "slips/store/LineCode.h"
#include "slips/store/SlipCopy.h"

namespace {

struct LineCommandsTest : SlipStoreTest {};

// A line code is read as date, running number and user, so 240309 + 0001 + 07 gives 240309000107.
// The set line is moved first and takes number 0001 of the new day; the plain line then gets 0002.
TEST_F(LineCommandsTest, DateChangeGivesCodesOfTheNewDayAndMovesTheSetMaking) {
    enableSets();
    const QString set = add(context(), entry(QStringLiteral("000301"), 3)).row.code;
    const QString plain = add(context(), entry(QStringLiteral("000101"), 2)).row.code;
    // Only the set line makes sets, three for its three pieces; the two pieces of 000101 add
    // nothing to this count.
    ASSERT_EQ(madeSets(QStringLiteral("2024-03-05")), 3);
    // Read after both lines are stored, so the comparison at the end covers the date changes
    // alone.
    const double bal = balance(QStringLiteral("000001")), stk = stock(QStringLiteral("000101"));
    const LineDateChange a =
        changeLineDate(mainDb(), 1, set, QStringLiteral("2024-03-09"), QStringLiteral("07"));
    const LineDateChange b =
        changeLineDate(mainDb(), 1, plain, QStringLiteral("2024-03-09"), QStringLiteral("07"));
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.newCode, "240309000107");
    EXPECT_EQ(b.newCode, "240309000207");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate = '2024-03-09'")), 2);
    EXPECT_EQ(madeSets(QStringLiteral("2024-03-05")), 0);
    EXPECT_EQ(madeSets(QStringLiteral("2024-03-09")), 3);
    // only the date and code move: balance and stock stay
    EXPECT_EQ(balance(QStringLiteral("000001")), bal);
    EXPECT_EQ(stock(QStringLiteral("000101")), stk);
}

TEST_F(LineCommandsTest, DateChangeStopsWhenTheDayHasNoCodeLeft) {
    const QString code = add(context(), entry(QStringLiteral("000101"), 2)).row.code;
    // FFFF is the highest four-digit running number, so this line leaves no further code for
    // 2024-03-10. It goes in by plain SQL, with quantity and total 0.
    mainDb().exec(QStringLiteral(
        "INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, total, dealdate, tcode, gatype)"
        " VALUES ('240310FFFF01', 1, '000001', 1, '000101', 0, 0, '2024-03-10', 1, 0)"));
    // Taken after the blocking line went in, so equality at the end means that the refused change
    // wrote nothing.
    const QString before = snapshot();
    const LineDateChange c =
        changeLineDate(mainDb(), 1, code, QStringLiteral("2024-03-10"), QStringLiteral("01"));
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.why, lineCodeFullText());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LineCommandsTest, StorehouseMoveTakesTheStoredLineAndItsOffice) {
    struct Case {
        int side;
        int kind;
        int office;
        // Expected change in storehouses 1 and 2 when ten pieces move from 1 to 2. The sale had
        // lowered storehouse 1 by 10, so the move gives +10 there and -10 in 2; a purchase turns
        // both signs round.
        double oldHouseDiff, newHouseDiff;
    };
    const Case cases[] = {
        {1, 0, 1, 10, -10},  // a sale: the old storehouse gets the pieces back
        {0, 0, 1, -10, 10},  // a purchase: the new storehouse gets them
        {1, 1, 1, 0, 0},     // a provisional delivery moves no stock
        {1, 0, 2, 10, -10},  // another office's line moves that office's stock
    };
    for (const Case& c : cases) {
        // The digits name the failing round by side, kind and office: 111 is the provisional sale,
        // 102 the sale of office 2.
        SCOPED_TRACE(c.side * 100 + c.kind * 10 + c.office);
        SlipContext ctx = context(c.side);
        ctx.office = c.office;
        ctx.useProvisionalSales = true;
        SlipRow r = entry(QStringLiteral("000101"), 10);
        r.kind = c.kind;
        const QString code = add(ctx, r).row.code;
        // Lines of earlier rounds stay in the books, so each round measures from the stock found
        // just after its own line was stored.
        const double s1 = stock(QStringLiteral("000101"), c.office, 1),
                     s2 = stock(QStringLiteral("000101"), c.office, 2);
        // No office is passed here, only side, code and target storehouse; the office whose stock
        // moves has to come from the stored line.
        EXPECT_TRUE(moveLineStorehouse(mainDb(), c.side, code, 2));
        EXPECT_EQ(count(QStringLiteral("SELECT scode FROM ") + slipTable(c.side) +
                            QStringLiteral(" WHERE code = ?"),
                        {code}),
                  2);
        EXPECT_EQ(stock(QStringLiteral("000101"), c.office, 1), s1 + c.oldHouseDiff);
        EXPECT_EQ(stock(QStringLiteral("000101"), c.office, 2), s2 + c.newHouseDiff);
    }
    EXPECT_FALSE(moveLineStorehouse(mainDb(), 1, QStringLiteral("nosuchline00"), 2));
}

TEST_F(LineCommandsTest, StorehouseMoveOfASetLineMovesItsSetMaking) {
    enableSets();
    const QString code = add(context(), entry(QStringLiteral("000301"), 4)).row.code;
    // TOTAL gives 0 instead of NULL when no row matches, so the emptied storehouse 1 can be
    // compared as a number.
    const QString sql =
        QStringLiteral("SELECT TOTAL(qnt) FROM makelist_m WHERE pcode = '000301' AND scode = ?");
    ASSERT_EQ(mainDb().scalar(sql, {1}).toDouble(), 4);
    ASSERT_TRUE(moveLineStorehouse(mainDb(), 1, code, 2));
    EXPECT_EQ(mainDb().scalar(sql, {1}).toDouble(), 0);
    EXPECT_EQ(mainDb().scalar(sql, {2}).toDouble(), 4);
}

TEST_F(LineCommandsTest, StatementLookUpFindsTheFirstGroup) {
    const QString code = add(context(), entry(QStringLiteral("000101"), 1)).row.code;
    mainDb().exec(QStringLiteral("UPDATE sale SET deallistno = '050820000010' WHERE code = ?"), {code});
    const std::optional<DealNoHit> hit = findDealNo(mainDb(), 1, QStringLiteral("050820000010"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->dealDate, "2024-03-05");
    EXPECT_EQ(hit->customerCode, "000001");
    EXPECT_EQ(hit->customerName, "가나상사");
    // The number is matched as it is stored: the dashed form finds nothing, and neither does side
    // 0, because the line is a sale.
    EXPECT_FALSE(findDealNo(mainDb(), 1, QStringLiteral("050820-00-0010")));
    EXPECT_FALSE(findDealNo(mainDb(), 0, QStringLiteral("050820000010")));
}

}  // namespace

TEST_F(LineCommandsTest, DateChangeAndStorehouseMoveReadTheMonthClosedOnAnotherPc) {
    const QString march = add(context(), entry(QStringLiteral("000101"), 2)).row.code;
    const QString april =
        add(context(), entry(QStringLiteral("000101"), 3, QStringLiteral("2024-04-08"))).row.code;
    {
        // A second connection to the same database file plays the other PC. It closes March 2024
        // after both lines were stored, and is destroyed at the end of this block.
        Connection other;
        other.open(mainDb().path());
        other.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, '202403')"),
                   {kClosingMonthOption});
    }
    // The value in memory now disagrees with the stored 202403, so the refusals below depend on
    // the month being read from the books at the time of the change.
    appState().closingMonth = QStringLiteral("000000");  // as read at login
    const QString before = snapshot();
    const LineDateChange out =
        changeLineDate(mainDb(), 1, march, QStringLiteral("2024-04-02"), QStringLiteral("01"));
    // Both directions are tried: the March line may not leave the closed month, and the April line
    // may not enter it.
    const LineDateChange in =
        changeLineDate(mainDb(), 1, april, QStringLiteral("2024-03-30"), QStringLiteral("01"));
    const LineMove move = moveLineStorehouse(mainDb(), 1, march, 2);
    for (const QString& why : {out.why, in.why, move.why}) EXPECT_EQ(why, slipClosedMonthText());
    EXPECT_FALSE(out.ok || in.ok || move.ok);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(moveLineStorehouse(mainDb(), 1, april, 2));
    EXPECT_TRUE(changeLineDate(mainDb(), 1, april, QStringLiteral("2024-04-30"), QStringLiteral("01")).ok);
}

// The line record read from a stored row, line codes and the two trade computations.
#include "SlipStoreFixture.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineWeight.h"

// The weight of one piece is rounded first and then multiplied, and the order shows in the result:
// 31.5 x 3 = 94.5 gives 95, while the unrounded 31.472 x 3 = 94.416 would give 94. With quantity 1
// the piece weight stays as rounded (31.5, 0.08); the cases with 3 and -1 round the product to a
// whole number. A spec that cannot be read as three sizes gives 0, not an error.
TEST(LineWeight, SteelWeightCases) {
    struct Case {
        const char* spec;
        double qty;
        double weight;
    } cases[] = {
        {"2x1000x2000", 1, 31.5},    // 31.472 to one decimal
        {"2x1000x2000", 3, 95},      // 31.5 x 3 = 94.5, whole number half away from zero
        {"2*1000*2000", 1, 31.5},    // "*" reads as "x"
        {" 2X1000X2000 ", 1, 31.5},  // case and blanks
        {"2*1000", 1, 0},            // one "x" only
        {"2x1000x2000", 0, 0},       // no quantity
        {"", 5, 0},
        {"1x100x100", 1, 0.08},    // below 10: two decimals (0.078856)
        {"10x1000x2000", 1, 157},  // 100 and above: whole number (157.072)
        {"2x1000x2000", -1, -32},  // -31.5 rounds away from zero
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(calcWeight(QString::fromUtf8(c.spec), c.qty), c.weight) << c.spec << " x " << c.qty;
}

// The perimeter is 2 x (30 + 20) = 100. Both limits count as outside: 115 and 700 are refused,
// while 2 x (50 + 40) = 180 passes.
TEST(LineWeight, FramePerimeterBounds) {
    EXPECT_DOUBLE_EQ(framePerimeter(30, 20), 100);
    EXPECT_TRUE(frameOutsideBounds(100, 115, 700));
    EXPECT_TRUE(frameOutsideBounds(115, 115, 700));
    EXPECT_FALSE(frameOutsideBounds(framePerimeter(50, 40), 115, 700));
    EXPECT_TRUE(frameOutsideBounds(framePerimeter(400, 300), 115, 700));
    EXPECT_TRUE(frameOutsideBounds(700, 115, 700));
}

using LineCodeTest = SlipStoreTest;

// A code is the date as yymmdd, a serial of four characters and a suffix of two. The next serial
// follows the highest one stored for that date in that table, whatever its suffix: 0007 with
// suffix 02 leads to 0008 with suffix 01.
TEST_F(LineCodeTest, SerialPerDateAndTableThenHexadecimal) {
    Connection& db = mainDb();
    EXPECT_EQ(makeLineCode(db, "sale", "2024-01-05", "01"), QStringLiteral("240105000101"));
    db.exec(QStringLiteral("INSERT INTO sale (code, dealdate) VALUES ('240105000702', '2024-01-05')"));
    db.exec(QStringLiteral("INSERT INTO sale (code, dealdate) VALUES ('240106999901', '2024-01-06')"));
    EXPECT_EQ(makeLineCode(db, "sale", "2024-01-05", "01"), QStringLiteral("240105000801"));
    EXPECT_EQ(makeLineCode(db, "buy", "2024-01-05", "01"), QStringLiteral("240105000101"));  // per table
    // After 9999 comes 999A, not a fifth digit, so the code keeps its 12 characters and still
    // sorts after the older ones as text. The suffix "2" is padded to "02".
    EXPECT_EQ(makeLineCode(db, "sale", "2024-01-06", "2"), QStringLiteral("240106999A02"));
    db.exec(QStringLiteral("INSERT INTO sale (code, dealdate) VALUES ('240106999F01', '2024-01-06')"));
    // The carry is hexadecimal too: 999F is followed by 99A0.
    EXPECT_EQ(makeLineCode(db, "sale", "2024-01-06", "01"), QStringLiteral("24010699A001"));
    db.exec(QStringLiteral("INSERT INTO sale (code, dealdate) VALUES ('240106FFFF01', '2024-01-06')"));
    // FFFF is the last serial. The empty string is the only sign that the date is full, so callers
    // must check for it before they store a line.
    EXPECT_EQ(makeLineCode(db, "sale", "2024-01-06", "01"), QString());
}

// The row is inserted by hand, not through the store, so the reading is checked against known
// values and not against what a save computed. Neighbouring fields such as charge 02 and regucode
// 01 differ, which shows up a mix-up of the two.
TEST_F(LineCodeTest, RecordReadsEveryColumnByName) {
    mainDb().exec(QStringLiteral(
        "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, weight, price, amount, tax, "
        "dc, total,"
        " dealdate, charge, regucode, boxqnt, piceqnt, delcarcode, cartage, tcode, gcode, gatype, dealtime, "
        "prnbigo,"
        " deallistno, taxlistno, input_type, cost, bonus_amount, receipttype, delivertype, message, dename, "
        "denick,"
        " dezip, deaddr1, deaddr2, detel, dehp) VALUES ('240105000101', 2, '000001', 2, '000101', '볼트', "
        "'M8', 3, 1.5,"
        " 1000, 3000, 300, 100, 3200, '2024-01-05', '02', '01', 1, 2, 4, 500, 1, 7, 1, '1405', '메모', "
        "'240105000101',"
        " 'T1', 1, 0, 12, 1, 2, '문앞', '홍길동', '홍', '12345', '서울', '1층', '02-1', '010-1')"));
    const std::optional<SlipLine> l = loadSlipLine(mainDb(), 1, QStringLiteral("240105000101"));
    // Stops the test when no line was found, because the checks below dereference the optional.
    ASSERT_TRUE(l);
    EXPECT_EQ(l->ocode, 2);
    EXPECT_EQ(l->scode, 2);
    EXPECT_EQ(l->pnorm, QStringLiteral("M8"));
    EXPECT_DOUBLE_EQ(l->weight, 1.5);
    EXPECT_DOUBLE_EQ(l->total, 3200);
    EXPECT_EQ(l->charge, QStringLiteral("02"));
    EXPECT_DOUBLE_EQ(l->piceqnt, 2);
    EXPECT_EQ(l->delcarcode, 4);
    EXPECT_EQ(l->gcode, 7);
    EXPECT_EQ(l->gatype, 1);
    EXPECT_EQ(l->dealtime, QStringLiteral("1405"));
    EXPECT_EQ(l->taxlistno, QStringLiteral("T1"));
    EXPECT_DOUBLE_EQ(l->bonus_amount, 12);
    EXPECT_EQ(l->delivertype, 2);
    EXPECT_EQ(l->dehp, QStringLiteral("010-1"));
    EXPECT_FALSE(loadSlipLine(mainDb(), 0, QStringLiteral("240105000101")));  // the other side's table
}

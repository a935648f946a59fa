// Four-decimal fixed point: rounding at the fifth decimal, ties to even, and the plain text.
#include <gtest/gtest.h>

#include "common/Fixed4.h"

namespace {

struct Case {
    double value;
    qint64 units;
    const char* text;
};

TEST(Fixed4, RoundsToTheNearestTenThousandthTiesToEven) {
    const Case cases[] = {
        {0, 0, "0"},
        {1100, 11000000, "1100"},
        {2.5, 25000, "2.5"},
        {2.50004, 25000, "2.5"},        // below the half: down
        {2.50006, 25001, "2.5001"},     // above the half: up
        {2.00005, 20000, "2"},          // a tie goes to the even neighbour
        {2.00015, 20002, "2.0002"},     // the same from an odd last digit
        {2.000051, 20001, "2.0001"},    // just above a tie
        {-2.00015, -20002, "-2.0002"},  // signs round as their magnitude
        {-0.00004, 0, "0"},
        {0.000003, 0, "0"},
        {0.1 + 0.2, 3000, "0.3"},  // binary noise is gone
        {1000.5, 10005000, "1000.5"},
        {123456789.1234, 1234567891234, "123456789.1234"},
    };
    for (const Case& c : cases) {
        const Fixed4 f = Fixed4::fromDouble(c.value);
        EXPECT_EQ(f.units(), c.units) << c.value;
        EXPECT_EQ(f.text(), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(Fixed4, SumsDoNotDependOnTheOrderOfAdding) {
    Fixed4 a, b;
    for (double v : {0.1, 0.2, 0.3, -0.6}) a += v;
    for (double v : {-0.6, 0.3, 0.2, 0.1}) b += v;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.units(), 0);
    EXPECT_EQ(a.toDouble(), 0.0);
}

TEST(Fixed4, NonFiniteValuesCountAsZero) {
    EXPECT_EQ(Fixed4::fromDouble(std::numeric_limits<double>::quiet_NaN()).units(), 0);
    EXPECT_EQ(Fixed4::fromDouble(std::numeric_limits<double>::infinity()).units(), 0);
}

}  // namespace

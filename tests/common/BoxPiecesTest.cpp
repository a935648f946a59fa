// Boxes and pieces of a quantity: halves to even, quotient toward zero, remainder signed.
#include <gtest/gtest.h>

#include "common/BoxPieces.h"

TEST(BoxPieces, SplitsTheRoundedQuantityByTheRoundedPack) {
    const struct {
        double qty, pack;
        std::optional<BoxPieces> want;
    } cases[] = {
        {30, 12, BoxPieces{2, 6}},   {-30, 12, BoxPieces{-2, -6}},
        {24, 12, BoxPieces{2, 0}},   {5, 12, BoxPieces{0, 5}},
        {0, 12, BoxPieces{0, 0}},    {12.5, 12, BoxPieces{1, 0}},  // 12.5 -> 12
        {13.5, 12, BoxPieces{1, 2}},                               // 13.5 -> 14
        {30, 11.5, BoxPieces{2, 6}},                               // 11.5 -> 12
        {30, 0, std::nullopt},       {30, 0.4, std::nullopt},
        {30, 0.5, std::nullopt},  // pack rounds to 0
        {30, 1, BoxPieces{30, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(boxesAndPieces(c.qty, c.pack), c.want) << c.qty << " / " << c.pack;
}

TEST(BoxPieces, BoxesOnlyAndNonFiniteInput) {
    EXPECT_EQ(wholeBoxes(30, 12), 2);
    EXPECT_EQ(wholeBoxes(-30, 12), -2);
    EXPECT_EQ(wholeBoxes(30, 0), std::nullopt);
    EXPECT_EQ(boxesAndPieces(std::numeric_limits<double>::quiet_NaN(), 12), std::nullopt);
    EXPECT_EQ(boxesAndPieces(30, std::numeric_limits<double>::infinity()), std::nullopt);
}

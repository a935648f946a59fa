// The statements a sampled failure loop tries: both ends whole, a fixed-seed sample between.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/FailureSampling.h"

namespace {

TEST(FailureSampling, BothEndsWholeAndASampleBetweenTheSameOnEveryCall) {
    const struct {
        int total, edge, sample;
        size_t size;
    } cases[] = {{0, 3, 6, 0}, {5, 3, 6, 5}, {12, 3, 6, 12}, {51, 3, 6, 12}, {870, 24, 48, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const std::vector<int> tries = statementsToTry(c.total, c.edge, c.sample);
        EXPECT_EQ(tries.size(), c.size);
        EXPECT_TRUE(std::is_sorted(tries.begin(), tries.end()));
        EXPECT_EQ(std::set<int>(tries.begin(), tries.end()).size(), tries.size());
        for (int n = 1; n <= std::min(c.edge, c.total); ++n) {
            EXPECT_NE(std::find(tries.begin(), tries.end(), n), tries.end()) << n;
            EXPECT_NE(std::find(tries.begin(), tries.end(), c.total + 1 - n), tries.end()) << n;
        }
        if (!tries.empty()) EXPECT_TRUE(tries.front() >= 1 && tries.back() <= c.total);
        EXPECT_EQ(statementsToTry(c.total, c.edge, c.sample), tries);
    }
    // another seed draws another sample between the same ends
    EXPECT_NE(statementsToTry(200, 3, 10, 1), statementsToTry(200, 3, 10, 2));
}

}  // namespace

/*
 * Checks that UniqueRandom draws distinct values from 0 up to a limit, skips up to two excluded
 * values, and refuses requests that cannot be met. Results are random, so the tests compare sorted
 * copies or sizes, and repeat the draws.
 */
#include "game/core/UniqueRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/device/log.h"
#include "tests/support/test_world.h"

namespace {

// Takes a copy, so the caller's vector keeps its draw order.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(UniqueRandom, DrawsDistinctValuesInDrawOrderLeavingOutTheExcluded) {
    test::TestWorld tw;
    UniqueRandom ur(*tw.world);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> all = ur.getRandoms(5, 5);
        EXPECT_EQ(sorted(all), (std::vector<int>{0, 1, 2, 3, 4}));
        orders.insert(all);
        // Four values asked of the four left once 2 is excluded: the sorted result is fully
        // determined.
        EXPECT_EQ(sorted(ur.getRandoms(5, 4, 2)), (std::vector<int>{0, 1, 3, 4}));
        EXPECT_EQ(sorted(ur.getRandoms(6, 4, 1, 4)), (std::vector<int>{0, 2, 3, 5}));
        EXPECT_EQ(sorted(ur.getRandoms(3, 3, 7)), (std::vector<int>{0, 1, 2})) << "an exclusion out of range is none";
        const std::vector<int> some = ur.getRandoms(10, 3, 0);
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 3u);
        EXPECT_EQ(std::count(some.begin(), some.end(), 0), 0);
    }
    EXPECT_GT(orders.size(), 10u) << "not sorted: the order is the draw's";
    EXPECT_TRUE(tw.log->lines.empty());
}

TEST(UniqueRandom, ImpossibleRequestsGiveNothingAndAnErrorInsteadOfHanging) {
    test::TestWorld tw;
    UniqueRandom ur(*tw.world);
    // Asking for zero values is refused and logged too.
    EXPECT_TRUE(ur.getRandoms(5, 0).empty());
    EXPECT_TRUE(ur.getRandoms(5, 6).empty());
    EXPECT_TRUE(ur.getRandoms(5, 5, 2).empty());
    EXPECT_TRUE(ur.getRandoms(5, 4, 1, 3).empty());
    EXPECT_TRUE(ur.getRandoms(0, 1).empty());
    EXPECT_EQ(tw.log->lines.size(), 5u);
    EXPECT_TRUE(tw.log->has(eng::LogLevel::error, "getRandoms: 4 distinct values asked of 3 allowed"));
    // Counting the repeated exclusion twice would leave 3 allowed and refuse this request.
    EXPECT_EQ(sorted(ur.getRandoms(5, 4, 2, 2)), (std::vector<int>{0, 1, 3, 4}))
        << "the same value twice leaves out one";
}

}  // namespace

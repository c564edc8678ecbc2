/*
 * Checks the 16-bit Integer arithmetic, which stops at its limits, the rounding from double, and
 * the random draws built on them. RandomBetween takes whole or floating bounds and can return both
 * ends. Most draws come from a generator without a seed, beside a clock that moves only when a
 * test moves it; seeded generators must not depend on that clock at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "game/integer.h"
#include "game/random.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

TEST(Integer, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(add(32000, 1000), 32767);
    EXPECT_EQ(sub(-32000, 1000), -32768);
    EXPECT_EQ(mul(10000, 5), 32767);
    // 32768, the true result, is one more than the type can hold.
    EXPECT_EQ(neg(-32768), 32767);
    EXPECT_EQ(add(-3, 5), 2);
}

TEST(Integer, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4},     {-2.5, -2},     {0.9, 1},        {-0.5, 0},
                                            {4.5, 4}, {1e9, 32767}, {-1e9, -32768}, {32767.4, 32767}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(rounded(value), expected) << value;
    // and as the library's nearbyint rounds, over the whole range in quarter steps, at
    // the limits and just inside them
    for (double v = -33000; v <= 33000; v += 0.25) {
        // nearbyint rounds halves to even in the default rounding mode, so it serves as the
        // reference; the limits are then applied by hand.
        const double r = std::nearbyint(v);
        const int expected = r >= 32767 ? 32767 : r <= -32768 ? -32768 : static_cast<int>(r);
        ASSERT_EQ(rounded(v), expected) << v;
    }
    // Adding 0.5 and cutting off would fail here: 0.49999999999999994 + 0.5 is 1.0 in a double,
    // yet the value must round to 0.
    for (const double v : {32766.5, 32766.500001, -32767.5, -32768.5, 0.49999999999999994, -0.49999999999999994,
                           1e-300, -1e-300, 1e300, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(rounded(v), std::clamp(std::nearbyint(v), -32768.0, 32767.0)) << v;
    // NaN fails every comparison with the limits, so clamping does not settle it; the result must
    // be 0.
    EXPECT_EQ(rounded(std::numeric_limits<double>::quiet_NaN()), 0);
}

struct RandomTest : ::testing::Test {
    MemoryPlatform platform;
};

TEST_F(RandomTest, EqualBoundsGiveThatBound) {
    Random random;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomBetween(random, platform, Integer{42}, Integer{42}), 42);
        EXPECT_EQ(RandomBetween(random, platform, 7.0, 7.0), 7);
    }
}

// The clock stands still in this fixture: draws made within one reading must still vary,
// and every value of the range must come up about equally often.
TEST_F(RandomTest, LettersAreUniformAndNeverPastTheTop) {
    Random random;
    std::map<int, int> seen;
    constexpr int kDraws = 26000;
    for (int i = 0; i < kDraws; ++i) ++seen[RandomBetween(random, platform, Integer{97}, Integer{122})];
    ASSERT_EQ(seen.size(), 26u);
    EXPECT_EQ(seen.begin()->first, 97);
    EXPECT_EQ(seen.rbegin()->first, 122);
    // 26000 draws over 26 letters give 1000 each; 150 is nearly five standard deviations, so
    // chance alone should hardly ever fail this.
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST_F(RandomTest, CoinAndGuardStepsCoverTheirRanges) {
    Random random;
    int ones = 0;
    std::set<int> steps;
    for (int i = 0; i < 10000; ++i) {
        ones += RandomBetween(random, platform, Integer{0}, Integer{1});
        const int step = RandomBetween(random, platform, 5.0, 15.0);
        ASSERT_GE(step, 5);
        ASSERT_LE(step, 15);
        steps.insert(step);
    }
    EXPECT_NEAR(ones, 5000, 250);
    // From 5 to 15 with both ends there are 11 whole values, and each must turn up.
    EXPECT_EQ(steps.size(), 11u);
}

TEST_F(RandomTest, FixedSeedRepeatsAndIgnoresTheClock) {
    Random a(99), b(99);
    std::vector<int> first, second;
    for (int i = 0; i < 50; ++i) {
        first.push_back(RandomBetween(a, platform, Integer{97}, Integer{122}));
        // The clock moves between the draw from a and the one from b, so a seeded generator that
        // read it would make the two lists differ.
        platform.clock += 977;
        second.push_back(RandomBetween(b, platform, Integer{97}, Integer{122}));
    }
    EXPECT_EQ(first, second);
}

TEST_F(RandomTest, ClockReseedDoesNotRestartTheSequence) {
    Random random;
    std::set<float> draws;
    for (int i = 0; i < 1000; ++i) {
        // Each reseed sees the same clock reading. If it replaced the state, all 1000 draws would
        // be equal; it has to mix into the state instead. The margin of 10 below allows for floats
        // that coincide by chance.
        random.reseedFromClock(platform);
        draws.insert(random.drawUnit());
    }
    EXPECT_GT(draws.size(), 990u);
}

TEST_F(RandomTest, BoundsTheWrongWayRoundGiveLowWithoutHanging) {
    Random random;
    EXPECT_EQ(RandomBetween(random, platform, Integer{5}, Integer{1}), 5);
}

}  // namespace
}  // namespace zorblax

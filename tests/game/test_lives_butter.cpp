#include <gtest/gtest.h>

#include <cmath>

#include "game/butter_time.h"
#include "game/lives.h"
#include "game/tick.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

// A floor to stand on, no guards; the player starts at (1000, 2429).
struct LivesTest : ::testing::Test {
    testing::Fixture fx;
    Form1& f = fx.f;
    void SetUp() override {
        testing::LevelText level;
        level.start_x = 1000;
        level.start_y = 2429;
        level.boxes = {{20000, -20000, 100, 100}, {0, 3000, 20000, 200}};
        fx.load(level.str());
    }
};

TEST_F(LivesTest, TheWorldEndsPastTwentyFiveThousandOnEveryAxis) {
    struct Case {
        Integer x, y;
        int lives_lost;
    };
    const Case cases[] = {
        {25000, 25000, 0}, {-25000, -25000, 0}, {25001, 0, 1},     {-25001, 0, 1},
        {0, 25001, 1},     {0, -25001, 1},      {25001, 25001, 1},  // x then sees the start
    };
    for (const Case& c : cases) {
        f.lives = 3;
        f.pos_x = c.x;
        f.pos_y = c.y;
        out_of_world_test(f);
        EXPECT_EQ(f.lives, 3 - c.lives_lost) << c.x << "," << c.y;
    }
    // a start that is itself outside costs the x test too
    f.lives = 3;
    f.start_x = 30000;
    f.pos_y = 25001;
    out_of_world_test(f);
    EXPECT_EQ(f.lives, 1);
}

TEST_F(LivesTest, FallingOutCostsALifeAndRestartsStandingStill) {
    f.pos_x = 1000;
    f.pos_y = 25001;
    f.speed_x = 40;
    f.speed_y = -200;
    tick(fx.game);
    EXPECT_EQ(f.lives, 2);
    EXPECT_EQ(f.lives_indicator.Caption, "lives:2");
    EXPECT_EQ(f.pos_x, 1000);
    EXPECT_EQ(f.pos_y, 2429);  // both speeds 0, so the integration leaves it at the start
    EXPECT_TRUE(f.died_in_level);
}

TEST_F(LivesTest, RunningOutOfButterCostsALifeBeforeTheKeysAreRead) {
    f.butter_time = 1;
    f.bar_tick = 5;
    f.pos_x = 5000;
    f.speed_x = 30;
    f.key_right = true;
    tick(fx.game);
    EXPECT_EQ(f.butter_time, 10000);
    EXPECT_EQ(f.lives, 2);
    EXPECT_EQ(f.BT_indicator.Height, static_cast<float>(10000.0 / 10001 * 3855));
    EXPECT_EQ(f.speed_x, 3);  // from 0 at the start, plus this tick's run
    EXPECT_EQ(f.pos_x, 1003);
}

TEST_F(LivesTest, ExpiryOnARefreshTickShowsTheWholeTwips) {
    f.butter_time = 1;
    f.bar_tick = 70;
    butter_time_step(f);
    EXPECT_EQ(f.BT_indicator.Height, 3854.0f);
    EXPECT_EQ(f.bar_tick, 0);
}

TEST_F(LivesTest, TheBarIsRedrawnEverySeventyFirstStep) {
    Form1 fresh;  // as the program starts: bar_tick 0, the bar at its design height
    fresh.butter_time = 10000;
    std::vector<int> redraws;
    for (int step = 1; step <= 300; ++step) {
        const float before = fresh.BT_indicator.Height;
        const Integer ticks_before = fresh.bar_tick;
        butter_time_step(fresh);
        if (fresh.bar_tick == 0 && ticks_before == 70) redraws.push_back(step);
        if (step < 71) {
            ASSERT_EQ(fresh.BT_indicator.Height, before);
        }
    }
    EXPECT_EQ(redraws, (std::vector<int>{71, 142, 213, 284}));
    EXPECT_EQ(fresh.BT_indicator.Height, std::floor(Barheight(10000 - 284, 10000, 3855)));
}

TEST_F(LivesTest, AFullLifeLastsTenThousandSteps) {
    Form1 fresh;
    fresh.butter_time = 10000;
    fresh.lives = 3;
    for (int i = 0; i < 9999; ++i) butter_time_step(fresh);
    EXPECT_EQ(fresh.butter_time, 1);
    EXPECT_EQ(fresh.lives, 3);
    butter_time_step(fresh);
    EXPECT_EQ(fresh.butter_time, 10000);
    EXPECT_EQ(fresh.lives, 2);
}

TEST(Barheight, ScalesAgainstOneMoreThanTheMaximum) {
    EXPECT_DOUBLE_EQ(Barheight(10000, 10000, 3855), 10000.0 / 10001 * 3855);
    EXPECT_NEAR(Barheight(5000, 10000, 3855), 1927.307, 0.001);
    EXPECT_NEAR(Barheight(100, 10000, 3855), 38.546, 0.001);
    EXPECT_LT(Barheight(2, 10000, 3855), 1.0);
    EXPECT_EQ(Barheight(0, 10000, 3855), 0.0);
    // outside what the game asks: no overflow, a full bar above the maximum
    EXPECT_NEAR(Barheight(32767, 32767, 3855), 32767.0 / 32768 * 3855, 1e-9);
    EXPECT_EQ(Barheight(200, 100, 3855), 3855.0);
}

TEST_F(LivesTest, CausesInOneTickAddUp) {
    // butter runs out and the player is outside the world: two lives in one tick
    f.butter_time = 1;
    f.start_y = 26000;  // after the first loss the start itself is outside
    tick(fx.game);
    EXPECT_EQ(f.lives, 1);
}

TEST_F(LivesTest, TheGameEndsOnlyBelowZero) {
    f.lives = 0;
    tick(fx.game);
    EXPECT_FALSE(f.unloaded);
    f.pos_y = 30000;
    tick(fx.game);
    EXPECT_EQ(f.lives_indicator.Caption, "lives:-1");
    EXPECT_TRUE(f.unloaded);
}

TEST_F(LivesTest, EveryLivesChangePopsTheScoreLabelsOut) {
    f.labeltimer.Enabled = false;
    f.points_box.Width = 15;
    f.lives_indicator.Width = 15;
    LoseLife(f);
    EXPECT_EQ(f.points_box.Width, 1695.0f);
    EXPECT_EQ(f.lives_indicator.Width, 1695.0f);
    EXPECT_TRUE(f.labeltimer.Enabled);
    EXPECT_EQ(f.labeltimer.Interval, 3000);
}

}  // namespace
}  // namespace zorblax

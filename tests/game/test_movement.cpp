/*
 * Checks the numbers of the player's movement: tests place the player, run ticks and compare
 * positions, speeds and contact flags, or call a friction function directly. The expected values
 * rest on one order within a tick: keys and gravity change the speeds, the boxes answer to the
 * place the player already has, and only then do the speeds move it. A positive speed_y rises, so
 * it is taken off pos_y. Contact flags last into the next tick, where the key step reads them.
 */
#include <gtest/gtest.h>

#include "game/movement.h"
#include "game/tick.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

// A long floor (0, 3000, 20000, 200) as box 1; the exit is far out of the way.
struct MovementTest : ::testing::Test {
    testing::Fixture fx;
    Form1& f = fx.f;

    void SetUp() override { build({}); }

    void build(std::vector<std::array<float, 4>> extra) {
        testing::LevelText level;
        // Box 0 is the exit. With no melons in the level a touch of it would end the level, so it
        // lies out of reach. Extra boxes count from 2.
        level.boxes = {{20000, -20000, 100, 100}, {0, 3000, 20000, 200}};
        for (const auto& b : extra) level.boxes.push_back(b);
        fx.load(level.str());
    }
    void place(Integer x, Integer y, Integer sx = 0, Integer sy = 0) {
        f.pos_x = x;
        f.pos_y = y;
        f.speed_x = sx;
        f.speed_y = sy;
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) tick(fx.game);
    }
};

TEST_F(MovementTest, RestingSettlesIntoAFourTickCycle) {
    // A landing leaves the player at 3000 - 570 - 1 = 2429. It sinks 1, then 2; the third tick
    // finds it inside the floor, and a bounce of 1 lifts it from 2429 to 2428.
    place(1000, 2429);
    std::vector<int> ys, grounded;
    for (int i = 0; i < 11; ++i) {
        tick(fx.game);
        ys.push_back(f.pos_y);
        grounded.push_back(f.on_ground);
    }
    EXPECT_EQ(ys, (std::vector<int>{2430, 2432, 2428, 2428, 2429, 2431, 2428, 2428, 2429, 2431, 2428}));
    EXPECT_EQ(grounded, (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(f.player.Top, 2428.0f);
}

TEST_F(MovementTest, RunningGainsSevenEveryFourTicksWithoutLimit) {
    place(1000, 2429);
    // The arrow adds 3 a tick and a landing takes off 5, so four ticks gain 4 * 3 - 5 = 7.
    f.key_right = true;
    std::vector<int> speeds;
    for (int i = 0; i < 11; ++i) {
        tick(fx.game);
        speeds.push_back(f.speed_x);
    }
    EXPECT_EQ(speeds, (std::vector<int>{3, 6, 4, 7, 10, 13, 11, 14, 17, 20, 18}));
}

TEST_F(MovementTest, HoldingUpJumpsOnTheFirstGroundedTick) {
    place(1000, 2429);
    f.key_up = true;
    run(3);  // the third tick lands: on_ground for the next key step
    std::vector<int> speeds;
    for (int i = 0; i < 4; ++i) {
        tick(fx.game);
        speeds.push_back(f.speed_y);
    }
    EXPECT_EQ(speeds, (std::vector<int>{60, 59, 58, 57}));
}

TEST_F(MovementTest, BothArrowsCancelInTheAir) {
    place(1000, 500, 7, 0);
    f.key_left = f.key_right = true;
    tick(fx.game);
    EXPECT_EQ(f.speed_x, 7);
}

TEST_F(MovementTest, FreeFlightIntegratesFromTheSpeeds) {
    place(100, 200, 7, -4);
    tick(fx.game);
    EXPECT_EQ(f.speed_y, -5);
    EXPECT_EQ(f.pos_x, 107);
    EXPECT_EQ(f.pos_y, 205);
    EXPECT_EQ(f.player.Left, 107.0f);
    EXPECT_EQ(f.player.Top, 205.0f);
}

TEST(MovementWall, RunningIntoAWallBouncesOffAndBlocksThatArrow) {
    testing::Fixture fx;
    testing::LevelText level;
    level.boxes = {{20000, -20000, 100, 100}, {0, 3000, 20000, 200}, {5000, 0, 200, 3000}};
    fx.load(level.str());
    Form1& f = fx.f;
    // The right edge, 5014, is inside the wall while the feet, 2999, are clear of the floor. The
    // wall puts the player at 5000 - 570 - 1 = 4429, and the bounce of -3 moves it to 4426.
    f.pos_x = 4444;
    f.pos_y = 2429;
    f.speed_x = 24;
    f.speed_y = 0;
    tick(fx.game);
    EXPECT_TRUE(f.wall_right);
    EXPECT_FALSE(f.wall_left);
    EXPECT_EQ(f.speed_x, -3);
    EXPECT_EQ(f.speed_y, 0);  // -1 after gravity, moved 3 towards zero
    EXPECT_EQ(f.pos_x, 4426);

    // the wall flag stops the right arrow; up held off the wall is a wall jump
    f.key_right = f.key_up = true;
    f.speed_y = 55;
    f.speed_x = -3;
    f.pos_x = 3000;  // clear of the wall now, so the box pass leaves the speeds alone
    f.pos_y = 1000;
    tick(fx.game);
    EXPECT_EQ(f.speed_y, 94);
    EXPECT_EQ(f.speed_x, -23);
}

TEST_F(MovementTest, HeadBumpStopsTheRiseAndTheFallBegins) {
    build({{0, 1000, 20000, 100}});
    // The underside is at 1100, so the push ends at 1101, and with the speed at 0 the move adds
    // nothing.
    place(1000, 1095, 0, 30);
    tick(fx.game);
    EXPECT_EQ(f.pos_y, 1101);
    EXPECT_EQ(f.speed_y, 0);
    EXPECT_FALSE(f.on_ground);
    tick(fx.game);
    EXPECT_EQ(f.pos_y, 1102);
}

TEST_F(MovementTest, LaterBoxesWorkFromWhereEarlierOnesPushed) {
    // box 1 (the floor) lands the player, then box 3 pushes it down from above
    build({{20000, 20000, 10, 10}, {900, 2000, 1000, 440}});
    // This place is inside both boxes. The floor puts the player at 2429, then box 3, whose
    // underside is 2440, moves it to 2441; the other order would end grounded.
    place(1000, 2435);
    f.speed_y = 1;  // zero after gravity
    tick(fx.game);
    EXPECT_FALSE(f.on_ground);
    EXPECT_EQ(f.pos_y, 2441);
    EXPECT_EQ(f.speed_y, 0);
}

TEST_F(MovementTest, LandingBounceRoundsHalfToEven) {
    // The bounces are 0.3 of the fall, rounded: 15 gives 4.5, and the even neighbour is 4.
    const std::pair<int, int> cases[] = {{-1, 0}, {-2, 1}, {-3, 1}, {-4, 1}, {-10, 3}, {-15, 4}, {-20, 6}};
    for (const auto& [falling, bounce] : cases) {
        place(1000, 2431, 0, static_cast<Integer>(falling + 1));  // gravity brings it to `falling`
        tick(fx.game);
        EXPECT_TRUE(f.on_ground) << falling;
        EXPECT_EQ(f.speed_y, bounce) << falling;
        EXPECT_EQ(f.pos_y, 2429 - bounce) << falling;
    }
}

TEST(Friction, MovesTowardsZeroByItsStep) {
    // The step is 5 on the ground and 3 on a wall, and it stops at zero instead of crossing it.
    // -32768 has no positive counterpart in 16 bits.
    const std::pair<int, int> ground[] = {{4, 0}, {5, 0}, {6, 1}, {-7, -2}, {0, 0}, {-5, 0}, {-32768, -32763}};
    const std::pair<int, int> wall[] = {{3, 0}, {4, 1}, {-10, -7}, {-3, 0}};
    Form1 f;
    for (const auto& [before, after] : ground) {
        f.speed_x = static_cast<Integer>(before);
        GroundFriction(f);
        EXPECT_EQ(f.speed_x, after) << before;
    }
    for (const auto& [before, after] : wall) {
        f.speed_y = static_cast<Integer>(before);
        WallFriction(f);
        EXPECT_EQ(f.speed_y, after) << before;
    }
}

}  // namespace
}  // namespace zorblax

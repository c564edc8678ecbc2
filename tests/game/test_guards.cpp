/*
 * Puts guards through their steps: the walk to and fro on a box, the turn at each end with its
 * change of picture, and the contact that costs a life. Before each test the fixture loads a level
 * with one guard, on box 1; a test then overwrites guard or player fields, calls guard_pass once
 * per step and reads the results back from the form. Box, guard and heading share one index, so
 * guard 1 belongs to box 1. The last test goes through tick instead, to show when the guards are
 * held.
 */
#include <gtest/gtest.h>

#include "game/guard_pass.h"
#include "game/tick.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

// Box 1 (0, 3000, 5000, 200) carries a guard; the player starts far from it.
struct GuardTest : ::testing::Test {
    testing::Fixture fx;
    Form1& f = fx.f;

    void SetUp() override { build({0, 3000, 5000, 200}); }
    // Index 0 is a far box without a guard, index 1 the box under test. Box 2 is loaded in every
    // case and gets a guard only on request.
    void build(std::array<float, 4> box, bool second_guard = false) {
        testing::LevelText level;
        level.start_x = 10000;
        level.start_y = 0;
        level.boxes = {{20000, -20000, 100, 100}, box, {0, 3000, 5000, 200}};
        level.guards = {false, true, second_guard};
        fx.load(level.str());
    }
    Sprite& guard() { return f.enemy[1]; }
};

TEST_F(GuardTest, StandsOnTheMiddleOfItsBox) {
    // The guard's left edge, not its centre, goes to the middle of the box: 0 + 5000 / 2 = 2500.
    EXPECT_EQ(guard().Left, 2500.0f);
    EXPECT_EQ(guard().Top, 2550.0f);
    EXPECT_TRUE(guard().Visible);
    EXPECT_FALSE(f.enemy[0].Visible);
    EXPECT_EQ(f.enemy[0].Left, 20050.0f);  // hidden guards are stood on their box too
}

// Walk for a long while and check every step against the patrol's rules.
TEST_F(GuardTest, PatrolsItsBoxTurningOnlyPastTheEnds) {
    const Shape& box = f.Box[1];
    int turns_right = 0, turns_left = 0;
    for (int i = 0; i < 10000; ++i) {
        f.pos_x = 10000;  // keep the player out of reach
        const float before = guard().Left;
        const bool was_right = f.enemy_heading_right[1];
        guard_pass(fx.game);
        const float step = guard().Left - before;
        const bool now_right = f.enemy_heading_right[1];
        if (was_right) {
            // Steps to the right vary from 5 to 15, steps to the left are a fixed 10. The turn is
            // decided after the step, so the guard can pass an end by one step at most: 15 on the
            // right, 10 on the left.
            ASSERT_GE(step, 5.0f);
            ASSERT_LE(step, 15.0f);
            const float overshoot = guard().Left + guard().Width - (box.Left + box.Width);
            if (!now_right) {
                ++turns_left;
                ASSERT_GT(overshoot, 0.0f);
                ASSERT_LE(overshoot, 15.0f);
                ASSERT_EQ(guard().Picture, pictures::kGuardLeft);
            } else {
                ASSERT_LE(overshoot, 0.0f);
            }
        } else {
            ASSERT_EQ(step, -10.0f);
            if (now_right) {
                ++turns_right;
                ASSERT_LT(guard().Left, box.Left);
                ASSERT_GE(guard().Left, box.Left - 10.0f);
                ASSERT_EQ(guard().Picture, pictures::kGuardRight);
            } else {
                ASSERT_GE(guard().Left, box.Left);
            }
        }
        ASSERT_EQ(guard().Top, 2550.0f);
    }
    // Even with right steps of 5, a round trip takes about 1500 steps, so 10000 steps hold at
    // least six turns at each end.
    EXPECT_GT(turns_left, 5);
    EXPECT_GT(turns_right, 5);
}

TEST_F(GuardTest, LeftTurnNeedsTheLeftEdgeStrictlyPastTheBox) {
    f.enemy_heading_right[1] = false;
    guard().Left = 10;
    guard_pass(fx.game);
    // From 10 the step ends exactly on the box's left edge, 0, which does not count as past it;
    // only the next step, to -10, turns the guard.
    EXPECT_EQ(guard().Left, 0.0f);
    EXPECT_FALSE(f.enemy_heading_right[1]);
    guard_pass(fx.game);
    EXPECT_EQ(guard().Left, -10.0f);
    EXPECT_TRUE(f.enemy_heading_right[1]);
}

TEST_F(GuardTest, OnANarrowBoxAGuardHeadingRightTurnsAtOnce) {
    build({1000, 3000, 600, 200});
    EXPECT_EQ(guard().Left, 1300.0f);  // its right end already past the box's
    f.enemy_heading_right[1] = true;
    guard_pass(fx.game);
    EXPECT_FALSE(f.enemy_heading_right[1]);
}

TEST_F(GuardTest, AMissingPictureKeepsTheOldOne) {
    fx.platform.missing_pictures.insert(std::string(pictures::kGuardRight));
    f.enemy_heading_right[1] = false;
    guard().Picture = pictures::kGuardLeft;
    // The step goes from -5 to -15, past the left end, so the heading must flip although the
    // picture for it cannot be loaded.
    guard().Left = -5;
    guard_pass(fx.game);
    EXPECT_TRUE(f.enemy_heading_right[1]);
    EXPECT_EQ(guard().Picture, pictures::kGuardLeft);
}

TEST_F(GuardTest, HiddenGuardNeitherMovesNorHurts) {
    guard().Visible = false;
    // The player stands where a visible guard would hit it, so the unchanged lives come from the
    // guard being hidden.
    f.pos_x = 2500;
    f.pos_y = 2300;
    const float left = guard().Left;
    guard_pass(fx.game);
    EXPECT_EQ(guard().Left, left);
    EXPECT_EQ(f.lives, 3);
}

// The hit box is the middle 70 %: with the guard at 1000.5 its near edge is at 1068.
TEST_F(GuardTest, ContactNeedsMoreThanASharedEdge) {
    const std::pair<int, int> cases[] = {{498, 3}, {499, 2}};
    for (const auto& [pos_x, lives_after] : cases) {
        f.lives = 3;
        // Heading left makes the step exactly 10; a step to the right would be random and the edge
        // could not be placed.
        f.enemy_heading_right[1] = false;
        guard().Left = 1010.5f;  // one step left brings it to 1000.5
        f.pos_x = static_cast<Integer>(pos_x);
        f.pos_y = 2400;
        guard_pass(fx.game);
        EXPECT_EQ(f.lives, lives_after) << pos_x;
        if (lives_after == 2) {
            EXPECT_EQ(f.pos_x, f.start_x);
            EXPECT_TRUE(f.died_in_level);
            EXPECT_EQ(f.lives_indicator.Caption, "lives:2");
        }
    }
}

TEST_F(GuardTest, AfterAHitLaterGuardsMeetTheStartPosition) {
    build({0, 3000, 5000, 200}, true);
    for (const bool start_on_guard : {false, true}) {
        f.lives = 3;
        for (int i : {1, 2}) {
            f.enemy_heading_right[i] = false;
            f.enemy[i].Left = 2510;
        }
        f.pos_x = 2400;
        f.pos_y = 2400;
        // Both guards step to 2500 and overlap the player at 2400. The first hit moves the player
        // to the start, and guard 2 is tested against that place: a start at 10000 costs one life,
        // a start at 2400 a second one.
        f.start_x = start_on_guard ? 2400 : 10000;
        f.start_y = start_on_guard ? 2400 : 0;
        guard_pass(fx.game);
        EXPECT_EQ(f.lives, start_on_guard ? 1 : 2);
    }
}

TEST_F(GuardTest, FreezeTicksHoldTheGuardsStill) {
    f.progress_frame.Visible = true;
    const float left = guard().Left;
    tick(fx.game);
    EXPECT_EQ(guard().Left, left);
}

}  // namespace
}  // namespace zorblax

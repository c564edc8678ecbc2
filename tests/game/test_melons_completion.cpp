#include <gtest/gtest.h>

#include <limits>

#include "game/completion.h"
#include "game/level_code.h"
#include "game/melon_pass.h"
#include "game/tick.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

// Exit (6000, 3000, 615, 135), a floor, and melons at (2000, 2000) and (8000, 2000).
struct MelonTest : ::testing::Test {
    testing::Fixture fx;
    Form1& f = fx.f;

    void SetUp() override { build({{2000, 2000}, {8000, 2000}}); }
    void build(std::vector<std::array<float, 2>> melons) {
        testing::LevelText level;
        level.start_x = 1000;
        level.start_y = 1000;
        level.boxes = {{6000, 3000, 615, 135}, {0, 4000, 12000, 200}};
        level.melons = std::move(melons);
        fx.load(level.str(), 4);
        fx.platform.files["lvl5.txt"] = level.str();  // a level follows: no ending
    }
    // Puts the player so that this tick's box pass finds it 2 twips into the exit's top.
    void onto_exit() {
        f.pos_x = 6000;
        f.pos_y = 3000 - 570 + 3;  // gravity makes the first move; the pass sees this place
        f.speed_x = 0;
        f.speed_y = 0;
    }
};

TEST_F(MelonTest, EdgesThatOnlyTouchCollectNothing) {
    struct Case {
        Integer x, y;
        bool collected;
    };
    const Case cases[] = {
        {2210, 1900, false}, {1430, 1900, false}, {1431, 1900, true}, {2209, 1900, true},
        {1800, 2210, false}, {1800, 1430, false}, {1800, 1431, true},
    };
    for (const Case& c : cases) {
        f.Melon[1].Visible = true;
        f.pos_x = c.x;
        f.pos_y = c.y;
        melon_pass(f);
        EXPECT_EQ(!f.Melon[1].Visible, c.collected) << c.x << "," << c.y;
    }
}

// The player's far edges are single-precision sums of its size, fractions and all: a
// melon is collected when it starts before them, however large or odd the size.
TEST_F(MelonTest, FarEdgesOfAnyPlayerSizeCollect) {
    struct Case {
        float width;
        Integer x;
        bool collected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {569.25f, 1430, false}, {569.25f, 1431, true},  // 1999.25 and 2000.25 against the melon's 2000
        {570.5f, 1429, false},  {570.5f, 1430, true},   // 2000.5: half a twip in is in
        {40000, -32000, true},                          // a far edge beyond the 16-bit range
        {nan, 1800, false},                             // no edge at all reaches a melon
    };
    for (const Case& c : cases) {
        f.Melon[1].Visible = true;
        f.player.Width = c.width;
        f.pos_x = c.x;
        f.pos_y = 1800;
        melon_pass(f);
        EXPECT_EQ(!f.Melon[1].Visible, c.collected) << c.width << " wide at " << c.x;
    }
}

TEST_F(MelonTest, CollectingScoresOnceAndWritesTheScore) {
    f.pos_x = 1800;
    f.pos_y = 1800;
    melon_pass(f);
    melon_pass(f);  // standing on the spot of a collected melon gives nothing more
    EXPECT_EQ(f.melons_got, 1);
    EXPECT_EQ(f.points, 1);
    EXPECT_EQ(f.points_box.Caption, "Points: 1");
    EXPECT_FALSE(f.Melon[1].Visible);
    EXPECT_TRUE(f.Melon[2].Visible);
}

TEST_F(MelonTest, TouchingTheExitWithMelonsLeftIsJustABox) {
    onto_exit();
    tick(fx.game);
    EXPECT_FALSE(f.progress_frame.Visible);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_TRUE(f.on_ground);
}

TEST_F(MelonTest, FinishingShowsBonusesTheNextCodeAndStops) {
    f.melons_got = 2;
    f.lives = 3;
    f.points = 10;
    f.butter_time = 4568;  // 4567 once this tick's butter-time step has run
    onto_exit();
    tick(fx.game);

    EXPECT_EQ(f.Melons_inform.Caption, "Melons collected :2");
    EXPECT_EQ(f.Time_inform.Caption, "Time Bonus: 45");
    EXPECT_EQ(f.lived_inform.Caption, "Lived Bonus: 15");
    EXPECT_EQ(f.points, 70);
    EXPECT_EQ(f.points_box.Caption, "Points: 0");  // the label waits for the next melon
    EXPECT_FALSE(f.Timer.Enabled);
    EXPECT_EQ(f.lvlCode_label.Caption,
              "Well done my young toast, you have done well in completing level 4, the code for "
              "the next level is:");
    EXPECT_TRUE(f.progress_frame.Visible);
    EXPECT_EQ(f.progress_frame.Left, 3975.0f);
    EXPECT_EQ(f.progress_frame.Top, 3952.5f);
    EXPECT_EQ(f.melons_got, 0);
    // The exit's own response still runs, from the start position: seen from there the
    // exit is a wall to the right (5429, bounce -3, no rise left). Freeze ticks and the
    // next load put the player back at the start.
    EXPECT_EQ(f.pos_x, 5426);
    EXPECT_EQ(f.pos_y, 1000);
    EXPECT_EQ(f.speed_y, 0);
    EXPECT_FALSE(f.key_left || f.key_right || f.key_up);

    Integer next = 0;
    ASSERT_TRUE(decode_level_code(fx.game, next));
    EXPECT_EQ(next, 5);
}

TEST_F(MelonTest, TimeAndLivedBonuses) {
    struct Case {
        Integer butter, lives;
        bool died;
        const char* time_text;
        const char* lived_text;
        int added;
    };
    const Case cases[] = {
        {4567, 3, false, "Time Bonus: 45", "Lived Bonus: 15", 60},
        {4567, 3, true, "Time Bonus: 45", "Lived Bonus: 0", 45},
        {99, 0, false, "Time Bonus: 0", "Lived Bonus: 0", 0},
        {9999, 1, false, "Time Bonus: 99", "Lived Bonus: 5", 104},
        {10000, 32767, false, "Time Bonus: 100", "Lived Bonus: 32767", 32767 - 5},
    };
    for (const Case& c : cases) {
        f.points = 5;
        f.melons_got = f.melon_count;
        f.butter_time = c.butter;
        f.lives = c.lives;
        f.died_in_level = c.died;
        exit_test(fx.game);
        EXPECT_EQ(f.Time_inform.Caption, c.time_text);
        EXPECT_EQ(f.lived_inform.Caption, c.lived_text);
        EXPECT_EQ(f.points, 5 + c.added) << c.time_text;  // the score sticks at its limit
    }
}

TEST_F(MelonTest, ALevelWithoutMelonsEndsAtTheFirstTouchOfTheExit) {
    build({});
    onto_exit();
    tick(fx.game);
    EXPECT_TRUE(f.progress_frame.Visible);
    EXPECT_EQ(f.Melons_inform.Caption, "Melons collected :0");
}

TEST_F(MelonTest, TheLastMelonTakenOnTheExitCountsFromTheNextTouch) {
    build({{6100, 2900}});  // just above the exit
    onto_exit();
    tick(fx.game);
    EXPECT_EQ(f.melons_got, 1);
    EXPECT_FALSE(f.progress_frame.Visible);
    for (int i = 0; i < 8 && !f.progress_frame.Visible; ++i) tick(fx.game);
    EXPECT_TRUE(f.progress_frame.Visible);
}

TEST_F(MelonTest, WhileThePanelShowsTheGameWaitsAtTheStart) {
    f.melons_got = 2;
    onto_exit();
    tick(fx.game);
    ASSERT_TRUE(f.progress_frame.Visible);
    const Integer butter = f.butter_time;
    f.Timer.Enabled = true;  // as after a pause and a resume
    f.key_right = true;
    for (int i = 0; i < 5; ++i) tick(fx.game);
    EXPECT_EQ(f.pos_x, 1000);
    EXPECT_EQ(f.pos_y, 1000);
    EXPECT_EQ(f.speed_x, 0);
    EXPECT_EQ(f.speed_y, 0);
    EXPECT_EQ(f.butter_time, butter);
    EXPECT_EQ(f.player.Left, 1000.0f);
}

}  // namespace
}  // namespace zorblax

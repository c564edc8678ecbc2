/*
 * Runs level loading against a platform held in memory: the fixture fills platform.files with
 * level texts, and Form_Load or LoadLevel turns one of them into the controls and rectangles of
 * the form f. LoadLevel works on the level number in f.lvl, so a test sets that first; Form_Load
 * starts at level 1 by itself. The tests follow the banner that pauses a new tier, the rebuilding
 * of controls when levels of different sizes follow each other, and refusals, which must leave one
 * message and the old level in place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tick.h"
#include "level/loader.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

// Level 2 is larger than levels 1 and 3, with four boxes, three melons and four guards on duty, so
// that loading 2 and then 3 makes the lists shrink.
struct LoaderTest : testing::StartedGame {
    void SetUp() override {
        testing::LevelText big;
        big.start_x = 100;
        big.start_y = 200;
        big.boxes = {{0, 9000, 600, 100}, {0, 8000, 3000, 100}, {4000, 8000, 3000, 100}, {8000, 8000, 3000, 100}};
        big.melons = {{1000, 7000}, {5000, 7000}, {9000, 7000}};
        big.guards = {true, true, true, true};
        platform.files["lvl1.txt"] = testing::kExampleLevel;
        platform.files["lvl2.txt"] = big.str();
        platform.files["lvl3.txt"] = testing::kExampleLevel;
    }
    std::size_t count(SurfaceKind kind) const {
        return static_cast<std::size_t>(
            std::count_if(f.stacking.begin(), f.stacking.end(), [&](const SurfaceItem& s) { return s.kind == kind; }));
    }
};

TEST_F(LoaderTest, StartUpShowsTheEasyBannerAndHoldsTheGame) {
    ASSERT_TRUE(Form_Load(game));
    EXPECT_EQ(f.lvl, 1);
    EXPECT_EQ(f.lives, 3);
    EXPECT_EQ(f.lives_indicator.Caption, "lives:3");
    EXPECT_EQ(f.butter_time, 10000);
    EXPECT_TRUE(f.paused);
    EXPECT_TRUE(f.Difficulty_label.Visible);
    EXPECT_EQ(f.Difficulty_label.Caption, "Difficulty level: Easy :)");
    EXPECT_EQ(f.Difficulty_label.Left, 2955.0f);
    EXPECT_EQ(f.Difficulty_label.Top, 3412.5f);
    EXPECT_TRUE(f.difficulty_timer.Enabled);
    EXPECT_EQ(f.pos_x, 6360);
    // Melon[0] stays hidden and the file's melons start at index 1, so the Melon list is one
    // longer than the file's count. Boxes start at 0, and box 0 is the red exit.
    EXPECT_FALSE(f.Melon[0].Visible);
    EXPECT_TRUE(f.Melon[1].Visible);
    EXPECT_EQ(f.Melon[1].ToolTipText, "1");
    EXPECT_EQ(f.melon_rects[1], (Rect{2160, 3600, 210, 210}));
    EXPECT_EQ(f.box_rects[1], (Rect{1320, 4680, 4935, 135}));
    EXPECT_EQ(f.Box[0].FillColor, kRed);
    EXPECT_EQ(f.Box[1].FillColor, kBlack);
    EXPECT_TRUE(f.labeltimer.Enabled);  // the lives text changed: the labels pop out

    // the first tick still runs, then stops the timer; the banner's end restarts it
    tick(game);
    EXPECT_FALSE(f.Timer.Enabled);
    EXPECT_EQ(f.butter_time, 9999);
    difficulty_timer_Timer(game);
    EXPECT_FALSE(f.paused);
    EXPECT_FALSE(f.Difficulty_label.Visible);
    EXPECT_FALSE(f.difficulty_timer.Enabled);
    EXPECT_TRUE(f.Timer.Enabled);
}

TEST_F(LoaderTest, BannersOnlyOnTheFirstLevelOfEachTier) {
    // A null caption means no banner; 2, 24, 74 and 76 sit right beside levels that start a tier.
    const std::pair<int, const char*> cases[] = {
        {1, "Difficulty level: Easy :)"},
        {25, "Difficulty level: Hard :o"},
        {50, "Difficulty level: Insane! =>:("},
        {75, "Difficulty level: Give up now :'("},
        {2, nullptr},
        {24, nullptr},
        {74, nullptr},
        {76, nullptr},
    };
    for (const auto& [level, caption] : cases) {
        platform.files["lvl" + std::to_string(level) + ".txt"] = testing::kExampleLevel;
        // Cleared by hand because a banner from the previous case would still be up and hold these
        // at true.
        f.paused = false;
        f.Difficulty_label.Visible = false;
        f.lvl = static_cast<Integer>(level);
        ASSERT_TRUE(LoadLevel(game));
        EXPECT_EQ(f.paused, caption != nullptr) << level;
        EXPECT_EQ(f.Difficulty_label.Visible, caption != nullptr) << level;
        if (caption) {
            EXPECT_EQ(f.Difficulty_label.Caption, caption);
        }
    }
}

TEST_F(LoaderTest, GuardsStandOnTheirBoxesAndComeToTheFront) {
    f.lvl = 2;
    ASSERT_TRUE(LoadLevel(game));
    ASSERT_EQ(f.enemy.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.enemy[i].Visible);
        EXPECT_EQ(f.enemy[i].Left, f.Box[i].Left + f.Box[i].Width / 2);
        EXPECT_EQ(f.enemy[i].Top, f.Box[i].Top - 450);
    }
    EXPECT_EQ(f.stacking.back(), (SurfaceItem{SurfaceKind::Enemy, 3}));
    EXPECT_EQ(f.enemy_heading_right.size(), 4u);
}

TEST_F(LoaderTest, ASmallerLevelLeavesNothingOfTheBiggerOneBehind) {
    f.lvl = 2;
    ASSERT_TRUE(LoadLevel(game));
    // Set to a value other than zero so that the reset by the next load shows.
    f.melons_got = 2;
    f.lvl = 3;
    ASSERT_TRUE(LoadLevel(game));
    EXPECT_EQ(f.Box.size(), 2u);
    EXPECT_EQ(f.Melon.size(), 2u);
    EXPECT_EQ(f.enemy.size(), 2u);
    EXPECT_EQ(f.box_rects.size(), 2u);
    EXPECT_EQ(f.melon_rects.size(), 2u);
    EXPECT_EQ(count(SurfaceKind::Box), 2u);
    EXPECT_EQ(count(SurfaceKind::Melon), 2u);
    EXPECT_EQ(count(SurfaceKind::Enemy), 2u);
    EXPECT_EQ(f.melons_got, 0);
    EXPECT_EQ(f.lives, 2);  // two loads from none
    EXPECT_FALSE(f.enemy[0].Visible);
    EXPECT_TRUE(f.enemy[1].Visible);
}

// Whatever is wrong with a file, the player gets one message and the game is untouched.
TEST_F(LoaderTest, AFileThatCannotBeUsedChangesNothing) {
    ASSERT_TRUE(Form_Load(game));
    difficulty_timer_Timer(game);
    platform.files["lvl8.txt"] = "1;2;1;0;0;ten;10;0;x;true;";
    platform.files["lvl9.txt"] = std::string(32767, ' ');
    const std::pair<int, const char*> cases[] = {
        {7, "Level 7 cannot be loaded: the file lvl7.txt is missing or cannot be read."},
        {8, "Level 8 cannot be loaded from lvl8.txt: box 0 width (field 6) is \"ten\", which is not a number."},
        {9, "This file is longer than 32Kb"},
    };
    for (const auto& [level, message] : cases) {
        // A full copy of the form, taken for each case, to compare with what the refused load
        // leaves behind.
        const Form1 before = f;
        platform.messages.clear();
        f.lvl = static_cast<Integer>(level);
        EXPECT_FALSE(LoadLevel(game));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], message);
        // LoadLevel puts the number back to the level still in play, though the caller had already
        // changed it.
        EXPECT_EQ(f.lvl, 1);
        EXPECT_EQ(f.lives, before.lives);
        EXPECT_EQ(f.Box.size(), before.Box.size());
        EXPECT_EQ(f.stacking, before.stacking);
        EXPECT_FALSE(f.paused);
        EXPECT_FALSE(f.Difficulty_label.Visible);
    }
}

TEST_F(LoaderTest, AMissingFirstLevelEndsStartUp) {
    // With no earlier level to fall back on, the refusal is passed up as false from Form_Load.
    platform.files.erase("lvl1.txt");
    EXPECT_FALSE(Form_Load(game));
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(LoaderTest, AMissingMelonPictureKeepsTheDesignPicture) {
    // A missing picture, unlike a missing level file, does not stop the load.
    platform.missing_pictures.insert("melon.bmp");
    ASSERT_TRUE(Form_Load(game));
    EXPECT_EQ(f.Melon[1].Picture, pictures::kMelon);  // the binding draws a placeholder for it
}

}  // namespace
}  // namespace zorblax

// Finishing the last level: the ending over the completion panel, and its two buttons.

#include <gtest/gtest.h>

#include <vector>

#include "game/tick.h"
#include "level/loader.h"
#include "support/game_fixture.h"
#include "ui/ending_buttons.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace zorblax {
namespace {

struct EndingTest : testing::StartedGame {
    // Levels 1 to `last` exist; the game is at `level` with the banner over.
    void start(Integer level, int last) {
        std::vector<int> levels;
        for (int i = 1; i <= last; ++i) levels.push_back(i);
        ASSERT_NO_FATAL_FAILURE(start_with_levels(levels));
        if (level != 1) {
            f.cheat_lvl_select.Text = std::to_string(level);
            Command3_Click(game);
            ASSERT_EQ(f.lvl, level);
        }
    }
};

TEST_F(EndingTest, TheLastLevelEndsTheGameWithTheFinalPoints) {
    start(3, 3);
    f.points = 40;
    f.butter_time = 4600;  // less this tick's step: a time bonus of 45
    complete_level();
    // the completion panel is filled as for any level, under the ending
    EXPECT_EQ(f.Time_inform.Caption, "Time Bonus: 45");
    EXPECT_EQ(f.lived_inform.Caption, "Lived Bonus: 20");  // 4 lives, none lost
    EXPECT_EQ(f.lvlCode_label.Caption,
              "Well done my young toast, you have done well in completing level 3, the code for the next level is:");
    EXPECT_FALSE(f.Timer.Enabled);

    ASSERT_TRUE(f.ending_frame.Visible);
    EXPECT_EQ(f.final_points.Caption, "Final points: 105");
    EXPECT_EQ(f.lives_left.Caption, "Lives left: 4");
    EXPECT_EQ(f.ending_bonus.Caption, "Time Bonus: 45, Lived Bonus: 20");
    EXPECT_EQ(f.points_box.Caption, "Points: 105");  // the final score, bonuses and all
    EXPECT_EQ(f.ending_frame.Left, 13125.0f / 2 - 6615.0f / 2);
    EXPECT_EQ(f.ending_frame.Top, 10320.0f / 2 - 3960.0f / 2);
    // it covers the completion panel, and its code for a level that is not there
    const Frame& done = f.progress_frame;
    EXPECT_LE(f.ending_frame.Left, done.Left);
    EXPECT_LE(f.ending_frame.Top, done.Top);
    EXPECT_GE(f.ending_frame.Left + f.ending_frame.Width, done.Left + done.Width);
    EXPECT_GE(f.ending_frame.Top + f.ending_frame.Height, done.Top + done.Height);
    // and lies above it, below the pause menu
    const auto at = [&](PanelKind k) { return std::find(f.panel_stacking.begin(), f.panel_stacking.end(), k); };
    EXPECT_LT(at(PanelKind::ProgressFrame), at(PanelKind::Ending));
    EXPECT_LT(at(PanelKind::Ending), at(PanelKind::MainMenu));
    EXPECT_TRUE(platform.messages.empty());

    // paused and resumed over it, the finished level still stands still
    Form_KeyDown(game, keycode::kP);
    Form_KeyDown(game, keycode::kP);
    const Integer butter = f.butter_time;
    for (int i = 0; i < 100; ++i) tick(game);
    EXPECT_EQ(f.butter_time, butter);
    EXPECT_TRUE(f.ending_frame.Visible);
}

// Only a missing file ends the game: a next level that is there, even one that cannot be
// built, is a level to go on to (its load says what is wrong with it).
TEST_F(EndingTest, ANextLevelFileOfAnyKindIsNoEnding) {
    start(2, 3);
    complete_level();
    EXPECT_FALSE(f.ending_frame.Visible);

    platform.files["lvl3.txt"] = "not a level";
    f.progress_frame.Visible = false;
    complete_level();
    EXPECT_FALSE(f.ending_frame.Visible);
    platform.files["lvl3.txt"] = std::string(40000, ' ');
    f.progress_frame.Visible = false;
    complete_level();
    EXPECT_FALSE(f.ending_frame.Visible);
}

TEST_F(EndingTest, PlayAgainIsANewGameAsAtStartUp) {
    start(3, 3);
    Form_KeyDown(game, keycode::kConsole);
    f.points = 77;
    complete_level();
    ASSERT_TRUE(f.ending_frame.Visible);
    Form_KeyDown(game, keycode::kP);  // paused over the ending: the menu is open too

    play_again_Click(game);
    Game fresh_game(platform, 11);
    ASSERT_TRUE(Form_Load(fresh_game));
    Form_Resize(fresh_game);
    const Form1& fresh = fresh_game.form;

    EXPECT_EQ(f.lvl, 1);
    EXPECT_EQ(f.lives, 3);
    EXPECT_EQ(f.points, 0);
    EXPECT_EQ(f.points_box.Caption, "Points: 0");
    EXPECT_EQ(f.lives_indicator.Caption, "lives:3");
    EXPECT_EQ(f.butter_time, 10000);
    EXPECT_EQ(f.Difficulty_label.Caption, "Difficulty level: Easy :)");
    EXPECT_TRUE(f.Difficulty_label.Visible && f.paused && f.difficulty_timer.Enabled);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_EQ(f.lvlCode_Box.Text, kCodePrompt);
    EXPECT_FALSE(f.ending_frame.Visible || f.progress_frame.Visible || f.Main_menu.Visible ||
                 f.Pause_indicator.Visible || f.Console.Visible);
    EXPECT_EQ(f.Main_menu.Left, fresh.Main_menu.Left);
    EXPECT_EQ(f.Main_menu.Top, fresh.Main_menu.Top);
    EXPECT_EQ(f.pos_x, fresh.pos_x);
    EXPECT_EQ(f.pos_y, fresh.pos_y);
    EXPECT_EQ(f.speed_x, 0);
    EXPECT_EQ(f.speed_y, 0);
    EXPECT_FALSE(f.unloaded);

    // and that game plays: the banner ends, the ticks run
    difficulty_timer_Timer(game);
    tick(game);
    EXPECT_EQ(f.butter_time, 9999);
}

TEST_F(EndingTest, PlayAgainWithoutALevelOneEndsTheProgramAsStartUpWould) {
    start(3, 3);
    complete_level();
    platform.files.erase("lvl1.txt");
    play_again_Click(game);
    EXPECT_TRUE(f.unloaded);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("lvl1.txt"), std::string::npos);
}

TEST_F(EndingTest, ExitEndsTheProgram) {
    start(3, 3);
    complete_level();
    quit_game_Click(game);
    EXPECT_TRUE(f.unloaded);
}

}  // namespace
}  // namespace zorblax

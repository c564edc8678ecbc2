/*
 * Drives the pause menu, its sub-panels, the code entry, the console, the score labels and the
 * offscreen arrows by calling their event handlers directly, then reads the outcome off the form's
 * fields. No real timer runs: a test calls tick or labeltimer_Timer itself, and Timer.Enabled only
 * tells whether the window would be firing ticks. Handlers hung on the fake platform's pump and
 * message stand in for a window that keeps running during a load.
 */
#include <gtest/gtest.h>

#include "game/level_code.h"
#include "game/offscreen_arrows.h"
#include "game/tick.h"
#include "level/loader.h"
#include "support/game_fixture.h"
#include "ui/keys.h"
#include "ui/label_animation.h"
#include "ui/menu.h"

namespace zorblax {
namespace {

struct UiTest : testing::StartedGame {
    UiTest() : StartedGame(5) {}
    // A fatal failure inside the helper would only return from the helper. The wrapper makes it
    // fatal here too, and googletest then skips the test body. Level 40 is not in the list, and
    // the tests of failed loads ask for it.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_with_levels({0, 1, 2, 3, 6, 25})); }
};

TEST_F(UiTest, PauseAndTheKeyResumeWhichClosesEverySubPanel) {
    Form_KeyDown(game, keycode::kP);
    EXPECT_TRUE(f.paused && f.Pause_indicator.Visible && f.Main_menu.Visible);
    // The pause shows at once, but the timer is checked only after one tick has run under it.
    tick(game);
    EXPECT_FALSE(f.Timer.Enabled);
    Label2_Click(game);
    Label3_Click(game);
    Label1_Click(game);
    Form_KeyDown(game, keycode::kEscape);  // either key resumes
    EXPECT_FALSE(f.paused);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_FALSE(f.Pause_indicator.Visible || f.Main_menu.Visible || f.Frame2.Visible || f.TheWay.Visible ||
                 f.Help_credits.Visible);
}

// Counterpart of the test above: resuming from the menu hides the menu and the pause sign but
// leaves an opened sub-panel showing, where resuming by key closes them all.
TEST_F(UiTest, TheMenuResumeLeavesSubPanelsOpen) {
    Form_KeyDown(game, keycode::kEscape);
    Label3_Click(game);
    Label5_Click(game);
    EXPECT_FALSE(f.paused || f.Main_menu.Visible || f.Pause_indicator.Visible);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_TRUE(f.TheWay.Visible);
}

TEST_F(UiTest, ThePauseKeyDuringTheBannerStartsPlayAtOnce) {
    f.lvl = 25;
    ASSERT_TRUE(LoadLevel(game));
    tick(game);
    // The timer is off here although the game is not paused, so the key cannot go by the timer
    // alone: it has to start play and leave paused false.
    ASSERT_FALSE(f.Timer.Enabled);
    Form_KeyDown(game, keycode::kP);
    EXPECT_FALSE(f.paused);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_TRUE(f.Difficulty_label.Visible);  // until its own timer hides it
}

TEST_F(UiTest, ArrowsSetFlagsAndTurnThePlayerButNotOverTheCompletionPanel) {
    Form_KeyDown(game, keycode::kLeft);
    Form_KeyDown(game, keycode::kRight);
    Form_KeyDown(game, keycode::kUp);
    EXPECT_TRUE(f.key_left && f.key_right && f.key_up);
    EXPECT_EQ(f.player.Picture, pictures::kPlayerRight);
    Form_KeyDown(game, keycode::kLeft);
    EXPECT_EQ(f.player.Picture, pictures::kPlayerLeft);
    Form_KeyUp(game, keycode::kLeft);
    EXPECT_EQ(f.player.Picture, pictures::kPlayerLeft);  // keeps facing the last way pressed

    // With the completion panel up, releases still count and presses do not. If releases were
    // dropped too, a key held as the level ended would stay set into the next one.
    f.progress_frame.Visible = true;
    Form_KeyUp(game, keycode::kRight);
    Form_KeyUp(game, keycode::kUp);
    EXPECT_FALSE(f.key_left || f.key_right || f.key_up);
    Form_KeyDown(game, keycode::kRight);
    Form_KeyDown(game, keycode::kUp);
    EXPECT_FALSE(f.key_right || f.key_up);
    EXPECT_EQ(f.player.Picture, pictures::kPlayerLeft);
}

// Once the window loses the focus, the release of a held key goes elsewhere, so the flags have to
// be cleared here or the player would keep moving.
TEST_F(UiTest, LosingFocusLetsGoOfEveryKey) {
    Form_KeyDown(game, keycode::kLeft);
    Form_KeyDown(game, keycode::kUp);
    Form_FocusLost(game);
    EXPECT_FALSE(f.key_left || f.key_right || f.key_up);
}

// A text box with the keyboard takes P as a letter; Escape and the arrows keep their
// meaning, and the console key is never typed into a box.
TEST_F(UiTest, WhileATextBoxHasTheKeyboardPIsALetter) {
    // The result of Form_KeyDown tells whether the key may go on to the focused control: true for
    // P, Escape's neighbours such as the arrows, and false for the console key. Each box goes
    // through the same round, beginning and ending unpaused.
    for (TextBox* box : {&f.Text2, &f.cheat_lvl_select, &f.lvlCode_Box}) {
        f.paused = false;
        box->HasFocus = true;
        ASSERT_TRUE(typing_in_a_text_box(f));
        EXPECT_TRUE(Form_KeyDown(game, keycode::kP));
        EXPECT_FALSE(f.paused);
        Form_KeyDown(game, keycode::kEscape);
        EXPECT_TRUE(f.paused && f.Main_menu.Visible);
        Label2_Click(game);
        EXPECT_TRUE(Form_KeyDown(game, keycode::kP));  // paused: the entry panel stays open
        EXPECT_TRUE(f.paused && f.Frame2.Visible);
        Form_KeyDown(game, keycode::kEscape);
        EXPECT_FALSE(f.paused || f.Frame2.Visible);
        EXPECT_TRUE(Form_KeyDown(game, keycode::kLeft));
        EXPECT_TRUE(f.key_left);
        // Released at once, so that the next box's check of key_left sees its own press and not
        // this one.
        Form_KeyUp(game, keycode::kLeft);
        EXPECT_FALSE(Form_KeyDown(game, keycode::kConsole));
        EXPECT_TRUE(f.Console.Visible);
        EXPECT_FALSE(Form_KeyDown(game, keycode::kConsole));
        EXPECT_FALSE(f.Console.Visible);
        // Leaves one box at most with the focus in each round, and none for the P check after the
        // loop.
        box->HasFocus = false;
    }
    // with no box in use, P pauses as ever and reaches whatever has the focus
    EXPECT_TRUE(Form_KeyDown(game, keycode::kP));
    EXPECT_TRUE(f.paused);
}

// The second press comes while the game is paused: it hides the console and must not resume play.
TEST_F(UiTest, TheConsoleKeyTogglesInEveryState) {
    Form_KeyDown(game, keycode::kConsole);
    EXPECT_TRUE(f.Console.Visible);
    Form_KeyDown(game, keycode::kP);
    Form_KeyDown(game, keycode::kConsole);
    EXPECT_FALSE(f.Console.Visible);
    EXPECT_TRUE(f.paused);
}

TEST_F(UiTest, PlacementOfTheOverlayMenuAndSubPanels) {
    EXPECT_EQ(f.Pause_indicator.Left, 5055.0f);
    EXPECT_EQ(f.Pause_indicator.Top, 2557.5f);
    EXPECT_EQ(f.Main_menu.Left, 5355.0f);
    EXPECT_EQ(f.Main_menu.Top, 3652.5f);
    Label1_Click(game);
    // The second click must leave the panel open, as the Visible check below shows: the menu item
    // opens its panel and does not toggle it.
    Label1_Click(game);
    Label2_Click(game);
    Label3_Click(game);
    EXPECT_EQ(f.Help_credits.Left, 4095.0f);
    EXPECT_EQ(f.Frame2.Left, 5295.0f);
    EXPECT_EQ(f.TheWay.Left, 4155.0f);
    for (const Frame* panel : {&f.Help_credits, &f.Frame2, &f.TheWay}) {
        EXPECT_EQ(panel->Top, 3652.5f);
        EXPECT_TRUE(panel->Visible);
    }
    EXPECT_EQ(f.Label10.Caption, help_text());
    EXPECT_EQ(help_text().substr(0, 7), "Help:\r\n");
    // 38 is the length of the credit line that ends the text.
    EXPECT_EQ(help_text().substr(help_text().size() - 38), "-Edwy Sorn, Level Design, game testing");
    Label4_Click(game);
    Label7_Click(game);
    Label9_Click(game);
    EXPECT_FALSE(f.Help_credits.Visible || f.TheWay.Visible || f.Frame2.Visible);
}

TEST_F(UiTest, CodeEntryLoadsTheTypedLevelBehindTheOpenMenu) {
    Form_KeyDown(game, keycode::kP);
    Label2_Click(game);
    // 113 + 115 = 228, and 228 / 111 rounds to 2. The load also adds a life, 3 to 4. The entry
    // field keeps its text, while the code box behind it is emptied by the decode.
    Label8_Click(game);  // "qs" names level 2
    EXPECT_EQ(f.lvl, 2);
    EXPECT_EQ(f.lives, 4);
    EXPECT_TRUE(f.Main_menu.Visible && f.paused);
    EXPECT_FALSE(f.Frame2.Visible);
    EXPECT_EQ(f.Text2.Text, "qs");
    EXPECT_EQ(f.lvlCode_Box.Text, "");

    // The prompt is the one text that is not decoded, so the level number stays at 2. An empty
    // text is decoded, to 0, and level 0 is among the fixture's levels.
    f.Text2.Text = kCodePrompt;  // the prompt itself reloads the current level
    Label8_Click(game);
    EXPECT_EQ(f.lvl, 2);
    f.Text2.Text = "";  // nothing typed asks for level 0
    Label8_Click(game);
    EXPECT_EQ(f.lvl, 0);
}

// A failed load gives one message and leaves level 1 in place. The panel stays open for another
// try, and the code box ends up with the prompt in it, not the code that failed.
TEST_F(UiTest, CodeEntryForALevelThatCannotLoadKeepsThePanelOpen) {
    Label2_Click(game);
    f.Text2.Text = MakeLevelCode(game, 40);
    Label8_Click(game);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(f.lvl, 1);
    EXPECT_TRUE(f.Frame2.Visible);
    EXPECT_EQ(f.lvlCode_Box.Text, kCodePrompt);
}

// Finish the level by hand and press the panel's button.
TEST_F(UiTest, LoadLevelButtonStartsTheNextLevel) {
    complete_level();
    ASSERT_FALSE(f.Timer.Enabled);
    Command1_Click(game);
    EXPECT_EQ(f.lvl, 2);
    EXPECT_FALSE(f.progress_frame.Visible);
    EXPECT_TRUE(f.Timer.Enabled);
    EXPECT_EQ(f.pos_x, 6360);
    EXPECT_EQ(f.pos_y, 360);

    // with the code box edited to the prompt, the button asks for level 2
    f.lvl = 6;
    f.progress_frame.Visible = true;
    // The level was set to 6 just before, so a result of 2 can come neither from keeping the
    // current level nor from adding one to it.
    f.lvlCode_Box.Text = kCodePrompt;
    Command1_Click(game);
    EXPECT_EQ(f.lvl, 2);
}

// The panel was paused over and resumed, so the tick timer runs: whatever the window does
// while the code is read and while the loader's message is open, nothing of the finished
// level may move.
TEST_F(UiTest, NothingMovesWhileALoadLevelClickFails) {
    complete_level();
    Form_KeyDown(game, keycode::kP);
    // Finishing the level stopped the timer; pausing and resuming over the panel starts it again,
    // which is the state this test is about.
    Form_KeyDown(game, keycode::kP);
    ASSERT_TRUE(f.Timer.Enabled);
    f.lvlCode_Box.Text = MakeLevelCode(game, 40);  // no such level
    tick(game);                                    // the panel holds the player at the start
    // The copy is taken after the tick above. Otherwise that tick's own move of the player to the
    // start would count as a change in the comparisons below.
    const Form1 before = f;

    int ticks_run = 0;
    bool panel_hidden_meanwhile = false;
    auto run_the_window = [&] {
        for (int i = 0; i < 640; ++i) {
            // Sampled before every tick, because a panel hidden during the load and shown again at
            // its end would pass a check made only afterwards.
            panel_hidden_meanwhile |= !f.progress_frame.Visible;
            tick(game);
            ++ticks_run;
        }
    };
    // The same burst of ticks runs at both points where the window gets to work during a click:
    // while the code is being read and while the message is open.
    platform.on_pump = run_the_window;
    platform.on_message = run_the_window;
    Command1_Click(game);
    ASSERT_EQ(platform.messages.size(), 1u);
    // Each burst adds 640, so more than 640 proves that at least two of them ran.
    EXPECT_GT(ticks_run, 640);
    EXPECT_FALSE(panel_hidden_meanwhile);
    EXPECT_TRUE(f.progress_frame.Visible);
    EXPECT_EQ(f.butter_time, before.butter_time);
    EXPECT_EQ(f.pos_x, before.pos_x);
    EXPECT_EQ(f.pos_y, before.pos_y);
    EXPECT_EQ(f.lives, before.lives);
    EXPECT_EQ(f.points, before.points);
    // Fatal, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(f.enemy.size(), before.enemy.size());
    for (std::size_t i = 0; i < f.enemy.size(); ++i) {
        EXPECT_EQ(f.enemy[i].Left, before.enemy[i].Left);
        EXPECT_EQ(f.enemy[i].Top, before.enemy[i].Top);
    }
    // The code is still in the box, so the button can be pressed again with the same text.
    EXPECT_EQ(f.lvlCode_Box.Text, before.lvlCode_Box.Text);
}

// Here the timer is off when the button is pressed, and the failed load must not start it: play
// stays stopped behind the panel.
TEST_F(UiTest, LoadLevelButtonForAMissingLevelKeepsTheFinishedLevel) {
    f.progress_frame.Visible = true;
    f.Timer.Enabled = false;
    f.lvlCode_Box.Text = MakeLevelCode(game, 40);
    const std::string code = f.lvlCode_Box.Text;
    Command1_Click(game);
    EXPECT_TRUE(f.progress_frame.Visible);
    EXPECT_FALSE(f.Timer.Enabled);
    EXPECT_EQ(f.lvl, 1);
    EXPECT_EQ(f.lvlCode_Box.Text, code);
}

TEST_F(UiTest, ConsoleLivesAndLevels) {
    Command2_Click(game);
    EXPECT_EQ(f.lives, 4);
    EXPECT_EQ(f.lives_indicator.Caption, "lives:4");
    // 32767 is the top of the 16-bit range; one more life leaves the count there instead of
    // overflowing.
    f.lives = 32767;
    Command2_Click(game);
    EXPECT_EQ(f.lives, 32767);

    f.lives = 3;
    // Halves go to the even neighbour: 2.5 gives 2 and 5.5 gives 6. Spaces around a number are
    // ignored, 1e2 is not taken as 100, and 40000 is beyond the 16-bit range.
    const std::pair<const char*, int> cases[] = {
        {"abc", 1}, {"", 1}, {"40000", 1}, {"1e2", 1}, {"2.5", 2}, {" 3 ", 3}, {"5.5", 6},
    };
    for (const auto& [typed, level] : cases) {
        f.cheat_lvl_select.Text = typed;
        Command3_Click(game);
        EXPECT_EQ(f.lvl, level) << typed;
    }
    EXPECT_TRUE(f.Timer.Enabled);  // the console does not stop play
}

// "Load Lvl" loads the number typed, whatever the code box holds, and leaves the box be.
TEST_F(UiTest, ConsoleLoadTakesTheTypedNumberWhateverTheCodeBoxHolds) {
    const std::string waiting = MakeLevelCode(game, 3);
    f.cheat_lvl_select.Text = "6";
    for (const std::string& box : {waiting, std::string(), std::string(kCodePrompt), std::string("qs")}) {
        // Put back to 1 in every round, so that 6 has to come from this round's load and not from
        // the one before.
        f.lvl = 1;
        f.lvlCode_Box.Text = box;
        Command3_Click(game);
        EXPECT_EQ(f.lvl, 6) << box;
        EXPECT_EQ(game.loaded_level, 6) << box;
        EXPECT_EQ(f.lvlCode_Box.Text, box);
    }
    // a code decoded by the entry panel empties the box; the console still loads by number
    f.Text2.Text = "qs";
    Label8_Click(game);
    ASSERT_EQ(f.lvl, 2);
    ASSERT_EQ(f.lvlCode_Box.Text, "");
    // The console's field still holds "6" from the top of the test, and the emptied code box,
    // which would decode to level 0, must not be consulted.
    Command3_Click(game);
    EXPECT_EQ(f.lvl, 6);
}

TEST_F(UiTest, MenuItemsShowAPressedLookWhileHeld) {
    // Pressing and releasing change only the border. The action belongs to the separate click,
    // which here unloads the form.
    menu_label_MouseDown(f.Label6);
    EXPECT_TRUE(f.Label6.Border);
    menu_label_MouseUp(f.Label6);
    EXPECT_FALSE(f.Label6.Border);
    Label6_Click(game);
    EXPECT_TRUE(f.unloaded);
}

TEST_F(UiTest, ScoreLabelsHoldThenShrinkInOneHundredAndSeventyFirings) {
    int firings = 0;
    // The limit of 1000 makes a timer that never switches itself off fail the count below instead
    // of hanging the test.
    while (f.labeltimer.Enabled && firings < 1000) {
        labeltimer_Timer(game);
        ++firings;
    }
    // One firing ends the hold, 168 firings take 10 each off a width of 1695, down to 15, and one
    // last firing finds both labels shrunk and stops the timer: 1 + 168 + 1 = 170. The interval is
    // then back at the hold's 3000.
    EXPECT_EQ(firings, 170);
    EXPECT_EQ(f.points_box.Width, 15.0f);
    EXPECT_EQ(f.lives_indicator.Width, 15.0f);
    EXPECT_EQ(f.labeltimer.Interval, 3000);

    // a change while shrinking pops them out again with no new hold
    Command2_Click(game);
    labeltimer_Timer(game);  // the hold
    labeltimer_Timer(game);
    Command2_Click(game);
    // Still the shrinking interval, so the next firing already takes a step, 1695 - 10 = 1685,
    // where a new hold would have left the full width.
    EXPECT_EQ(f.labeltimer.Interval, 10);
    labeltimer_Timer(game);
    EXPECT_EQ(f.points_box.Width, 1685.0f);
}

TEST_F(UiTest, LabelWidthsAtTheShrunkLimit) {
    // Enabled with the interval of 10, which puts the labels straight into the shrinking phase
    // without the hold.
    f.labeltimer = {true, 10};
    f.points_box.Width = 17;
    f.lives_indicator.Width = 16;
    labeltimer_Timer(game);
    // A width of 17 still gets a step, to 7, while 16 counts as shrunk and stays. The timer stops
    // only on a firing that finds both labels at 16 or less.
    EXPECT_EQ(f.points_box.Width, 7.0f);
    EXPECT_EQ(f.lives_indicator.Width, 16.0f);
    EXPECT_TRUE(f.labeltimer.Enabled);  // the points label was not yet shrunk this firing
    labeltimer_Timer(game);
    EXPECT_FALSE(f.labeltimer.Enabled);
}

TEST(OffscreenArrows, FollowTheDrawnSprite) {
    struct Case {
        float left, top;
        bool up, right, left_arrow;
    };
    // The cases sit on both sides of each limit. The sprite is out of sight on the right beyond
    // 12555 = 13125 - 570, and on the left or at the top below -570. Two arrows can show together,
    // as for 13000, -2000, and there is none for a player below the screen.
    const Case cases[] = {
        {12555, 100, false, false, false}, {12556, 100, false, true, false},  {-570, 100, false, false, false},
        {-571, 100, false, false, true},   {500, -570, false, false, false},  {500, -571, true, false, false},
        {13000, -2000, true, true, false}, {500, 20000, false, false, false},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that an arrow shown by an earlier case cannot carry over.
        Form1 f;
        f.player.Left = c.left;
        f.player.Top = c.top;
        offscreen_arrows(f);
        EXPECT_EQ(f.offscreenarrowup.Visible, c.up) << c.left << "," << c.top;
        EXPECT_EQ(f.Offscreenarrowright.Visible, c.right) << c.left << "," << c.top;
        EXPECT_EQ(f.Offscreenarrowleft.Visible, c.left_arrow) << c.left << "," << c.top;
        if (c.up) {
            // 285 is half the sprite's 570 and 172.5 half the arrow, so the two centres line up:
            // for a left of 500 the arrow goes to 612.5.
            EXPECT_EQ(f.offscreenarrowup.Left, c.left + 285 - 172.5f);
            EXPECT_EQ(f.offscreenarrowup.Top, 0.0f);
        }
        if (c.right) {
            EXPECT_EQ(f.Offscreenarrowright.Left, 13125.0f - 180);
            EXPECT_EQ(f.Offscreenarrowright.Top, c.top + 285 - 172.5f);
        }
        if (c.left_arrow) {
            EXPECT_EQ(f.Offscreenarrowleft.Left, 0.0f);
        }
    }
}

}  // namespace
}  // namespace zorblax

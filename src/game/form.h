#pragma once
// Form1: the one owner of the game. Every game variable and every control of the
// window lives here as plain data; the rules read and write it, and the Qt binding
// only draws it and forwards events into the handlers.

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls.h"
#include "game/integer.h"
#include "game/random.h"
#include "game/rect.h"

namespace zorblax {

class Platform;

// Controls drawn on the window's surface, in their stacking order.
enum class SurfaceKind : std::uint8_t {
    Player,
    Box,
    Melon,
    Enemy,
    BTIndicator,
    LivesIndicator,
    PointsBox,
    DifficultyLabel,
    PauseIndicator,
};

struct SurfaceItem {
    SurfaceKind kind;
    std::int32_t index = 0;  // element of the Box, Melon or enemy array
    bool operator==(const SurfaceItem&) const = default;
};

// Panels above the surface, in their stacking order.
enum class PanelKind : std::uint8_t { HelpCredits, Console, Frame2, TheWay, MainMenu, ProgressFrame, Ending };

struct Form1 {
    Form1();

    // ---- game variables (0, False or empty until start-up gives them values)
    bool paused = false;
    Integer butter_time = 0;  // ticks left in this life
    bool died_in_level = false;
    Integer bar_tick = 0;  // butter-time steps since the bar was redrawn
    Integer points = 0;
    Integer speed_y = 0;  // twips per tick, positive upwards
    Integer speed_x = 0;  // twips per tick, positive to the right
    Integer lvl = 0;
    Integer start_x = 0, start_y = 0;
    Integer pos_x = 0, pos_y = 0;
    bool key_left = false, key_right = false, key_up = false;
    Integer box_count = 0;
    std::vector<std::uint8_t> enemy_heading_right;  // Booleans: one per guard
    Integer lives = 0;
    bool on_ground = false, wall_right = false, wall_left = false;
    Integer melons_got = 0;
    Integer melon_count = 0;
    std::vector<Rect> melon_rects;  // index 0 unused
    std::vector<Rect> box_rects;

    // ---- the window
    float Width = 13125;   // twips
    float Height = 10320;  // twips
    std::string Caption = "ZORBLAX!";
    bool unloaded = false;  // the window has been closed: the program ends

    // ---- the play field
    Sprite player;
    std::vector<Shape> Box;     // Box[0] is the red exit
    std::vector<Sprite> Melon;  // Melon[0] is the hidden template
    std::vector<Sprite> enemy;  // guard i patrols Box[i]
    Shape BT_indicator;
    Label lives_indicator;
    Label points_box;
    Label Difficulty_label;
    Label Pause_indicator;
    std::vector<SurfaceItem> stacking;  // back to front

    // ---- off-screen arrows
    ArrowBox offscreenarrowup, Offscreenarrowright, Offscreenarrowleft;

    // ---- the pause menu
    Frame Main_menu;
    Label Label2, Label5, Label3, Label1, Label6;
    // ---- help and credits
    Frame Help_credits;
    Label Label10, Label4;
    // ---- the story
    Frame TheWay;
    TextBox Text1;
    Label Label7;
    // ---- level-code entry
    Frame Frame2;
    TextBox Text2;
    Label Label8, Label9;
    // ---- the completion panel
    Frame progress_frame;
    Label Melons_inform, Time_inform, lived_inform, lvlCode_label;
    TextBox lvlCode_Box;
    Button Command1;
    // ---- the ending, over the completion panel of the last level
    Frame ending_frame;
    Label ending_title, ending_text, ending_bonus, final_points, lives_left;
    Sprite ending_toast_left, ending_toast_right;  // the hero either side of the headline, facing in
    Button play_again, quit_game;
    // ---- the cheat console
    Frame Console;
    Button Command2, Command3;
    TextBox cheat_lvl_select;
    std::vector<PanelKind> panel_stacking;  // back to front

    // ---- timers
    TimerControl Timer;
    TimerControl labeltimer;
    TimerControl difficulty_timer;

    bool operator==(const Form1&) const = default;  // every variable and control alike
};

// The design text of the code box; a box holding exactly this is not decoded.
inline constexpr const char* kCodePrompt = "Enter a Level Code";

// The game: the form plus what the rules need from outside it. Copyable, so that a
// search can branch from any state.
struct Game {
    explicit Game(Platform& p) : platform(&p) {}
    Game(Platform& p, std::uint64_t seed) : platform(&p), random(seed) {}

    Form1 form;
    Platform* platform;
    Random random;
    Integer loaded_level = 0;  // the level whose file built the current field
    bool decoding = false;     // a level code is being read (events may be pumped)
};

}  // namespace zorblax

/*
 * Builds the window as plain data in its starting state: the play field, the panels, the stacking
 * orders and the timers. Small helpers return a filled control by value, and the constructor then
 * sets the fields that differ from the defaults in controls.h. Controls inside a panel are placed
 * relative to it, and the panels start hidden. Later steps such as exit_test, show_ending and
 * butter_time_step write to these same fields, so several texts and positions set here stand only
 * until then.
 */
#include "game/form.h"

namespace zorblax {

namespace {

// Sets just the fields shared through Control; the rest keep the defaults of their own type, such
// as a label's centred text.
template <class C>
C placed(float left, float top, float width, float height, bool visible = false) {
    C c;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Visible = visible;
    return c;
}

// Labels start visible, so one inside a panel needs no switching of its own when the panel is
// shown. One placed straight on the window has to be hidden by the caller.
Label label(float left, float top, float width, float height, const char* caption) {
    Label l = placed<Label>(left, top, width, height, true);
    l.Caption = caption;
    return l;
}

Frame frame(float left, float top, float width, float height, const char* caption) {
    Frame f = placed<Frame>(left, top, width, height, false);
    f.Caption = caption;
    return f;
}

const char* const kStory =
    "You are a slice of ninja toast.\r\n"
    "\r\n"
    "Your god-like speed, dexterity, jumping power and reflexes are \r\n"
    "the result of real butter. Sadly, your natural lifetime is only 15 \r\n"
    "minutes.\r\n"
    "\r\n"
    "Like all ninja toast you must quest for immortality, by collecting \r\n"
    "slices of melon.\r\n"
    "\r\n"
    "You are guided thus by a devout belief in Brumm.\r\n"
    "\r\n"
    "Brumm, \"The way of the true butter brotherhood\" is an ancient and \r\n"
    "advnced art of physical and spiritual training. Brumm emphasises \r\n"
    "pacifism, melons, and the need to traverse increasingly \r\n"
    "complicated rooms guarded by lethal toast killing guards.\r\n";

}  // namespace

Form1::Form1() {
    // ---- play field, as designed
    player = placed<Sprite>(6360, 360, 570, 570, true);
    // Picture is a view and owns no text. The picture names are string literals, so the view stays
    // valid in copies of the sprite too.
    player.Picture = pictures::kPlayerRight;

    // The exit has to be the first box added: box_pass runs exit_test for index 0 alone.
    Shape exit = placed<Shape>(480, 3720, 615, 135, true);
    exit.FillColor = kRed;
    Box.push_back(exit);

    Sprite melon = placed<Sprite>(2160, 3600, 210, 210, true);
    melon.Picture = pictures::kMelon;
    Melon.push_back(melon);

    Sprite guard = placed<Sprite>(1320, 3720, 450, 450, false);
    guard.Picture = pictures::kGuardRight;
    enemy.push_back(guard);

    // The height is kFullBarHeight, a full bar. Since butter_time_step changes the height and not
    // the top, the bar shrinks upwards from its lower end: at 5000 ticks it is 1927 high and ends
    // at 840 + 1927 = 2767.
    BT_indicator = placed<Shape>(120, 840, 255, 3855, true);
    BT_indicator.FillColor = kYellow;

    lives_indicator = label(120, 480, 1575, 255, "Lives: 0");
    lives_indicator.BackColor = kYellow;
    lives_indicator.Alignment = Align::Left;
    points_box = label(120, 120, 1575, 255, "Points: 0");
    points_box.BackColor = kYellow;
    points_box.Alignment = Align::Left;

    Difficulty_label = label(0, 0, 7215, 3495, "Difficulty level:");
    // The helper made it visible, so it is switched off here.
    Difficulty_label.Visible = false;
    Difficulty_label.BackColor = kLightGrey;

    Pause_indicator = label(960, 2040, 3015, 1095, "Paused");
    Pause_indicator.Visible = false;
    Pause_indicator.BackColor = kLightGrey;
    Pause_indicator.Alignment = Align::Left;

    // Each entry is a kind and an index into that kind's list. Melon, Box and enemy hold one
    // element each at this point, so 0 is their only valid index.
    stacking = {
        {SurfaceKind::Melon, 0},          {SurfaceKind::Box, 0},         {SurfaceKind::Player, 0},
        {SurfaceKind::PointsBox, 0},      {SurfaceKind::BTIndicator, 0}, {SurfaceKind::LivesIndicator, 0},
        {SurfaceKind::PauseIndicator, 0}, {SurfaceKind::Enemy, 0},       {SurfaceKind::DifficultyLabel, 0},
    };

    // ---- off-screen arrows
    offscreenarrowup = placed<ArrowBox>(4920, 1320, 345, 180, false);
    Offscreenarrowright = placed<ArrowBox>(5520, 1320, 180, 345, true);
    Offscreenarrowleft = placed<ArrowBox>(4440, 1680, 180, 345, false);

    // ---- the pause menu
    Main_menu = frame(10560, 4200, 2415, 2055, "Menu");
    // The rows are 255 high and 360 apart. The fifth starts at 240 + 4 * 360 = 1680 and ends at
    // 1935, inside the frame's 2055.
    Label2 = label(120, 240, 2175, 255, "Enter A Level Code");
    Label5 = label(120, 600, 2175, 255, "Return To Game");
    Label3 = label(120, 960, 2175, 255, "Vav Udi Do Rir Ovuzu");
    Label1 = label(120, 1320, 2175, 255, "Help / Credits");
    Label6 = label(120, 1680, 2175, 255, "Exit");

    // ---- help and credits
    Help_credits = frame(3120, 3240, 4935, 5055, "Help / Credits");
    Label10 = label(120, 240, 4695, 4335, "Help: -> Main controls are the arrow keys");
    Label10.WordWrap = true;
    Label4 = label(120, 4680, 4695, 255, "Thankyou for your enlightenment Master");

    // ---- the story
    TheWay = frame(8160, 6360, 4815, 3855, "The Tao of Veriv");
    Text1 = placed<TextBox>(120, 240, 4575, 3135, true);
    Text1.Text = kStory;
    Text1.MultiLine = true;
    // Disabled, the box shows the story but takes neither focus nor typing.
    Text1.Enabled = false;
    Label7 = label(120, 3480, 4575, 255, "Thankyou For Your Knoweledge Master");

    // ---- level-code entry
    Frame2 = frame(10440, 2760, 2535, 1335, "Enter A Level Code:");
    Text2 = placed<TextBox>(120, 240, 2295, 285, true);
    Text2.Text = "qs";
    Label8 = label(120, 600, 2295, 255, "Load Level");
    Label9 = label(120, 960, 2295, 255, "Cancel");

    // ---- the completion panel
    progress_frame = frame(7320, 240, 5175, 2415, "WELL DONE");
    // exit_test rewrites these three captions, and the text of the label and code box below them,
    // before it shows the panel.
    Melons_inform = label(120, 240, 4935, 255, "Melons collected:");
    Time_inform = label(120, 480, 4935, 255, "Time Bonus:");
    lived_inform = label(120, 720, 4935, 255, "Lived Bonus");
    lvlCode_label = label(120, 1080, 4935, 495,
                          "Well done my young toast, you have done well in completing level X, "
                          "the code for the next level is:");
    lvlCode_label.WordWrap = true;
    lvlCode_Box = placed<TextBox>(120, 1560, 4935, 375, true);
    lvlCode_Box.Text = kCodePrompt;
    Command1 = placed<Button>(120, 1920, 4935, 375, true);
    Command1.Caption = "LOAD LEVEL...";
    // With the toolkit's look off, the button is drawn in its BackColor, the same lighter grey as
    // the menu labels.
    Command1.DefaultLook = false;

    // ---- the ending: large enough to cover the completion panel beneath it
    ending_frame = frame(0, 0, 6615, 3960, "THE END");
    // The frame's position of 0, 0 holds until show_ending centres it. The completion panel is
    // centred in the same way, so this wider frame reaches (6615 - 5175) / 2 = 720 twips past it
    // on either side.
    ending_title = label(120, 240, 6375, 855, "You are immortal!");
    ending_title.BackColor = kLightGrey;
    ending_toast_left = placed<Sprite>(240, 382, 570, 570, true);
    ending_toast_left.Picture = pictures::kPlayerRight;
    // Mirrors the left toast: 5805 + 570 = 6375 leaves the same 240 twips to the frame's edge.
    ending_toast_right = placed<Sprite>(5805, 382, 570, 570, true);
    ending_toast_right.Picture = pictures::kPlayerLeft;
    ending_text = label(120, 1170, 6375, 615,
                        "Well done my young toast: every level is complete. The melons are yours, "
                        "and with them immortality. Brumm smiles upon you.");
    ending_text.WordWrap = true;
    // The bonus, points and lives captions are placeholders that show_ending replaces.
    ending_bonus = label(120, 1905, 6375, 255, "Time Bonus:");
    final_points = label(120, 2280, 6375, 480, "Final points: 0");
    final_points.BackColor = kYellow;
    lives_left = label(120, 2880, 6375, 255, "Lives left: 0");
    play_again = placed<Button>(120, 3300, 3135, 495, true);
    play_again.Caption = "PLAY AGAIN";
    play_again.DefaultLook = false;
    // The two buttons share the row evenly, with 120 twips at each end and 105 between them.
    quit_game = placed<Button>(3360, 3300, 3135, 495, true);
    quit_game.Caption = "EXIT";
    quit_game.DefaultLook = false;

    // ---- the cheat console
    Console = frame(1800, 120, 3375, 855, "Ze Cheat Console!");
    Console.DefaultColour = true;
    Command2 = placed<Button>(120, 240, 615, 255, true);
    Command2.Caption = "+1 life";
    Command3 = placed<Button>(720, 240, 735, 255, true);
    Command3.Caption = "Load Lvl";
    cheat_lvl_select = placed<TextBox>(720, 480, 735, 285, true);
    cheat_lvl_select.Text = "0";
    cheat_lvl_select.Alignment = Align::Left;

    // Listed from back to front: Ending follows ProgressFrame because it has to cover it.
    panel_stacking = {PanelKind::ProgressFrame, PanelKind::Ending,  PanelKind::MainMenu,   PanelKind::TheWay,
                      PanelKind::Frame2,        PanelKind::Console, PanelKind::HelpCredits};

    // ---- timers
    Timer = {true, 1};
    // The values are Enabled, then the interval in milliseconds. Unlike Timer, these two start
    // switched off.
    labeltimer = {false, 3000};
    difficulty_timer = {false, 2000};
}

}  // namespace zorblax

/*
 * Turns key events into state on the form: the arrow keys set and clear held flags, while P and
 * Escape switch between paused and running. The flags are only recorded here, and moving the
 * player is left to other code. Pausing shows the overlay and the menu, which Form_Resize places
 * as one stack.
 */
#include "ui/keys.h"

#include "game/platform.h"

namespace zorblax {

namespace {

void set_player_picture(Game& game, std::string_view picture) {
    // a picture that will not load leaves the player facing the way it did
    if (game.platform->loadPicture(picture)) game.form.player.Picture = picture;
}

// Leaves the Timer as it is; both ways of resuming switch it on, whether or not it was running.
void pause(Form1& f) {
    f.paused = true;
    f.Pause_indicator.Visible = true;
    f.Main_menu.Visible = true;
}

// Resuming by key closes every sub-panel of the menu as well.
void key_resume(Form1& f) {
    f.paused = false;
    f.Timer.Enabled = true;
    f.Pause_indicator.Visible = false;
    f.Main_menu.Visible = false;
    f.Frame2.Visible = false;
    f.TheWay.Visible = false;
    f.Help_credits.Visible = false;
}

}  // namespace

bool typing_in_a_text_box(const Form1& f) {
    return f.Text2.HasFocus || f.cheat_lvl_select.HasFocus || f.lvlCode_Box.HasFocus;
}

bool Form_KeyDown(Game& game, int key_code) {
    Form1& f = game.form;
    switch (key_code) {
        case keycode::kConsole:
            f.Console.Visible = !f.Console.Visible;
            return false;
        case keycode::kP:
            // codes are lower-case letters, so "p" has to reach the box as a letter
            if (typing_in_a_text_box(f)) break;
            // Escape joins here without the text box test, so it pauses and resumes even while a
            // code is being typed.
            [[fallthrough]];
        case keycode::kEscape:
            if (f.paused)
                key_resume(f);
            else
                pause(f);
            break;
        case keycode::kRight:
            // With the completion panel up, a press sets no flag and does not turn the player, but
            // the key still goes on to the focused control.
            if (f.progress_frame.Visible) break;
            f.key_right = true;
            set_player_picture(game, pictures::kPlayerRight);
            break;
        case keycode::kLeft:
            if (f.progress_frame.Visible) break;
            f.key_left = true;
            set_player_picture(game, pictures::kPlayerLeft);
            break;
        case keycode::kUp:
            if (f.progress_frame.Visible) break;
            f.key_up = true;
            break;
        default:
            break;
    }
    return true;
}

// Releases are taken whatever panel is showing, so a key held when the completion panel opens does
// not stay set after it is let go.
void Form_KeyUp(Game& game, int key_code) {
    Form1& f = game.form;
    switch (key_code) {
        case keycode::kRight:
            f.key_right = false;
            break;
        case keycode::kLeft:
            f.key_left = false;
            break;
        case keycode::kUp:
            f.key_up = false;
            break;
        default:
            break;
    }
}

void Form_FocusLost(Game& game) {
    Form1& f = game.form;
    f.key_left = false;
    f.key_right = false;
    f.key_up = false;
}

void Form_Resize(Game& game) {
    Form1& f = game.form;
    const float w = f.Width, h = f.Height;
    Label& overlay = f.Pause_indicator;
    overlay.Left = w / 2 - overlay.Width / 2;
    // Lifting the overlay by the menu's height leaves room for the menu below it. In a window 600
    // high, with an overlay of 100 and a menu of 200, the overlay's top is 300 - 50 - 200 = 50 and
    // the menu runs from 150 to 350.
    overlay.Top = h / 2 - overlay.Height / 2 - f.Main_menu.Height;
    f.Main_menu.Left = w / 2 - f.Main_menu.Width / 2;
    f.Main_menu.Top = overlay.Top + overlay.Height;
}

// Resuming from the menu leaves any open sub-panel open.
void Label5_Click(Game& game) {
    Form1& f = game.form;
    f.Pause_indicator.Visible = false;
    f.Main_menu.Visible = false;
    f.paused = false;
    f.Timer.Enabled = true;
}

}  // namespace zorblax

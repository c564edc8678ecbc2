#include "ui/menu.h"

#include <cmath>

#include "game/lives.h"
#include "level/level_file.h"
#include "level/loader.h"

namespace zorblax {

namespace {

// Sub-panels open level with the menu's top edge.
void place_on_menu(const Form1& f, Frame& panel) {
    panel.Left = f.Main_menu.Left + f.Main_menu.Width / 2 - panel.Width / 2;
    panel.Top = f.Main_menu.Top;
}

std::string make_help_text() {
    const std::string br = "\r\n";
    return "Help:" + br +
           "-> Main controls are the arrow keys, left and right, up to jump, hold up to jump lots "
           "of times." +
           br + br + br + "Tips:" + br +
           "-> The aim of the game is to collect all the melons in a level and then get back to "
           "the red exit square thing" +
           br + br +
           "-> It is possible to NINJA WALL JUMP! ahem, Run towards a vertical wall, and press "
           "jump when you get there, hold jump and keep pressing towards the wall and you will "
           "achieve the mythical NINJA WALL JUMP!" +
           br + br + br + "Credits:" + br + "Ok, this game would not have been possible without:" + br +
           "-Me! (Orrin Vale), programming, level design, game testing" + br +
           "-Piers Marsh, level design, game art, game testing" + br + "-Quin Darrow, level design, game testing" + br +
           "-Bram Tollis, game concept, level design, game art, game testing" + br +
           "-Edwy Sorn, Level Design, game testing";
}

}  // namespace

const std::string& help_text() {
    static const std::string text = make_help_text();
    return text;
}

void menu_label_MouseDown(Label& item) { item.Border = true; }
void menu_label_MouseUp(Label& item) { item.Border = false; }

void Label2_Click(Game& game) {
    Form1& f = game.form;
    place_on_menu(f, f.Frame2);
    f.Frame2.Visible = true;
}

void Label3_Click(Game& game) {
    Form1& f = game.form;
    f.TheWay.Left = f.Width / 2 - f.TheWay.Width / 2;  // on the window, not on the menu
    f.TheWay.Top = f.Main_menu.Top;
    f.TheWay.Visible = true;
}

void Label1_Click(Game& game) {
    Form1& f = game.form;
    f.Label10.Caption = help_text();
    f.Help_credits.Visible = true;
    place_on_menu(f, f.Help_credits);
}

void Label6_Click(Game& game) { game.form.unloaded = true; }
void Label4_Click(Game& game) { game.form.Help_credits.Visible = false; }
void Label7_Click(Game& game) { game.form.TheWay.Visible = false; }
void Label9_Click(Game& game) { game.form.Frame2.Visible = false; }

void Label8_Click(Game& game) {
    Form1& f = game.form;
    const std::string code_box_before = f.lvlCode_Box.Text;
    f.lvlCode_Box.Text = f.Text2.Text;
    f.Frame2.Visible = false;
    if (!LoadLevel(game)) {
        // nothing was loaded: the code box and the entry panel are as they were
        f.lvlCode_Box.Text = code_box_before;
        f.Frame2.Visible = true;
    }
}

void Command1_Click(Game& game) {
    Form1& f = game.form;
    f.lvl = 2;
    // The panel stays up until the next level is built: while it shows, a tick holds the
    // player at the start, so nothing of the finished level moves between the characters
    // of the code or under the loader's message. The loader drops a second click made
    // meanwhile.
    if (!LoadLevel(game)) return;
    f.progress_frame.Visible = false;
    f.pos_x = f.start_x;
    f.pos_y = f.start_y;
    f.Timer.Enabled = true;
}

void Command2_Click(Game& game) {
    Form1& f = game.form;
    if (f.lives == kIntegerMax) return;  // no more lives to be had
    f.lives = add(f.lives, 1);
    write_lives_label(f);
}

void Command3_Click(Game& game) {
    Form1& f = game.form;
    double typed = 0;
    if (!parse_decimal(f.cheat_lvl_select.Text, typed)) return;
    const double whole = std::nearbyint(typed);
    if (whole > kIntegerMax || whole < kIntegerMin) return;
    f.lvl = rounded(whole);
    // the number typed is the level, whatever code waits in the code box
    LoadLevel(game, CodeBox::Leave);
}

}  // namespace zorblax

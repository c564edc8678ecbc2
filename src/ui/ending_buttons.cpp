#include "ui/ending_buttons.h"

#include "level/loader.h"
#include "ui/keys.h"

namespace zorblax {

void play_again_Click(Game& game) {
    // Nothing of the finished game carries over: not the points, not a code in the box,
    // not an open panel or a held key. Only the keyboard stays where it is.
    Form1& f = game.form;
    const bool focus[] = {f.Text2.HasFocus, f.cheat_lvl_select.HasFocus, f.lvlCode_Box.HasFocus};
    f = Form1();
    f.Text2.HasFocus = focus[0];
    f.cheat_lvl_select.HasFocus = focus[1];
    f.lvlCode_Box.HasFocus = focus[2];
    Form_Resize(game);  // the window keeps its size, but the overlay and menu are placed anew
    if (!Form_Load(game)) f.unloaded = true;
}

void quit_game_Click(Game& game) { game.form.unloaded = true; }

}  // namespace zorblax

#pragma once
// The end of the game: finishing the last level (the one after which no level file
// follows) brings up the ending over the completion panel, with the final points and the
// way on, to play again from level 1 or to leave.

#include "game/form.h"

namespace zorblax {

// Whether `level` is the last one: no file for the level after it.
bool is_last_level(Game& game, Integer level);

// Fills the ending from the finished game, centres it on the window and shows it. Run by
// the level completion, after the completion panel is filled, when the level was the last.
void show_ending(Form1& form);

}  // namespace zorblax

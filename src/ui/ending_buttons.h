#pragma once
// The ending's two buttons. The binding calls one function per click.

#include "game/form.h"

namespace zorblax {

// "PLAY AGAIN": a new game from level 1, started as the window starts one: every control
// and variable as designed, the overlay and menu placed, two lives and level 1's one more,
// the Easy banner. If level 1 cannot be built now, the program ends as it would at start-up.
void play_again_Click(Game& game);

// "EXIT": closes the window; the program ends.
void quit_game_Click(Game& game);

}  // namespace zorblax

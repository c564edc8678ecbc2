#pragma once
#include "game/form.h"

namespace zorblax {

// Shows a small arrow at the top, right or left edge pointing at a player who has left
// the window that way. It follows the sprite as last drawn, not the position being
// worked out in this tick.
void offscreen_arrows(Form1& form);

}  // namespace zorblax

#pragma once
#include "game/form.h"

namespace zorblax {

// One tick of the game timer `Timer`. The binding calls it while Timer.Enabled is true,
// 64 times a second; it may switch Timer off (pause, completion) and may set
// form.unloaded (lives below 0), after which the binding closes the window.
void tick(Game& game);

}  // namespace zorblax

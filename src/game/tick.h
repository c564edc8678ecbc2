#pragma once
#include <cstddef>
#include <span>

#include "game/form.h"

namespace zorblax {

// One tick of the game timer `Timer`. The binding calls it while Timer.Enabled is true,
// 64 times a second; it may switch Timer off (pause, completion) and may set
// form.unloaded (lives below 0), after which the binding closes the window.
void tick(Game& game);

// The same tick for a game whose guards and generator already stand where this tick's
// walk takes them (set from a record of a world that runs on whatever the player does),
// `guards` being the boxes whose guards are shown, which the record lists.
// Only while the level is in play: a finished level's tick walks no guards.
void tick_after_walk(Game& game, std::span<const std::size_t> guards);

}  // namespace zorblax

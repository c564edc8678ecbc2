#pragma once
// Rests: where a person can stop, look round and wait as long as needed. The player
// stands still on a box, out of reach of every guard's walk.

#include <cstdint>
#include <functional>

#include "game/form.h"
#include "solve/player_state.h"

namespace zorblax {

// Standing still: on a box, not moving sideways, and the landing bounce died down to the
// resting bounce (the player finds its footing one tick in four).
bool standing_still(const PlayerState& s);
// The same for the game as it stands, without gathering the melons taken: it is asked
// after every tick of a settle or a try.
bool standing_still(const Form1& form);

// No guard can touch the player at this place, wherever on its box the guard walks.
bool out_of_guards_reach(const Form1& form, Integer pos_x, Integer pos_y);

// Twips the resting bounce lifts the player's feet off the box top, at most.
inline constexpr Integer kRestingBounceHeight = 8;

// The box the player's feet are on (within the resting bounce), or -1.
int box_under(const Form1& form, Integer pos_x, Integer pos_y);

// The twips below which a falling player can only leave the world.
std::int32_t lowest_floor(const Form1& form);

// Holds no keys until the player stands still, at most `most_ticks` ticks. The ticks
// used are added to `ticks`. False when a life is lost or the player does not stop (or
// falls below every box, where it can only lose a life: the game is then left mid-fall).
bool settle(Game& game, std::int32_t most_ticks, std::int32_t& ticks);
// The same with each tick played by `play_tick`, given the number of ticks the settle has
// played with it.
bool settle(Game& game, std::int32_t most_ticks, std::int32_t& ticks,
            const std::function<void(Game&, std::int32_t played)>& play_tick);

}  // namespace zorblax

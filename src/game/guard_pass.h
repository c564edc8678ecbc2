#pragma once
#include <cstddef>
#include <span>

#include "game/form.h"

namespace zorblax {

constexpr double kGuardStepMin = 10.0 - 10.0 / 2;  // twips per tick walking right, at least
constexpr double kGuardStepMax = 10.0 / 2 + 10.0;  // and at most
constexpr float kGuardStepLeft = 10;               // twips per tick walking left
constexpr double kGuardHitFar = 0.85;              // the guard's hit box: its middle 70 %
constexpr double kGuardHitNear = 0.15;

// Moves every visible guard one step along its box, turns those that passed an end,
// and costs a life for each one that touches the player.
void guard_pass(Game& game);

// The pass in its two halves: the walk, which never reads the player, and the touch
// tests, which read only the guards' places. A life lost moves only the player, so all
// the steps and then all the tests, in the guards' order, are the pass itself; a world
// replayed from a record of the walk needs only the second half.
void guard_walk(Game& game);
void guard_touches(Form1& form);
// The touch tests of the guards on `boxes` alone, in their order: the pass's second half
// for a caller that knows which guards are shown (a record of their walk lists them, and
// no guard is shown or hidden while a level is played).
void guard_touches(Form1& form, std::span<const std::size_t> boxes);

}  // namespace zorblax

#pragma once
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

}  // namespace zorblax

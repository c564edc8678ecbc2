#pragma once
#include "game/form.h"

namespace zorblax {

// Run by the box pass when the player overlaps the exit: with every melon collected it
// ends the level, adds the bonuses, stops the game timer and shows the completion panel
// with the next level's code; after the last level, the ending above it.
void exit_test(Game& game);

constexpr Integer kLivedBonusPerLife = 5;   // points
constexpr double kTicksPerTimePoint = 100;  // butter-time ticks per bonus point

}  // namespace zorblax

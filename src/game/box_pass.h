#pragma once
#include "game/form.h"

namespace zorblax {

constexpr double kLandingBounce = 0.3;  // share of the falling speed that bounces back up
constexpr double kPushOutGap = 1.0;     // twips left between player and box after a push-out
constexpr Integer kWallBounce = 3;      // twips per tick away from a wall that was hit

// Tests the player against every box in index order and pushes it out of each one it
// overlaps. Box 0 is the exit: touching it with every melon collected ends the level.
void box_pass(Game& game);

}  // namespace zorblax

#pragma once
// The player's speeds: gravity, running, jumping and the two frictions.

#include "game/form.h"

namespace zorblax {

constexpr Integer kGravity = 1;          // twips per tick, taken from speed_y every tick
constexpr Integer kRunAcceleration = 3;  // twips per tick, per tick an arrow is held
constexpr Integer kJumpSpeed = 60;       // twips per tick, added when jumping off a box
constexpr Integer kWallJumpSpeed = 40;   // twips per tick, upwards off a wall
constexpr Integer kWallJumpPush = 20;    // twips per tick, away from the wall
constexpr Integer kGroundFrictionStep = 5;
constexpr Integer kWallFrictionStep = 3;

// Gravity, the held arrows and the jumps, from the contacts the last box pass found;
// then the contacts are forgotten until this tick's box pass finds them again.
void key_and_speed_step(Form1& form);

// Moves speed_x 5 towards zero.
void GroundFriction(Form1& form);
// Moves speed_y 3 towards zero.
void WallFriction(Form1& form);

}  // namespace zorblax

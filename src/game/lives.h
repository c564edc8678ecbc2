#pragma once
// Losing lives, the lives label, and the edges of the world.

#include "game/form.h"

namespace zorblax {

constexpr Integer kWorldLimit = 25000;     // twips from the origin, on both axes
constexpr float kLabelPoppedWidth = 1695;  // twips: the score labels sprung out

// One life fewer and the player back at the level's start, standing still. The level
// itself goes on as it was.
void LoseLife(Form1& form);

// Writes "lives:N" into lives_indicator; a change of that text pops the score labels out.
void write_lives_label(Form1& form);

// Costs a life for a position past the world's edge: once for y, then once for x
// (which after a lost life is already the start).
void out_of_world_test(Form1& form);

}  // namespace zorblax

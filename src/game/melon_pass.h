#pragma once
#include "game/form.h"

namespace zorblax {

// Collects every melon the player overlaps (edges that only touch do not count).
void melon_pass(Form1& form);

// "Points: N" in the score label.
void write_points_label(Form1& form);

}  // namespace zorblax

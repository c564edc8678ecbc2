#pragma once
// The figures the route planner and the ways it finds moves share. Each part's own
// figures stay beside the code that uses them.

#include <cstdint>

#include "solve/search.h"

namespace zorblax {

// Ticks the player may take to come to a stand, at the start and after a move.
inline constexpr std::int32_t kSettleLimit = 256;
// Routes whose weakest moves (or expected lives) differ by less than this are as good as
// each other to a person; the one with the least way to go is taken first. A move that
// succeeds this often is sure.
inline constexpr double kOddsStep = 0.05;
// Cells of the searches: coarse first; finer only when no coarse one found a move.
inline constexpr Round kCoarse = {60, 6, 12};
inline constexpr Round kFine = {15, 2, 4};

}  // namespace zorblax
